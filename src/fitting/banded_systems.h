// Linear systems whose n × n matrix has kl subdiagonals and ku superdiagonals. The band is
// kl + ku + 1 rows of n values, with element (i, j) of the matrix in row ku + i - j, column j.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// By LU with partial pivoting; b (n × nrhs) becomes the solutions. Needs n >= kl + ku + 1.
StatusCode SolveBandedSystem(const double* band, int32_t n, int32_t kl, int32_t ku, double* b,
                             int32_t nrhs);

inline constexpr int32_t kLargestSmallSystem = 4;

// For kl = ku = 2 and the sizes, from 1, that are too small for the routine above. By least
// squares, so a singular matrix gives only a warning.
StatusCode SolveSmallBandedSystem(const double* band, int32_t n, double* b);

}  // namespace quolsar
