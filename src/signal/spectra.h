// Power, amplitude and cross spectra of real signals, and phase unwrapping. No window is applied.
// A single-sided spectrum holds the bins below n/2; df is their spacing in hertz.
#pragma once

#include <algorithm>

#include "foundation/status.h"

namespace quolsar {

inline double BinSpacing(int32_t n, double dt) { return 1 / (n * dt); }

// The length of the single-sided spectra that hold bin 0 even of a single sample.
constexpr int32_t SingleSidedLength(int32_t n) { return std::max(n / 2, 1); }

// Two-sided: |X[k]|² / n². An error leaves x untouched.
StatusCode PowerSpectrumInPlace(double* x, int32_t n);

// Two-sided: conj(X[k]) Y[k] / n².
StatusCode CrossPowerSpectrumStrided(const double* x, const double* y, int32_t inStride, int32_t n,
                                     double* re, double* im, int32_t outStride);
inline StatusCode CrossPowerSpectrum(const double* x, const double* y, int32_t n, double* re,
                                     double* im) {
  return CrossPowerSpectrumStrided(x, y, 1, n, re, im, 1);
}

// The single-sided mean, in polar form, of a sum of two-sided cross power spectra.
void FoldCrossSpectrum(const double* re, const double* im, int32_t n, int32_t frames,
                       double* magnitude, double* phase);

StatusCode SingleSidedPowerSpectrum(const double* x, int32_t n, double dt, double* power,
                                    double* df);
StatusCode SingleSidedAmplitudeSpectrum(const double* x, int32_t n, bool unwrap, double dt,
                                        double* amplitude, double* phase, double* df);
StatusCode SingleSidedCrossSpectrum(const double* x, const double* y, int32_t n, double dt,
                                    double* magnitude, double* phase, double* df);

// The mode is a QvmUnwrapMode; any other value means radians.
StatusCode UnwrapPhase(double* phase, int32_t mode, int32_t n);

}  // namespace quolsar
