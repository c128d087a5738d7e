// The Gauss hypergeometric function 2F1(a, b; c; x) for -1 <= x <= 1.
#pragma once

namespace quolsar {

// The two differ only in when they end the digamma series for an integer c - a - b: Hyp2F1 at a
// relative tolerance, Hyp2F1WidePfaff at one that is absolute for sums below 1.
double Hyp2F1(double a, double b, double c, double x);
double Hyp2F1WidePfaff(double a, double b, double c, double x);

// The defining series alone.
double Hyp2F1Series(double a, double b, double c, double x);

}  // namespace quolsar
