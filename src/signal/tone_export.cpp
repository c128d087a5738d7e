// Rebuilds measured tones as a signal, and exports it or what it leaves of the input.
#include "signal/tone_export.h"

#include <quolsar/signals.h>

#include <algorithm>

#include "foundation/work_memory.h"
#include "signal/periodic_waves.h"
#include "signal/spectra.h"
#include "signal/tone_spectrum.h"

namespace quolsar {

// Turns measured tones back into samples and fills the caller's export arrays. The writer always
// reports the time and frequency steps, then, according to the mode, stores the input, the sum of
// the tones or the input less that sum, followed by its spectrum in decibels. The argument check
// covers the sizes and the mode, and the clearing routine zeroes the same outputs.
void SynthesizeTone(const Tone& tone, int32_t n, double dt, double* out) {
  GenerateSinePattern(n, tone.amplitude, tone.phase, n * dt * tone.frequency, out);
}

void SynthesizeComplexTone(const Tone& tone, int32_t n, double dt, Complex* out) {
  const double step = tone.frequency * kTwoPi * dt, start = kTwoPi * tone.phase / 360;
  for (int32_t i = 0; i < n; ++i) out[i] = FromPolar(tone.amplitude, i * step + start);
}

template <class T>
StatusCode SynthesizeTones(const Tone* tones, int32_t count, int32_t n, double dt, T* out) {
  // Allocated before the output is touched, so a failure here leaves it as it was.
  WorkArray<T> wave(n);
  if (!wave) return status::OutOfMemory;
  std::fill_n(out, n, T{});
  for (int32_t t = 0; t < count; ++t) {
    if constexpr (kIsComplex<T>) {
      SynthesizeComplexTone(tones[t], n, dt, wave.data());
    } else {
      SynthesizeTone(tones[t], n, dt, wave.data());
    }
    for (int32_t i = 0; i < n; ++i) out[i] += wave[i];
  }
  return status::Success;
}

StatusCode CheckToneArguments(int32_t n, double dt, int32_t exportMode) {
  if (n < 3) return status::FewerThanThreeSamples;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (dt <= 0) return status::DtNotPositive;
  if (exportMode < QvmExportNothing || exportMode > QvmExportResidual) {
    return status::InvalidSelection;
  }
  return status::Success;
}

template <class T>
StatusCode WriteToneExport(const FftPlan* plan, const T* x, double dt, const Tone* tones,
                           int32_t count, Complex* spectrum, const ToneExport<T>& out) {
  const int32_t n = plan->n;
  const double df = BinSpacing(n, dt);
  *out.dt = dt;
  *out.f0 = kIsComplex<T> ? LowestToneBin<T>(n) * df : 0;
  *out.df = df;
  // The arrays may be null in this mode, so the return comes before any use of them.
  if (out.mode == QvmExportNothing) return status::Success;

  if (out.mode == QvmExportInput) {
    std::copy_n(x, n, out.signal);
  } else {
    RETURN_IF_ERROR(SynthesizeTones(tones, count, n, dt, out.signal));
    if (out.mode == QvmExportResidual) {
      // The signal array holds the sum of the tones at this point, and each element is replaced in
      // place by the residual.
      for (int32_t i = 0; i < n; ++i) out.signal[i] = x[i] - out.signal[i];
    }
    // Only a rebuilt signal needs a new transform, as the spectrum passed in already belongs to x.
    // The result overwrites that buffer.
    RETURN_IF_ERROR(HannSpectrum<T>(plan, out.signal, n, spectrum));
  }
  SpectrumToDecibels(spectrum, ToneBinCount<T>(n), out.spectrum);
  return status::Success;
}

template <class T>
void ClearToneExport(int32_t n, const ToneExport<T>& out) {
  *out.dt = *out.f0 = *out.df = 0;
  if (!FitsInBlock<T>(n)) return;  // arrays too large to exist are left alone
  if (out.signal) std::fill_n(out.signal, n, T{});
  if (out.spectrum) std::fill_n(out.spectrum, ToneBinCount<T>(n), 0.0);
}

QVM_INSTANTIATE_TWINS(SynthesizeTones);
QVM_INSTANTIATE_TWINS(WriteToneExport);
QVM_INSTANTIATE_TWINS(ClearToneExport);

}  // namespace quolsar
