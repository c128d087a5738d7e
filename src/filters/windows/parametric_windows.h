// The windows that one number shapes, applied in place. A NaN parameter is not refused: the Kaiser,
// Gaussian and exponential windows then make every sample NaN.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// The modified Bessel function I0 by its power series, to an absolute error below 1e-8.
double KaiserI0(double x);

// Periodic. A single sample is divided by I0(beta).
template <class T>
StatusCode ApplyKaiserWindow(T* x, int32_t n, double beta);
inline constexpr auto& ApplyKaiserWindowComplex = ApplyKaiserWindow<Complex>;

// Stands in for a sigma that is not positive.
inline constexpr double kDefaultGaussianSigma = 0.2;

// Sigma is a fraction of n in the symmetric form, and of n + 1 in the periodic form.
template <class T>
StatusCode ApplyGaussianWindow(T* x, int32_t n, double sigma, bool symmetric);
inline constexpr auto& ApplyGaussianWindowComplex = ApplyGaussianWindow<Complex>;

// `ratio` is the tapered share of the samples. Symmetric below 1; from 1 on, periodic Hanning.
template <class T>
StatusCode ApplyTukeyWindow(T* x, int32_t n, double ratio);
inline constexpr auto& ApplyTukeyWindowComplex = ApplyTukeyWindow<Complex>;

template <class T>
StatusCode ApplyExponentialWindow(T* x, int32_t n, double finalValue);
inline constexpr auto& ApplyExponentialWindowComplex = ApplyExponentialWindow<Complex>;

template <class T>
StatusCode ApplyForceWindow(T* x, int32_t n, double dutyPercent);
inline constexpr auto& ApplyForceWindowComplex = ApplyForceWindow<Complex>;

}  // namespace quolsar
