// Weights for iteratively reweighted least squares (Holland and Welsch, 1977).
#include "fitting/robust_weights.h"

#include <algorithm>
#include <cmath>

#include "fitting/residuals.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "foundation/statistics.h"
#include "special/sample_statistics.h"

namespace quolsar {
namespace {

// No residual counts as smaller than this fraction of the median one, or, if that is 0, than this.
constexpr double kSmallestResidualFraction = 0.01;
constexpr double kSmallestResidual = 1e-7;

constexpr double kLargestLeverage = 0.9999;
constexpr double kMedianDeviationOfNormal = 0.6745;
// In standard deviations; it keeps 95% of the efficiency of least squares on normal noise.
constexpr double kBisquareCutoff = 4.685;

void WriteDistances(const double* r, int32_t n, double centre, double* distances) {
  for (int32_t i = 0; i < n; ++i) distances[i] = std::abs(r[i] - centre);
}

// The median distance from the median, or from 0 if the residuals all lie to one side of that.
StatusCode EstimateScale(const double* r, int32_t n, double* distances, double* scale) {
  double median;
  RETURN_IF_ERROR(Median(r, n, &median));
  WriteDistances(r, n, median, distances);
  if (std::abs(median) >= LargestMagnitude(distances, n)) WriteDistances(r, n, 0, distances);
  RETURN_IF_ERROR(Median(distances, n, scale));
  return *scale == 0 ? ComputeMean(distances, n, scale) : status::Success;
}

// Returns how many weights are 0.
int32_t WriteBisquares(const double* r, int32_t n, double scale, double* weights) {
  int32_t rejected = 0;
  for (int32_t i = 0; i < n; ++i) {
    const double u = r[i] * kMedianDeviationOfNormal / (kBisquareCutoff * scale);
    weights[i] = std::abs(u) < 1 ? Square(1 - u * u) : 0;
    rejected += weights[i] == 0;
  }
  return rejected;
}

}  // namespace

StatusCode ComputeAbsoluteResidualWeights(const double* y, const double* f, const double* w,
                                          int32_t n, double* weights) {
  for (int32_t i = 0; i < n; ++i) weights[i] = std::abs(y[i] - f[i]);
  double median;
  RETURN_IF_ERROR(Median(weights, n, &median));
  double smallest = kSmallestResidualFraction * median;
  if (smallest == 0) smallest = kSmallestResidual;
  for (int32_t i = 0; i < n; ++i) weights[i] = WeightAt(w, i) / std::max(weights[i], smallest);
  return status::Success;
}

StatusCode ComputeBisquareWeights(const double* y, const double* f, const double* w,
                                  const double* leverages, int32_t n, double* weights,
                                  BisquareOutcome* outcome) {
  const WorkArray<double> r(n);
  if (!r) return status::OutOfMemory;
  for (int32_t i = 0; i < n; ++i) {
    const double leverage = std::min(leverages[i], kLargestLeverage);
    r[i] = (y[i] - f[i]) * SquareRoot(WeightAt(w, i) / (1 - leverage));
  }

  double scale;
  RETURN_IF_ERROR(EstimateScale(r.data(), n, weights, &scale));
  *outcome = {.hasScale = scale != 0, .pointsKept = 0};
  if (!outcome->hasScale) return status::Success;

  // A gross outlier moves the fit away from all the other points by more than they scatter.
  if (WriteBisquares(r.data(), n, scale, weights) > n / 2) {
    WriteDistances(r.data(), n, 0, weights);
    RETURN_IF_ERROR(Median(weights, n, &scale));
    WriteBisquares(r.data(), n, scale, weights);
  }
  for (int32_t i = 0; i < n; ++i) {
    weights[i] *= WeightAt(w, i);
    outcome->pointsKept += weights[i] != 0;
  }
  return status::Success;
}

}  // namespace quolsar
