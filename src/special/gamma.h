// The gamma function and its family. +inf gives +inf (but NaN in Beta); NaN and -inf give NaN.
#pragma once

#include <cstdint>

namespace quolsar {

// NaN at the poles.
double Gamma(double x);
// 1 / Gamma(x), and 0 at the poles.
double ReciprocalGamma(double x);
// 1 / Gamma(high + low), for an argument held in two doubles: beside a pole it keeps the digits of
// the distance from the pole, which a rounded argument would lose.
double ReciprocalGammaOfSum(double high, double low);
// Stirling's formula, which has full precision only from x = 33 on.
double GammaStirling(double x);
// NaN for x < 0.
double LogGamma(double x);

double Beta(double a, double b);
// For a, b >= 0.
double LogBeta(double a, double b);

double Factorial(int32_t n);
double LogFactorial(int32_t n);

// +inf at the poles.
double Digamma(double x);

// The slopes of the secants of ln Gamma and 1 / Gamma from x to x + h, without the cancellation of
// the two values as h shrinks; at h = 0 they are the derivatives, Digamma(x) and
// -Digamma(x) / Gamma(x). LogGammaSlope needs x > 0 and x + h > 0; ReciprocalGammaSlope takes
// any x, the poles included, and |h| up to 1/2.
double LogGammaSlope(double x, double h);
double ReciprocalGammaSlope(double x, double h);

}  // namespace quolsar
