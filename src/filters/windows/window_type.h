// The codes of the window types. They travel as int32_t, since a caller may pass any value.
#pragma once

#include <quolsar/filters.h>

namespace quolsar::window {

inline constexpr int32_t Rectangular = QvmWindowRectangular;
inline constexpr int32_t Hanning = QvmWindowHanning;
inline constexpr int32_t Hamming = QvmWindowHamming;
inline constexpr int32_t BlackmanHarris3 = QvmWindowBlackmanHarris3;
inline constexpr int32_t ExactBlackman = QvmWindowExactBlackman;
inline constexpr int32_t Blackman = QvmWindowBlackman;
inline constexpr int32_t FlatTop = QvmWindowFlatTop;
inline constexpr int32_t BlackmanHarris4 = QvmWindowBlackmanHarris4;
inline constexpr int32_t BlackmanHarris7 = QvmWindowBlackmanHarris7;
inline constexpr int32_t LowSidelobe = QvmWindowLowSidelobe;
inline constexpr int32_t BlackmanNuttall = QvmWindowBlackmanNuttall;
inline constexpr int32_t Triangle = QvmWindowTriangle;
inline constexpr int32_t BartlettHann = QvmWindowBartlettHann;
inline constexpr int32_t Bohman = QvmWindowBohman;
inline constexpr int32_t Parzen = QvmWindowParzen;
inline constexpr int32_t Welch = QvmWindowWelch;
inline constexpr int32_t Kaiser = QvmWindowKaiser;
inline constexpr int32_t DolphChebyshev = QvmWindowDolphChebyshev;
inline constexpr int32_t Gaussian = QvmWindowGaussian;

constexpr bool IsCosineSum(int32_t type) {
  return (type >= Rectangular && type <= LowSidelobe) || type == BlackmanNuttall;
}

constexpr bool IsComputed(int32_t type) {
  return (type >= Triangle && type <= Welch) || (type >= Kaiser && type <= Gaussian);
}

}  // namespace quolsar::window
