// Tones as callers see them, and the signal and spectrum that an extraction hands back with them.
#pragma once

#include "fft/plan.h"
#include "foundation/status.h"
#include "signal/tone_model.h"

namespace quolsar {

// From the model's units to hertz, a peak amplitude and, for a real tone, the phase of a sine.
template <class T>
Tone ToReportedUnits(const Tone& tone, double dt) {
  return {tone.frequency / dt, tone.amplitude * kSqrt2,
          kIsComplex<T> ? tone.phase : tone.phase + 90};
}

// These take tones in reported units.
void SynthesizeTone(const Tone& tone, int32_t n, double dt, double* out);
void SynthesizeComplexTone(const Tone& tone, int32_t n, double dt, Complex* out);
template <class T>
StatusCode SynthesizeTones(const Tone* tones, int32_t count, int32_t n, double dt, T* out);
inline constexpr auto& SynthesizeComplexTones = SynthesizeTones<Complex>;

// The arrays may be null when the mode, a QvmToneExport, asks for nothing.
template <class T>
struct ToneExport {
  int32_t mode;
  T* signal;
  double* dt;
  double* spectrum;
  double* f0;
  double* df;
};

StatusCode CheckToneArguments(int32_t n, double dt, int32_t exportMode);

// `spectrum` is the Hann spectrum of x, and is destroyed.
template <class T>
StatusCode WriteToneExport(const FftPlan* plan, const T* x, double dt, const Tone* tones,
                           int32_t count, Complex* spectrum, const ToneExport<T>& out);

// What an error leaves behind: zeros.
template <class T>
void ClearToneExport(int32_t n, const ToneExport<T>& out);

}  // namespace quolsar
