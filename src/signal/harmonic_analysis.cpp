// Each component is interpolated between the two largest bins of its peak in a Hann spectrum, and
// once more after the leakage of its mirror image has been taken out of them.
#include "signal/harmonic_analysis.h"

#include <algorithm>
#include <cmath>

#include "fft/plan_cache.h"
#include "foundation/numeric_guards.h"
#include "foundation/statistics.h"
#include "foundation/work_memory.h"
#include "signal/periodic_waves.h"
#include "signal/tone_spectrum.h"

namespace quolsar {
namespace {

// How far from its given frequency the fundamental is sought, in percent of the sampling rate.
constexpr double kFundamentalSearchPercent = 5;

// The bins below fs/2 of the Hann spectrum of n samples.
struct HalfSpectrum {
  const Complex* bins;
  int32_t n;

  int32_t size() const { return ToneBinCount<double>(n); }
  int32_t BinBelow(double position) const { return ClampToBin(position, size()); }
};

// Which neighbour of a peak is the larger.
enum class Side { Left, Neither, Right };

struct PeakBins {
  int32_t index;
  Side side;
  double left;
  double middle;
  double right;
};

struct InterpolatedPeak {
  double position;   // in bins
  double amplitude;  // rms
};

struct Component {
  double cycles;  // in the record
  double frequency;
  double amplitude;  // peak
  double phase;      // of a sine, in degrees
};

// A tone on a bin shows its rms amplitude, and a constant its value. `out` has room for n bins.
StatusCode HannScaledSpectrum(const FftPlan* plan, const double* x, int32_t n, Complex* out) {
  RETURN_IF_ERROR(HannComplexSpectrum(plan, x, n, out));
  out[0] *= kSqrt2 / 2;
  return status::Success;
}

// A negative `approxBin` searches everywhere. Bins 0 and 1 belong to DC, and count as empty.
StatusCode FindPeakInBand(HalfSpectrum spectrum, double approxBin, double searchPercent,
                          PeakBins* peak) {
  const int32_t last = spectrum.size() - 1;
  const double reach = std::max(std::trunc(spectrum.n * searchPercent * 0.01), 1.0);
  const double start = approxBin < 0 ? 0 : std::max(std::trunc(approxBin) - reach, 1.0);
  if (!(start <= last)) return status::IndexOutOfRange;
  const int32_t end = approxBin < 0 ? last : spectrum.BinBelow(start + 2 * reach);

  const auto magnitude = [&](int32_t k) { return k < 2 ? 0 : Magnitude(spectrum.bins[k]); };
  auto index = static_cast<int32_t>(start);
  double largest = magnitude(index);
  for (int32_t k = index + 1; k <= end; ++k) {
    if (const double candidate = magnitude(k); candidate > largest) {
      largest = candidate;
      index = k;
    }
  }
  if (index >= last) return status::IndexOutOfRange;

  const double left = magnitude(index - 1), right = magnitude(index + 1);
  const Side side = left > right ? Side::Left : right > left ? Side::Right : Side::Neither;
  *peak = {index, side, left, largest, right};
  return status::Success;
}

// A tone d bins from one bin towards the next gives them the ratio (2 - d) / (1 + d).
InterpolatedPeak InterpolateHannPeak(const PeakBins& peak) {
  if (peak.side == Side::Neither) return {static_cast<double>(peak.index), peak.middle};
  const double ratio = peak.middle / (peak.side == Side::Left ? peak.left : peak.right);
  const double d = (peak.side == Side::Left ? ratio - 2 : 2 - ratio) / (ratio + 1);
  const double amplitude =
      d == 0 ? peak.middle : peak.middle * kPi * d * (1 - d * d) / std::sin(kPi * d);
  return {peak.index + d, amplitude};
}

// The magnitude of a long Hann window's response x bins from a tone.
double HannLeakage(double x) {
  if (x == 0) return 1;
  if (std::abs(x) == 1) return 0.5;
  return std::abs(std::sin(kPi * x) / (kPi * x) / (x * x - 1));
}

// Bin j without the images of the tone at -position and n - position. Only the three bins around
// the tone are corrected.
Complex RemoveHannLeakage(HalfSpectrum spectrum, InterpolatedPeak tone, Side side, int32_t j) {
  const int32_t below = spectrum.BinBelow(tone.position);
  const int32_t first = side == Side::Left ? below : below - 1;
  if (j < first || j > first + 2) return spectrum.bins[j];

  const double phase = Phase(spectrum.bins[below]);
  return spectrum.bins[j] -
         FromPolar(tone.amplitude * HannLeakage(j + tone.position), -(phase + kPi)) -
         FromPolar(tone.amplitude * HannLeakage(j - spectrum.n + tone.position), -phase);
}

StatusCode MeasureHannTone(HalfSpectrum spectrum, double fs, double approxFrequency,
                           double searchPercent, Component* out) {
  const double df = fs / spectrum.n;
  PeakBins peak;
  RETURN_IF_ERROR(FindPeakInBand(spectrum, approxFrequency / df, searchPercent, &peak));
  const InterpolatedPeak rough = InterpolateHannPeak(peak);

  const auto cleaned = [&](int32_t j) { return RemoveHannLeakage(spectrum, rough, peak.side, j); };
  peak.left = Magnitude(cleaned(peak.index - 1));
  peak.middle = Magnitude(cleaned(peak.index));
  peak.right = Magnitude(cleaned(peak.index + 1));
  const InterpolatedPeak fine = InterpolateHannPeak(peak);

  // The phase of a bin leads that of the tone by half a turn for each bin that it lies below it.
  const int32_t below = spectrum.BinBelow(rough.position);
  const double phase = Phase(cleaned(below)) * kDegreesPerRadian - 180 * (fine.position - below);
  *out = {fine.position, df * fine.position, kSqrt2 * fine.amplitude, phase + 90};
  if (std::isinf(out->amplitude) || std::isinf(out->phase)) return status::DivideByZero;
  if (out->frequency <= 0 || out->frequency > fs / 2) return status::CutoffOutOfRange;
  return status::Success;
}

// What is left of x without the fundamental, in percent of x; both without their means.
StatusCode MeasureResidual(const double* x, const double* fundamental, int32_t n, double* percent) {
  double signalSum = 0, residualSum = 0;
  for (int32_t i = 0; i < n; ++i) {
    signalSum += x[i];
    residualSum += x[i] - fundamental[i];
  }
  double signalEnergy = 0, residualEnergy = 0;
  for (int32_t i = 0; i < n; ++i) {
    signalEnergy += Square(x[i] - signalSum / n);
    residualEnergy += Square(x[i] - fundamental[i] - residualSum / n);
  }
  if (signalEnergy == 0) return status::DivideByZero;
  *percent = 100 * std::sqrt(residualEnergy / signalEnergy);
  return status::Success;
}

// Fills the entries from 1 on. A harmonic too close to fs/2 to be measured ends the list.
StatusCode MeasureOvertones(HalfSpectrum spectrum, double fs, int32_t count,
                            const HarmonicResults& out) {
  for (int32_t k = 1; k < count; ++k) out.amplitudes[k] = out.frequencies[k] = 0;
  for (int32_t k = 1; k < count; ++k) {
    Component harmonic;
    const StatusCode result =
        MeasureHannTone(spectrum, fs, (k + 1) * out.frequencies[0], 0, &harmonic);
    if (result == status::IndexOutOfRange || result == status::CutoffOutOfRange) break;
    RETURN_IF_ERROR(result);
    out.frequencies[k] = harmonic.frequency;
    out.amplitudes[k] = harmonic.amplitude;
  }
  return status::Success;
}

}  // namespace

double TotalHarmonicDistortion(const double* amplitudes, int32_t count) {
  double power = 0;
  for (int32_t k = 1; k < count; ++k) power += Square(amplitudes[k]);
  return 100 * std::sqrt(power) / amplitudes[0];
}

int32_t CountHarmonics(double fs, double fundamentalFrequency, int32_t most) {
  const double count = std::floor(fs / (2 * fundamentalFrequency));
  return count >= 1 && most >= 1 ? static_cast<int32_t>(std::min<double>(count, most)) : 0;
}

StatusCode AnalyzeHarmonics(const double* x, int32_t n, int32_t harmonics, double fs,
                            double approxFrequency, const HarmonicResults& out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (!FitsInBlock<double>(harmonics)) return status::OutOfMemory;
  if (approxFrequency <= 0 || fs <= 0) return status::NegativeNumber;
  std::fill_n(out.amplitudes, harmonics, 0.0);
  std::fill_n(out.frequencies, harmonics, 0.0);
  *out.thd = *out.thdPlusNoise = 0;

  const ScopedFftPlan plan(n);
  WorkArray<Complex> bins(n), fundamentalBins(n);
  WorkArray<double> wave(n);
  if (!plan || !bins || !fundamentalBins || !wave) return status::OutOfMemory;
  const HalfSpectrum spectrum = {bins.data(), n};

  Component fundamental;
  RETURN_IF_ERROR(HannScaledSpectrum(plan.get(), x, n, bins.data()));
  RETURN_IF_ERROR(
      MeasureHannTone(spectrum, fs, approxFrequency, kFundamentalSearchPercent, &fundamental));
  GenerateSinePattern(n, fundamental.amplitude, fundamental.phase, fundamental.cycles, wave.data());
  RETURN_IF_ERROR(MeasureResidual(x, wave.data(), n, out.thdPlusNoise));
  out.frequencies[0] = fundamental.frequency;
  out.amplitudes[0] = fundamental.amplitude;

  RETURN_IF_ERROR(HannScaledSpectrum(plan.get(), wave.data(), n, fundamentalBins.data()));
  for (int32_t k = 0; k < spectrum.size(); ++k) bins[k] -= fundamentalBins[k];
  const int32_t most = harmonics > 0 ? std::min(harmonics, n / 2) : n / 2;
  const int32_t count = CountHarmonics(fs, fundamental.frequency, most);
  RETURN_IF_ERROR(MeasureOvertones(spectrum, fs, count, out));

  if (fundamental.amplitude == 0) return status::DivideByZero;
  *out.thd = TotalHarmonicDistortion(out.amplitudes, count);
  return status::Success;
}

}  // namespace quolsar
