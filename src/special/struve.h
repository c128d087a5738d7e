// The Struve function H_v(x), and the two hypergeometric sums that it is made of.
#pragma once

#include "special/series.h"

namespace quolsar {

// NaN for v > 170 and v < -171, for x < 0 with a fractional order, and for x = 0 with v < 0.
double StruveH(double v, double x);

// A sum that fails has the error 1e38.
Estimate Hyp1F2(double a, double b, double c, double x);
// A divergent series: cut at its smallest term, unless it terminates.
Estimate Hyp3F0(double a, double b, double c, double x);

}  // namespace quolsar
