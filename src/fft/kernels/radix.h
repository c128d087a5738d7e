// The radices that have kernels.
#pragma once

#include <cstdint>

namespace quolsar {

// In the order in which they are taken out of a length.
inline constexpr int32_t kPreferredRadices[] = {10, 43, 41, 37, 32, 31, 29, 19, 18, 17, 16,
                                                14, 13, 11, 9,  8,  7,  5,  4,  3,  2};
inline constexpr int32_t kLargestKernelRadix = 43;

// Chooses among the overloads of a module.
template <int R>
struct Radix {};

// Before a loop over the points of one kernel, so that its arrays can live in registers.
#define QVM_UNROLLED _Pragma("GCC unroll 43")

}  // namespace quolsar
