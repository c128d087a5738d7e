// Interpolation of a whole table at one point x0. dy is the last correction made to y0.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// By Neville's algorithm.
StatusCode InterpolatePolynomial(const double* x, const double* y, int32_t n, double x0, double* y0,
                                 double* dy);

// By the diagonal rational function, with the recurrence of Bulirsch and Stoer.
StatusCode InterpolateRational(const double* x, const double* y, int32_t n, double x0, double* y0,
                               double* dy);

}  // namespace quolsar
