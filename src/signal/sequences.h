// Random permutations, and sequences that cover [0, 1) evenly.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"
#include "signal/wichmann_hill.h"

namespace quolsar {

// index[k] becomes the former position of x[k]. A positive seed restarts the state.
template <class T>
StatusCode ShuffleArray(int32_t n, int32_t seed, T* x, WichmannHillState* state, int32_t* index);
inline constexpr auto& ShuffleRealArray = ShuffleArray<double>;
inline constexpr auto& ShuffleComplexArray = ShuffleArray<Complex>;
inline constexpr auto& ShuffleIntArray = ShuffleArray<int32_t>;

constexpr bool IsHaltonBase(int32_t base) { return base < -1 || base > 1; }

// These continue from `index` or `phase`, and advance it.
StatusCode GenerateHaltonSequence(int32_t n, int32_t base, int64_t* index, double* out);
StatusCode GenerateUnitSawtooth(int32_t n, double step, double* phase, double* out);

}  // namespace quolsar
