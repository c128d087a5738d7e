// Keeps the decaying tail of a recursive filter out of the subnormal numbers, where arithmetic is
// many times slower and rounding can sustain an oscillation for ever.
#pragma once

#include "foundation/complex.h"
#include "foundation/constants.h"

namespace quolsar {

// A NaN passes unchanged.
inline double FlushToZero(double x) { return std::abs(x) <= kSmallestNormal ? 0 : x; }
inline Complex FlushToZero(Complex x) { return {FlushToZero(x.re), FlushToZero(x.im)}; }

}  // namespace quolsar
