// Polynomial and rational interpolation, as two recurrences on one tableau of corrections, and the
// barycentric form of the rational function for the tables that its recurrence cannot pass.
#include "fitting/point_interpolation.h"

#include <algorithm>
#include <cmath>

#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"
#include "linalg/qr.h"

namespace quolsar {
namespace {

// Both are relative to the largest |y|.
constexpr double kOffset = 1e-10;  // keeps the rational recurrence off 0 / 0
constexpr double kNearlyZero = 1e-6;

// A pole of the function this near x0, relative to half the width of the table, is taken to be at
// x0: the offset moves the poles of the recurrence's function about as far.
constexpr double kPoleDistance = kOffset;
// Where a denominator of the recurrence cancels to this fraction of its terms, the function is
// tested for a pole. A pole within kPoleDistance makes one cancel further in nearly every table.
constexpr double kSuspectedPole = 1e-6;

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

// Whether the last correction of WalkTableau from `first` is what the last point adds, rather than
// the first.
bool EndsWithLastPoint(int32_t n, int32_t first) {
  for (int32_t m = 1; m < n - 1; ++m) {
    if (first >= n - m - first) --first;
  }
  return first == 0;
}

bool AreDistinct(const double* x, int32_t n) {
  for (int32_t i = 1; i < n; ++i) {
    if (std::find(x, x + i, x[i]) != x + i) return false;
  }
  return true;
}

// A y other than the first and last within kNearlyZero of 0.
bool HasZeroInside(const double* y, int32_t n, double largest) {
  const auto isNearlyZero = [&](double value) { return std::abs(value) <= kNearlyZero * largest; };
  return n > 2 && std::any_of(y + 1, y + n - 1, isNearlyZero);
}

// The recurrence of Bulirsch and Stoer takes entry i of column m from entries i and i + 1 of column
// m - 1. Its denominator t - c is 0 where the interpolant of points i to i + m is infinite at x0.
struct RationalStep {
  RationalStep(const double* x, int32_t i, int32_t m, double x0, const Column& column)
      : t((x[i] - x0) * column[i].forFirst / (x[i + m] - x0)),
        c(column[i + 1].forLast),
        d(column[i].forFirst) {}

  // 0 / 0 is no pole: corrections as small as the offset are noise, and those of a table that
  // fewer points already fit tend to t = c together with c = d.
  bool MayBePole(double largest) const {
    return std::abs(t - c) <= kSuspectedPole * (std::abs(t) + std::abs(c)) &&
           std::abs(c - d) > kOffset * std::max(std::abs(c) + std::abs(d), largest);
  }
  Corrections Next() const {
    const double ratio = (c - d) / (t - c);
    return {t * ratio, c * ratio};
  }

  double t, c, d;
};

// The recurrence runs on reciprocals in effect, and cannot pass a zero inside the table. With an
// odd n the numerator has the degree of the denominator, so a constant added to y is added to the
// function: such a table is lifted clear of zero; the corrections are differences, so the lift
// drops out of them. `exact` starts without the offset.
void StartRationalTableau(const double* y, double largest, const Column& column,
                          const Column& exact) {
  const int32_t n = column.size();
  const double lift = HasZeroInside(y, n, largest) ? 2 * largest : 0;
  for (int32_t i = 0; i < n; ++i) {
    column[i] = {y[i] + lift, y[i] + lift + kOffset * largest};
    exact[i] = {y[i] + lift, y[i] + lift};
  }
}

// Chebyshev polynomials T_0 .. T_(count-1) at t.
void FillChebyshev(double t, int32_t count, double* values) {
  for (int32_t k = 0; k < count; ++k) {
    values[k] = k == 0 ? 1 : k == 1 ? t : 2 * t * values[k - 1] - values[k - 2];
  }
}

// Weights w for which Σ w_i y_i / (x - x_i) over Σ w_i / (x - x_i) has the degrees (n - 1) / 2 over
// n / 2. Times Π (x - x_j), the denominator is the polynomial of degree n - 1 with the values
// w_i Π_(j≠i) (x_i - x_j), the numerator that with the values y_i times those; such a polynomial
// loses its top k powers where Σ w_i y_i p(x_i), or Σ w_i p(x_i), is 0 for every p of degree below
// k. That makes n - 1 conditions, one row of an n × (n - 1) matrix for each point, and w is the
// last column of its full Q. The polynomials are those of Chebyshev, on x mapped onto [-1, 1].
StatusCode FindBarycentricWeights(const double* unitX, const double* y, int32_t n, double scale,
                                  double* w) {
  const int32_t conditions = n - 1, plain = conditions - n / 2, weighted = conditions - plain;
  const WorkArray<double> rows(n, conditions), q(n, n), r(n, conditions);
  if (!rows || !q || !r) return status::OutOfMemory;
  for (int32_t i = 0; i < n; ++i) {
    double* row = rows.data() + i * conditions;
    FillChebyshev(unitX[i], weighted, row + plain);
    std::copy_n(row + plain, plain, row);
    for (int32_t k = plain; k < conditions; ++k) row[k] *= y[i] / scale;
  }
  RETURN_IF_ERROR(QrInto(rows.data(), n, conditions, false, q.data(), r.data()));
  for (int32_t i = 0; i < n; ++i) w[i] = q[i * n + n - 1];
  return status::Success;
}

// The function at x0 is numerator / denominator, the sums of its barycentric form, with y divided
// by `scale` and every term multiplied by the distance from x0 to the nearest point, so that no
// sum overflows or underflows; the slopes are their derivatives in x0, in half-widths of the table.
struct BarycentricSums {
  // A Newton step from x0 meets a zero of the denominator within kPoleDistance, and none of the
  // numerator.
  bool IsPole() const {
    return std::abs(denominator) < kPoleDistance * std::abs(denominatorSlope) &&
           std::abs(numerator) > kPoleDistance * std::abs(numeratorSlope);
  }

