// The spectrum in which tones are sought, and the records of its peaks.
#include "signal/tone_spectrum.h"

#include <algorithm>
#include <cmath>

#include "fft/fft_1d.h"
#include "filters/windows/cosine_windows.h"
#include "foundation/statistics.h"
#include "foundation/work_memory.h"
#include "signal/spectra.h"

namespace quolsar {
namespace {

// Computes a scaled Hann spectrum and cuts from it the two or three bins around each peak, as
// records for a tone fit. One search takes the strongest bin of an optional band, another the
// strongest local peak clear of both ends of a real spectrum, and the third gathers the strongest
// peaks above a threshold. Complex spectra are treated as a circle, so a peak at one end borrows
// its neighbour from the other, while real ones simply stop.
struct BinRange {
  int32_t first;
  int32_t last;
};

// The index of bin k, which may lie one step beyond either end of a circle of n.
int32_t AroundCircle(int32_t k, int32_t n) { return k < 0 ? k + n : k >= n ? k - n : k; }

// The start may be -1 for a complex spectrum. Only the reads wrap round, while the start frequency
// does not, so the record's frequencies stay evenly spaced. With 5 real bins, a peak on bin 4
// starts at 3 and leaves room for two.
template <class T>
ToneRecord RecordFromBin(const Complex* spectrum, int32_t n, int32_t first, double peakLevel) {
  ToneRecord record = {
      .startFrequency = static_cast<double>(first + LowestToneBin<T>(n)) / n,
      .binWidth = 1.0 / n,
      .peakLevel = peakLevel,
      .binCount = kIsComplex<T> || first + 2 < ToneBinCount<T>(n) ? 3 : 2,
      .bins = {},
  };
  for (int32_t j = 0; j < record.binCount; ++j) {
    record.bins[j] = spectrum[AroundCircle(first + j, n)];
  }
  return record;
}

// A band that is empty, NaN or wholly outside the spectrum is ignored.
template <class T>
BinRange SearchedBins(int32_t n, double dt, const double* band) {
  const int32_t count = ToneBinCount<T>(n);
  const BinRange whole = {0, count - 1};
  if (!band || band[1] == 0) return whole;

  const double fs = 1 / dt, df = BinSpacing(n, dt);
  const double lowest = kIsComplex<T> ? -fs / 2 : 0;
  // The band is a centre and a half-width in percent of the sampling rate: at 1000 Hz, {100, 5}
  // covers 50 to 150 Hz.
  const double reach = std::abs(band[1]) * fs / 100;
  const double low = band[0] - reach, high = band[0] + reach;
  // Negating the whole test sends a NaN limit here too, since comparisons with NaN are false.
  if (!(low < fs / 2 && high > lowest)) return whole;
  return {ClampToBin((low - lowest) / df, count), ClampToBin((high - lowest) / df, count)};
}

// Once the records are full, the peak displaces the weakest if it is stronger.
bool KeepPeak(const ToneRecord& peak, int32_t maxTones, int32_t* found, ToneRecord* records) {
  if (*found < maxTones) {
    records[(*found)++] = peak;
    return true;
  }
  const auto weaker = [](const ToneRecord& a, const ToneRecord& b) {
    return a.peakLevel < b.peakLevel;
  };
  ToneRecord* const weakest = std::min_element(records, records + maxTones, weaker);
  // A peak that only equals the weakest is dropped, so the earlier one stays.
  if (!weaker(*weakest, peak)) return false;
  *weakest = peak;
  return true;
}

}  // namespace

template <class T>
StatusCode HannSpectrum(const FftPlan* plan, const T* x, int32_t n, Complex* out) {
  WorkArray<T> windowed(n);
  if (!windowed) return status::OutOfMemory;
  // Makes a tone centred on a bin read as its rms value. The window halves the sum, and a real
  // tone also splits between two frequencies, hence the extra 2: a peak amplitude of 1 gives 0.707
  // either way.
  const double scale = (kIsComplex<T> ? kSqrt2 : 2 * kSqrt2) / n;
  std::transform(x, x + n, windowed.data(), [=](T sample) { return sample * scale; });
  RETURN_IF_ERROR(ApplyCosineWindow(windowed.data(), n, WindowType::Hanning, false));
  return ComputeSpectrum(plan, windowed.data(), /*centred=*/kIsComplex<T>, out);
}

void SpectrumToDecibels(const Complex* spectrum, int32_t count, double* out) {
  // Taking 10 times the logarithm of the power equals 20 times that of the magnitude: 0.1 gives
  // -20 dB. An empty bin gives minus infinity.
  for (int32_t k = 0; k < count; ++k) out[k] = 10 * std::log10(SquaredMagnitude(spectrum[k]));
}

template <class T>
ToneRecord FindStrongestBin(const Complex* spectrum, int32_t n, double dt, const double* band) {
  const BinRange range = SearchedBins<T>(n, dt, band);
  int32_t strongest = 0;
  double level = 0;
  for (int32_t k = range.first; k <= range.last; ++k) {
    const double power = SquaredMagnitude(spectrum[k]);
    // The first of equal bins wins. If no power exceeds zero, bin 0 is used, even when the band
    // excludes it.
    if (power > level) {
      level = power;
      strongest = k;
    }
  }
  const int32_t first = kIsComplex<T> ? strongest - 1 : std::max(strongest - 1, 0);
  return RecordFromBin<T>(spectrum, n, first, level);
}

bool FindPeakAboveBinOne(const Complex* spectrum, int32_t n, double dt, const double* band,
                         ToneRecord* peak) {
  const BinRange range = SearchedBins<double>(n, dt, band);
  const int32_t count = ToneBinCount<double>(n);
  const auto power = [&](int32_t k) { return k < count ? SquaredMagnitude(spectrum[k]) : 0; };
  int32_t strongest = -1;
  double level = 0;
  // These limits guarantee a record of three bins that starts at bin 1 or above.
  for (int32_t k = std::max(range.first, 2); k <= std::min(range.last, count - 2); ++k) {
    const double here = power(k);
    if (here >= power(k - 1) && here >= power(k + 1) && here > level) {
      level = here;
      strongest = k;
    }
  }
  if (strongest < 0) return false;
  *peak = RecordFromBin<double>(spectrum, n, strongest - 1, level);
  return true;
}

template <class T>
StatusCode FindSpectralPeaks(const Complex* spectrum, int32_t n, double threshold, int32_t maxTones,
                             int32_t* found, ToneRecord* records) {
  *found = 0;
  const int32_t count = ToneBinCount<T>(n);
  if (count < 3) return status::FewerThanThreeSamples;
  WorkArray<double> magnitudes(count + int64_t{1});
  if (!magnitudes) return status::OutOfMemory;
  for (int32_t k = 0; k < count; ++k) magnitudes[k] = Magnitude(spectrum[k]);
  // The extra element is the right neighbour of the last bin: the first bin on a circle, or zero
  // so that the top real bin can be a peak.
  magnitudes[count] = kIsComplex<T> ? magnitudes[0] : 0;

  // The bin after a peak is passed over, as an equal one would repeat it. On the circle, so is the
  // last bin after a peak at the first.
  int32_t end = count;
  for (int32_t k = kIsComplex<T> ? 0 : 1; k < end; ++k) {
    const double left = magnitudes[AroundCircle(k - 1, count)];
    const double middle = magnitudes[k], right = magnitudes[k + 1];
    // The real search starts at bin 1, which therefore also stands in for a peak at bin 0.
    // Magnitudes 5, 3, 1 give level 5 and a record from bin 0.
    const bool isDc = !kIsComplex<T> && k == 1 && middle <= left && right < left;
    const double level = isDc ? left : middle;
    if (level < threshold || !(isDc || (left <= middle && right <= middle))) continue;
    if (!KeepPeak(RecordFromBin<T>(spectrum, n, k - 1, level), maxTones, found, records)) continue;
    if (k == 0) --end;
    ++k;
  }
  return status::Success;
}

QVM_INSTANTIATE_TWINS(HannSpectrum);
QVM_INSTANTIATE_TWINS(FindStrongestBin);
QVM_INSTANTIATE_TWINS(FindSpectralPeaks);

}  // namespace quolsar
