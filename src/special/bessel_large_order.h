// The Bessel function J of large positive order, by expansions in Airy functions.
#pragma once

namespace quolsar {

// Olver's uniform expansion (DLMF 10.20.4), for v >= 200 and x > 0.
double BesselJUniform(double v, double x);

// For x within about v^(1/3) of v, where the terms of the uniform one cancel (DLMF 10.19.8).
double BesselJTransition(double v, double x);

}  // namespace quolsar
