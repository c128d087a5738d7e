// Pearson's chi-square test of independence.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// p is the upper tail. An error leaves the outputs untouched.
StatusCode ContingencyChiSquare(int32_t rows, int32_t cols, const int32_t* counts, double* chi2,
                                double* p);

}  // namespace quolsar
