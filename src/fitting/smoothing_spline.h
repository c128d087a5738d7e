// The cubic smoothing spline, at its knots.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// The f that minimises p Σ |w| (y - f)² + (1 - p) ∫ |lambda| f″². w (n values) and lambda (one for
// each interval) may be null for all 1; a p outside [0, 1] is chosen from the spacing of the knots;
// a null `out` puts the result into y.
StatusCode FitSmoothingSpline(double* y, int32_t n, const double* x, const double* w,
                              const double* lambda, double p, double* out);

}  // namespace quolsar
