// The gamma and incomplete beta functions, and the median.
#include <gsl/gsl_sf_gamma.h>
#include <gsl/gsl_statistics_double.h>
#include <quolsar/quolsar.h>

#include <cmath>

#include "contest.h"

namespace quolsar::bench {
namespace {

// Times gamma and the incomplete beta at 1000 points each, and the median of one large array,
// against GSL. RandomIn draws the arguments before any timing. CompareValues passes both sides
// only an index, so functions of one and of three arguments share the same loops.
constexpr int kArguments = 1000;

std::vector<double> RandomIn(double low, double high, unsigned seed) {
  std::vector<double> values = RandomValues(kArguments, seed);
  // Maps [-1, 1) onto low .. high: for 0.5 .. 50, a value of 0 becomes 0.5 + 49.5 * 1 / 2 = 25.25.
  for (double& value : values) value = low + (high - low) * (value + 1) / 2;
  return values;
}

// Each side is a function of the index of its arguments.
void CompareValues(const std::string& name, auto ourValue, auto theirValue) {
  std::vector<double> ours(kArguments), theirs(kArguments);
  Run({.name = name,
       .peer = "GSL",
       .bar = 1,
       .ours =
           [&] {
             for (int i = 0; i < kArguments; ++i) ours[i] = ourValue(i);
           },
       .theirs =
           [&] {
             for (int i = 0; i < kArguments; ++i) theirs[i] = theirValue(i);
           },
       .difference = [&] { return RelativeDifference(ours, theirs); },
       .tolerance = 1e-12});
}

// The bounds used below stay under about 171.6, where gamma overflows a double.
void Gamma(int low, int high) {
  const std::vector<double> x = RandomIn(low, high, 1);
  CompareValues(
      "gamma at 1000 points of " + std::to_string(low) + " .. " + std::to_string(high),
      [&](int i) { return QvmFunc309(x[i], nullptr); }, [&](int i) { return gsl_sf_gamma(x[i]); });
}

void IncompleteBeta() {
  // Each argument has its own seed; with a shared one, a and b would be equal at every point.
  const std::vector<double> a = RandomIn(0.5, 50, 1), b = RandomIn(0.5, 50, 2),
                            x = RandomIn(0, 1, 3);
  CompareValues(
      "incomplete beta at 1000 points", [&](int i) { return QvmFunc307(a[i], b[i], &x[i]); },
      [&](int i) { return gsl_sf_beta_inc(a[i], b[i], x[i]); });
}

// The peer rearranges its input, so it is given a copy.
void Median() {
  constexpr int n = 1'000'000;
  std::vector<double> values = RandomValues(n), copy(n);
  double ours = 0, theirs = 0;

  // The count is even, so the median is the mean of the two middle values. The tolerance stays 0,
  // so both sides must arrive at the same double.
  Run({.name = "median of 10^6 values",
       .peer = "GSL",
       .bar = 0.8,
       .ours = [&] { QvmFunc123(values.data(), n, &ours); },
       .theirs = [&] { theirs = gsl_stats_median((copy = values).data(), 1, n); },
       .difference = [&] { return std::abs(ours - theirs); }});
}

const Group group("special", [] {
  Gamma(0, 33);
  Gamma(-170, 170);
  IncompleteBeta();
  Median();
});

}  // namespace
}  // namespace quolsar::bench
