// Two-sided power and cross power spectra of complex sequences, in natural order.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// |X[k]|² / n²
StatusCode ComplexPowerSpectrum(const Complex* x, double* out, int32_t n);

// conj(X[k]) Y[k] / n²
StatusCode ComplexCrossPowerSpectrum(const Complex* x, const Complex* y, int32_t n, Complex* out);

}  // namespace quolsar
