// Finds the strongest bin, refines the tone under it, and exports the result.
#include "signal/single_tone.h"

#include <algorithm>
#include <cmath>

#include "fft/plan_cache.h"
#include "foundation/work_memory.h"
#include "signal/tone_spectrum.h"

namespace quolsar {
namespace {

// A peak this much weaker in power than the strongest bin is taken for leakage or noise.
constexpr double kRivalPower = 1e-6;
// Clean pairs of tones leave below 1e-12 of a record's energy unfitted, noise from 2e-5 up: noise
// or drift within a bin of 0 fits a tone of almost any amplitude, and must not displace a tone.
constexpr double kMisfit = 1e-6;
// Two passes usually agree to rounding; the limit only stops a pair that never settles.
constexpr double kSettledChange = 1e-12;
constexpr int32_t kMaxPasses = 20;

ToneRecord WithoutLeakageOf(const ToneRecord& record, int32_t n, const Tone& tone) {
  Complex leakage[3] = {};
  AddToneLeakage(record, n, tone, leakage);
  ToneRecord freed = record;
  for (int32_t j = 0; j < record.binCount; ++j) freed.bins[j] -= leakage[j];
  return freed;
}

bool Settled(const Tone& previous, const Tone& current) {
  const auto agree = [](double a, double b) {
    return std::abs(a - b) <= kSettledChange * std::max(std::abs(a), std::abs(b));
  };
  return agree(previous.frequency, current.frequency) &&
         agree(previous.amplitude, current.amplitude) && agree(previous.phase, current.phase);
}

// The tones of two records, each refined free of the other's leakage.
void RefinePair(const ToneRecord& a, const ToneRecord& b, int32_t n, Tone* toneA, Tone* toneB) {
  for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
    const Tone nextA = RefineSingleTone(WithoutLeakageOf(a, n, *toneB), n);
    const Tone nextB = RefineSingleTone(WithoutLeakageOf(b, n, nextA), n);
    const bool settled = Settled(*toneA, nextA) && Settled(*toneB, nextB);
    *toneA = nextA;
    *toneB = nextB;
    if (settled) return;
  }
}

double RecordEnergy(const ToneRecord& record) {
  double energy = 0;
  for (int32_t j = 0; j < record.binCount; ++j) energy += SquaredMagnitude(record.bins[j]);
  return energy;
}

// The strongest bin leads to the strongest tone but where it lies within a bin of 0: there a tone
// and its image add, so that its bins read anywhere from 0 to twice its level, and an offset c
// reads as a tone of 2·c. Where the strongest bin is 0 or 1 and a peak lies above it, far enough
// for their records of three bins not to overlap, and below the last bin (where a tone beside
// fs/2 adds with its image, and its amplitude cannot be trusted), both are refined free of each
// other's leakage, and the tone above is taken where its amplitude is the larger; a peak that fits
// no tone changes nothing. Else the component within a bin of 0 is taken as freed of the tone
// above where that lowers its amplitude, and as refined alone where it raises it: drift or noise
// there fits a tone of almost any amplitude, and freed of a tone's leakage it may fit a far larger
// one. For the same reason a strongest bin further up is kept beside any peak within a bin of 0.
Tone RefineStrongestRealTone(const Complex* spectrum, int32_t n, double dt, const double* band) {
  const ToneRecord peak = FindStrongestBin<double>(spectrum, n, dt, band);
  const Tone alone = RefineSingleTone(peak, n);
  ToneRecord upper;
  if (peak.startFrequency != 0 || !FindPeakAboveBinOne(spectrum, n, dt, band, &upper) ||
      !(upper.peakLevel >= kRivalPower * peak.peakLevel) ||
      upper.startFrequency < 3 * upper.binWidth) {
    return alone;
  }
  Tone tone = alone, other = RefineSingleTone(upper, n);
  RefinePair(peak, upper, n, &tone, &other);
  const ToneRecord freed = WithoutLeakageOf(upper, n, tone);
  const double misfit = RealToneFitError(freed, n, other) / RecordEnergy(freed);
  if (!(misfit <= kMisfit)) return alone;
  if (other.amplitude > tone.amplitude) return other;
  return tone.amplitude <= alone.amplitude ? tone : alone;
}

template <class T>
Tone RefineStrongestTone(const Complex* spectrum, int32_t n, double dt, const double* band) {
  if constexpr (kIsComplex<T>) {
    return RefineTone<T>(FindStrongestBin<T>(spectrum, n, dt, band), n);
  } else {
    return RefineStrongestRealTone(spectrum, n, dt, band);
  }
}

template <class T>
StatusCode MeasureStrongestTone(const T* x, int32_t n, double dt, const double* band, Tone* tone,
                                const ToneExport<T>& exported) {
  RETURN_IF_ERROR(CheckToneArguments(n, dt, exported.mode));
  const ScopedFftPlan plan(n);
  WorkArray<Complex> spectrum(n);
  if (!plan || !spectrum) return status::OutOfMemory;

  RETURN_IF_ERROR(HannSpectrum(plan.get(), x, n, spectrum.data()));
  *tone = ToReportedUnits<T>(RefineStrongestTone<T>(spectrum.data(), n, dt, band), dt);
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
