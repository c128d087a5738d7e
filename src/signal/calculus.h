// The running integral and the derivative of a sampled signal. `initial` and `final` are the
// samples just before and just after it. `out` may be x; a null `out` means x.
#pragma once

#include <quolsar/signals.h>

#include "foundation/status.h"

namespace quolsar {

StatusCode Integrate(double* x, int32_t n, double dt, double initial, double final, double* out);

// Whether a QvmDerivativeMethod is known and has the boundary values that it needs.
StatusCode CheckBoundaryCounts(int32_t method, int32_t initialCount, int32_t finalCount);

StatusCode Differentiate(double* x, int32_t n, double dt, const double* initial,
                         const double* final, int32_t method, double* out);

}  // namespace quolsar
