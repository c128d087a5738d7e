// The Bessel functions J, Y, I and K of integer order. x = +inf gives the limit; NaN and -inf give
// NaN. Y and K are NaN for x <= 0, except that BesselKn(n, 0) is +inf.
#pragma once

#include <cstdint>

namespace quolsar {

double BesselJ0(double x);
double BesselJ1(double x);
double BesselJn(int32_t n, double x);

double BesselY0(double x);
double BesselY1(double x);
double BesselYn(int32_t n, double x);

double BesselI0(double x);
double BesselI1(double x);
double BesselIn(int32_t n, double x);

double BesselK0(double x);
double BesselK1(double x);
double BesselKn(int32_t n, double x);

}  // namespace quolsar
