// Finds the strongest bin, refines the tone under it, and exports the result.
#include "signal/single_tone.h"

#include "fft/plan_cache.h"
#include "foundation/work_memory.h"
#include "signal/tone_spectrum.h"

namespace quolsar {
namespace {

template <class T>
StatusCode MeasureStrongestTone(const T* x, int32_t n, double dt, const double* band, Tone* tone,
                                const ToneExport<T>& exported) {
  RETURN_IF_ERROR(CheckToneArguments(n, dt, exported.mode));
  const ScopedFftPlan plan(n);
  WorkArray<Complex> spectrum(n);
  if (!plan || !spectrum) return status::OutOfMemory;

  RETURN_IF_ERROR(HannSpectrum(plan.get(), x, n, spectrum.data()));
  const ToneRecord peak = FindStrongestBin<T>(spectrum.data(), n, dt, band);
  *tone = ToReportedUnits<T>(RefineTone<T>(peak, n), dt);
  return WriteToneExport(plan.get(), x, dt, tone, 1, spectrum.data(), exported);
}

}  // namespace

template <class T>
StatusCode ExtractSingleTone(const T* x, int32_t n, double dt, const double* band,
                             double* frequency, double* amplitude, double* phase,
                             const ToneExport<T>& exported) {
  Tone tone = {};
  const StatusCode result = MeasureStrongestTone(x, n, dt, band, &tone, exported);
  if (result < 0) {
    tone = {};
    ClearToneExport(n, exported);
  }
  *frequency = tone.frequency;
  *amplitude = tone.amplitude;
  *phase = tone.phase;
  return result;
}

QVM_INSTANTIATE_TWINS(ExtractSingleTone);

}  // namespace quolsar
