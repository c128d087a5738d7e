// The power series of the Bessel functions J and I, for any order but a negative integer.
#pragma once

#include "special/scaling.h"

namespace quolsar {

// Below this argument the recurrences overflow, and the series needs only two or three terms.
inline constexpr double kBesselSmallArgument = 1e-4;

// True when both J_v(x) and I_v(x) are sure to round to 0; for v > 0 and x >= 0.
bool BesselUnderflows(double v, double x);

// For x > 0. The terms of J cancel by a factor of about exp(x^2 / 2|v|).
double BesselJSeries(double v, double x);
// The same as its sum times exp(logScale), which holds J where it passes the top of the range.
ScaledSeriesSum ScaledBesselJSeries(double v, double x);
// For x > 0. NaN if the terms cancel entirely, as they can at negative orders.
double BesselISeries(double v, double x);

}  // namespace quolsar
