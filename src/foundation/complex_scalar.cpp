// The complex functions that go through re² + im², kept correct over the whole range of double.
#include "foundation/complex_scalar.h"

#include <cmath>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"

namespace quolsar {
namespace {

// To 15 decimals, which callers' stored results depend on.
constexpr double kLog10OfE = 0.434294481903252;

// |x|² = sum · unit². The unit is 1 unless the plain sum comes near either end of the range; then
// it is a power of four, so that dividing by it and taking its root are exact.
struct WideSquare {
  double sum;
  double unit;
};

WideSquare SquareWidely(Complex x) {
  const double sum = SquaredMagnitude(x);
  if (sum > 0x1p960) return {SquaredMagnitude(x * 0x1p-600), 0x1p600};
  if (sum < 0x1p-960) return {SquaredMagnitude(x * 0x1p600), 0x1p-600};
  return {sum, 1};
}

// |x|^(1/2), which unlike |x| is finite and normal for every finite x but 0.
double RootOfMagnitude(WideSquare square) {
  return std::sqrt(std::sqrt(square.sum)) * std::sqrt(square.unit);
}

template <class Logarithm>
StatusCode WriteLogarithm(Complex x, Logarithm logarithm, double logOfE, double* zr, double* zi) {
  if (x == Complex{}) return status::DivideByZero;
  const auto [sum, unit] = SquareWidely(x);
  const double logOfUnit = unit == 1 ? 0 : logarithm(unit);
  return WriteParts({logarithm(sum) * 0.5 + logOfUnit, Phase(x) * logOfE}, zr, zi);
}

}  // namespace

double Magnitude(Complex x) {
  const auto [sum, unit] = SquareWidely(x);
  return std::sqrt(sum) * unit;
}

Complex SquareRoot(Complex x) {
  if (x == Complex{}) return {};
  return FromPolar(RootOfMagnitude(SquareWidely(x)), Phase(x) * 0.5);
}

StatusCode ComplexToPolar(double xr, double xi, double* magnitude, double* phase) {
  const Complex x{xr, xi};
  *magnitude = Magnitude(x);
  *phase = x == Complex{} ? 0 : Phase(x);
  return status::Success;
}

StatusCode ComplexSqrt(double xr, double xi, double* zr, double* zi) {
  return WriteParts(SquareRoot(Complex{xr, xi}), zr, zi);
}

StatusCode ComplexExp(double xr, double xi, double* zr, double* zi) {
  const double magnitude = std::exp(xr);
  return WriteParts(xi == 0 ? Complex{magnitude, 0} : FromPolar(magnitude, xi), zr, zi);
}

StatusCode ComplexReciprocal(double xr, double xi, double* zr, double* zi) {
  const Complex x{xr, xi};
  if (x == Complex{}) return status::DivideByZero;
  const auto [sum, unit] = SquareWidely(x);
  return WriteParts(Conjugate(x / unit / sum) / unit, zr, zi);
}

StatusCode ComplexLog(double xr, double xi, double* zr, double* zi) {
  const auto logarithm = [](double value) { return std::log(value); };
  return WriteLogarithm({xr, xi}, logarithm, 1, zr, zi);
}

StatusCode ComplexLog10(double xr, double xi, double* zr, double* zi) {
  const auto logarithm = [](double value) { return std::log10(value); };
  return WriteLogarithm({xr, xi}, logarithm, kLog10OfE, zr, zi);
}

StatusCode ComplexPower(double xr, double xi, double a, Complex* out) {
  const Complex x{xr, xi};
  if (x == Complex{}) {
    if (a <= 0) return status::DivideByZero;
    *out = IsNan(a) ? Complex{kNan, kNan} : Complex{};
    return status::Success;
  }

  *out = PowersOf(x)(a);
  return status::Success;
}

PowersOf::PowersOf(Complex x) : phase_(Phase(x)) {
  const WideSquare square = SquareWidely(x);
  base_ = square.unit == 1 ? square.sum : RootOfMagnitude(square);
  exponent_ = square.unit == 1 ? 0.5 : 2;
}

}  // namespace quolsar
