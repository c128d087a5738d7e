// Finds the edges between the low and high reference levels, and measures one of them.
#include "signal/transitions.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"

namespace quolsar {
namespace {

// Aberrations are sought no further from an edge than this many times its length.
constexpr int64_t kAberrationReach = 3;

// An index is that of the sample after a crossing, so 0 means that there has been none.
struct EdgeRecord {
  int32_t lowIndex;  // the last crossing of each reference level
  int32_t highIndex;
  int32_t firstIndex;  // the same two in the order of time
  int32_t secondIndex;
  double lowTime;
  double highTime;
  double startTime;
  double endTime;
  int32_t polarity;
};

void MarkCrossing(const double* x, int32_t i, double level, int32_t* index, double* time) {
  if (const auto crossing = CrossingTime(x, i, level)) {
    *index = i + 1;
    *time = *crossing;
  }
}

EdgeRecord CompleteEdge(EdgeRecord edge, bool rising) {
  edge.firstIndex = rising ? edge.lowIndex : edge.highIndex;
  edge.secondIndex = rising ? edge.highIndex : edge.lowIndex;
  edge.startTime = rising ? edge.lowTime : edge.highTime;
  edge.endTime = rising ? edge.highTime : edge.lowTime;
  edge.polarity = rising ? QvmPolarityRising : QvmPolarityFalling;
  return edge;
}

StatusCode FindEdges(const double* x, int32_t n, double lowRef, double highRef, EdgeRecord* records,
                     int32_t maxEdges, int32_t* count) {
  if (lowRef >= highRef) return status::ReferenceLevelsOutOfOrder;

  auto state = WaveformState::Undetermined;
  bool armed = false;
  EdgeRecord edge{};
  *count = 0;
  for (int32_t i = 0; i < n - 1 && *count < maxEdges; ++i) {
    const WaveformState next = NextState(state, x[i], lowRef, highRef);
    armed |= next != state;
    state = next;
    if (!armed) continue;

    MarkCrossing(x, i, lowRef, &edge.lowIndex, &edge.lowTime);
    MarkCrossing(x, i, highRef, &edge.highIndex, &edge.highTime);
    if (edge.lowIndex == 0 || edge.highIndex == 0) continue;
    records[(*count)++] = CompleteEdge(edge, state == WaveformState::Low);
    edge = {};
    armed = false;
  }
  return status::Success;
}

// Aberrations are measured against histogram levels, whichever method set the references.
StatusCode UseHistogramLevels(const double* x, int32_t n, LevelHistogram& histogram,
                              StateLevels* levels) {
  if (levels->methodUsed == QvmLevelsHistogram) return status::Success;
  if (levels->methodUsed == QvmLevelsPeak) {
    if (levels->amplitude <= 0) return status::ZeroAmplitude;
    FillLevelHistogram(x, n, levels->extremes, histogram);
  }
  return PickHistogramLevels(histogram, n, levels);
}

// A state level and how far the waveform may stray from it: within its histogram bin.
struct StateBand {
  double level;
  double halfWidth;
  double amplitude;
  bool isHigh;

