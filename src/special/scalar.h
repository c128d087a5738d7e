// Constants, tests of an argument and exceptional results that the special functions share.
#pragma once

#include <cmath>
#include <numbers>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"

namespace quolsar {

inline constexpr double kEulerGamma = std::numbers::egamma;
inline constexpr double kLogLargestDouble = 709.782712893384;

// The infinities count as even integers.
inline bool IsInteger(double x) { return x == std::floor(x); }
inline bool IsNonPositiveInteger(double x) { return x <= 0 && IsInteger(x); }
inline bool IsOdd(double integer) { return !IsInteger(0.5 * integer); }

inline double DistanceToInteger(double x) { return std::abs(x - std::round(x)); }

// (-1)^n if `reflected`, else 1.
inline double ParitySign(double n, bool reflected = true) { return reflected && IsOdd(n) ? -1 : 1; }

// sin(pi x), with the argument reduced exactly.
inline double SinPi(double x) {
  const double whole = std::round(x);
  return ParitySign(whole) * std::sin(kPi * (x - whole));
}

// cos(pi x), likewise.
inline double CosPi(double x) {
  const double whole = std::round(x);
  return ParitySign(whole) * std::cos(kPi * (x - whole));
}

// sin(x) / x, expm1(x) / x and log1p(x) / x, which are 1 at x = 0 and keep their precision for a
// subnormal x.
inline double SinOverX(double x) { return x == 0 ? 1 : std::sin(x) / x; }
inline double Expm1OverX(double x) { return x == 0 ? 1 : std::expm1(x) / x; }
inline double Log1pOverX(double x) { return x == 0 ? 1 : std::log1p(x) / x; }

// The value at an x that is not finite, for a function that has a limit at +inf only.
inline double LimitOrNan(double x, double limitAtInfinity) {
  return x > 0 ? limitAtInfinity : kNan;
}

// Announces an exceptional result and passes it on.
inline double Reported(MathErrorKind kind, double result) {
  ReportMathError(1, kind);
  return result;
}

inline double DomainError() { return Reported(MathErrorKind::Domain, kNan); }
inline double SingularityError() { return Reported(MathErrorKind::Singularity, kInfinity); }
inline double OverflowError() { return Reported(MathErrorKind::Overflow, kInfinity); }

}  // namespace quolsar
