// Whittaker's parabolic cylinder function D_v(x).
#pragma once

#include "foundation/status.h"

namespace quolsar {

double ParabolicCylinderD(double v, double x);

// The series in 1/x^2, for x >= 0 (DLMF 12.9.1). If it does not converge, or cancels, writes 0 and
// returns IterationLimit.
StatusCode ParabolicCylinderDAsymptotic(double v, double x, double* out);

}  // namespace quolsar
