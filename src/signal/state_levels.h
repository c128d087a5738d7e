// The two state levels of a waveform, and what the pulse and transition measurements share.
#pragma once

#include <quolsar/signals.h>

#include <optional>

#include "foundation/status.h"
#include "foundation/work_memory.h"

namespace quolsar {

struct Extremes {
  double max = 0;
  double min = 0;
};

// The search starts from x[0], and a NaN never replaces the running values.
StatusCode WaveformMinMax(const double* x, int32_t n, Extremes* extremes);
// The same, and where each extreme first occurs.
StatusCode MaxMinWithIndices(const double* x, int32_t n, Extremes* extremes, int32_t* maxIndex,
                             int32_t* minIndex);

// Counts in equal bins between the extremes of a waveform.
using LevelHistogram = WorkArray<int32_t>;

StatusCode AllocateLevelHistogram(int32_t bins, LevelHistogram* histogram);
void FillLevelHistogram(const double* x, int32_t n, Extremes extremes, LevelHistogram& histogram);

struct StateLevels {
  double high = 0;
  double low = 0;
  double amplitude = 0;
  Extremes extremes;
  int32_t methodUsed = -1;  // QvmLevelsAutomatic: that method fell back to the extremes
};

// Sets the levels from a filled histogram of n samples; warns if either holds too few of them.
StatusCode PickHistogramLevels(const LevelHistogram& histogram, int32_t n, StateLevels* levels);

// An error leaves zeros. Every method but QvmLevelsPeak leaves the histogram filled.
StatusCode MeasureStateLevels(const double* x, int32_t n, int32_t method, LevelHistogram& histogram,
                              StateLevels* levels);

struct ReferenceLevels {
  double low = 0;
  double mid = 0;
  double high = 0;
};

inline void WriteReferences(ReferenceLevels references, double* low, double* mid, double* high) {
  *low = references.low;
  *mid = references.mid;
  *high = references.high;
}

ReferenceLevels PercentToAbsolute(ReferenceLevels percent, const StateLevels& levels);

// Which pulse, cycle or edge to measure, and against which levels.
struct MeasurementRequest {
  int32_t polarity;
  int32_t number;  // counted from 1
  ReferenceLevels references;
  bool percent;
  int32_t method;
};

// How many crossings or edges to look for. Each takes a step of the waveform, which bounds them.
int32_t EventCapacity(int32_t number, int32_t n);

// When the straight line from x[i] to x[i + 1] meets the level, if it does.
inline std::optional<double> CrossingTime(const double* x, int32_t i, double level) {
  const double from = x[i], to = x[i + 1];
  if (!(from <= level && level <= to) && !(to <= level && level <= from)) return std::nullopt;
  return from == to ? i : i + (from - level) / (from - to);
}

// The state that a waveform last reached. It holds until the other one is reached.
enum class WaveformState { Undetermined, Low, High };

inline WaveformState NextState(WaveformState state, double sample, double low, double high) {
  if (sample >= high && state != WaveformState::High) return WaveformState::High;
  return sample <= low ? WaveformState::Low : state;
}

// The index of the number-th record that has the polarity; `count` if there is none.
template <class Record>
int32_t FindByPolarity(const Record* records, int32_t count, int32_t polarity, int32_t number) {
  for (int32_t i = 0; i < count; ++i) {
    if (records[i].polarity == polarity && --number == 0) return i;
  }
  return count;
}

}  // namespace quolsar
