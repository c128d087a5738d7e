// Refines every peak of the spectrum; real tones jointly, each freed of the others' leakage.
#include "signal/multiple_tones.h"

#include <quolsar/signals.h>

#include <algorithm>
#include <cmath>

#include "fft/plan_cache.h"
#include "foundation/sort_elements.h"
#include "foundation/work_memory.h"
#include "signal/tone_spectrum.h"

namespace quolsar {
namespace {

// From a peak amplitude to the rms of the bins, with room for a tone that falls between two.
constexpr double kThresholdPerBinLevel = 1.6 * kSqrt2;
// A tone this much weaker than a peak does not disturb it.
constexpr double kNegligibleTone = 1e-4;
// Relative to the larger of the two estimates: an amplitude near 2 settles once a pass moves it by
// less than 0.002.
constexpr double kSettledChange = 1e-3;
constexpr int32_t kMaxPasses = 10;

// Takes the record by value, so the caller's peak keeps its measured bins and each pass starts
// again from them. `leakage` has three entries, so `binCount` must not exceed 3.
ToneRecord SubtractToneLeakage(ToneRecord record, int32_t n, const Tone* tones, int32_t count) {
  Complex leakage[3] = {};
  for (int32_t t = 0; t < count; ++t) {
    const Tone& tone = tones[t];
    // The negated test also skips a ratio that is NaN. A tone of amplitude 0 is skipped too, which
    // is how RefineTonesJointly keeps a peak from being subtracted from itself.
    if (!(tone.amplitude / record.peakLevel >= kNegligibleTone)) continue;
    AddToneLeakage(record, n, tone, leakage);
  }
  for (int32_t j = 0; j < record.binCount; ++j) record.bins[j] -= leakage[j];
  return record;
}

// Near zero the scale becomes 1, which makes the tolerance absolute. With a scale of 0, two equal
// zeros would fail the strict comparison in TonesConverged and never agree.
double RelativeScale(double a, double b) {
  const double scale = std::max(std::abs(a), std::abs(b));
  return scale < 1e-12 ? 1 : scale;
}

// Sets a flag for each tone as well as the overall answer, since the next pass uses the flags to
// skip work. No tones at all count as converged.
bool TonesConverged(const Tone* previous, const Tone* current, int32_t count, double tolerance,
                    bool* settled) {
  const auto agree = [=](double a, double b) {
    return std::abs(a - b) < tolerance * RelativeScale(a, b);
  };
  for (int32_t t = 0; t < count; ++t) {
    settled[t] = agree(previous[t].frequency, current[t].frequency) &&
                 agree(previous[t].amplitude, current[t].amplitude) &&
                 agree(previous[t].phase, current[t].phase);
  }
  return std::find(settled, settled + count, false) == settled + count;
}

// `tones` receives the estimates that a further pass confirmed, or those of the last pass.
StatusCode RefineTonesJointly(const ToneRecord* peaks, int32_t count, int32_t n, Tone* tones) {
  WorkArray<Tone> current(count);
  WorkArray<bool> settled(count);
  if (!current || !settled) return status::OutOfMemory;
  // The zeros stand for tones not yet estimated: in the first pass a peak is freed only of the
  // tones refined before it in that pass.
  std::fill_n(tones, count, Tone{});
  std::fill_n(current.data(), count, Tone{});
  std::fill_n(settled.data(), count, false);

  for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
    for (int32_t t = 0; t < count; ++t) {
      // A settled tone stays in `current`, so its leakage is still taken from the others. As it no
      // longer changes, it agrees with its copy in `tones` and remains settled.
      if (settled[t]) continue;
      // Clears the tone's previous estimate before the leakage is summed; otherwise the peak would
      // lose its own tone along with the others.
      current[t] = {};
      current[t] = RefineSingleTone(SubtractToneLeakage(peaks[t], n, current.data(), count), n);
    }
    // Must come before the copy, because it compares this pass with the one still held in `tones`.
    if (TonesConverged(tones, current.data(), count, kSettledChange, settled.data())) break;
    std::copy_n(current.data(), count, tones);
  }
  return status::Success;
}

// The operands are swapped to put the largest amplitude first.
int32_t CompareToneAmplitudeDescending(const void* a, const void* b) {
  return CompareKeys(static_cast<const Tone*>(b)->amplitude,
                     static_cast<const Tone*>(a)->amplitude);
}

int32_t CompareToneFrequencyAscending(const void* a, const void* b) {
  return CompareKeys(static_cast<const Tone*>(a)->frequency,
                     static_cast<const Tone*>(b)->frequency);
}

// Any order other than QvmTonesByAmplitude sorts by frequency.
StatusCode SortTones(Tone* tones, int32_t count, int32_t order) {
  if (count < 2) return status::Success;
  return SortElements(tones, count, sizeof(Tone),
                      order == QvmTonesByAmplitude ? CompareToneAmplitudeDescending
                                                   : CompareToneFrequencyAscending);
}

// Moves the tones that reach the threshold to the front, in reported units, and counts them.
template <class T>
int32_t KeepLoudTones(Tone* tones, int32_t count, double dt, double threshold) {
  int32_t kept = 0;
  for (int32_t t = 0; t < count; ++t) {
    // Emptying the slot as it is read leaves zeros behind the kept tones. `kept` never passes `t`,
    // so no unread tone is overwritten: amplitudes 3, 1, 2 with a threshold of 2 become 3, 2, 0
    // and the count is 2.
    const Tone tone = ToReportedUnits<T>(std::exchange(tones[t], {}), dt);
    if (tone.amplitude >= threshold) tones[kept++] = tone;
  }
  return kept;
}

void WriteTone(const Tone& tone, int32_t index, const ToneList& list) {
  list.frequencies[index] = tone.frequency;
  list.amplitudes[index] = tone.amplitude;
  list.phases[index] = tone.phase;
}

template <class T>
StatusCode MeasureTones(const T* x, int32_t n, double dt, int32_t order, double threshold,
                        const ToneList& list, const ToneExport<T>& exported) {
  RETURN_IF_ERROR(CheckToneArguments(n, dt, exported.mode));
  if (list.capacity < 1) return status::NumberNotPositive;
  if (!FitsInBlock<double>(list.capacity)) return status::OutOfMemory;
  const ScopedFftPlan plan(n);
  WorkArray<Complex> spectrum(n);
  // No more peaks are sought than the caller can store or than there are bins: a capacity of 1000
  // with 256 samples gives 256 records.
  WorkArray<ToneRecord> peaks(std::min(list.capacity, n));
  if (!plan || !spectrum || !peaks) return status::OutOfMemory;

  int32_t found;
  RETURN_IF_ERROR(HannSpectrum(plan.get(), x, n, spectrum.data()));
  // The search uses a lower level than the caller's threshold, about 0.44 for a threshold of 1, so
  // that a tone between two bins is not lost early. KeepLoudTones applies the exact threshold to
  // the refined amplitudes.
  RETURN_IF_ERROR(FindSpectralPeaks<T>(spectrum.data(), n, threshold / kThresholdPerBinLevel,
                                       peaks.size(), &found, peaks.data()));
  WorkArray<Tone> tones(found);
  if (!tones) return status::OutOfMemory;
  if constexpr (kIsComplex<T>) {
    for (int32_t t = 0; t < found; ++t) tones[t] = RefineSingleToneComplex(peaks[t], n);
  } else {
    RETURN_IF_ERROR(RefineTonesJointly(peaks.data(), found, n, tones.data()));
  }

  const int32_t count = KeepLoudTones<T>(tones.data(), found, dt, threshold);
  // Sorts the kept tones only; including the cleared ones would bring zeros to the front in order
  // of frequency.
  RETURN_IF_ERROR(SortTones(tones.data(), count, order));
  // Runs to `found`, not `count`, so the entries of rejected tones are written as zeros. Entries
  // from `found` on are left as they were.
  for (int32_t t = 0; t < found; ++t) WriteTone(tones[t], t, list);
  *list.count = count;
  return WriteToneExport(plan.get(), x, dt, tones.data(), count, spectrum.data(), exported);
}

}  // namespace

template <class T>
StatusCode ExtractMultipleTones(const T* x, int32_t n, double dt, int32_t order, double threshold,
                                const ToneList& list, const ToneExport<T>& exported) {
  const StatusCode result = MeasureTones(x, n, dt, order, threshold, list, exported);
  // Only negative codes are errors; a positive status keeps its results.
  if (result < 0) {
    *list.count = 0;
    // The capacity is tested again because it may be the very argument that was rejected, and with
    // a capacity below 1 there is no first entry to write.
    if (list.capacity >= 1 && FitsInBlock<double>(list.capacity)) WriteTone({}, 0, list);
    ClearToneExport(n, exported);
  }
  return result;
}

QVM_INSTANTIATE_TWINS(ExtractMultipleTones);

}  // namespace quolsar
