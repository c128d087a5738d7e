// Element-wise arithmetic and sorting.
#include <gsl/gsl_sort_double.h>
#include <gsl/gsl_vector_double.h>
#include <quolsar/quolsar.h>

#include "contest.h"

namespace quolsar::bench {
namespace {

// In place on both sides: the peer has no other form.
void AddArrays() {
  constexpr int n = 4096;
  const std::vector<double> addend = RandomValues(n, 1);
  // Both sides start from equal values, and Run compares them after one addition each. The timed
  // calls go on adding to the same arrays, but those sums are never compared.
  std::vector<double> ours = RandomValues(n, 2), theirs = ours;
  gsl_vector_view sum = gsl_vector_view_array(theirs.data(), n);
  const gsl_vector_const_view term = gsl_vector_const_view_array(addend.data(), n);

  // With no tolerance given, the default of 0 demands identical sums.
  Run({.name = "add two arrays of 4096",
       .peer = "GSL",
       .bar = 0.7,
       .ours = [&] { QvmFunc3(ours.data(), addend.data(), n, ours.data()); },
       .theirs = [&] { gsl_vector_add(&sum.vector, &term.vector); },
       .difference = [&] { return RelativeDifference(ours, theirs); }});
}

void Sort() {
  constexpr int n = 100'000;
  std::vector<double> values = RandomValues(n), ours(n), theirs(n);

  // gsl_sort works in place, so the peer copies `values` in every call; otherwise later calls
  // would sort sorted data. Sorting does no arithmetic, so the results must match exactly.
  Run({.name = "sort 10^5 values",
       .peer = "GSL",
       .bar = 0.7,
       .ours = [&] { QvmFunc160(values.data(), n, 0, ours.data()); },
       .theirs = [&] { gsl_sort((theirs = values).data(), 1, n); },
       .difference = [&] { return RelativeDifference(ours, theirs); }});
}

const Group group("foundation", [] {
  AddArrays();
  Sort();
});

}  // namespace
}  // namespace quolsar::bench
