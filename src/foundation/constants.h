// Mathematical constants and the limits of double.
#pragma once

#include <limits>
#include <numbers>

namespace quolsar {

// Gives the numerical code one shared set of compile-time constants, with the limits taken from
// the standard library.
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kSqrt2 = std::numbers::sqrt2;

inline constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// The smallest positive normal value, not the most negative double; subnormals lie between it and
// 0.
inline constexpr double kSmallestNormal = std::numeric_limits<double>::min();
inline constexpr double kLargestDouble = std::numeric_limits<double>::max();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

}  // namespace quolsar
