// Top and base of a pulse from a histogram, and its times from the 10, 50 and 90 % levels.
#include "signal/pulse_parameters.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/statistics.h"
#include "signal/state_levels.h"

namespace quolsar {
namespace {

// Measures one pulse in two passes: a histogram between the extremes gives top and base, and a
// forward scan then times the crossings of the levels derived from them. A record that starts
// above its middle level is scanned with its sign turned, so one scan serves both directions.
// TimesFitRecord is a separate test for the finished times.
constexpr int32_t kBins = 101;
constexpr int32_t kBaseBins = 50;
constexpr double kSlewOfInstantRise = 1e30;

// The fullest bin of each half; a tie goes to the outermost.
void HistogramTopBase(const int32_t* counts, const double* centres, double* top, double* base) {
  *base = centres[std::max_element(counts, counts + kBaseBins) - counts];
  // std::max_element returns the first of equal bins, so the upper half is searched backwards. If
  // bins 60 and 90 tie, the offset is 10 and bin 90 wins.
  const std::reverse_iterator fromTop(counts + kBins);
  *top = centres[kBins - 1 - (std::max_element(fromTop, fromTop + (kBins - kBaseBins)) - fromTop)];
}

PulseLevels PulseHistogram(const double* x, int32_t n, Extremes extremes) {
  double top = x[0], base = x[0];
  // A flat record has no range to divide into bins; top, base and all three levels are then x[0].
  if (extremes.max != extremes.min) {
    int32_t counts[kBins];
    double centres[kBins];
    ComputeHistogram(x, n, extremes.min, extremes.max, counts, centres, kBins);
    HistogramTopBase(counts, centres, &top, &base);
  }
  const double amplitude = top - base;
  return {.amplitude = amplitude,
          .level90 = base + 0.9 * amplitude,
          .level50 = base + 0.5 * amplitude,
          .level10 = base + 0.1 * amplitude,
          .top = top,
          .base = base,
          .overshoot = extremes.max - top,
          .preshoot = base - extremes.min};
}

// The record, turned over if need be so that its pulse goes up.
struct UprightRecord {
  const double* samples;
  double sign;

  double operator[](int32_t i) const { return sign * samples[i]; }
};

// Between samples i - 1 and i.
double InterpolateLevelCrossing(UprightRecord x, int32_t i, double level) {
  // Sample 0 has none before it, so its crossing is put at time 0. If x[3] = 0 and x[4] = 1, level
  // 0.25 is crossed at 4 - 0.75 = 3.25.
  return i == 0 ? 0 : i - (x[i] - level) / (x[i] - x[i - 1]);
}

// One scan over the record. A level that only the last sample reaches counts as not found.
PulseTimes MeasurePulseParameters(UprightRecord x, int32_t n, double low, double mid, double high,
                                  double amplitude) {
  const int32_t last = n - 1;
  int32_t i = 0, lowMark = 0, highMark = 0;
  // Both lambdas read the current i, so each must be called while the scan stands at its level.
  // For samples 0, 0, 4, 8, 12 and more, with low 1 and high 9, the mark is 1, the crossings are
  // 1.25 and 3.25, and the rise is 2.
  const auto edgeTime = [&](int32_t mark, double from, double to) -> double {
    if (i == last) return last - mark + 1;
    return InterpolateLevelCrossing(x, i, to) - InterpolateLevelCrossing(x, mark + 1, from);
  };
  const auto midTime = [&] { return i == last ? last : InterpolateLevelCrossing(x, i, mid); };
  PulseTimes times;

  for (; i < last && x[i] < mid; ++i) {
    // Keeps the last sample below low, so the rise is timed from the final departure.
    if (x[i] < low) lowMark = i;
  }
  times.delay = midTime();

  while (i < last && x[i] < high) ++i;
  times.rise = edgeTime(lowMark, low, high);

  for (; i < last && !(x[i] <= mid); ++i) {
    if (x[i] > high) highMark = i;
  }
  times.width = midTime() - times.delay;

  while (i < last && !(x[i] <= low)) ++i;
  times.fall = edgeTime(highMark, high, low);

  times.slew = times.rise == 0 ? kSlewOfInstantRise : amplitude * 0.8 / times.rise;
  return times;
}

}  // namespace

StatusCode PulseParametersCore(const double* x, int32_t n, PulseLevels* levels, PulseTimes* times) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  Extremes extremes;
  RETURN_IF_ERROR(WaveformMinMax(x, n, &extremes));
  PulseLevels& found = *levels = PulseHistogram(x, n, extremes);

  if (x[0] > found.level50) {
    found.amplitude = -found.amplitude;
    // `found` refers to the caller's levels, so these changes are part of the result. Turning the
    // sign reverses the order of the levels, which is why level90 serves as the low one below.
    std::swap(found.top, found.base);
    *times = MeasurePulseParameters({x, -1}, n, -found.level90, -found.level50, -found.level10,
                                    found.amplitude);
  } else {
    *times = MeasurePulseParameters({x, 1}, n, found.level10, found.level50, found.level90,
                                    found.amplitude);
  }
  return status::Success;
}

// A width, rise or fall may equal n, as an edge that is not found can last that long. A NaN fails
// these comparisons.
bool TimesFitRecord(const PulseTimes& times, int32_t n) {
  const auto fits = [n](double time) { return time >= 0 && time <= n; };
  return times.delay >= 0 && times.delay < n && fits(times.width) && fits(times.rise) &&
         fits(times.fall);
}

}  // namespace quolsar
