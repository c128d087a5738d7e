// Exact scaling by powers of two, for routines that square their data.
#pragma once

#include <algorithm>
#include <cmath>

#include "foundation/complex.h"
#include "foundation/constants.h"
#include "foundation/real_arrays.h"

namespace quolsar {

// True for a square, or a sum of squares, that has overflowed or may have lost digits to underflow.
constexpr bool IsOutOfRange(double square) { return square < 1e-290 || square == kInfinity; }

inline double TimesPowerOfTwo(double x, int exponent) { return std::ldexp(x, exponent); }
inline Complex TimesPowerOfTwo(Complex z, int exponent) {
  return {std::ldexp(z.re, exponent), std::ldexp(z.im, exponent)};
}

// The largest magnitude among the real and imaginary parts, passing over NaNs.
template <class T>
double LargestPart(const T* x, ptrdiff_t n) {
  return LargestMagnitude(Parts(x), n * kPartCount<T>);
}

// The e that puts the largest part in [2^e, 2^(e+1)); 0 if that part is zero or infinite.
template <class T>
int LargestExponent(const T* x, ptrdiff_t n) {
  const double largest = LargestPart(x, n);
  return largest > 0 && largest < kInfinity ? std::ilogb(largest) : 0;
}

template <class T>
void ScaleByPowerOfTwo(T* x, ptrdiff_t n, int exponent) {
  if (const double factor = std::ldexp(1.0, exponent); std::isnormal(factor)) {
    for (ptrdiff_t i = 0; i < n; ++i) x[i] *= factor;
  } else {
    for (ptrdiff_t i = 0; i < n; ++i) x[i] = TimesPowerOfTwo(x[i], exponent);
  }
}

// Brings the largest part into [1, 2), and returns the exponent that scales the values back.
template <class T>
int ScaleToUnitSize(T* x, ptrdiff_t n) {
  const int exponent = LargestExponent(x, n);
  ScaleByPowerOfTwo(x, n, -exponent);
  return exponent;
}

}  // namespace quolsar
