// The regularised incomplete gamma functions.
#pragma once

namespace quolsar {

double IncompleteGammaP(double a, double x);
// 1 - P(a, x), to full relative accuracy in the upper tail.
double IncompleteGammaQ(double a, double x);

}  // namespace quolsar
