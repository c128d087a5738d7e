// State levels from a histogram or from the extremes.
#include "signal/state_levels.h"

#include <algorithm>

#include "foundation/statistics.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Each level is sought in the outer 40 % of the range, and should hold 5 % of the samples.
constexpr double kLowRegionEnd = 0.4;
constexpr double kHighRegionStart = 0.6;
constexpr double kLeastShare = 0.05;

// Searches from `inner` out to `outer`; a tie goes to the outermost bin.
int32_t FullestBin(const LevelHistogram& histogram, int32_t inner, int32_t outer) {
  const int32_t step = outer < inner ? -1 : 1;
  int32_t fullest = inner;
  for (int32_t bin = inner; bin != outer + step; bin += step) {
    if (histogram[bin] >= histogram[fullest]) fullest = bin;
  }
  return fullest;
}

void SetLevels(double high, double low, StateLevels* levels) {
  levels->high = high;
  levels->low = low;
  levels->amplitude = high - low;
}

// Returns the count of the emptier of the two bins.
int32_t SetLevelsToFullestBins(const LevelHistogram& histogram, StateLevels* levels) {
  const int32_t bins = histogram.size();
  const int32_t lowBin = FullestBin(histogram, static_cast<int32_t>(kLowRegionEnd * bins), 0);
  const int32_t highBin =
      FullestBin(histogram, static_cast<int32_t>(kHighRegionStart * bins), bins - 1);
  const auto [max, min] = levels->extremes;
  const double width = (max - min) / bins;
  SetLevels(min + (highBin + 0.5) * width, min + (lowBin + 0.5) * width, levels);
  return std::min(histogram[lowBin], histogram[highBin]);
}

}  // namespace

StatusCode WaveformMinMax(const double* x, int32_t n, Extremes* extremes) {
  if (n < 1 || !x) return status::NoWaveform;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  double max = x[0], min = x[0];
  for (int32_t i = 1; i < n; ++i) {
    max = std::max(max, x[i]);
    min = std::min(min, x[i]);
  }
  *extremes = {max, min};
  return status::Success;
}

StatusCode MaxMinWithIndices(const double* x, int32_t n, Extremes* extremes, int32_t* maxIndex,
                             int32_t* minIndex) {
  if (n < 1 || !x) return status::NoWaveform;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  *maxIndex = static_cast<int32_t>(std::max_element(x, x + n) - x);
  *minIndex = static_cast<int32_t>(std::min_element(x, x + n) - x);
  *extremes = {x[*maxIndex], x[*minIndex]};
  return status::Success;
}

StatusCode AllocateLevelHistogram(int32_t bins, LevelHistogram* histogram) {
  if (bins < 1) return status::HistogramSizeNotPositive;
  *histogram = LevelHistogram(bins);
  return *histogram ? status::Success : status::OutOfMemory;
}

void FillLevelHistogram(const double* x, int32_t n, Extremes extremes, LevelHistogram& histogram) {
  const int32_t bins = histogram.size();
  const double scale = bins / (extremes.max - extremes.min);
  std::fill(histogram.begin(), histogram.end(), 0);
  for (int32_t i = 0; i < n; ++i) ++histogram[ClampToBin((x[i] - extremes.min) * scale, bins)];
}

StatusCode PickHistogramLevels(const LevelHistogram& histogram, int32_t n, StateLevels* levels) {
  const bool weak = SetLevelsToFullestBins(histogram, levels) < kLeastShare * n;
  return weak ? status::WarningStateLevels : status::Success;
}

StatusCode MeasureStateLevels(const double* x, int32_t n, int32_t method, LevelHistogram& histogram,
                              StateLevels* levels) {
  *levels = {};
  Extremes extremes;
  RETURN_IF_ERROR(WaveformMinMax(x, n, &extremes));
  if (method < QvmLevelsHistogram || method > QvmLevelsAutomatic) return status::InvalidLevelMethod;
  if (method != QvmLevelsPeak) {
    if (extremes.max - extremes.min <= 0) return status::ZeroAmplitude;
    FillLevelHistogram(x, n, extremes, histogram);
  }

  levels->extremes = extremes;
  levels->methodUsed = method;
  if (method == QvmLevelsHistogram) return PickHistogramLevels(histogram, n, levels);
  if (method == QvmLevelsAutomatic && SetLevelsToFullestBins(histogram, levels) > kLeastShare * n) {
    levels->methodUsed = QvmLevelsHistogram;
  } else {
    SetLevels(extremes.max, extremes.min, levels);
  }
  return status::Success;
}

ReferenceLevels PercentToAbsolute(ReferenceLevels percent, const StateLevels& levels) {
  const auto absolute = [&](double share) { return levels.low + levels.amplitude * share / 100; };
  return {absolute(percent.low), absolute(percent.mid), absolute(percent.high)};
}

int32_t EventCapacity(int32_t number, int32_t n) {
  return static_cast<int32_t>(std::min<int64_t>(2 * int64_t{number} + 1, n));
}

}  // namespace quolsar
