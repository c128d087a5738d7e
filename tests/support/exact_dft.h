// The DFT by its definition, summed in long double.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "support/arrays.h"

namespace quolsar {

class ExactDft {
 public:
  explicit ExactDft(int32_t n) : cos_(n), sin_(n) {
    for (int32_t k = 0; k < n; ++k) {
      // From the nearest axis: under emulation a long double sine rounds its angle to double.
      const int64_t axis = std::llround(4.0 * k / n);
      const long double angle = kExactPi / 2 * (4LL * k - axis * n) / n;
      const long double c = std::cos(angle), s = std::sin(angle), sines[] = {s, c, -s, -c};
      sin_[k] = sines[axis % 4];
      cos_[k] = sines[(axis + 1) % 4];
    }
  }

  Complex Bin(const Complexes& x, int32_t k) const {
    const int32_t n = Count(x);
    long double re = 0, im = 0;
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
