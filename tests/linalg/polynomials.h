// Polynomials built from their roots, and the comparison of roots in any order.
#pragma once

#include <algorithm>
#include <complex>

#include "support/arrays.h"

namespace quolsar {

// Monic, with the lowest power first. For T = double the roots must be real or in conjugate pairs.
template <class T>
std::vector<T> WithRoots(const Complexes& roots) {
  using Wide = std::complex<long double>;
  std::vector<Wide> product{1};
  for (const Complex root : roots) {
    product.insert(product.begin(), 0);
    for (size_t k = 0; k + 1 < product.size(); ++k) {
      product[k] -= Wide(root.re, root.im) * product[k + 1];
    }
  }
  std::vector<T> coefficients(product.size());
  for (size_t k = 0; k < product.size(); ++k) {
    Parts(&coefficients[k])[0] = product[k].real();
    if constexpr (kPartCount<T> == 2) coefficients[k].im = product[k].imag();
  }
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
