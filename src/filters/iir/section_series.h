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

#include <array>
#include <cstdint>

namespace quolsar {

// As many delays as the registers hold beside the values in flight.
inline constexpr int kDelaysPerGroup = 8;

template <int kCount, bool kIsLast, class Series, class T>
void RunSectionGroup(const Series& series, int32_t first, const T* x, int32_t n, T* y) {
  std::array<decltype(series.Open(first)), kCount> group;
#pragma GCC unroll 4
  for (int s = 0; s < kCount; ++s) group[s] = series.Open(first + s);

  for (int32_t i = 0; i < n; ++i) {
    T value = x[i];
#pragma GCC unroll 4
    for (int s = 0; s < kCount; ++s) value = group[s](value);
    y[i] = kIsLast ? Series::Finish(value) : value;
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
