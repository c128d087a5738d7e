// Products of real spectra, and their single-sided forms.
#include "signal/spectra.h"

#include <quolsar/signals.h>

#include <cmath>

#include "fft/drivers.h"
#include "fft/fft_1d.h"
#include "fft/plan_cache.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {

StatusCode PowerSpectrumInPlace(double* x, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n == 1) {
    x[0] = Square(x[0]);
    return status::Success;
  }

  WorkArray<double> spectrum(n);
  if (!spectrum) return status::OutOfMemory;
  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;
  RETURN_IF_ERROR(RealFft(plan.get(), x, spectrum.data(), 1, 1, n));

  const double scale = 1 / Square(n);
  x[0] = Square(spectrum[0]) * scale;
  for (int32_t k = 1; k <= (n - 1) / 2; ++k) {
    x[k] = x[n - k] = (Square(spectrum[k]) + Square(spectrum[n - k])) * scale;
  }
  if (n % 2 == 0) x[n / 2] = Square(spectrum[n / 2]) * scale;
  return status::Success;
}

StatusCode CrossPowerSpectrumStrided(const double* x, const double* y, int32_t inStride, int32_t n,
                                     double* re, double* im, int32_t outStride) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n == 1) {
    re[0] = x[0] * y[0];
    im[0] = 0;
    return status::Success;
  }

  // The outputs first hold X and Y in halfcomplex order.
  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;
  RETURN_IF_ERROR(RealFft(plan.get(), x, re, inStride, outStride, n));
  RETURN_IF_ERROR(RealFft(plan.get(), y, im, inStride, outStride, n));

  const double scale = 1 / Square(n);
  const auto multiplyRealBin = [&](ptrdiff_t at) {
    re[at] = re[at] * im[at] * scale;
    im[at] = 0;
  };
  multiplyRealBin(0);
  for (ptrdiff_t k = 1; k <= (n - 1) / 2; ++k) {
    const ptrdiff_t at = k * outStride, mirror = (n - k) * outStride;
    const Complex cross = Complex{re[at], -re[mirror]} * Complex{im[at], im[mirror]} * scale;
    re[at] = re[mirror] = cross.re;
    im[at] = cross.im;
    im[mirror] = -cross.im;
  }
  if (n % 2 == 0) multiplyRealBin(ptrdiff_t{n / 2} * outStride);
  return status::Success;
}

void FoldCrossSpectrum(const double* re, const double* im, int32_t n, int32_t frames,
                       double* magnitude, double* phase) {
  for (int32_t k = 0; k < SingleSidedLength(n); ++k) {
    const Complex cross = {re[k], im[k]};
    magnitude[k] = (k == 0 ? 1 : 2) * Magnitude(cross) / frames;
    phase[k] = Phase(cross);
  }
}

StatusCode SingleSidedPowerSpectrum(const double* x, int32_t n, double dt, double* power,
                                    double* df) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  WorkArray<double> twoSided(n);
  if (!twoSided) return status::OutOfMemory;
  std::copy_n(x, n, twoSided.data());
  RETURN_IF_ERROR(PowerSpectrumInPlace(twoSided.data(), n));

  for (int32_t k = 0; k < n / 2; ++k) power[k] = (k == 0 ? 1 : 2) * twoSided[k];
  *df = BinSpacing(n, dt);
  return status::Success;
}

StatusCode SingleSidedAmplitudeSpectrum(const double* x, int32_t n, bool unwrap, double dt,
                                        double* amplitude, double* phase, double* df) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  WorkArray<double> work(2, n);
  if (!work) return status::OutOfMemory;
  double* const re = work.data();
  double* const im = re + n;
  std::copy_n(x, n, re);
  RETURN_IF_ERROR(RealFftSplit(re, im, n));

  amplitude[0] = std::abs(re[0]) / n;
  phase[0] = re[0] >= 0 ? 0 : kPi;
  for (int32_t k = 1; k < n / 2; ++k) {
    const Complex bin = {re[k], im[k]};
    amplitude[k] = kSqrt2 * Magnitude(bin) / n;
    phase[k] = Phase(bin);
  }
  if (unwrap) UnwrapPhase(phase, QvmUnwrapRadians, n / 2);
  *df = BinSpacing(n, dt);
  return status::Success;
}

StatusCode SingleSidedCrossSpectrum(const double* x, const double* y, int32_t n, double dt,
                                    double* magnitude, double* phase, double* df) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  WorkArray<double> work(2, n);
  if (!work) return status::OutOfMemory;
  RETURN_IF_ERROR(CrossPowerSpectrum(x, y, n, &work[0], &work[n]));

  FoldCrossSpectrum(&work[0], &work[n], n, 1, magnitude, phase);
  *df = BinSpacing(n, dt);
  return status::Success;
}

StatusCode UnwrapPhase(double* phase, int32_t mode, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));

  const bool fromDegrees = mode == QvmUnwrapDegrees || mode == QvmUnwrapDegreesToRadians;
  const bool toDegrees = mode == QvmUnwrapDegrees || mode == QvmUnwrapRadiansToDegrees;
  const double period = fromDegrees ? 360 : kTwoPi;
  for (int32_t i = 1; i < n; ++i) {
    phase[i] -= period * std::floor((phase[i] - phase[i - 1]) / period + 0.5);
  }
  if (fromDegrees != toDegrees) {
    const double factor = (toDegrees ? 360 : kTwoPi) / period;
    for (int32_t i = 0; i < n; ++i) phase[i] *= factor;
  }
  return status::Success;
}

}  // namespace quolsar
