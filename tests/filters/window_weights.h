// Reads the weights that a window export applies.
#pragma once

#include <quolsar/quolsar.h>

#include <algorithm>
#include <cmath>

#include "support/arrays.h"

namespace quolsar {

using RealWindow = decltype(&QvmFunc89);
using ComplexWindow = decltype(&QvmFunc430);

template <class Export, class... Arguments>
Reals WeightsOf(Export apply, int32_t n, Arguments... arguments) {
  Reals w(n, 1);
  EXPECT_EQ(apply(w.data(), n, arguments...), 0);
  return w;
}

// The same for a real export and its complex twin, which must agree. Samples that are different
// powers of two show that each is multiplied where it stands, and divide out exactly.
template <class RealExport, class ComplexExport, class... Arguments>
Reals WeightsOfTwins(RealExport real, ComplexExport complex, int32_t n, Arguments... arguments) {
  const Reals w = WeightsOf(real, n, arguments...);
  Complexes z(n), expected(n);
  for (int32_t k = 0; k < n; ++k) {
    z[k] = {1.0 * (1 << k % 5), -1.0 * (1 << k % 3)};
    expected[k] = z[k] * w[k];
  }
  EXPECT_EQ(complex(z.data(), n, arguments...), 0);
  EXPECT_TRUE(Near(z, expected, 0));
  return w;
}

inline bool AllNan(const Complexes& z) {
  return std::all_of(z.begin(), z.end(),
                     [](Complex v) { return std::isnan(v.re) && std::isnan(v.im); });
}
inline bool AllNan(const Reals& x) {
  return std::all_of(x.begin(), x.end(), [](double v) { return std::isnan(v); });
}

}  // namespace quolsar
