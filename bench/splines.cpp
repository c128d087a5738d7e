// The interpolating and the smoothing cubic spline.
#include <gsl/gsl_interp.h>
#include <quolsar/quolsar.h>

#include <algorithm>
#include <numeric>

#include "contest.h"

namespace quolsar::bench {
namespace {

constexpr int kKnots = 10'000;
constexpr double kNaturalEnd = 1e30;

// Builds the natural spline and evaluates it at `points`. The peer remembers its last interval.
void BuildAndEvaluate(const char* name, double bar, const std::vector<double>& points) {
  std::vector<double> x = RandomValues(kKnots, 1), y2(kKnots);
  for (int i = 0; i < kKnots; ++i) x[i] = (2 * i + 0.5 * x[i] + 1) / (kKnots - 2) - 1.0002;
  const std::vector<double> y = RandomValues(kKnots, 2);
  std::vector<double> ours(points.size()), theirs(points.size());
  gsl_interp* spline = gsl_interp_alloc(gsl_interp_cspline, kKnots);
  gsl_interp_accel* lastInterval = gsl_interp_accel_alloc();

  const auto runOurs = [&] {
    QvmFunc164(x.data(), y.data(), kKnots, kNaturalEnd, kNaturalEnd, y2.data());
    for (size_t i = 0; i < points.size(); ++i) {
      QvmFunc163(x.data(), y.data(), y2.data(), kKnots, points[i], &ours[i]);
    }
  };
  const auto runTheirs = [&] {
    gsl_interp_init(spline, x.data(), y.data(), kKnots);
    for (size_t i = 0; i < points.size(); ++i) {
      theirs[i] = gsl_interp_eval(spline, x.data(), y.data(), points[i], lastInterval);
    }
  };
  Run({.name = name,
       .peer = "GSL",
       .bar = bar,
       .ours = runOurs,
       .theirs = runTheirs,
       .difference = [&] { return RelativeDifference(ours, theirs); },
       .tolerance = 1e-12});
  gsl_interp_accel_free(lastInterval);
  gsl_interp_free(spline);
}

// Against ten splines of a tenth of the size: a ratio near 1 means that the time is linear in n.
// It steps up at the size from which the C library takes fresh pages from the system for each call.
void SmoothWholeAndInTenths(const char* name, int n) {
  std::vector<double> x(n), y = RandomValues(n), whole(n), tenths(n);
  std::iota(x.begin(), x.end(), 0.0);
  const auto smooth = [&](int length, std::vector<double>& out) {
    for (int i = 0; i < n; i += length) {
      QvmFunc285(&x[i], &y[i], nullptr, length, 0.5, nullptr, &out[i]);
    }
  };
  // The two agree away from the cuts.
  const auto start = [&](const std::vector<double>& values) {
    return std::vector<double>(values.begin(), values.begin() + n / 20);
  };
  Run({.name = name,
       .peer = "ten of n/10",
       .ours = [&] { smooth(n, whole); },
       .theirs = [&] { smooth(n / 10, tenths); },
       .difference = [&] { return RelativeDifference(start(whole), start(tenths)); },
       .tolerance = 1e-12});
}

const Group group("fitting", [] {
  std::vector<double> points = RandomValues(kKnots, 3);
  BuildAndEvaluate("cubic spline of 10^4 knots", 1.0, {points[0]});
  BuildAndEvaluate("  and 10^4 values, scattered", 1.0, points);
  std::sort(points.begin(), points.end());
  BuildAndEvaluate("  and 10^4 values, in order", 0, points);
  SmoothWholeAndInTenths("smoothing spline of 10^4 knots", 10'000);
  SmoothWholeAndInTenths("smoothing spline of 10^5 knots", 100'000);
});

}  // namespace
}  // namespace quolsar::bench
