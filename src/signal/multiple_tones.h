// All the tones of a signal that reach a threshold.
#pragma once

#include "signal/tone_export.h"

namespace quolsar {

// The caller's arrays, of `capacity` entries each.
struct ToneList {
  int32_t capacity;
  int32_t* count;
  double* frequencies;
  double* amplitudes;
  double* phases;
};

// The order is a QvmToneOrder, and the threshold a peak amplitude. An error sets the count, the
// first tone and the export to 0.
template <class T>
StatusCode ExtractMultipleTones(const T* x, int32_t n, double dt, int32_t order, double threshold,
                                const ToneList& list, const ToneExport<T>& exported);
inline constexpr auto& ExtractMultipleTonesReal = ExtractMultipleTones<double>;
inline constexpr auto& ExtractMultipleTonesComplex = ExtractMultipleTones<Complex>;

}  // namespace quolsar
