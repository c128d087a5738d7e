// Narrowband FIR design: reduce the request to a narrow prototype, choose the interpolation factor,
// lengthen each stage until it meets the ripple, and turn the prototype back into the request.
#include "filters/fir/narrowband_design.h"

#include <algorithm>
#include <cmath>

#include "filters/fir/equiripple_fir.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"

namespace quolsar {
namespace {

using enum FilterType;

// A larger factor would need a longer suppressor than can be designed.
constexpr int32_t kMaxFactor = 4096;

// The length estimate falls short for long filters.
constexpr double kLongEstimate = 100;
constexpr double kLongEstimateMargin = 1.1;

constexpr double kGrowthPerAttempt = 1.05;

// The response of every stage is summed in double, whose rounding no length of filter gets below.
constexpr double kFinestDeviation = kEpsilon;

// A narrow lowpass or bandpass filter.
struct Prototype {
  int32_t storedType;  // tells how the request follows from it
  double fs;
  double centre;  // of a bandpass filter, whose edges are distances from it
  double passEdge;
  double stopEdge;
  double passRipple;  // twice the deviation that each stage may have
  double stopDeviation;

  void Mirror() {
    passEdge = fs / 2 - passEdge;
    stopEdge = fs / 2 - stopEdge;
  }
  void Complement() {
    std::swap(passEdge, stopEdge);
    std::swap(passRipple, stopDeviation);
  }
  double StopbandWeight() const { return passRipple / 2 / stopDeviation; }

  // Kaiser's estimate of the taps for a transition of this width, in one of so many stages.
  double EstimateTaps(double width, int stages) const {
    if (passRipple / 2 < kFinestDeviation || stopDeviation < kFinestDeviation) return kInfinity;
    const double decibels = -20 * std::log10(std::sqrt(passRipple * stopDeviation / stages));
    return std::trunc((decibels - 13) * fs / (14.6 * width));
  }
};

// Where a band lands on the model's axis. Counts are doubles here, as a request can make them huge.
struct FoldedBand {
  double centre = 0;
  double image = 0;  // which of the spread model's passbands is the wanted one, from 1; 0 for none
};

struct Plan {
  int32_t factor;
  double modelCount;
  double suppressorCount = 0;
  FoldedBand band = {};
  double suppressorTransition = 0;  // of a bandpass filter

