// The interpolating cubic spline, held as its second derivatives y2 at the knots.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// False if any two of the three knots around x[i] are equal.
inline bool AreNeighboursDistinct(const double* x, int32_t i) {
  return x[i - 1] != x[i] && x[i] != x[i + 1] && x[i - 1] != x[i + 1];
}

// A slope above 9.9e29 stands for a natural end.
StatusCode ComputeSplineSecondDerivatives(const double* x, const double* y, int32_t n,
                                          double slopeFirst, double slopeLast, double* y2);

// The knots may increase or decrease. Beyond them, the cubic of the end interval continues.
StatusCode EvaluateCubicSpline(const double* x, const double* y, const double* y2, int32_t n,
                               double x0, double* y0);

}  // namespace quolsar