  double numerator = 0, numeratorSlope = 0;
  double denominator = 0, denominatorSlope = 0;
};

// For 2 <= n with distinct, finite x, none of them x0.
StatusCode SumBarycentricForm(const double* x, const double* y, int32_t n, double x0, double scale,
                              BarycentricSums* sums) {
  const WorkArray<double> unitX(n), w(n);
  if (!unitX || !w) return status::OutOfMemory;
  const auto [low, high] = std::minmax_element(x, x + n);
  const double middle = *low / 2 + *high / 2, halfWidth = *high / 2 - *low / 2;
  for (int32_t i = 0; i < n; ++i) unitX[i] = (x[i] - middle) / halfWidth;
  RETURN_IF_ERROR(FindBarycentricWeights(unitX.data(), y, n, scale, w.data()));

  const double nearest = (x0 - x[FindNearest(x, n, x0)]) / halfWidth;
  for (int32_t i = 0; i < n; ++i) {
    const double distance = (x0 - x[i]) / halfWidth, term = w[i] * (nearest / distance);
    const double weighted = term * (y[i] / scale);
    sums->numerator += weighted;
    sums->numeratorSlope -= weighted / distance;
    sums->denominator += term;
    sums->denominatorSlope -= term / distance;
  }
  return status::Success;
}

// An even n's function vanishes at infinity, which no constant added to y leaves alone: across a
// zero it is taken in barycentric form, which a zero does not trouble. dy is what the recurrence
// makes it, y0 less the function through the points but the end one that the recurrence adds last.
StatusCode InterpolateAcrossZero(const double* x, const double* y, int32_t n, double x0,
                                 double largest, double* y0, double* dy) {
  const int32_t skipped = EndsWithLastPoint(n, FindNearest(x, n, x0)) ? 0 : 1;
  BarycentricSums all, fewer;
  RETURN_IF_ERROR(SumBarycentricForm(x, y, n, x0, largest, &all));
  RETURN_IF_ERROR(SumBarycentricForm(x + skipped, y + skipped, n - 1, x0, largest, &fewer));
  *y0 = largest * (fewer.numerator / fewer.denominator);
  if (all.IsPole()) return status::PoleAtRequestedValue;

  const double value = largest * (all.numerator / all.denominator);
  *dy = value - *y0;
  *y0 = value;
  return status::Success;
}

// Whether the function has a pole at x0, once the recurrence has met one. That may be only the pole
// of a function through fewer points, which the offset lets the recurrence pass.
StatusCode TestForPole(const double* x, const double* y, int32_t n, double x0, double largest,
                       bool* isPole) {
  BarycentricSums sums;
  *isPole = false;
  if (!AreFinite(x, n) || !AreFinite(y, n)) return status::Success;
  RETURN_IF_ERROR(SumBarycentricForm(x, y, n, x0, largest, &sums));
  *isPole = sums.IsPole();
  return status::Success;
}

}  // namespace

StatusCode InterpolatePolynomial(const double* x, const double* y, int32_t n, double x0, double* y0,
                                 double* dy) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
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
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  const Column column(n), exact(n);
  if (!column || !exact) return status::OutOfMemory;

  const double* hit = std::find_if(x, x + n, [&](double value) { return x0 - value == 0; });
  const bool isHit = hit != x + n;
  if (!isHit && !AreDistinct(x, n)) return status::PointsNotDistinct;
  if (isHit || std::count(y, y + n, 0.0) == n) {
    *y0 = isHit ? y[hit - x] : 0;
    *dy = 0;
    return status::Success;
  }
  const double largest = LargestMagnitude(y, n);
  if (n % 2 == 0 && HasZeroInside(y, n, largest) && AreFinite(x, n) && AreFinite(y, n)) {
    return InterpolateAcrossZero(x, y, n, x0, largest, y0, dy);
  }

  // The offset would hide a pole: it is sought in a twin of the tableau that starts without it.
  StartRationalTableau(y, largest, column, exact);
  bool isPoleRuledOut = false;
  const auto advance = [&](int32_t i, int32_t m) {
    const RationalStep step(x, i, m, x0, column);
    if (step.t - step.c == 0) return status::PoleAtRequestedValue;
    column[i] = step.Next();
    if (isPoleRuledOut) return status::Success;

    const RationalStep exactStep(x, i, m, x0, exact);
    exact[i] = exactStep.Next();
    if (!exactStep.MayBePole(largest)) return status::Success;
    bool isPole = false;
    RETURN_IF_ERROR(TestForPole(x, y, n, x0, largest, &isPole));
    isPoleRuledOut = !isPole;
    return isPole ? status::PoleAtRequestedValue : status::Success;
  };
  return WalkTableau(y, FindNearest(x, n, x0), column, advance, y0, dy);
}

}  // namespace quolsar
