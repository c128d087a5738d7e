// How a transform length splits into stages, and which lengths split well.
#pragma once

#include <cstdint>

#include "fft/plan.h"

namespace quolsar {

// Fills in the plan's length and its factors, in ascending order, with their kinds.
void FactorizeFftSize(FftPlan* plan, int32_t n);

inline constexpr int32_t kLargestFftSize = 2'147'481'600;  // 2^11 * 3 * 5^2 * 11 * 31 * 41

// The smallest length of at least n whose factors all have kernels. Above kLargestFftSize there is
// none: the result is 0, which callers report as status::OutOfMemory.
int32_t NextFftSize(int64_t n);

}  // namespace quolsar
