// One-dimensional FFTs as callers want them: padded, centred, or on split arrays.
#pragma once

#include <cstdint>

#include "fft/plan.h"
#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// The length of a transform of n samples, where a request below 1 means n.
constexpr int32_t ChooseLength(int32_t requested, int32_t n) {
  return requested >= 1 ? requested : n;
}

// All bins of the spectrum of as many samples as the plan is long.
StatusCode ComputeSpectrum(const FftPlan* plan, const double* x, bool centred, Complex* out);
StatusCode ComputeSpectrum(const FftPlan* plan, const Complex* x, bool centred, Complex* out);

// The inverse. `work` holds as many values as the plan is long; natural complex input needs none.
StatusCode InvertSpectrum(const FftPlan* plan, const Complex* spectrum, bool centred, double* work,
                          double* out);
StatusCode InvertSpectrum(const FftPlan* plan, const Complex* spectrum, bool centred, Complex* work,
                          Complex* out);

// The same two with their checks and memory; T is double or Complex. The plan may be null. x is
// padded with zeros or cut to fftSize samples.
template <class T>
StatusCode ForwardFft(const T* x, int32_t n, int32_t fftSize, const FftPlan* callersPlan,
                      bool centred, Complex* out);
template <class T>
StatusCode InverseFft(const Complex* spectrum, int32_t n, const FftPlan* callersPlan, bool centred,
                      T* out);

// An error leaves re and im untouched.
StatusCode ComplexFftInPlace(double* re, double* im, int32_t n);
StatusCode InverseComplexFftInPlace(double* re, double* im, int32_t n);

// All n bins of the spectrum of x: their real parts replace x.
StatusCode RealFftSplit(double* x, double* imag, int32_t n);
// Reads re[0 .. n/2] and the upper half of im. The samples replace re, and im is destroyed.
StatusCode InverseRealFftSplit(double* re, double* im, int32_t n);

}  // namespace quolsar
