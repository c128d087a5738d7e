// The response of FIR taps, and filtering with them, by their definitions.
#pragma once

#include <algorithm>
#include <cmath>

#include "support/definitions.h"

namespace quolsar {

// At f cycles per sample, with the delay to the middle tap taken out: real for symmetric taps and
// imaginary for antisymmetric ones.
inline Complex CentredResponse(const Reals& h, double f) {
  Complex sum{};
  for (int i = 0; i < Count(h); ++i) sum += FromPolar(h[i], kPi * f * (Count(h) - 1 - 2 * i));
  return sum;
}

// The largest distance of that response from `gain` between two frequencies, both included.
inline double BandError(const Reals& h, double low, double high, Complex gain, int steps = 400) {
  double largest = 0;
  for (int k = 0; k <= steps; ++k) {
    const Complex miss = CentredResponse(h, low + (high - low) * k / steps) - gain;
    if (std::isnan(miss.re)) return kInfinity;
    largest = std::max(largest, std::hypot(miss.re, miss.im));
  }
  return largest;
}

// filter(x, n, arguments..., y) writes the convolution with h, and nothing beyond it.
template <class T>
void ExpectFiltersWith(const Reals& h, auto filter, auto... arguments) {
  const std::vector<T> x = RandomValues<T>(50);
  std::vector<T> y(x.size() + h.size(), T{kUntouched});
  ASSERT_EQ(filter(x.data(), Count(x), arguments..., y.data()), 0);
  EXPECT_EQ(y.back(), T{kUntouched});
  y.pop_back();
  EXPECT_TRUE(Near(y, definitions::Convolution(x, h), 1e-13));
}

}  // namespace quolsar
