// The scaled Hann spectrum, in which a tone on a bin shows its rms amplitude, and the searches for
// its peaks. T is the type of the samples. The spectrum of real samples is searched from 0 to below
// fs/2; that of complex samples is centred, and closes into a circle.
#pragma once

#include "fft/plan.h"
#include "foundation/status.h"
#include "signal/tone_model.h"

namespace quolsar {

template <class T>
constexpr int32_t ToneBinCount(int32_t n) {
  return kIsComplex<T> ? n : n - n / 2;
}

// The frequency of the spectrum's first bin, in bins.
template <class T>
constexpr int32_t LowestToneBin(int32_t n) {
  return kIsComplex<T> ? -(n / 2) : 0;
}

// Writes n bins.
template <class T>
StatusCode HannSpectrum(const FftPlan* plan, const T* x, int32_t n, Complex* out);
inline constexpr auto& HannComplexSpectrum = HannSpectrum<double>;
inline constexpr auto& ComplexHannSpectrum = HannSpectrum<Complex>;

void SpectrumToDecibels(const Complex* spectrum, int32_t count, double* out);

// `band` is null, or a centre in hertz and a half width in percent of the sampling rate.
template <class T>
ToneRecord FindStrongestBin(const Complex* spectrum, int32_t n, double dt, const double* band);

// A real tone within a bin of 0 shows in bins 0 and 1 together with its image, anywhere from 0 to
// twice its own level. This finds the strongest peak above them and below the last bin, where a
// tone beside fs/2 shows together with its image too. False where the searched bins hold none.
bool FindPeakAboveBinOne(const Complex* spectrum, int32_t n, double dt, const double* band,
                         ToneRecord* peak);

// The strongest local maxima whose magnitude reaches the threshold, in no particular order.
template <class T>
StatusCode FindSpectralPeaks(const Complex* spectrum, int32_t n, double threshold, int32_t maxTones,
                             int32_t* found, ToneRecord* records);

}  // namespace quolsar
