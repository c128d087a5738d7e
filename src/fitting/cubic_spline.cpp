// The tridiagonal system of a cubic spline, and the evaluation of one interval.
#include "fitting/cubic_spline.h"

#include <functional>

#include "foundation/work_memory.h"

namespace quolsar {
namespace {

constexpr bool IsNaturalEnd(double slope) { return slope > 9.9e29; }

// One row of the tridiagonal system after elimination: y2[i] = factor · y2[neighbour] + offset.
struct Relation {
  double factor;
  double offset;
};

// For the end knot `end`, whose neighbour is `next`.
Relation EndCondition(const double* x, const double* y, int32_t end, int32_t next, double slope) {
  if (IsNaturalEnd(slope)) return {0, 0};
  const double width = x[next] - x[end];
  // This solves 2 y2[end] + y2[next] = 6 (chord - slope) / width for y2[end]. At the last knot the
  // width is negative, which gives the right side the sign that end needs.
  return {-0.5, 3 / width * ((y[next] - y[end]) / width - slope)};
}

// The first knot of the interval that holds x0, or of the nearer end interval.
template <class Precedes>
int32_t FindInterval(const double* x, int32_t n, double x0, Precedes precedes) {
  uint32_t low = 0, high = n - 1;
  while (high - low > 1) {
    const uint32_t middle = (low + high) / 2;
    // An x0 equal to an inner knot counts as not before it and gets the interval that starts
    // there: for knots 0, 1, 2, 3 and x0 = 2 the result is 2.
    const bool isBefore = precedes(x0, x[middle]);
    high = isBefore ? middle : high;
    low = isBefore ? low : middle;
  }
  return static_cast<int32_t>(low);
}

}  // namespace

StatusCode ComputeSplineSecondDerivatives(const double* x, const double* y, int32_t n,
                                          double slopeFirst, double slopeLast, double* y2) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n < 2) return status::FewerThanTwoSamples;
  const WorkArray<double> offsets(n);
  if (!offsets) return status::OutOfMemory;
  const bool isClamped = !IsNaturalEnd(slopeFirst) || !IsNaturalEnd(slopeLast);
  // A clamped end divides by this width before the loop tests any knots.
  if (isClamped && x[0] == x[1]) return status::PointsNotDistinct;

  // The forward sweep leaves the factors in y2.
  Relation row = EndCondition(x, y, 0, 1, slopeFirst);
  y2[0] = row.factor;
  offsets[0] = row.offset;
  double leftChord = (y[1] - y[0]) / (x[1] - x[0]);
  for (int32_t i = 1; i < n - 1; ++i) {
    if (!AreNeighboursDistinct(x, i)) return status::PointsNotDistinct;
    const double span = x[i + 1] - x[i - 1];
    const double leftShare = (x[i] - x[i - 1]) / span;
    const double rightChord = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
    // While the knots run in one direction, leftShare lies between 0 and 1, the factors stay
    // within -0.5 and 0, and the pivot is at least 1.5. For knots 0, 1, 2 with values 0, 1, 0 and
    // natural ends, the pivot is 2 and the offset -3, which is also the final y2[1].
    const double pivot = leftShare * row.factor + 2;
    row = {(leftShare - 1) / pivot,
           (6 * (rightChord - leftChord) / span - leftShare * row.offset) / pivot};
    y2[i] = row.factor;
    offsets[i] = row.offset;
    leftChord = rightChord;
  }

  const Relation last = EndCondition(x, y, n - 1, n - 2, slopeLast);
  // The end condition and the row of knot n - 2 are two equations in the last two unknowns; this
  // eliminates y2[n - 2].
  double next = (last.offset + last.factor * row.offset) / (1 - last.factor * row.factor);
  y2[n - 1] = next;
  // Each y2[i] still holds its factor until it is overwritten, so the sweep must run backwards.
  for (int32_t i = n - 2; i >= 0; --i) y2[i] = next = y2[i] * next + offsets[i];
  return status::Success;
}

StatusCode EvaluateCubicSpline(const double* x, const double* y, const double* y2, int32_t n,
                               double x0, double* y0) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n == 1) return status::PointsNotDistinct;
  // Knots may rise or fall; the two end knots alone decide which comparison is used.
  const int32_t i = x[0] < x[n - 1] ? FindInterval(x, n, x0, std::less{})
                                    : FindInterval(x, n, x0, std::greater{});
  const double h = x[i + 1] - x[i];
  if (h == 0) return status::PointsNotDistinct;

  // The two shares add up to 1. Beyond the knots one of them is negative, and the end cubic is
  // extended.
  const double a = (x[i + 1] - x0) / h, b = (x0 - x[i]) / h;
  // At a knot one share is 1 and the other 0, so the bend vanishes and the curve meets y there.
  const double bend = (a * a * a - a) * y2[i] + (b * b * b - b) * y2[i + 1];
  *y0 = a * y[i] + b * y[i + 1] + bend * (h * h) / 6;
  return status::Success;
}

}  // namespace quolsar
