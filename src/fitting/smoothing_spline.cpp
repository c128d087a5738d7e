// Reinsch's method (Numerische Mathematik 10, 1967). With Qᵀ the matrix of second differences, T
// that of the roughness integral and D² = 6 (1 - p) / |w|, solve (Qᵀ D² Q + p T) u = Qᵀ y for the
// inner knots; the smoothed values are y - D² Q u.
#include "fitting/smoothing_spline.h"

#include <algorithm>
#include <cmath>

#include "fitting/banded_systems.h"
#include "fitting/cubic_spline.h"
#include "fitting/curve_fit.h"
#include "fitting/residuals.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

constexpr int32_t kDiagonals = 5;

// p and 1 - p.
struct Balance {
  double closeness;
  double smoothness;
};

Balance ChooseBalance(double p, const double* x, int32_t n) {
  const bool isAutomatic = p < 0 || p > 1;
  if (!isAutomatic) return {p, 1 - p};
  // Not by subtraction: for knots a few microseconds apart, p rounds to 1.
  const double spacing = (x[n - 1] - x[0]) / n;
  const double cube = spacing * spacing * spacing;
  return {8 / (8 + cube), cube / (8 + cube)};
}

void ComputeKnotSpacings(const double* x, int32_t n, double* h) {
  for (int32_t i = 0; i < n - 1; ++i) h[i] = x[i + 1] - x[i];
}

bool HasZero(const double* weights, int32_t n) {
  return weights && std::find(weights, weights + n, 0.0) != weights + n;
}

// The band of M Mᵀ + p T, of order m, for M = Qᵀ D.
void AssembleBand(const double* h, const double* d, const double* lambda, double p, int32_t m,
                  double* band) {
  struct RowOfM {
    double left, centre, right;
  };
  const auto element = [&](int32_t i, int32_t j) -> double& { return band[(2 + i - j) * m + j]; };
  std::fill_n(band, kDiagonals * m, 0.0);

  RowOfM twoBack{}, oneBack{};
  for (int32_t i = 0; i < m; ++i) {
    const double before = 1 / h[i], after = 1 / h[i + 1];
    const RowOfM row{before * d[i], -(before + after) * d[i + 1], after * d[i + 2]};
    const double gBefore = h[i] / WeightAt(lambda, i), gAfter = h[i + 1] / WeightAt(lambda, i + 1);

    element(i, i) =
        Square(row.left) + Square(row.centre) + Square(row.right) + 2 * p * (gBefore + gAfter);
    if (i >= 1) {
      element(i, i - 1) = element(i - 1, i) =
          oneBack.centre * row.left + oneBack.right * row.centre + p * gBefore;
    }
    if (i >= 2) element(i, i - 2) = element(i - 2, i) = twoBack.right * row.left;
    twoBack = oneBack;
    oneBack = row;
  }
}

// How much the slope of the broken line through v changes at knot j; it is level beyond the ends.
double ChangeOfSlope(const double* v, const double* h, int32_t n, int32_t j) {
  const double after = j < n - 1 ? (v[j + 1] - v[j]) / h[j] : 0;
  const double before = j > 0 ? (v[j] - v[j - 1]) / h[j - 1] : 0;
  return after - before;
}

StatusCode Smooth(const double* y, int32_t n, const double* x, const double* w,
                  const double* lambda, double p, double* out) {
  const WorkArray<double> block(3 + kDiagonals, n);
  if (!block) return status::OutOfMemory;
  double* h = block.data();
  double* d = h + n;
  double* u = d + n;  // with a 0 for each end knot
  double* band = u + n;

  ComputeKnotSpacings(x, n, h);
  if (ContainsNonPositive(h, n - 1)) return status::PointsNotDistinct;
  if (HasZero(w, n) || HasZero(lambda, n - 1)) return status::NumberIsZero;

  const Balance balance = ChooseBalance(p, x, n);
  const double slack = std::sqrt(6 * balance.smoothness);
  for (int32_t j = 0; j < n; ++j) d[j] = w ? slack / std::sqrt(std::abs(w[j])) : slack;

  const int32_t m = n - 2;
  AssembleBand(h, d, lambda, balance.closeness, m, band);
  u[0] = u[n - 1] = 0;
  for (int32_t j = 1; j <= m; ++j) u[j] = ChangeOfSlope(y, h, n, j);
  RETURN_IF_ERROR(m <= kLargestSmallSystem ? SolveSmallBandedSystem(band, m, u + 1)
                                           : SolveBandedSystem(band, m, 2, 2, u + 1, 1));

  for (int32_t j = 0; j < n; ++j) out[j] = y[j] - Square(d[j]) * ChangeOfSlope(u, h, n, j);
  return status::Success;
}

}  // namespace

StatusCode FitSmoothingSpline(double* y, int32_t n, const double* x, const double* w,
                              const double* lambda, double p, double* out) {
  if (n < 2) return status::FewerThanTwoSamples;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (!x) return status::SequenceSizesDiffer;
  if (n > 2 && p != 1) return Smooth(y, n, x, w, lambda, p, OutputOrInput(out, y));

  // The spline passes through the data.
  if (out) CopyArray(y, n, out);
  for (int32_t i = 1; i < n - 1; ++i) {
    if (!AreNeighboursDistinct(x, i)) return status::PointsNotDistinct;
  }
  return status::Success;
}

}  // namespace quolsar
