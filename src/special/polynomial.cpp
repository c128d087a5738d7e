// The real cube root, by Newton's method from a polynomial seed.
#include "special/polynomial.h"

#include <cmath>

namespace quolsar {
namespace {

// The cube root on [0.5, 1), close enough that three Newton steps reach full precision.
constexpr double kCubeRootSeed[] = {-0.19150215751434832, 0.6975704519524648, 0.4932956650640957};
constexpr double kCubeRootsOfPowersOfTwo[] = {1, kCubeRootOf2, kCubeRootOf4};

}  // namespace

double CubeRoot(double x) {
  if (!std::isfinite(x) || x == 0) return x;

  int exponent;
  const double mantissa = std::frexp(std::abs(x), &exponent);
  double root = EvaluatePolynomial(mantissa, kCubeRootSeed);
  for (int step = 0; step < 3; ++step) root -= (root - mantissa / (root * root)) / 3;

  const double remainderRoot = kCubeRootsOfPowersOfTwo[std::abs(exponent % 3)];
  root = exponent > 0 ? root * remainderRoot : root / remainderRoot;
  return std::copysign(std::ldexp(root, exponent / 3), x);
}

}  // namespace quolsar
