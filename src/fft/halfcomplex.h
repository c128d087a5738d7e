// The layouts of a spectrum, and the conversions between them.
//
// Halfcomplex order holds the spectrum of n real samples in n doubles: y[k] = Re X[k] for
// 0 <= k <= n/2, and y[n-k] = Im X[k] for 1 <= k <= (n-1)/2.
// In natural order index k holds bin k; in centred order it holds bin k - n/2.
#pragma once

#include <cstdint>

#include "foundation/complex.h"

namespace quolsar {

// Bin k, for any 0 <= k < n, of a spectrum in halfcomplex order.
inline Complex HalfcomplexBin(const double* y, int32_t n, int32_t k) {
  if (k == 0 || k == n - k) return {y[k], 0};
  return k < n - k ? Complex{y[k], y[n - k]} : Complex{y[n - k], -y[k]};
}

// In place, from natural order.
void CentreSpectrum(Complex* bins, int32_t n);

// The n doubles in the middle of n bins: a halfcomplex spectrum there can be expanded in one sweep,
// and the kernels can write it at stride 1, where they are much the fastest.
inline double* HalfcomplexWithin(Complex* data, int32_t n) { return Parts(data) + n / 2; }

// In place: the spectrum at HalfcomplexWithin(data, n) becomes all n >= 1 bins.
void HalfcomplexToComplex(Complex* data, int32_t n, bool centred);

// Reads the bins 0 .. n/2 only, and takes the rest to be their conjugates.
void ComplexToHalfcomplex(const Complex* src, int32_t n, bool centred, double* dst);

}  // namespace quolsar
