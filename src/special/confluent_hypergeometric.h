// Kummer's confluent hypergeometric function M(a, b, x) = 1F1(a; b; x), and the expansions of it.
#pragma once

#include "foundation/status.h"
#include "special/series.h"

namespace quolsar {

// NaN where no expansion is good to about four digits.
double Hyp1F1(double a, double b, double x);

// In Bessel functions J (Abramowitz and Stegun 13.3.7). Where that does not apply or leaves the
// range of double, returns an error and leaves `result` untouched.
StatusCode Hyp1F1BesselSeries(double a, double b, double x, Estimate* result);

// a may be a rounded number, whose error is `aRounding`.
Estimate Hyp1F1PowerSeries(double a, double b, double x, double aRounding = 0);

// For large |x| (Abramowitz and Stegun 13.5.1).
Estimate Hyp1F1Asymptotic(double a, double b, double x);

// Which of the two series of that expansion a 2F0 is: the one that multiplies a power of x, or the
// one that multiplies exp(x). Each has its own converging factor.
enum class AsymptoticPart { Algebraic = 1, Exponential = 2 };

// The divergent series 2F0(a, b; ; x), cut at its smallest term. The error is absolute.
Estimate Hyp2F0(double a, double b, double x, AsymptoticPart part);

}  // namespace quolsar
