// The codes of the window types.
#pragma once

#include <quolsar/filters.h>

namespace quolsar {

// Gives the window codes of the public header a type of their own and sorts them into those with
// tabled constants and those whose weights must be measured.
enum class WindowType : int32_t {
  Rectangular = QvmWindowRectangular,
  Hanning = QvmWindowHanning,
  Hamming = QvmWindowHamming,
  BlackmanHarris3 = QvmWindowBlackmanHarris3,
  ExactBlackman = QvmWindowExactBlackman,
  Blackman = QvmWindowBlackman,
  FlatTop = QvmWindowFlatTop,
  BlackmanHarris4 = QvmWindowBlackmanHarris4,
  BlackmanHarris7 = QvmWindowBlackmanHarris7,
  LowSidelobe = QvmWindowLowSidelobe,
  BlackmanNuttall = QvmWindowBlackmanNuttall,
  Triangle = QvmWindowTriangle,
  BartlettHann = QvmWindowBartlettHann,
  Bohman = QvmWindowBohman,
  Parzen = QvmWindowParzen,
  Welch = QvmWindowWelch,
  Kaiser = QvmWindowKaiser,
  DolphChebyshev = QvmWindowDolphChebyshev,
  Gaussian = QvmWindowGaussian,
};

// The ranges compare numeric codes, so they depend on the values in the public header and not on
// the order of the enumerators above.
constexpr bool IsCosineSum(WindowType type) {
  using enum WindowType;
  return (type >= Rectangular && type <= LowSidelobe) || type == BlackmanNuttall;
}

// An integer cast to the enum may satisfy neither test; scaled_windows.cpp answers such a code
// with InvalidSelection.
constexpr bool IsComputed(WindowType type) {
  using enum WindowType;
  return (type >= Triangle && type <= Welch) || (type >= Kaiser && type <= Gaussian);
}

}  // namespace quolsar
