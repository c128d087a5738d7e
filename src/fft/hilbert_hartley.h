// The Hilbert and Hartley transforms and their inverses, in place.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// Turns each cosine into the sine of its frequency; the mean and the Nyquist term are dropped.
StatusCode HilbertTransform(double* x, int32_t n);
StatusCode InverseHilbertTransform(double* x, int32_t n);

// H[k] = Re X[k] - Im X[k], unscaled; the inverse carries 1/n.
StatusCode HartleyTransform(double* x, int32_t n);
StatusCode InverseHartleyTransform(double* x, int32_t n);

}  // namespace quolsar
