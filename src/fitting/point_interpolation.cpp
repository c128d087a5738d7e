// Polynomial and rational interpolation, as two recurrences on one tableau of corrections.
#include "fitting/point_interpolation.h"

#include <algorithm>
#include <cmath>

#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Both are relative to the largest |y|.
constexpr double kOffset = 1e-10;  // keeps the rational recurrence off 0 / 0
constexpr double kNearlyZero = 1e-6;

// Entry i of column m of the tableau belongs to the interpolant of points i to i + m, and holds
// what that adds to the interpolant without the last point, and to that without the first.
struct Corrections {
  double forLast;
  double forFirst;
};
using Column = WorkArray<Corrections>;

// The first of them, if several are as near.
int32_t FindNearest(const double* x, int32_t n, double x0) {
  int32_t nearest = 0;
  for (int32_t i = 1; i < n; ++i) {
    if (std::abs(x0 - x[i]) < std::abs(x0 - x[nearest])) nearest = i;
  }
  return nearest;
}

// Grows the interpolant from point `first` by one point a column, towards the middle of the table.
// advance(i, m) moves entry i on to column m.
template <class Advance>
StatusCode WalkTableau(const double* y, int32_t first, const Column& column, Advance advance,
                       double* y0, double* dy) {
  const int32_t n = column.size();
  double correction = 0;
  *y0 = y[first];
  for (int32_t m = 1; m < n; ++m) {
    for (int32_t i = 0; i < n - m; ++i) RETURN_IF_ERROR(advance(i, m));
    correction = first < n - m - first ? column[first].forLast : column[--first].forFirst;
    *y0 += correction;
  }
  *dy = correction;
  return status::Success;
}

bool AreDistinct(const double* x, int32_t n) {
  for (int32_t i = 1; i < n; ++i) {
    if (std::find(x, x + i, x[i]) != x + i) return false;
  }
  return true;
}

// The recurrence runs on reciprocals in effect, and cannot pass a zero inside the table. Such a
// table is lifted clear of zero; the corrections are differences, so the lift drops out of them.
void StartRationalTableau(const double* y, const Column& column) {
  const int32_t n = column.size();
  const double largest = LargestMagnitude(y, n);
  const auto isNearlyZero = [&](double value) { return std::abs(value) <= kNearlyZero * largest; };
  const double lift = n > 2 && std::any_of(y + 1, y + n - 1, isNearlyZero) ? 2 * largest : 0;
  for (int32_t i = 0; i < n; ++i) column[i] = {y[i] + lift, y[i] + lift + kOffset * largest};
}

}  // namespace

StatusCode InterpolatePolynomial(const double* x, const double* y, int32_t n, double x0, double* y0,
                                 double* dy) {
  if (n < 1) return status::SamplesNotPositive;
  const Column column(n);
  if (!column) return status::OutOfMemory;
  for (int32_t i = 0; i < n; ++i) column[i] = {y[i], y[i]};

  const auto advance = [&](int32_t i, int32_t m) {
    const double span = x[i] - x[i + m];
    if (span == 0) return status::PointsNotDistinct;
    const double gap = column[i + 1].forLast - column[i].forFirst;
    column[i] = {(x[i] - x0) * gap / span, (x[i + m] - x0) * gap / span};
    return status::Success;
  };
  return WalkTableau(y, FindNearest(x, n, x0), column, advance, y0, dy);
}

StatusCode InterpolateRational(const double* x, const double* y, int32_t n, double x0, double* y0,
                               double* dy) {
  if (n < 1) return status::SamplesNotPositive;
  const Column column(n);
  if (!column) return status::OutOfMemory;

  const double* hit = std::find_if(x, x + n, [&](double value) { return x0 - value == 0; });
  const bool isHit = hit != x + n;
  if (!isHit && !AreDistinct(x, n)) return status::PointsNotDistinct;
  if (isHit || std::count(y, y + n, 0.0) == n) {
    *y0 = isHit ? y[hit - x] : 0;
    *dy = 0;
    return status::Success;
  }

  StartRationalTableau(y, column);
  const auto advance = [&](int32_t i, int32_t m) {
    const double c = column[i + 1].forLast, d = column[i].forFirst;
    const double t = (x[i] - x0) * d / (x[i + m] - x0);
    if (t - c == 0) return status::PoleAtRequestedValue;
    const double ratio = (c - d) / (t - c);
    column[i] = {t * ratio, c * ratio};
    return status::Success;
  };
  return WalkTableau(y, FindNearest(x, n, x0), column, advance, y0, dy);
}

}  // namespace quolsar
