// The running median.
#include <gsl/gsl_filter.h>
#include <quolsar/quolsar.h>

#include <memory>

#include "contest.h"

namespace quolsar::bench {
namespace {

// Times a running median over 10^5 values against GSL, with a window of 2 * 25 + 1 = 51 and a
// workspace made beforehand.
void Median() {
  constexpr int n = 100'000, rank = 25;
  std::vector<double> x = RandomValues(n), ours(n), theirs(n);
  const gsl_vector_const_view in = gsl_vector_const_view_array(x.data(), n);
  gsl_vector_view out = gsl_vector_view_array(theirs.data(), n);
  const std::unique_ptr<gsl_filter_median_workspace, decltype(&gsl_filter_median_free)> work(
      gsl_filter_median_alloc(2 * rank + 1), gsl_filter_median_free);

  // The window is odd, so each median is one of its values, not a mean. The default tolerance of 0
  // therefore asks for equal results, padded ends included.
  Run({.name = "median filter of rank 25 over 10^5",
       .peer = "GSL",
       .bar = 1,
       .ours = [&] { QvmFunc407(x.data(), n, rank, rank, ours.data()); },
       .theirs =
           [&] { gsl_filter_median(GSL_FILTER_END_PADZERO, &in.vector, &out.vector, work.get()); },
       .difference = [&] { return RelativeDifference(ours, theirs); }});
}

const Group group("filters", Median);

}  // namespace
}  // namespace quolsar::bench
