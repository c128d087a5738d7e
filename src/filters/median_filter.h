// The running median.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// y[i] is the median of x[i - leftRank .. i + rightRank], with zeros beyond the ends and NaN below
// every number. A negative rightRank means leftRank. y may be x.
StatusCode FilterMedian(const double* x, int32_t n, int32_t leftRank, int32_t rightRank, double* y);

}  // namespace quolsar
