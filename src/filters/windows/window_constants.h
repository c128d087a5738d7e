// The noise bandwidth and the coherent gain of a window. An error leaves the record untouched.
#pragma once

#include "filters/windows/window_type.h"
#include "foundation/status.h"

namespace quolsar {

using WindowConstants = QvmWindowConstants;

// The values for a long window. The triangle and the types with a parameter have none.
StatusCode LookupWindowConstants(WindowType type, WindowConstants* constants);

// Measures n weights. If they sum to 0, the bandwidth is infinite or NaN.
StatusCode ComputeWindowConstants(const double* w, int32_t n, WindowConstants* constants);

}  // namespace quolsar
