// Constants, tests of an argument and exceptional results that the special functions share.
#pragma once

#include <cmath>
#include <numbers>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"

namespace quolsar {

inline constexpr double kEulerGamma = std::numbers::egamma;
inline constexpr double kLogLargestDouble = 709.782712893384;

template <class... Doubles>
bool AllFinite(Doubles... values) {
  return (std::isfinite(values) && ...);
}

// The infinities count as even integers.
inline bool IsInteger(double x) { return x == std::floor(x); }
inline bool IsNonPositiveInteger(double x) { return x <= 0 && IsInteger(x); }
inline bool IsOdd(double integer) { return !IsInteger(0.5 * integer); }

inline double DistanceToInteger(double x) { return std::abs(x - std::round(x)); }

// Announces an exceptional result and passes it on.
inline double Reported(MathErrorKind kind, double result) {
  ReportMathError(1, kind);
  return result;
}

inline double DomainError() { return Reported(MathErrorKind::Domain, kNan); }
inline double SingularityError() { return Reported(MathErrorKind::Singularity, kInfinity); }
inline double OverflowError() { return Reported(MathErrorKind::Overflow, kInfinity); }

}  // namespace quolsar
