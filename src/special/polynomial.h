// Horner evaluation of the coefficient tables of the special functions, and the real cube root.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/constants.h"

namespace quolsar {

// Each takes degree + 1 coefficients and gives NaN for a negative degree.

// Highest power first.
constexpr double EvaluatePolynomial(double x, const double* coefficients, int32_t degree) {
  if (degree < 0) return kNan;
  double value = coefficients[0];
  for (int32_t i = 1; i <= degree; ++i) value = value * x + coefficients[i];
  return value;
}

// Highest power first; the leading coefficient is stored, and taken to be 1.
constexpr double EvaluateMonicPolynomial(double x, const double* coefficients, int32_t degree) {
  if (degree < 0) return kNan;
  if (degree == 0) return coefficients[0];
  double value = x + coefficients[1];
  for (int32_t i = 2; i <= degree; ++i) value = value * x + coefficients[i];
  return value;
}

// Lowest power first.
constexpr double EvaluatePolynomialAscending(double x, const double* coefficients, int32_t degree) {
  if (degree < 0) return kNan;
  double value = coefficients[degree];
  for (int32_t i = degree - 1; i >= 0; --i) value = value * x + coefficients[i];
  return value;
}

// The same over a whole table.
template <size_t N>
constexpr double EvaluatePolynomial(double x, const double (&table)[N]) {
  return EvaluatePolynomial(x, table, N - 1);
}

template <size_t N>
constexpr double EvaluateMonicPolynomial(double x, const double (&table)[N]) {
  return EvaluateMonicPolynomial(x, table, N - 1);
}

template <size_t N>
constexpr double EvaluatePolynomialAscending(double x, const double (&table)[N]) {
  return EvaluatePolynomialAscending(x, table, N - 1);
}

inline constexpr double kCubeRootOf2 = 1.2599210498948732;
inline constexpr double kCubeRootOf4 = 1.5874010519681996;

double CubeRoot(double x);

}  // namespace quolsar
