// The Bessel functions J and Y of large positive order, by expansions in Airy functions and
// Debye's expansion.
#pragma once

#include "foundation/complex.h"

namespace quolsar {

// J_v(x) + i Y_v(x), for v >= 200 and x > 0. The error is up to about 2e-16 v.
Complex BesselOfLargeOrder(double v, double x);

// Olver's uniform expansion (DLMF 10.20.4), for v >= 200 and x > 0.
double BesselJUniform(double v, double x);

// For x within about v^(1/3) of v, where the terms of the uniform one cancel (DLMF 10.19.8).
double BesselJTransition(double v, double x);

// sqrt(2 / (pi x)) exp(i (x - (v/2 + 1/4) pi)), which J_v(x) + i Y_v(x) approaches as x grows.
Complex BesselWave(double v, double x);

}  // namespace quolsar
