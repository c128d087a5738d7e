// The complex number and its arithmetic. std::complex is not used: its product and quotient round
// differently and call into the runtime.
#pragma once

#include <quolsar/types.h>

#include <cmath>

// The operators stand beside QvmComplex, in the global namespace, so that templates find them.

constexpr bool operator==(QvmComplex x, QvmComplex y) { return x.re == y.re && x.im == y.im; }
constexpr QvmComplex operator-(QvmComplex x) { return {-x.re, -x.im}; }
constexpr QvmComplex operator+(QvmComplex x, QvmComplex y) { return {x.re + y.re, x.im + y.im}; }
constexpr QvmComplex operator-(QvmComplex x, QvmComplex y) { return {x.re - y.re, x.im - y.im}; }
constexpr QvmComplex operator*(QvmComplex x, double a) { return {x.re * a, x.im * a}; }
constexpr QvmComplex operator*(double a, QvmComplex x) { return x * a; }
constexpr QvmComplex operator/(QvmComplex x, double a) { return {x.re / a, x.im / a}; }

constexpr QvmComplex operator*(QvmComplex x, QvmComplex y) {
  return {x.re * y.re - x.im * y.im, y.re * x.im + y.im * x.re};
}

// Smith's method (1962), which squares nothing. A zero divisor gives NaN.
inline QvmComplex operator/(QvmComplex x, QvmComplex y) {
  if (std::abs(y.im) <= std::abs(y.re)) {
    const double ratio = y.im / y.re;
    return QvmComplex{x.re + x.im * ratio, x.im - x.re * ratio} / (y.re + y.im * ratio);
  }
  const double ratio = y.re / y.im;
  return QvmComplex{x.re * ratio + x.im, x.im * ratio - x.re} / (y.im + y.re * ratio);
}

constexpr QvmComplex& operator+=(QvmComplex& x, QvmComplex y) { return x = x + y; }
constexpr QvmComplex& operator-=(QvmComplex& x, QvmComplex y) { return x = x - y; }
constexpr QvmComplex& operator*=(QvmComplex& x, QvmComplex y) { return x = x * y; }
constexpr QvmComplex& operator*=(QvmComplex& x, double a) { return x = x * a; }
constexpr QvmComplex& operator/=(QvmComplex& x, double a) { return x = x / a; }
inline QvmComplex& operator/=(QvmComplex& x, QvmComplex y) { return x = x / y; }

// Compiles the real and the complex form of a function template that a header declares.
#define QVM_INSTANTIATE_TWINS(Routine)                \
  template decltype(Routine<double>) Routine<double>; \
  template decltype(Routine<Complex>) Routine<Complex>

namespace quolsar {

using Complex = QvmComplex;

// Each of these has a real twin, so that one template can serve double and Complex. In such a
// template T{} is zero and T{a} is the real number a.

constexpr double RealPart(double x) { return x; }
constexpr double RealPart(Complex x) { return x.re; }

constexpr double Conjugate(double x) { return x; }
constexpr Complex Conjugate(Complex x) { return {x.re, -x.im}; }

// In plain double: overflows above 1e154 and underflows below 1e-154.
constexpr double SquaredMagnitude(double x) { return x * x; }
constexpr double SquaredMagnitude(Complex x) { return x.re * x.re + x.im * x.im; }

// Correct over the whole range of double.
inline double Magnitude(double x) { return std::abs(x); }
double Magnitude(Complex x);

template <class T>
inline constexpr bool kIsComplex = sizeof(T) == sizeof(Complex);

// An array as a run of doubles: a complex one is its interleaved parts, twice as many.
template <class T>
inline constexpr int kPartCount = sizeof(T) / sizeof(double);
inline double* Parts(double* x) { return x; }
inline const double* Parts(const double* x) { return x; }
inline double* Parts(Complex* z) { return reinterpret_cast<double*>(z); }
inline const double* Parts(const Complex* z) { return reinterpret_cast<const double*>(z); }

// In radians, from -pi to pi.
inline double Phase(Complex x) { return std::atan2(x.im, x.re); }

inline Complex FromPolar(double magnitude, double phase) {
  return {magnitude * std::cos(phase), magnitude * std::sin(phase)};
}

// The principal root, by the polar form; correct over the whole range of double.
Complex SquareRoot(Complex x);

}  // namespace quolsar