  double TotalCount() const { return modelCount + suppressorCount; }
};

Prototype ReduceToPrototype(FilterType type, Prototype p) {
  if (IsBandType(type)) {
    p.passEdge /= 2;
    p.stopEdge /= 2;
    if (type == Bandstop) p.Complement();
    return p;
  }
  if (type == Highpass) p.Mirror();
  if (p.passEdge > p.fs / 4) {
    p.storedType = type == Lowpass ? QvmNarrowbandWideLowpass : QvmNarrowbandWideHighpass;
    p.Mirror();
    p.Complement();
  }
  return p;
}

Plan ChooseNarrowbandFactor(const Prototype& p) {
  const double transition = p.stopEdge - p.passEdge;
  const double ideal = p.fs / (p.passEdge + p.stopEdge + std::sqrt(p.fs * transition));
  auto factor = static_cast<int32_t>(std::clamp<double>(std::floor(ideal + 0.5), 1, kMaxFactor));
  while (factor * p.stopEdge >= p.fs / 2) --factor;

  const Plan single{1, p.EstimateTaps(transition, 1)};
  const Plan staged{factor, p.EstimateTaps(factor * transition, 2),
                    factor == 1 ? 0 : p.EstimateTaps(p.fs / factor - p.stopEdge - p.passEdge, 2)};
  return single.modelCount <= staged.TotalCount() ? single : staged;
}

// Finds no image if the band, widened by the factor, would touch either end of the axis.
FoldedBand LocateFoldedBand(double fs, double fc, double halfWidth, int32_t factor) {
  const double turns = std::max(std::ceil(fc * factor / fs) - 1, 0.0);
  FoldedBand band{fc * factor - turns * fs, 2 * turns + 1};
  if (band.centre > fs / 2) band = {fs - band.centre, band.image + 1};
  const double reach = factor * halfWidth;
  return band.centre + reach < fs / 2 && band.centre - reach > 0 ? band : FoldedBand{};
}

// On the model's axis. The first and the last image have a neighbour on one side only.
double DistanceToNearestImage(double fs, FoldedBand band, int32_t factor) {
  const double acrossZero = 2 * band.centre, acrossNyquist = fs - 2 * band.centre;
  if (band.image == 1) return acrossNyquist;
  if (band.image == factor) return factor % 2 == 1 ? acrossZero : acrossNyquist;
  return std::min(acrossZero, acrossNyquist);
}

Plan ChooseBandNarrowbandFactor(const Prototype& p) {
  const double transition = p.stopEdge - p.passEdge;
  Plan best{1, p.EstimateTaps(transition, 1), 0, {p.centre, 1}, transition};
  for (int32_t factor = 2; factor <= kMaxFactor && factor <= p.fs / (4 * p.stopEdge); ++factor) {
    const FoldedBand band = LocateFoldedBand(p.fs, p.centre, p.stopEdge, factor);
    if (band.image == 0) continue;
    const double gap =
        DistanceToNearestImage(p.fs, band, factor) / factor - p.stopEdge - p.passEdge;
    const Plan plan{factor, p.EstimateTaps(factor * transition, 2), p.EstimateTaps(gap, 2), band,
                    gap};
    if (plan.TotalCount() < best.TotalCount()) best = plan;
  }
  return best;
}

FilterShape ModelShape(FilterType type, const Prototype& p, const Plan& plan) {
  const double pass = plan.factor * p.passEdge, stop = plan.factor * p.stopEdge;
  if (!IsBandType(type)) return {Lowpass, {pass, stop}, p.StopbandWeight()};
  const double centre = plan.band.centre;
  return {
      Bandpass, {centre - stop, centre - pass, centre + pass, centre + stop}, p.StopbandWeight()};
}

FilterShape SuppressorShape(FilterType type, const Prototype& p, const Plan& plan) {
  const double weight = p.StopbandWeight();
  if (!IsBandType(type)) return {Lowpass, {p.passEdge, p.fs / plan.factor - p.stopEdge}, weight};
  const double low = p.centre - p.passEdge, high = p.centre + p.passEdge;
  const double gap = plan.suppressorTransition;
  if (plan.band.image == 1) return {Lowpass, {high, high + gap}, weight};
  if (plan.band.image == plan.factor) return {Highpass, {low - gap, low}, weight};
  return {Bandpass, {low - gap, low, high, high + gap}, weight};
}

// Turns both estimates into the lengths of the first attempts.
StatusCode SettleCounts(Plan* plan) {
  if (!(plan->modelCount >= 0 && plan->suppressorCount >= 0)) return status::FilterDesignFailed;
  for (double* count : {&plan->modelCount, &plan->suppressorCount}) {
    if (*count > kLongEstimate) *count = std::trunc(kLongEstimateMargin * *count);
    if (*count > kMaxEquirippleTaps) return status::OutOfMemory;
  }
  return status::Success;
}

// Starts from the count in the record. Ends at the latest with a length that cannot be designed.
StatusCode DesignStage(const Prototype& p, const FilterShape& shape, NarrowbandPart stage,
                       NarrowbandFir** record) {
  const bool isModel = stage == NarrowbandPart::Model;
  int32_t count = isModel ? (*record)->modelTapCount : (*record)->suppressorTapCount;
  double deviation = 0;
  do {
    // Mirroring and complementing need a centre tap.
    if (p.storedType != QvmFilterLowpass) count |= 1;
    ReleaseNarrowbandFir(record, stage);
    RETURN_IF_ERROR(AllocNarrowbandFir(count, count, stage, record));
    double* taps = isModel ? (*record)->modelTaps : (*record)->suppressorTaps;
    RETURN_IF_ERROR(DesignEquirippleShape(shape, p.fs, count, taps, &deviation));
    count = static_cast<int32_t>(std::ceil(kGrowthPerAttempt * count));
  } while (deviation > p.passRipple / 2);
  return status::Success;
}

// Mirrors the response about fs/4 by negating the taps at odd distances from the centre.
void Modulate(double* taps, int32_t count) {
  for (int32_t i = (count / 2 + 1) % 2; i < count; i += 2) taps[i] = -taps[i];
}

void RestoreRequestedType(NarrowbandFir* fir) {
  if (fir->filterType == QvmFilterHighpass || fir->filterType == QvmNarrowbandWideLowpass) {
    Modulate(fir->suppressorTaps, fir->suppressorTapCount);
    // An even factor puts every model tap at an even distance.
    if (fir->interpolationFactor % 2 == 1) Modulate(fir->modelTaps, fir->modelTapCount);
  }
  if (IsComplemented(fir->filterType)) {
    const bool isSingle = fir->interpolationFactor == 1;
    NegateArray(isSingle ? fir->modelTaps : fir->suppressorTaps,
                isSingle ? fir->modelTapCount : fir->suppressorTapCount, nullptr);
  }
}

StatusCode DesignStages(FilterType type, const Prototype& p, const Plan& plan,
                        NarrowbandFir** record) {
  RETURN_IF_ERROR(AllocNarrowbandFir(static_cast<int32_t>(plan.modelCount),
                                     static_cast<int32_t>(plan.suppressorCount),
                                     NarrowbandPart::Whole, record));
  (*record)->filterType = p.storedType;
  (*record)->interpolationFactor = plan.factor;

  RETURN_IF_ERROR(DesignStage(p, ModelShape(type, p, plan), NarrowbandPart::Model, record));
  if (plan.factor > 1) {
    RETURN_IF_ERROR(
        DesignStage(p, SuppressorShape(type, p, plan), NarrowbandPart::Suppressor, record));
  }
  RestoreRequestedType(*record);
  return status::Success;
}

}  // namespace

StatusCode DesignNarrowbandFir(double fs, double f1, double f2, double fc, double passRipple,
                               double attenuationDb, FilterType type, NarrowbandFir** record) {
  if (!IsValid(type)) return status::FilterDesignFailed;
  if (!AllFinite(fs, f1, f2, IsBandType(type) ? fc : 0, passRipple, attenuationDb)) {
    return status::FilterDesignFailed;
  }
  const Prototype p = ReduceToPrototype(type, {static_cast<int32_t>(type), fs, fc, f1, f2,
                                               passRipple, std::pow(10.0, -attenuationDb / 20)});
  // The deviation of the stopband is 0 only where the attenuation underflows it, and so finer
  // than any length reaches: the estimate of the taps says so.
  if (p.passEdge <= 0 || p.stopEdge <= p.passEdge || p.stopEdge >= fs / 2 || passRipple <= 0) {
    return status::FilterDesignFailed;
  }
  Plan plan = IsBandType(type) ? ChooseBandNarrowbandFactor(p) : ChooseNarrowbandFactor(p);
  RETURN_IF_ERROR(SettleCounts(&plan));

  NarrowbandFir* fresh = nullptr;
  const StatusCode result = DesignStages(type, p, plan, &fresh);
  if (result < 0) {
    ReleaseNarrowbandFir(&fresh, NarrowbandPart::Whole);
  } else {
    *record = fresh;
  }
  return result;
}

}  // namespace quolsar
