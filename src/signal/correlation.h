// Cross-correlation and autocorrelation of real and complex sequences.
#pragma once

#include <quolsar/signals.h>

#include "fft/convolution.h"
#include "foundation/complex.h"
#include "foundation/status.h"
#include "foundation/work_memory.h"

namespace quolsar {

// out[k] is the sum of conj(x[j - lag]) y[j] at lag = k - (nx - 1), for nx + ny - 1 lags.
// A bad normalisation is refused after `out` has been written.
StatusCode CorrelateReal(const double* x, int32_t nx, const double* y, int32_t ny,
                         ConvolutionMethod algorithm, double* out, int32_t normalisation);
StatusCode CorrelateComplex(const Complex* x, int32_t nx, const Complex* y, int32_t ny,
                            Complex* out, ConvolutionMethod algorithm, int32_t normalisation);

// What turns a convolution into a correlation, also for a matrix. False without memory.
template <class T>
WorkArray<T> ReverseAndConjugate(const T* x, int32_t n) {
  WorkArray<T> flipped(n);
  for (int32_t i = 0; i < flipped.size(); ++i) flipped[i] = Conjugate(x[n - 1 - i]);
  return flipped;
}

}  // namespace quolsar
