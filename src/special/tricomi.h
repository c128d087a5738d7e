// Tricomi's confluent hypergeometric function U(a, b, x).
#pragma once

namespace quolsar {

// NaN for x < 0 and for arguments that are not finite; +inf for 0 <= x < 2^-52.
double TricomiU(double a, double b, double x);

// From two Kummer series (Abramowitz and Stegun 13.1.3); for small x.
double TricomiUKummer(double a, double b, double x);

// exp(logFactor) U(a, b, x) by quadrature, for any x > 0: slow, but free of cancellation.
double TricomiUIntegral(double a, double b, double x, double logFactor = 0);

}  // namespace quolsar
