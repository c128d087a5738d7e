// Recovery of a real sequence from its linear convolution with a known one.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// The ny - nh + 1 values whose convolution with h is y. An error leaves `out` untouched.
StatusCode Deconvolve(const double* y, int32_t ny, const double* h, int32_t nh, double* out);

}  // namespace quolsar
