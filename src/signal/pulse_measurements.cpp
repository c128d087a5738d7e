// Period, width and duty cycle of a pulse; mean and RMS of a cycle.
#include "signal/pulse_measurements.h"

#include <algorithm>

#include "foundation/numeric_guards.h"
#include "foundation/statistics.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Times a pulse by where the waveform crosses its middle reference level. MeasurePulse turns the
// references into absolute levels, lists the crossings and picks the requested cycle and pulse
// from them. MeasureCycleAverageRms builds on that result and averages the samples of the cycle. A
// status that is a warning and not an error is carried through to the final return.
struct Crossing {
  double time;
  int32_t polarity;
};

StatusCode ResolveReferences(const double* x, int32_t n, const MeasurementRequest& request,
                             LevelHistogram& histogram, ReferenceLevels* references) {
  *references = request.references;
  if (!request.percent) return status::Success;

  StateLevels levels;
  const StatusCode result = MeasureStateLevels(x, n, request.method, histogram, &levels);
  RETURN_IF_ERROR(result);
  // Percentages of a zero amplitude would put all the levels in one place.
  if (levels.amplitude == 0) return status::ZeroAmplitude;
  *references = PercentToAbsolute(request.references, levels);
  return result;
}

// A crossing counts only once the waveform has left the band about `mid` on a new side.
int32_t FindCrossings(const double* x, int32_t n, double mid, double hysteresis,
                      Crossing* crossings, int32_t maxCrossings) {
  auto state = WaveformState::Undetermined;
  bool armed = false;
  int32_t count = 0;
  for (int32_t i = 0; i < n - 1 && count < maxCrossings; ++i) {
    const WaveformState next = NextState(state, x[i], mid - hysteresis, mid + hysteresis);
    // Stays set until a crossing is recorded. With mid 0.5 and hysteresis 0.1, the samples 0,
    // 0.55, 0.45, 0.55 give one rising crossing, because the wobble never leaves the band.
    armed |= next != state;
    state = next;
    if (!armed) continue;
    if (const auto time = CrossingTime(x, i, mid)) {
      const bool rising = state == WaveformState::Low;
      crossings[count++] = {*time, rising ? QvmPolarityRising : QvmPolarityFalling};
      armed = false;
    }
  }
  return count;
}

}  // namespace

StatusCode MeasurePulse(const double* x, int32_t n, const MeasurementRequest& request,
                        LevelHistogram& histogram, PulseMeasurement* pulse) {
  if (request.number < 1) return status::InvalidEdgeNumber;
  ReferenceLevels references;
  const StatusCode warning = ResolveReferences(x, n, request, histogram, &references);
  RETURN_IF_ERROR(warning);
  // The narrower gap is used, so the band stays between low and high: levels 10, 50 and 80 give
  // 30, a band from 20 to 80. A negative value means that mid lies outside them.
  const double hysteresis =
      std::min(references.mid - references.low, references.high - references.mid);
  if (hysteresis < 0) return status::ReferenceLevelsOutOfOrder;
  if (n < 1 || !x) return status::NoWaveform;
  RETURN_IF_ERROR(CheckArraySize<double>(n));

  WorkArray<Crossing> crossings(EventCapacity(request.number, n));
  if (!crossings) return status::NotEnoughSpace;
  const int32_t count =
      FindCrossings(x, n, references.mid, hysteresis, crossings.data(), crossings.size());
  // Cycle k runs from crossing 2k - 2 to crossing 2k, counted from 0, so the latter must exist.
  // Passing this test also keeps the int32_t arithmetic below from overflowing.
  if (count <= 2 * int64_t{request.number}) return status::TooFewCrossings;

  const int32_t cycleStart = 2 * request.number - 2;
  const int32_t leading =
      request.polarity == QvmPolarityAny
          ? cycleStart
          : FindByPolarity(crossings.data(), count, request.polarity, request.number);
  if (leading >= count - 1) return status::TooFewCrossings;

  const double begin = crossings[leading].time, end = crossings[leading + 1].time;
  // The period is taken from the cycle's start whatever the polarity. Crossings at 10, 14 and 20
  // give, for cycle 1 and any polarity, period 10, duration 4 and duty 0.4.
  const double period = crossings[cycleStart + 2].time - crossings[cycleStart].time;
  *pulse = {.period = period,
            .duration = end - begin,
            .duty = (end - begin) / period,
            .centre = (begin + end) / 2,
            .references = references};
  return warning;
}

// With QvmPolarityAny the leading crossing is also the start of the cycle, so the centre less half
// the duration leads back to it.
StatusCode MeasureCycleAverageRms(const double* x, int32_t n, const MeasurementRequest& request,
                                  LevelHistogram& histogram, CycleMeasurement* cycle) {
  if (n > 0) RETURN_IF_ERROR(CheckArraySize<double>(n));
  PulseMeasurement pulse;
  const StatusCode warning = MeasurePulse(x, n, request, histogram, &pulse);
  RETURN_IF_ERROR(warning);

  // Crossing times lie within the record, unless an infinite sample has made them NaN.
  const double start = pulse.centre - pulse.duration / 2;
  if (!(pulse.period >= 0.5) || IsNan(start)) return status::PeriodTooShort;
  // Rounds to the nearest whole number. The minimum period of 0.5 makes this at least 1.
  const auto count = static_cast<int32_t>(std::trunc(pulse.period + 0.5));
  const int32_t first = std::min(static_cast<int32_t>(std::trunc(start + 0.5)), n - count);

  *cycle = {.start = start, .end = start + pulse.period, .references = pulse.references};
  ComputeMean(x + first, count, &cycle->mean);
  ComputeRms(x + first, count, &cycle->rms);
  return warning;
}

}  // namespace quolsar
