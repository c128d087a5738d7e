// The codes of the window types.
#pragma once

#include <quolsar/filters.h>

namespace quolsar {

// A plain integer, since a caller may pass any value.
using WindowType = int32_t;

namespace window {

inline constexpr WindowType Rectangular = QvmWindowRectangular;
inline constexpr WindowType Hanning = QvmWindowHanning;
inline constexpr WindowType Hamming = QvmWindowHamming;
inline constexpr WindowType BlackmanHarris3 = QvmWindowBlackmanHarris3;
inline constexpr WindowType ExactBlackman = QvmWindowExactBlackman;
inline constexpr WindowType Blackman = QvmWindowBlackman;
inline constexpr WindowType FlatTop = QvmWindowFlatTop;
inline constexpr WindowType BlackmanHarris4 = QvmWindowBlackmanHarris4;
inline constexpr WindowType BlackmanHarris7 = QvmWindowBlackmanHarris7;
inline constexpr WindowType LowSidelobe = QvmWindowLowSidelobe;
inline constexpr WindowType BlackmanNuttall = QvmWindowBlackmanNuttall;
inline constexpr WindowType Triangle = QvmWindowTriangle;
inline constexpr WindowType BartlettHann = QvmWindowBartlettHann;
inline constexpr WindowType Bohman = QvmWindowBohman;
inline constexpr WindowType Parzen = QvmWindowParzen;
inline constexpr WindowType Welch = QvmWindowWelch;
inline constexpr WindowType Kaiser = QvmWindowKaiser;
inline constexpr WindowType DolphChebyshev = QvmWindowDolphChebyshev;
inline constexpr WindowType Gaussian = QvmWindowGaussian;

constexpr bool IsCosineSum(WindowType type) {
  return (type >= Rectangular && type <= LowSidelobe) || type == BlackmanNuttall;
}

constexpr bool IsComputed(WindowType type) {
  return (type >= Triangle && type <= Welch) || (type >= Kaiser && type <= Gaussian);
}

}  // namespace window
}  // namespace quolsar
