// How well a fitted curve describes its data.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// Unlike the fits, this takes the weights (null for all 1) with their signs. A dof below 1 stands
// for n - 2.
StatusCode ComputeGoodnessOfFit(const double* y, int32_t n, const double* f, const double* w,
                                int32_t dof, double* sse, double* rSquare, double* rmse);

}  // namespace quolsar
