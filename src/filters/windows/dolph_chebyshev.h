// The Dolph-Chebyshev window, whose side lobes are all `ratio` times lower than its main lobe.
#pragma once

#include "filters/windows/weighting.h"
#include "foundation/work_memory.h"

namespace quolsar {

inline double SidelobeRatio(double sidelobeDb) { return std::pow(10.0, sidelobeDb / 20); }

// The symmetric window of n >= 2 points at an arbitrary scale, and its largest weight; ratio >= 1.
StatusCode ComputeDolphChebyshevWindow(double* w, double* peak, int32_t n, double ratio);

// Scaled to a peak of 1. A ratio below 1 means 1.
template <class T>
StatusCode ApplyDolphChebyshevWindow(T* x, int32_t n, double ratio, bool symmetric) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (n == 1) return status::Success;
  if (ratio < 1) ratio = 1;

  // The periodic window is the symmetric one of n + 1 points without its last.
  WorkArray<double> weights(symmetric ? n : n + int64_t{1});
  if (!weights) return status::OutOfMemory;
  double peak;
  RETURN_IF_ERROR(ComputeDolphChebyshevWindow(weights.data(), &peak, weights.size(), ratio));
  WeighSamples(x, weights.data(), n, x, 1 / peak);
  return status::Success;
}
inline constexpr auto& ApplyDolphChebyshevWindowComplex = ApplyDolphChebyshevWindow<Complex>;

}  // namespace quolsar
