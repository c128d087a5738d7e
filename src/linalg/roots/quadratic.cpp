// The quadratic formula, for real and for complex coefficients.
#include "linalg/roots/quadratic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/binary_scaling.h"

namespace quolsar {
namespace {

// Brings the larger term of the discriminant near 1. The outer coefficients then have the sizes of
// the smaller root and of the reciprocal of the larger, so they are in range if the roots are.
template <class T>
std::array<T, 3> ScaleForDiscriminant(const T* c) {
  int exponent = (LargestExponent(c, 1) + LargestExponent(c + 2, 1)) / 2;
  if (c[1] != T{}) exponent = std::max(exponent, LargestExponent(c + 1, 1));
  std::array<T, 3> scaled{c[0], c[1], c[2]};
  ScaleByPowerOfTwo(scaled.data(), 3, -exponent);
  return scaled;
}

}  // namespace

void QuadraticRoots(const double* c, Complex* roots) {
  const auto [c0, c1, c2] = ScaleForDiscriminant(c);
  const double discriminant = c1 * c1 - 4 * (c0 * c2);
  if (discriminant >= 0) {
    const double root = std::sqrt(discriminant);
    const double q = c1 <= 0 ? root - c1 : -c1 - root;
    roots[0] = {q / c2 * 0.5, 0};
    roots[1] = {c0 / q * 2, 0};
  } else {
    roots[0] = {c1 / c2 * -0.5, std::sqrt(-discriminant) / c2 * 0.5};
    roots[1] = Conjugate(roots[0]);
  }
}

void QuadraticRoots(const Complex* c, Complex* roots) {
  const auto [c0, c1, c2] = ScaleForDiscriminant(c);
  const Complex root = SquareRoot(c1 * c1 - 4 * (c2 * c0));
  const Complex sum = c1 + root, difference = c1 - root;
  const Complex q = SquaredMagnitude(sum) >= SquaredMagnitude(difference) ? sum : difference;
  roots[0] = q / c2 * -0.5;
  roots[1] = c0 / q * -2;
}

}  // namespace quolsar
