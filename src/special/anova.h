// One-, two- and three-way analysis of variance. Any label may name a level; a negative level count
// makes its factor random.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// Row-major, with one row for each effect (A, B, AB; or A, B, C, AB, AC, BC, ABC) and a last one
// for the error: sum of squares, degrees of freedom, mean square, F ratio.
using AnovaTable = double*;
inline constexpr int32_t kAnovaColumns = 4;

StatusCode OneWayAnova(const double* y, const int32_t* level, int32_t count, int32_t levelCount,
                       double* ssBetween, double* msBetween, double* f, double* p, double* ssWithin,
                       double* msWithin, double* ssTotal);

// Balanced designs. An error leaves the outputs untouched.
StatusCode TwoWayAnova(const double* y, const int32_t* levelA, const int32_t* levelB, int32_t count,
                       int32_t perCell, int32_t a, int32_t b, AnovaTable table, double* pA,
                       double* pB, double* pAB);
StatusCode ThreeWayAnova(const double* y, const int32_t* levelA, const int32_t* levelB,
                         const int32_t* levelC, int32_t count, int32_t perCell, int32_t a,
                         int32_t b, int32_t c, AnovaTable table, double* pA, double* pB, double* pC,
                         double* pAB, double* pAC, double* pBC, double* pABC);

}  // namespace quolsar
