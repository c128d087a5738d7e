// The AC and DC content of a record that need not hold a whole number of periods.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// `ac` is an RMS value. An error leaves the outputs untouched.
StatusCode EstimateAcDc(const double* x, int32_t n, double* ac, double* dc);

}  // namespace quolsar
