// What the drivers' tests cannot show of the kernels: each module's own accuracy, and the cases
// that no plan produces.
#include <cmath>

#include "fft/kernels/codelets.h"
#include "fft/unit_roots.h"
#include "support/arrays.h"
#include "support/exact_dft.h"

namespace quolsar {
namespace {

// The rounded multipliers of the prime modules set these; the others have only rounding errors.
double LargestMatrixError(int32_t r) {
  switch (r) {
    case 7:
    case 14:
    case 17:
      return 3e-15;
    case 11:
      return 1.5e-14;
    case 13:
      return 7.5e-15;
    case 19:
      return 7.5e-14;
    case 29:
      return 3e-13;
    case 31:
      return 9e-14;
    case 37:
      return 1.05e-13;
    case 41:
      return 3e-14;
    case 43:
      return 4.5e-13;
    default:
      return 5e-16;
  }
}

TEST(FftKernels, EveryImpulseGivesItsRowOfTheDftMatrix) {
  for (const int32_t r : kPreferredRadices) {
    const ExactDft dft(r);
    for (int32_t j = 0; j < r; ++j) {
      Complexes impulse(r), row(r);
      impulse[j].re = 1;
      kComplexNoTwiddleCodeletTable[r](&impulse[0].re, &impulse[0].im, &row[0].re, &row[0].im, 2, 2,
                                       1);
      EXPECT_TRUE(Near(row, dft(impulse), LargestMatrixError(r))) << r << ", " << j;
    }
  }
}

Reals ExactHalfcomplex(const Complexes& x) {
  const int32_t n = Count(x);
  const Complexes spectrum = ExactDft(n)(x);
  Reals y(n);
  for (int32_t k = 0; k < n; ++k) y[k] = 2 * k <= n ? spectrum[k].re : spectrum[n - k].im;
  return y;
}

TEST(FftKernels, RealLevelsTakeEverySubLength) {
  for (const int32_t r : kPreferredRadices) {
    for (int32_t m = 1; m <= 11; ++m) {
      Complexes x = RandomComplexes(r * m);
      for (Complex& value : x) value.im = 0;
      Reals data;
      for (int32_t j = 0; j < r; ++j) {
        Complexes decimated(m);
        for (int32_t i = 0; i < m; ++i) decimated[i] = x[j + i * r];
        for (const double value : ExactHalfcomplex(decimated)) data.push_back(value);
      }

      Reals twRe((m - 1) * (r - 1)), twIm = twRe;
      FillTwiddleTable(twRe.data(), twIm.data(), r, m);
      kRealTwiddleCodeletTable[r](data.data(), twRe.data(), twIm.data(), 1, m);
      EXPECT_TRUE(Near(data, ExactHalfcomplex(x), 1e-12)) << r << " * " << m;
    }
  }
}

}  // namespace
}  // namespace quolsar
