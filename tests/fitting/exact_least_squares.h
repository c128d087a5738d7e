// Linear least squares in long double, as the truth for the fits.
#pragma once

#include <cmath>
#include <numeric>

#include "support/arrays.h"

namespace quolsar {

using Exacts = std::vector<long double>;

// Modified Gram-Schmidt on the weighted columns, with y as a last one.
class ExactLeastSquares {
 public:
  // h is row-major; an empty w means no weights.
  template <class Real>
  ExactLeastSquares(const std::vector<Real>& h, const std::vector<Real>& y, const Reals& w)
      : k_(Count(h) / Count(y)), r_(k_, Exacts(k_ + 1)) {
    const int n = Count(y);
    std::vector<Exacts> q(k_ + 1, Exacts(n));
    for (int i = 0; i < n; ++i) {
      const long double root = w.empty() ? 1 : std::sqrt(std::abs(1.0L * w[i]));
      for (int j = 0; j <= k_; ++j) q[j][i] = root * (j < k_ ? h[i * k_ + j] : y[i]);
    }
    for (int j = 0; j < k_; ++j) {
      r_[j][j] = std::sqrt(Dot(q[j], q[j]));
      for (long double& value : q[j]) value /= r_[j][j];
      for (int l = j + 1; l <= k_; ++l) {
        r_[j][l] = Dot(q[j], q[l]);
        for (int i = 0; i < n; ++i) q[l][i] -= r_[j][l] * q[j][i];
      }
    }
  }

  Exacts Coefficients() const {
    Exacts c(k_);
    for (int j = k_ - 1; j >= 0; --j) {
      c[j] = r_[j][k_];
      for (int l = j + 1; l < k_; ++l) c[j] -= r_[j][l] * c[l];
      c[j] /= r_[j][j];
    }
    return c;
  }

  // gᵀ·C·g, with C the inverse of HᵀWH.
  long double Variance(Exacts g) const {
    for (int j = 0; j < k_; ++j) {
      for (int l = 0; l < j; ++l) g[j] -= r_[l][j] * g[l];
      g[j] /= r_[j][j];
    }
    return Dot(g, g);
  }

  long double Deviation(int j) const {
    Exacts unit(k_);
    unit[j] = 1;
    return std::sqrt(Variance(unit));
  }

 private:
  static long double Dot(const Exacts& a, const Exacts& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0L);
  }

  int k_;
  std::vector<Exacts> r_;
};

inline Reals Ramp(int n, double first, double step) {
  Reals x(n);
  for (int i = 0; i < n; ++i) x[i] = first + i * step;
  return x;
}

// Each value to within a tolerance of its own size.
template <class Real = double>
testing::AssertionResult EachNear(const Reals& actual, const std::vector<Real>& expected,
                                  double tolerance) {
  for (int j = 0; j < Count(expected); ++j) {
    testing::AssertionResult result = Near(actual[j], static_cast<double>(expected[j]), tolerance);
    if (!result) return result << " (value " << j << ")";
  }
  return testing::AssertionSuccess();
}

}  // namespace quolsar
