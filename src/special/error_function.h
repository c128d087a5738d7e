// The error function and its complement.
#pragma once

namespace quolsar {

double Erf(double x);
double Erfc(double x);

}  // namespace quolsar
