// The DFT by its definition, summed in long double.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "support/arrays.h"
#include "support/extended_precision.h"

namespace quolsar {

// Computes reference spectra by summing the defining series in long double and rounding once at
// the end. The constructor tabulates the n roots of unity, which Bin then steps through, so the
// sequence passed in must have the length given to the constructor.
class ExactDft {
 public:
  explicit ExactDft(int32_t n) : cos_(n), sin_(n) {
    const ScopedExtendedPrecision precision;
    for (int32_t k = 0; k < n; ++k) {
      const long double angle = 2 * std::numbers::pi_v<long double> * k / n;
      cos_[k] = std::cos(angle);
      sin_[k] = std::sin(angle);
    }
  }

  Complex Bin(const Complexes& x, int32_t k) const {
    const ScopedExtendedPrecision precision;
    const int32_t n = Count(x);
    long double re = 0, im = 0;
    // The variable root equals j * k modulo n without a product that could overflow; k must lie in
    // 0 to n - 1. For n = 5 and k = 3 it runs 0, 3, 1, 4, 2.
    for (int32_t j = 0, root = 0; j < n; ++j, root += root + k < n ? k : k - n) {
      re += x[j].re * cos_[root] + x[j].im * sin_[root];
      im += x[j].im * cos_[root] - x[j].re * sin_[root];
    }
    return {static_cast<double>(re), static_cast<double>(im)};
  }

  Complexes operator()(const Complexes& x) const {
    Complexes spectrum(x.size());
    for (int32_t k = 0; k < Count(x); ++k) spectrum[k] = Bin(x, k);
    return spectrum;
  }

 private:
  std::vector<long double> cos_, sin_;
};

}  // namespace quolsar
