// Keeps the decaying tail of a recursive filter out of the subnormal numbers, where arithmetic is
// many times slower and rounding can sustain an oscillation for ever.
#pragma once

#include "foundation/complex.h"
#include "foundation/constants.h"

namespace quolsar {

// A NaN passes unchanged. A branch, unlike a mask, adds nothing to the latency of the recursion.
inline double FlushToZero(double x) {
  if (std::abs(x) <= kSmallestNormal) [[unlikely]] {
    asm volatile("");  // keeps the compiler from making a mask of it after all
    return 0;
  }
  return x;
}
inline Complex FlushToZero(Complex x) { return {FlushToZero(x.re), FlushToZero(x.im)}; }

}  // namespace quolsar
