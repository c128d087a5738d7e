// The gamma function and its family. +inf gives +inf (but NaN in Beta); NaN and -inf give NaN.
#pragma once

#include <cstdint>

namespace quolsar {

// NaN at the poles.
double Gamma(double x);
// 1 / Gamma(x), and 0 at the poles.
double ReciprocalGamma(double x);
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

}  // namespace quolsar
