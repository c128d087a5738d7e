// Polynomials built from their roots, and the comparison of roots in any order.
#pragma once

#include <algorithm>

#include "support/definitions.h"

namespace quolsar {

// Monic, with the lowest power first. For T = double the roots must be real or in conjugate pairs.
template <class T>
std::vector<T> WithRoots(const Complexes& roots) {
  using definitions::Exact;
  std::vector<Exact> product{1};
  for (const Complex root : roots) {
    product.insert(product.begin(), 0);
    for (size_t k = 0; k + 1 < product.size(); ++k) {
      product[k] -= definitions::Widen(root) * product[k + 1];
    }
  }
  std::vector<T> coefficients(product.size());
  std::transform(product.begin(), product.end(), coefficients.begin(), definitions::Narrow<T>);
  return coefficients;
}

inline Complexes OnRealAxis(const Reals& values) {
  Complexes points;
  for (const double value : values) points.push_back({value, 0});
  return points;
}

// The n roots of x^n = radius^n.
inline Complexes OnCircle(int n, double radius) {
  Complexes points;
  for (int k = 0; k < n; ++k) points.push_back(FromPolar(radius, kTwoPi * k / n));
  return points;
}

// Near(), once each expected root has been paired with the closest that is left.
inline testing::AssertionResult SameRoots(Complexes actual, const Complexes& expected,
                                          double tolerance) {
  for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    const auto isCloser = [&](Complex x, Complex y) {
      return Magnitude(x - expected[i]) < Magnitude(y - expected[i]);
    };
    std::swap(actual[i], *std::min_element(actual.begin() + i, actual.end(), isCloser));
  }
  return Near(actual, expected, tolerance);
}

}  // namespace quolsar
