// Runs recursive sections in series over an array. One section alone leaves the processor waiting
// for its own last output, so a few run together, sample by sample, with their delays in registers.
// The grouping does not change any value.
//
// A Series supplies its sections and says what becomes of them:
//   kSectionOrder      2 or 4
//   Open(s)            section s, as an object that maps an input sample to an output sample
//   Close(s, section)  takes it back after the last sample
//   Finish(value)      what is stored for an output of the last section
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/lanes.h"

namespace quolsar {

// As many delays as the registers hold beside the values in flight.
inline constexpr int kDelaysPerGroup = 8;

// In the round that starts with sample j, section s takes sample j - s, which the section before it
// finished in the round before. The sections of one round are then independent of each other, so
// the processor need not look many samples ahead to keep them all busy.
template <int kCount, bool kIsLast, class Series, class T>
void RunSectionGroup(const Series& series, int32_t first, const T* x, int32_t n, T* y) {
  std::array<decltype(series.Open(first)), kCount> group;
#pragma GCC unroll 4
  for (int s = 0; s < kCount; ++s) group[s] = series.Open(first + s);

  std::array<T, kCount> inputs{};
  // Runs the sections from `low` to `high - 1`, which hold samples, and passes their outputs on.
  const auto round = [&](int32_t j, int low, int high) QVM_INLINE_LAMBDA {
    if (low == 0) inputs[0] = x[j];
#pragma GCC unroll 4
    for (int s = kCount - 1; s >= 0; --s) {
      if (s < low || s >= high) continue;
      const T output = group[s](inputs[s]);
      if (s + 1 < kCount) {
        inputs[s + 1] = output;
      } else {
        y[j - s] = kIsLast ? Series::Finish(output) : output;
      }
    }
  };
  const int32_t filled = std::min<int32_t>(kCount - 1, n);
  for (int32_t j = 0; j < filled; ++j) round(j, 0, j + 1);
  for (int32_t j = filled; j < n; ++j) round(j, 0, kCount);
  for (int32_t j = n; j < n + kCount - 1; ++j) {
    round(j, j - n + 1, std::min<int32_t>(kCount, j + 1));
  }

#pragma GCC unroll 4
  for (int s = 0; s < kCount; ++s) series.Close(first + s, group[s]);
}

// For 1 <= count <= kMost.
template <int kMost, class Series, class T>
void RunLastSectionGroup(const Series& series, int32_t first, int32_t count, const T* x, int32_t n,
                         T* y) {
  if constexpr (kMost > 1) {
    if (count < kMost) return RunLastSectionGroup<kMost - 1>(series, first, count, x, n, y);
  }
  RunSectionGroup<kMost, true>(series, first, x, n, y);
}

// y may be x.
template <class Series, class T>
void RunSectionsInSeries(const Series& series, int32_t count, const T* x, int32_t n, T* y) {
  constexpr int kGroupSize = kDelaysPerGroup / Series::kSectionOrder;
  int32_t first = 0;
  for (; count - first > kGroupSize; first += kGroupSize, x = y) {
    RunSectionGroup<kGroupSize, false>(series, first, x, n, y);
  }
  RunLastSectionGroup<kGroupSize>(series, first, count - first, x, n, y);
}

}  // namespace quolsar
