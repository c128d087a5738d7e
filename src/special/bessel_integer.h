// The Bessel functions J, Y, I and K of integer order. x = +inf gives the limit; NaN and -inf give
// NaN. Y and K are NaN for x <= 0, except that BesselKn(n, 0) is +inf.
#pragma once

#include <cstdint>

namespace quolsar {

// f(v) by f(j + 1) = (2j/x) f(j) + sign f(j - 1), or the first infinity on the way. It starts from
// the two orders nearest to 0 and 1 that differ from v >= 1/2 by a whole number.
double RecurBesselUpward(double v, double x, double sign, double previous, double current);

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