  bool IsReachedBy(double sample) const { return isHigh ? sample >= level : sample <= level; }
};

StateBand BandOfState(const StateLevels& levels, int32_t bins, bool isHigh) {
  // A clean step lies exactly on the edges of its bins, where rounding must not make it stray.
  const auto [max, min] = levels.extremes;
  const double slack = 8 * kEpsilon * std::max(std::abs(max), std::abs(min));
  const double halfWidth = (max - min) / bins / 2 + slack;
  return {isHigh ? levels.high : levels.low, halfWidth, levels.amplitude, isHigh};
}

// Over x[first .. last], which is never empty.
Aberration MeasureAberration(const double* x, int32_t first, int32_t last, const StateBand& band) {
  Extremes region;
  int32_t maxIndex, minIndex;
  MaxMinWithIndices(x + first, last - first + 1, &region, &maxIndex, &minIndex);
  const auto percent = [&](double excursion) { return excursion * 100 / band.amplitude; };
  return {region.min < band.level - band.halfWidth ? percent(band.level - region.min) : 0,
          region.max > band.level + band.halfWidth ? percent(region.max - band.level) : 0};
}

int64_t ReachOf(const EdgeRecord& edge) {
  return kAberrationReach * std::max(edge.secondIndex - edge.firstIndex, 1);
}

int32_t HalfwayBetween(const EdgeRecord& earlier, const EdgeRecord& later) {
  return earlier.secondIndex + (later.firstIndex - earlier.secondIndex) / 2;
}

// From no earlier than sample `limit` to the last sample still in the old state.
Aberration MeasurePreTransitionAberration(const double* x, const EdgeRecord& edge, int32_t limit,
                                          const StateBand& band) {
  const auto first =
      static_cast<int32_t>(std::max<int64_t>(limit, edge.firstIndex - ReachOf(edge)));
  int32_t last = edge.firstIndex;
  while (last > first + 1 && !band.IsReachedBy(x[last])) --last;
  return MeasureAberration(x, first, last, band);
}

// From the first sample in the new state to no later than sample `limit`.
Aberration MeasurePostTransitionAberration(const double* x, const EdgeRecord& edge, int32_t limit,
                                           const StateBand& band) {
  const auto last =
      static_cast<int32_t>(std::min<int64_t>(limit, edge.secondIndex + ReachOf(edge)));
  int32_t first = edge.secondIndex;
  while (first < last && !band.IsReachedBy(x[first])) ++first;
  return MeasureAberration(x, first, last, band);
}

StatusCode MeasureEdge(const double* x, int32_t n, const MeasurementRequest& request,
                       ReferenceLevels references, const StateLevels& levels, int32_t bins,
                       TransitionMeasurement* transition) {
  WorkArray<EdgeRecord> edges(EventCapacity(request.number, n));
  if (!edges) return status::NotEnoughSpace;
  int32_t count;
  RETURN_IF_ERROR(
      FindEdges(x, n, references.low, references.high, edges.data(), edges.size(), &count));
  const int32_t chosen = FindByPolarity(edges.data(), count, request.polarity, request.number);
  if (chosen == count) return status::TooFewEdges;

  const EdgeRecord& edge = edges[chosen];
  const double duration = edge.endTime - edge.startTime;
  if (duration <= 0) return status::InfiniteSlope;

  const bool rising = edge.polarity == QvmPolarityRising;
  const int32_t earliest = chosen > 0 ? HalfwayBetween(edges[chosen - 1], edge) : 0;
  const int32_t latest = chosen + 1 < count ? HalfwayBetween(edge, edges[chosen + 1]) : n - 1;
  *transition = {
      .slew = (references.high - references.low) / duration,
      .duration = duration,
      .start = edge.startTime,
      .end = edge.endTime,
      .references = references,
      .before =
          MeasurePreTransitionAberration(x, edge, earliest, BandOfState(levels, bins, !rising)),
      .after = MeasurePostTransitionAberration(x, edge, latest, BandOfState(levels, bins, rising))};
  return status::Success;
}

}  // namespace

StatusCode MeasureTransition(const double* x, int32_t n, const MeasurementRequest& request,
                             LevelHistogram& histogram, TransitionMeasurement* transition) {
  if (request.number < 1) return status::InvalidEdgeNumber;
  StateLevels levels;
  StatusCode result = MeasureStateLevels(x, n, request.method, histogram, &levels);
  RETURN_IF_ERROR(result);

  const ReferenceLevels references =
      request.percent ? PercentToAbsolute(request.references, levels) : request.references;
  if (references.mid < references.low || references.high < references.mid) {
    return status::ReferenceLevelsOutOfOrder;
  }

  result = MergeStatus(result, UseHistogramLevels(x, n, histogram, &levels));
  RETURN_IF_ERROR(result);
  RETURN_IF_ERROR(MeasureEdge(x, n, request, references, levels, histogram.size(), transition));
  return result;
}

}  // namespace quolsar
