// Polynomial and rational interpolation, as two recurrences on one tableau of corrections, and the
// barycentric form of the rational function, which tells a pole of it at x0.
#include "fitting/point_interpolation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"
#include "linalg/qr.h"
#include "special/double_double.h"

namespace quolsar {
namespace {

// A value below this fraction of a neighbour's, in the order in which the rational recurrence takes
// the points, is a dip: see IsDip.
constexpr double kSmall = 1e-3;
// Added to values scaled to at most 1 in magnitude, it puts each of them in [1, 3].
constexpr double kLift = 2;

// A pole of the function this near x0, relative to the distance from x0 to a point half the
// table's width beyond its far end, is taken to be at x0: see TestForPole.
constexpr double kPoleDistance = 1e-10;
// A result this large, relative to the largest |y|, is tested for such a pole: one within
// kPoleDistance of x0 makes it larger than that unless its residue is tiny.
constexpr double kSuspectedPole = 1e6;
// A step of the rational recurrence whose denominator cancels to below this fraction of its terms
// has lost the digits of its interpolants.
constexpr double kCancellation = 1e-16;
// Below this, the low part of a double-double number falls among the subnormal doubles.
constexpr double kShortOfDigits = 0x1p-969;

// Entry i of column m of the tableau belongs to the interpolant of points i to i + m, and holds
// what that adds to the interpolant without the last point, and to that without the first.
template <class T>
struct Corrections {
  T forLast;
  T forFirst;
};
template <class T>
using Column = WorkArray<Corrections<T>>;

// The first of them, if several are as near.
int32_t FindNearest(const double* x, int32_t n, double x0) {
  int32_t nearest = 0;
  for (int32_t i = 1; i < n; ++i) {
    if (std::abs(x0 - x[i]) < std::abs(x0 - x[nearest])) nearest = i;
  }
  return nearest;
}

// The same, but of points whose distances round to the same and that lie on one side of x0, as
// far beyond the table, the one truly nearer.
int32_t FindTrulyNearest(const double* x, int32_t n, double x0) {
  int32_t nearest = 0;
  for (int32_t i = 1; i < n; ++i) {
    const double distance = std::abs(x0 - x[i]), best = std::abs(x0 - x[nearest]);
    const bool isSameSide = (x[i] < x0) == (x[nearest] < x0);
    if (distance < best ||
        (distance == best && isSameSide && (x[i] < x0 ? x[i] > x[nearest] : x[i] < x[nearest]))) {
      nearest = i;
    }
  }
  return nearest;
}

// Grows the interpolant of n points from point `first`, whose value is y, by one point a column,
// towards the middle of the table. advance(i, m) moves entry i on to column m.
template <class T, class Advance>
StatusCode WalkTableau(T y, int32_t n, int32_t first, const Column<T>& column, Advance advance,
                       T* y0, T* dy) {
  T correction = 0;
  *y0 = y;
  for (int32_t m = 1; m < n; ++m) {
    for (int32_t i = 0; i < n - m; ++i) RETURN_IF_ERROR(advance(i, m));
    correction = first < n - m - first ? column[first].forLast : column[--first].forFirst;
    *y0 = *y0 + correction;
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

DoubleDouble operator-(DoubleDouble x, DoubleDouble y) { return x + DoubleDouble(-y.high, -y.low); }
bool operator==(DoubleDouble x, DoubleDouble y) { return x.high == y.high && x.low == y.low; }

// x in half-widths of the table from its middle is u, and the recurrence runs in s = 1 / (u - b),
// b one half-width beyond the end farther from x0. A function of type (k, k) in x is one in s, and
// r of type (k, k + 1) is s times one of that type, r (u - b). In s, the whole line beyond the
// nearer end lies within half the table's width of it, where the recurrence extrapolates well.
struct MovedVariable {
  MovedVariable(const double* x, int32_t n, double x0) {
    const auto [low, high] = std::minmax_element(x, x + n);
    middle = *low / 2 + *high / 2;
    halfWidth = *high / 2 - *low / 2;
    u0 = Unit(x0);
    b = u0 > 0 ? -2 : 2;
    s0 = 1 / (u0 - b);
  }
  double Unit(double x) const { return (x - middle) / halfWidth; }
  double S(double u) const { return 1 / (u - b); }

  double middle, halfWidth, u0, b, s0;
};

// The points (s_i, v_i) of the recurrence, one more than the table for a lifted even n, and its
// tableau.
struct RationalWork {
  explicit RationalWork(int64_t n) : s(n + 1), v(n + 1), distance(n + 1), column(n + 1) {}
  explicit operator bool() const { return s && v && distance && column; }

  WorkArray<double> s, v;
  WorkArray<DoubleDouble> distance;
  Column<DoubleDouble> column;
};

// Whether x is a nonzero number too small for the low part of double-double to keep its digits.
bool IsShortOfDigits(DoubleDouble x) { return x.high != 0 && std::abs(x.high) < kShortOfDigits; }

// The recurrence of Bulirsch and Stoer for the function of type ((n - 1) / 2, n / 2) through the
// points (s_i, v_i + lift), at s0: entry i of column m from entries i and i + 1 of column m - 1,
// c = C(i + 1, m - 1) and d = D(i, m - 1), with t = d (s_i - s0) / (s_(i+m) - s0), as
// C(i, m) = t (c - d) / (t - c) and D(i, m) = c (c - d) / (t - c); here with both of the last
// quotients multiplied through by s_(i+m) - s0, which leaves one division. It divides by 0 where
// the interpolant of points i to i + m is infinite at s0; that is reported as a pole, for the
// caller to judge. Its c - d cancels where the interpolants of points i to i + m - 1 and i + 1 to
// i + m nearly agree at s0, and t - c where that of points i to i + m nearly has a pole there, and
// both cancel deeply in tables whose values change sign often or span many powers of ten: the
// tableau is kept in double-double. Interpolants that agree outright need not be of their full
// type, which the recurrence assumes, and a denominator that cancels beyond what double-double
// carries, or a number too small for its low part, has lost the digits of the interpolants:
// `isDegenerate` tells of each, unless the interpolants that agree both fit the whole table.
StatusCode RunRationalRecurrence(const RationalWork& work, int32_t n, double s0, double lift,
                                 DoubleDouble* value, bool* isDegenerate) {
  *isDegenerate = false;
  for (int32_t i = 0; i < n; ++i) {
    const DoubleDouble lifted = DoubleDouble(work.v[i]) + lift;
    work.column[i] = {lifted, lifted};
    work.distance[i] = DoubleDouble(work.s[i]) - s0;
  }
  const auto advance = [&](int32_t i, int32_t m) {
    const DoubleDouble c = work.column[i + 1].forLast, d = work.column[i].forFirst;
    // Nothing is added to functions that agree, even where the quotient would be 0 / 0.
    if (c == d) {
      *isDegenerate = *isDegenerate || c.high != 0;
      work.column[i] = {0, 0};
      return status::Success;
    }
    const DoubleDouble forLast = work.distance[i] * d, forFirst = work.distance[i + m] * c;
    const DoubleDouble denominator = forLast - forFirst;
    if (denominator.high == 0) return status::PoleAtRequestedValue;
    const double larger = std::max(std::abs(forLast.high), std::abs(forFirst.high));
    const DoubleDouble quotient = (c - d) / denominator;
    work.column[i] = {forLast * quotient, forFirst * quotient};
    *isDegenerate = *isDegenerate || std::abs(denominator.high) < kCancellation * larger ||
                    IsShortOfDigits(c - d) || IsShortOfDigits(work.column[i].forLast) ||
                    IsShortOfDigits(work.column[i].forFirst);
    return status::Success;
  };
  const int32_t first = FindNearest(work.s.data(), n, s0);
  DoubleDouble last = 0;
  return WalkTableau(work.column[first].forLast, n, first, work.column, advance, value, &last);
}

// Whether v_i is below kSmall of a neighbour. The recurrence's interpolant of two points is
// nearly degenerate where one value is that much smaller than the other, or outright where it is
// 0, and one such point inside its order makes it cancel deeply; at either end, it costs nothing.
bool IsDip(const double* v, int32_t n, int32_t i) {
  const double left = i > 0 ? std::abs(v[i - 1]) : 0, right = i + 1 < n ? std::abs(v[i + 1]) : 0;
  return std::abs(v[i]) <= kSmall * std::max(left, right);
}

int32_t CountDips(const double* v, int32_t n) {
  int32_t count = 0;
  for (int32_t i = 0; i < n; ++i) count += IsDip(v, n, i) ? 1 : 0;
  return count;
}

// Moves the first dip to the front and the last to the back, keeping the order of the others.
void PutDipsAtEnds(double* s, double* v, int32_t n) {
  int32_t first = 0;
  while (first < n && !IsDip(v, n, first)) ++first;
  int32_t last = n - 1;
  while (last > first && !IsDip(v, n, last)) --last;
  if (last > first) {
    std::rotate(s + last, s + last + 1, s + n);
    std::rotate(v + last, v + last + 1, v + n);
  }
  if (first < n) {
    std::rotate(s, s + first, s + first + 1);
    std::rotate(v, v + first, v + first + 1);
  }
}

// One of the orders of points that the recurrence tries: start, start + stride, ... modulo n.
struct PointOrder {
  int32_t start, stride;
};

// s_i and v_i, in that order: y_i / largest, times u_i - zero for an even n.
void MovePoints(const double* x, const double* y, int32_t n, double largest,
                const MovedVariable& moved, double zero, PointOrder order,
                const RationalWork& work) {
  for (int32_t i = 0, k = order.start % n; i < n; ++i, k = (k + order.stride) % n) {
    const double u = moved.Unit(x[k]);
    work.s[i] = moved.S(u);
    work.v[i] = n % 2 == 1 ? y[k] / largest : y[k] / largest * (u - zero);
  }
}

// With the values as they are, and their dips at the ends: the way for at most two dips.
StatusCode EvaluateAsGiven(const MovedVariable& moved, const RationalWork& work, int32_t n,
                           double* value, bool* isDegenerate) {
  PutDipsAtEnds(work.s.data(), work.v.data(), n);
  DoubleDouble sum = 0;
  RETURN_IF_ERROR(RunRationalRecurrence(work, n, moved.s0, 0, &sum, isDegenerate));
  *value = static_cast<double>(sum) * (n % 2 == 0 ? moved.s0 : 1);
  return status::Success;
}

// Lifted clear of 0, for tables with more dips. A constant added to a function of type (k, k) is
// added to the function; in double-double, no digit of a small value is lost to it. One of type
// (k, k + 1), r, is not of that kind, but (u - a) r is of type (k + 1, k + 1) and vanishes at a:
// with that point more, it is lifted instead. If r has a pole at a, (u - a) r is of a lower type
// that misses the point, and the recurrence gives it all the same.
StatusCode EvaluateLifted(const MovedVariable& moved, const RationalWork& work, int32_t n, double a,
                          double* value, bool* isDegenerate) {
  const int32_t count = n % 2 == 1 ? n : n + 1;
  if (count > n) {
    work.s[n] = moved.S(a);
    work.v[n] = 0;
  }
  const double scale = LargestMagnitude(work.v.data(), count);
  for (int32_t i = 0; i < count; ++i) work.v[i] /= scale;
  DoubleDouble sum = 0;
  RETURN_IF_ERROR(RunRationalRecurrence(work, count, moved.s0, kLift, &sum, isDegenerate));
  *value = static_cast<double>(sum - kLift) * scale;
  if (count > n) *value /= moved.u0 - a;
  return status::Success;
}

// The recurrence for the function through n distinct points, none of them at x0, whose y are not
// all equal, in the order of the table. `isBroken` tells where it cannot be trusted: see
// RunRationalRecurrence.
StatusCode RunRationalRecurrenceOnTable(const double* x, const double* y, int32_t n,
                                        const MovedVariable& moved, const RationalWork& work,
                                        double* value, bool* isBroken) {
  const double largest = LargestMagnitude(y, n);
  MovePoints(x, y, n, largest, moved, moved.b, {0, 1}, work);
  StatusCode result = CountDips(work.v.data(), n) <= 2
                          ? EvaluateAsGiven(moved, work, n, value, isBroken)
                          : status::PoleAtRequestedValue;
  if (result == status::PoleAtRequestedValue) {
    MovePoints(x, y, n, largest, moved, 1.5 * moved.b, {0, 1}, work);
    result = EvaluateLifted(moved, work, n, 1.5 * moved.b, value, isBroken);
  }
  *value *= largest;
  return result;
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
  // A Newton step from x0 meets a zero of the denominator within `reach`, and none of the
  // numerator.
  bool IsPole(double reach) const {
    const double steps = reach / halfWidth;
    return std::abs(denominator) < steps * std::abs(denominatorSlope) &&
           std::abs(numerator) > steps * std::abs(numeratorSlope);
  }

  double halfWidth = 1;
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

  sums->halfWidth = halfWidth;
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

// The barycentric form in s at s0, with weights that make it of the function's type: it rests on
// no interpolant of fewer points, and so takes over where the recurrence has broken down. A common
// factor of its numerator and denominator, as where the type's function through the points
// cannot pass through all of them, cancels in the quotient.
StatusCode EvaluateBarycentric(const double* x, const double* y, int32_t n,
                               const MovedVariable& moved, const RationalWork& work,
                               double* value) {
  const double largest = LargestMagnitude(y, n);
  MovePoints(x, y, n, largest, moved, moved.b, {0, 1}, work);
  BarycentricSums sums;
  RETURN_IF_ERROR(SumBarycentricForm(work.s.data(), work.v.data(), n, moved.s0, 1, &sums));
  if (sums.denominator == 0) return status::PoleAtRequestedValue;
  *value = sums.numerator / sums.denominator * (n % 2 == 0 ? moved.s0 : 1) * largest;
  return status::Success;
}

// The value at x0 of the function through n distinct points, none of them at x0.
StatusCode EvaluateRational(const double* x, const double* y, int32_t n, double x0,
                            const RationalWork& work, double* value) {
  if (std::count(y, y + n, y[0]) == n) {
    *value = y[0];
    return status::Success;
  }
  const MovedVariable moved(x, n, x0);
  bool isBroken = false;
  const StatusCode result = RunRationalRecurrenceOnTable(x, y, n, moved, work, value, &isBroken);
  if (result == status::Success && !isBroken) return result;
  if (result != status::Success && result != status::PoleAtRequestedValue) return result;
  return EvaluateBarycentric(x, y, n, moved, work, value);
}

// Whether the function has a pole within kPoleDistance |s0| of s0, in the variable of the
// recurrence. In x, that is within kPoleDistance |u0 - b| half-widths of x0: 1e-10 to 3e-10 of
// one in the table, and beyond it a fraction of x0's distance, which leaves out the pole at
// infinity of a function whose numerator has the higher degree.
StatusCode TestForPole(const double* x, const double* y, int32_t n, double x0,
                       const RationalWork& work, bool* isPole) {
  const MovedVariable moved(x, n, x0);
  MovePoints(x, y, n, LargestMagnitude(y, n), moved, moved.b, {0, 1}, work);
  BarycentricSums sums;
  RETURN_IF_ERROR(SumBarycentricForm(work.s.data(), work.v.data(), n, moved.s0, 1, &sums));
  *isPole = sums.IsPole(kPoleDistance * std::abs(moved.s0));
  return status::Success;
}

}  // namespace

StatusCode InterpolatePolynomial(const double* x, const double* y, int32_t n, double x0, double* y0,
                                 double* dy) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  const Column<double> column(n);
  if (!column) return status::OutOfMemory;
  for (int32_t i = 0; i < n; ++i) column[i] = {y[i], y[i]};

  const auto advance = [&](int32_t i, int32_t m) {
    const double span = x[i] - x[i + m];
    if (span == 0) return status::PointsNotDistinct;
    const double gap = column[i + 1].forLast - column[i].forFirst;
    column[i] = {(x[i] - x0) * gap / span, (x[i + m] - x0) * gap / span};
    return status::Success;
  };
  const int32_t first = FindNearest(x, n, x0);
  return WalkTableau(y[first], n, first, column, advance, y0, dy);
}

StatusCode InterpolateRational(const double* x, const double* y, int32_t n, double x0, double* y0,
                               double* dy) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  const double* hit = std::find_if(x, x + n, [&](double value) { return x0 - value == 0; });
  const bool isHit = hit != x + n;
  if (!isHit && !AreDistinct(x, n)) return status::PointsNotDistinct;
  if (isHit || n == 1) {
    *y0 = isHit ? y[hit - x] : y[0];
    *dy = 0;
    return status::Success;
  }
  const RationalWork work(n);
  if (!work) return status::OutOfMemory;

  const StatusCode result = EvaluateRational(x, y, n, x0, work, y0);
  const double largest = LargestMagnitude(y, n);
  const bool isSuspect = result != status::Success || !std::isfinite(*y0) ||
                         !(std::abs(*y0) <= kSuspectedPole * largest);
  if (isSuspect && AreFinite(x, n) && AreFinite(y, n) && !std::isnan(x0)) {
    bool isPole = false;
    RETURN_IF_ERROR(TestForPole(x, y, n, x0, work, &isPole));
    if (isPole || result != status::Success) return status::PoleAtRequestedValue;
    if (!std::isfinite(*y0)) return status::Overflow;
  }

  // The function through the points but the end one that the tableau from the nearest point would
  // add last.
  const int32_t skipped = EndsWithLastPoint(n, FindTrulyNearest(x, n, x0)) ? 0 : 1;
  double fewer = 0;
  const StatusCode fewerResult =
      EvaluateRational(x + skipped, y + skipped, n - 1, x0, work, &fewer);
  *dy = fewerResult == status::Success ? *y0 - fewer : std::numeric_limits<double>::infinity();
  return status::Success;
}

}  // namespace quolsar
