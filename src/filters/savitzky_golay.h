// Savitzky-Golay smoothing: a least-squares polynomial through each window of samples. The width
// is 64 bits wide because the exports form it as 2 sidePoints + 1. `weights` is null or has `width`
// values, whose signs are ignored.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

constexpr int64_t WindowWidth(int32_t sidePoints) { return 2 * int64_t{sidePoints} + 1; }

// From the samples of a window, `smoothing` (width × width) gives the fitted values and
// `coefficients` (order + 1 × width, or null) the polynomial, lowest power first.
StatusCode ComputeSavitzkyGolayMatrix(int32_t order, int64_t width, const double* weights,
                                      double* smoothing, double* coefficients);

// y must not overlap x.
StatusCode FilterSavitzkyGolay(const double* x, int32_t n, int32_t order, int64_t width,
                               const double* weights, double* y);

// y may be x.
StatusCode FilterSavitzkyGolayComplex(const Complex* x, int32_t n, int32_t order, int64_t width,
                                      const double* weights, Complex* y);

}  // namespace quolsar
