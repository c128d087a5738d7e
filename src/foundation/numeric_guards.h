// Tests for values that the numerical routines refuse, and the notification of math errors.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// True when one of the n values is a NaN, an infinity, the largest double, or at or below
// -1.7976931348623e308. False for n < 1.
bool ContainsNonFinite(const double* x, int64_t n);
bool ContainsNonFiniteComplex(const Complex* z, int64_t n);
inline bool ContainsNonFinite(const Complex* z, int64_t n) {
  return ContainsNonFiniteComplex(z, n);
}

// For results; unlike ContainsNonFinite, it accepts the largest doubles.
template <class T>
bool AreFinite(const T* x, ptrdiff_t n) {
  return std::all_of(Parts(x), Parts(x + n), [](double part) { return std::isfinite(part); });
}

// For results of finite input.
template <class T>
StatusCode CheckOverflow(const T* x, ptrdiff_t n) {
  return AreFinite(x, n) ? status::Success : status::Overflow;
}

template <class... Doubles>
bool AllFinite(Doubles... values) {
  return (std::isfinite(values) && ...);
}

// +1 or -1 for an infinity, else 0.
inline int32_t InfinitySign(double x) { return std::isinf(x) ? (x > 0 ? 1 : -1) : 0; }

inline bool IsNan(double x) { return std::isnan(x); }

// NaN for a negative argument; nothing is reported.
inline double SquareRoot(double x) { return std::sqrt(x); }

constexpr double Square(double x) { return x * x; }

enum class MathErrorKind : int32_t { Domain, Singularity, Overflow, Underflow, TotalLoss };

// Where the special functions announce an exceptional result. It has no effect.
inline void ReportMathError(int32_t /*source*/, MathErrorKind /*kind*/) {}

}  // namespace quolsar
