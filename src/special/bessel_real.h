// The Bessel functions J, Y and I of real order, and the spherical Bessel functions.
#pragma once

#include <cstdint>

namespace quolsar {

// A fractional order gives NaN if it is below -200 or if x < 0.
double BesselJ(double v, double x);
double BesselI(double v, double x);
// NaN for x <= 0 and for a fractional order beyond +-200.
double BesselY(double v, double x);

double SphericalBesselJ(int32_t n, double x);
double SphericalBesselY(int32_t n, double x);

// Hankel's expansion for large x, cut at its smallest term (DLMF 10.17.3).
double BesselJHankel(double v, double x);

// J_target(x) / J_order(x), for a target lower by a whole number. Either order may be moved by one,
// away from a zero of J.
double BesselJRatio(double* order, double x, double* target);

}  // namespace quolsar
