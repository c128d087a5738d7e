// A first guess from the magnitudes of the bins, then Newton's method on their complex values.
#include "signal/tone_model.h"

#include <algorithm>
#include <cmath>

#include "linalg/lapack.h"

namespace quolsar {
namespace {

constexpr double kDifferenceStep = 0x1p-30;
constexpr int32_t kMaxNewtonSteps = 100;

// The tone that fits best at a trial frequency. The objective is zero at the true frequency, where
// the fit to all the bins agrees with the fit to all but the last.
struct ToneFit {
  Tone tone;
  double objective;
};

struct Bracket {
  double guess;
  double low;
  double high;
};

// The sum of conj(a[j]) b[j].
Complex InnerProduct(const Complex* a, const Complex* b, int32_t count) {
  Complex sum;
  blas::cblas_zdotc_sub(count, a, 1, b, 1, &sum);
  return sum;
}

void ModelBins(const ToneRecord& record, int32_t n, double frequency, Complex* bins) {
  for (int32_t j = 0; j < 3; ++j) {
    bins[j] = HannBinResponse(record.FrequencyOfBin(j) - frequency, n);
  }
}

// An estimate on an outer bin is taken for a tone at 0 or fs/2, which coincides with its image.
bool IsNearEdge(const ToneRecord& record, double frequency) {
  const double margin = 1e-6 * record.binWidth;
  const double offset = frequency - record.startFrequency;
  return std::abs(offset) <= margin || std::abs(offset - 2 * record.binWidth) <= margin;
}

Tone ToneOfPhasor(double frequency, Complex phasor) {
  return {frequency, Magnitude(phasor), Phase(phasor) * kDegreesPerRadian};
}

// Bins B = c M + conj(c) P, from a tone M and its image P, give <M,B> - <B,P> = c (<M,M> - <P,P>).
ToneFit FitToneModel(const ToneRecord& record, int32_t n, double frequency) {
  Complex direct[3], image[3];
  ModelBins(record, n, frequency, direct);
  ModelBins(record, n, -frequency, image);
  const auto projection = [&](int32_t count) {
    return InnerProduct(direct, record.bins, count) - InnerProduct(record.bins, image, count);
  };
  const auto energy = [&](int32_t count) {
    return InnerProduct(direct, direct, count) - InnerProduct(image, image, count);
  };

  const int32_t all = record.binCount;
  const Complex wholeProjection = projection(all), wholeEnergy = energy(all);
  const double objective =
      Magnitude(wholeProjection * energy(all - 1)) - Magnitude(projection(all - 1) * wholeEnergy);
  const Complex phasor = IsNearEdge(record, frequency) ? InnerProduct(direct, record.bins, all) /
                                                             2 / InnerProduct(direct, direct, all)
                                                       : wholeProjection / wholeEnergy;
  return {ToneOfPhasor(frequency, phasor), objective};
}

ToneFit FitComplexToneModel(const ToneRecord& record, int32_t n, double frequency) {
  Complex model[3];
  ModelBins(record, n, frequency, model);

  const int32_t all = record.binCount;
  const Complex projection = InnerProduct(model, record.bins, all);
  const Complex energy = InnerProduct(model, model, all);
  const double objective = Magnitude(projection * InnerProduct(model, model, all - 1)) -
                           Magnitude(InnerProduct(model, record.bins, all - 1) * energy);
  const Complex phasor = (IsNearEdge(record, frequency) ? projection / 2 : projection) / energy;
  return {ToneOfPhasor(frequency, phasor), objective};
}

// Zero where the last bin has the same share of the measured magnitudes as of the modelled ones.
double ToneMagnitudeRatio(const ToneRecord& record, int32_t n, double frequency) {
  Complex model[3];
  ModelBins(record, n, frequency, model);

  const int32_t last = record.binCount - 1;
  double measured = 0, modelled = 0;
  for (int32_t j = 0; j < last; ++j) {
    measured += Magnitude(record.bins[j]);
    modelled += Magnitude(model[j]);
  }
  return (measured + Magnitude(record.bins[last])) * modelled -
         measured * (modelled + Magnitude(model[last]));
}

template <class Function>
double CentralDifference(double x, Function f) {
  return (f(x + kDifferenceStep) - f(x - kDifferenceStep)) / (2 * kDifferenceStep);
}

template <auto Fit>
double ObjectiveDerivative(const ToneRecord& record, int32_t n, double frequency) {
  return CentralDifference(frequency, [&](double at) { return Fit(record, n, at).objective; });
}
constexpr auto& ToneObjectiveDerivative = ObjectiveDerivative<FitToneModel>;
constexpr auto& ComplexToneObjectiveDerivative = ObjectiveDerivative<FitComplexToneModel>;

double ToneMagnitudeRatioDerivative(const ToneRecord& record, int32_t n, double frequency) {
  return CentralDifference(frequency, [&](double at) { return ToneMagnitudeRatio(record, n, at); });
}

// The guess is one secant step, taken on a side of the middle bin where the ratio is monotonic.
Bracket BracketToneFrequency(const ToneRecord& record, int32_t n, double highestFrequency) {
  const auto at = [&](double bins) { return record.startFrequency + bins * record.binWidth; };
  const double low = at(0), high = std::min(at(2), highestFrequency);

  const bool turnsBelowMiddle = ToneMagnitudeRatioDerivative(record, n, at(0.75)) *
                                    ToneMagnitudeRatioDerivative(record, n, at(1)) <
                                0;
  const double left = at(turnsBelowMiddle ? 1 : 0.75), right = at(turnsBelowMiddle ? 1.25 : 1);
  const double leftRatio = ToneMagnitudeRatio(record, n, left);
  const double rightRatio = ToneMagnitudeRatio(record, n, right);
  const double guess = left + (right - left) * leftRatio / (leftRatio - rightRatio);
  return {guess >= low && guess <= high ? guess : (low + high) / 2, low, high};
}

bool IsSilent(const ToneRecord& record) {
  return std::all_of(record.bins, record.bins + record.binCount,
                     [](Complex bin) { return bin == Complex{}; });
}

// Beside its image at 0 or fs/2 a real tone is a multiple root of the objective, where Newton's
// method converges only linearly, by a ratio r of one step to the next (3/4 there): the root then
// lies step·r/(1 - r) beyond the last estimate, not a step. Where r < 1/2 that is less than a step.
double DistanceLeft(double step, double previousStep) {
  const double ratio = std::abs(step / previousStep);
  return std::abs(step) * (ratio < 1 ? std::max(1.0, ratio / (1 - ratio)) : 1.0);
}

// Less than a bin below fs/2, a real tone's amplitude and phase rest on its distance from there,
// which must then be found to a small part of itself.
double NyquistTolerance(const ToneRecord& record, double frequency) {
  const double distance = 0.5 - frequency;
  return distance < record.binWidth ? 1e-6 * distance : kInfinity;
}

// A record from 0 seen from the other side of 0, where X(-f) = conj X(f) for a real signal: bins 2
// and 1 become those at -2 and -1 bins, and a tone at ν one at -ν whose cosine phase is negated.
// Like the record below fs/2, it leaves out the bin where the tone meets its image.
ToneRecord MirroredAtZero(const ToneRecord& record) {
  ToneRecord mirror = record;
  mirror.startFrequency = -2 * record.binWidth;
  mirror.binCount = 2;
  mirror.bins[0] = Conjugate(record.bins[2]);
  mirror.bins[1] = Conjugate(record.bins[1]);
  mirror.bins[2] = {};
  return mirror;
}

// Within a bin of 0, Newton's method on bins 0, 1 and 2 wanders about the tone or steps past 0, and
// stops far from it; on the mirrored record it converges as it does below fs/2.
bool IsBesideZero(const ToneRecord& record, const Tone& tone) {
  return record.startFrequency == 0 && record.binCount == 3 && tone.frequency < record.binWidth;
}

template <class T>
Tone RefineByNewton(const ToneRecord& record, int32_t n) {
  constexpr auto& fitModel = kIsComplex<T> ? FitComplexToneModel : FitToneModel;
  constexpr auto& derivative =
      kIsComplex<T> ? ComplexToneObjectiveDerivative : ToneObjectiveDerivative;
  if (IsSilent(record)) return {record.FrequencyOfBin(kIsComplex<T> ? 1 : 0), 0, 0};

  const Bracket bracket = BracketToneFrequency(record, n, kIsComplex<T> ? kInfinity : 0.5);
  double frequency = bracket.guess;
  ToneFit fit = {};
  double previousStep = kInfinity;
  for (int32_t i = 0; i < kMaxNewtonSteps; ++i) {
    fit = fitModel(record, n, frequency);
    const double step = fit.objective / derivative(record, n, frequency);
    frequency -= step;
    // In a long record the first tolerance alone would be a sizeable part of a bin.
    const double tolerance =
        std::min({kIsComplex<T> ? 1e-8 : 1e-7 * std::abs(frequency), 1e-4 * record.binWidth,
                  kIsComplex<T> ? kInfinity : NyquistTolerance(record, frequency)});
    const bool inBracket = frequency >= bracket.low && frequency <= bracket.high;
    const double left = DistanceLeft(step, previousStep);
    previousStep = step;
    if (!inBracket || left <= tolerance) break;
  }
  if (kIsComplex<T>) fit.tone.frequency -= std::floor(fit.tone.frequency + 0.5);
  return fit.tone;
}

}  // namespace

// The response has period 1. Reducing the offset keeps an image near fs clear of 0/0.
Complex RectangularBinResponse(double offset, int32_t n) {
  const double angle = kPi * (offset - std::rint(offset));
  const double gain = angle == 0 ? 1 : std::sin(angle * n) / (n * std::sin(angle));
  return FromPolar(gain, angle * (1 - n));
}

Complex HannBinResponse(double offset, int32_t n) {
  const double bin = 1.0 / n;
  return RectangularBinResponse(offset, n) -
         (RectangularBinResponse(offset - bin, n) + RectangularBinResponse(offset + bin, n)) / 2;
}

// The squared distance of the bins from those of a real tone and its image.
double RealToneFitError(const ToneRecord& record, int32_t n, const Tone& tone) {
  Complex direct[3], image[3];
  ModelBins(record, n, tone.frequency, direct);
  ModelBins(record, n, -tone.frequency, image);
  const Complex phasor = FromPolar(tone.amplitude, tone.phase / kDegreesPerRadian);
  double error = 0;
  for (int32_t j = 0; j < record.binCount; ++j) {
    error += SquaredMagnitude(record.bins[j] - phasor * direct[j] - Conjugate(phasor) * image[j]);
  }
  return error;
}

void AddToneLeakage(const ToneRecord& record, int32_t n, const Tone& tone, Complex* leakage) {
  const Complex phasor = FromPolar(tone.amplitude, tone.phase / kDegreesPerRadian);
  for (int32_t j = 0; j < record.binCount; ++j) {
    const double bin = record.FrequencyOfBin(j);
    leakage[j] += HannBinResponse(bin - tone.frequency, n) * phasor +
                  HannBinResponse(bin + tone.frequency, n) * Conjugate(phasor);
  }
}

template <class T>
Tone RefineTone(const ToneRecord& record, int32_t n) {
  const Tone tone = RefineByNewton<T>(record, n);
  if (kIsComplex<T> || !IsBesideZero(record, tone)) return tone;
  const Tone mirrored = RefineByNewton<T>(MirroredAtZero(record), n);
  const Tone unmirrored = {-mirrored.frequency, mirrored.amplitude, -mirrored.phase};
  // An offset leaves little but rounding in the mirrored record, and the first fit measures it.
  return RealToneFitError(record, n, unmirrored) < RealToneFitError(record, n, tone) ? unmirrored
                                                                                     : tone;
}

QVM_INSTANTIATE_TWINS(RefineTone);

}  // namespace quolsar
