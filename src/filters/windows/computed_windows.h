// The windows without a parameter that are no cosine sum, in periodic form.
#pragma once

#include "filters/windows/weighting.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {

// Each writes n >= 2 weights.
void ComputeBartlettHannWindow(double* w, int32_t n);
void ComputeBohmanWindow(double* w, int32_t n);
void ComputeParzenWindow(double* w, int32_t n);
void ComputeWelchWindow(double* w, int32_t n);

// y = x times the window, or in place for a null y. With a single sample nothing is written.
template <auto ComputeWindow, class T>
StatusCode ApplyComputedWindow(T* x, int32_t n, T* y) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (n == 1) return status::Success;

  WorkArray<double> weights(n);
  if (!weights) return status::OutOfMemory;
  ComputeWindow(weights.data(), n);
  WeighSamples(x, weights.data(), n, OutputOrInput(y, x));
  return status::Success;
}

inline constexpr auto& ApplyBartlettHannWindow =
    ApplyComputedWindow<ComputeBartlettHannWindow, double>;
inline constexpr auto& ApplyBartlettHannWindowComplex =
    ApplyComputedWindow<ComputeBartlettHannWindow, Complex>;
inline constexpr auto& ApplyBohmanWindow = ApplyComputedWindow<ComputeBohmanWindow, double>;
inline constexpr auto& ApplyBohmanWindowComplex = ApplyComputedWindow<ComputeBohmanWindow, Complex>;
inline constexpr auto& ApplyParzenWindow = ApplyComputedWindow<ComputeParzenWindow, double>;
inline constexpr auto& ApplyParzenWindowComplex = ApplyComputedWindow<ComputeParzenWindow, Complex>;
inline constexpr auto& ApplyWelchWindow = ApplyComputedWindow<ComputeWelchWindow, double>;
inline constexpr auto& ApplyWelchWindowComplex = ApplyComputedWindow<ComputeWelchWindow, Complex>;

// A single sample becomes 0.
template <class T>
StatusCode ApplyTriangleWindow(T* x, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  x[0] = T{};
  WeighMirroredPairs(x, n, [n](int32_t k) { return 2.0 * k / n; });
  return status::Success;
}
inline constexpr auto& ApplyTriangleWindowComplex = ApplyTriangleWindow<Complex>;

}  // namespace quolsar
