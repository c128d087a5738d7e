// The cosine and sine transforms, in one and two dimensions.
#include "fft/dct_dst.h"

#include <quolsar/quolsar.h>

#include "fft/plan_cache.h"
#include "support/definitions.h"
#include "support/heap_probe.h"
#include "support/held_plan.h"

namespace quolsar {
namespace {

using namespace definitions;

// Checks the cosine and sine transforms and their inverses against sums taken from their
// definitions. A table joins each definition to its exports, so that the same tests run over both
// families. Matrix results are expected to equal the one-dimensional transform applied along the
// rows and then along the columns. One test goes below the exports and drives the strided routines
// with its own plans and work array.
Reals CosineSums(const Reals& x) {
  const int m = Count(x);
  return Sums<double>(x, m, [=](int j, int k) {
    // The factor sqrt(1/m) for k = 0 and sqrt(2/m) otherwise makes the matrix orthonormal, so its
    // inverse is its transpose. For m = 2 the rows are (0.707, 0.707) and (0.707, -0.707).
    return std::sqrt((k == 0 ? 1.0L : 2.0L) / m) * std::cos(kExactPi * k * (2 * j + 1) / (2 * m));
  });
}

Reals SineSums(const Reals& x) {
  const int m = Count(x);
  // These sums carry no scale. Applying them twice multiplies by (m + 1) / 2, so the inverse has
  // to contribute 2 / (m + 1).
  return Sums<double>(
      x, m, [=](int j, int k) { return std::sin(kExactPi * (j + 1) * (k + 1) / (m + 1)); });
}

// Rows are initialized by position, and both two-dimensional members have one type, so swapping
// them would still compile.
const struct Family {
  Reals (*definition)(const Reals&);
  decltype(&QvmFunc270) forward;
  decltype(&QvmFunc271) inverse;
  decltype(&QvmFunc274) forward2D, inverse2D;
} kFamilies[] = {{CosineSums, QvmFunc270, QvmFunc271, QvmFunc274, QvmFunc275},
                 {SineSums, QvmFunc272, QvmFunc273, QvmFunc276, QvmFunc277}};

TEST(DctAndDst, PadCutAndInvertInPlace) {
  for (const Family& family : kFamilies) {
    for (const int32_t n : {1, 2, 3, 8, 22, 53}) {
      // A request of 0 keeps the length n; a smaller one cuts the input and a larger one pads it.
      for (const int32_t request : {0, 1, 4, 5, n + 3}) {
        const int32_t m = request > 0 ? request : n;
        Reals x = RandomReals(n), y(m, kUntouched);
        ASSERT_EQ(family.forward(x.data(), n, request, y.data()), 0);
        // Resizing mirrors the cut or the padding with zeros: three values with a request of 5
        // become x0, x1, x2, 0, 0. The inverse must return this sequence, not the original one.
        x.resize(m);
        EXPECT_TRUE(Near(y, family.definition(x), 1e-12)) << n << " to " << m;
        ASSERT_EQ(family.inverse(y.data(), m, y.data()), 0);
        EXPECT_TRUE(Near(y, x, 1e-12)) << n << " to " << m;
      }
    }
  }
}

TEST(DctAndDst, TransformMatricesAndInvertInPlace) {
  for (const Family& family : kFamilies) {
    for (const int32_t rows : {1, 2, 5, 12}) {
      for (const int32_t cols : {1, 2, 7, 18}) {
        const Reals x = RandomReals(rows * cols);
        // The first pass leaves the matrix transposed, which is why the second takes rows as its
        // line length and restores the orientation.
        const Reals halfway = MapRowsToColumns(x, cols, family.definition);
        Reals y(x.size(), kUntouched);
        ASSERT_EQ(family.forward2D(x.data(), rows, cols, y.data()), 0);
        EXPECT_TRUE(Near(y, MapRowsToColumns(halfway, rows, family.definition), 1e-12))
            << rows << " x " << cols;
        ASSERT_EQ(family.inverse2D(y.data(), rows, cols, y.data()), 0);
        EXPECT_TRUE(Near(y, x, 1e-12)) << rows << " x " << cols;
      }
    }
  }
}

TEST(DctAndDst, AThinMatrixTakesOnlyOneWorkBlock) {
  constexpr int32_t length = 4095;
  // These are the plan lengths for lines of 4095 and of 3: 2n for an odd cosine and 2n + 2 for a
  // sine. They are held from before the probe starts, so that making them does not count as work
  // memory.
  const HeldPlan held[] = {HeldPlan(2 * length), HeldPlan(2 * length + 2), HeldPlan(6),
                           HeldPlan(8)};
  const Reals x = RandomReals(3 * length);
  for (const Family& family : kFamilies) {
    // The expected lines come from the one-dimensional export itself, because the comparison below
    // is bitwise and the long double definition would round differently.
    const auto along = [&](Reals line) {
      EXPECT_EQ(family.forward(line.data(), Count(line), 0, line.data()), 0);
      return line;
    };
    for (const int32_t rows : {3, length}) {
      const int32_t cols = Count(x) / rows;
      const Reals expected = MapRowsToColumns(MapRowsToColumns(x, cols, along), rows, along);
      Reals y(x.size());
      // The probe starts after expected and y have been allocated, so their memory stays out of
      // the figure.
      const HeapProbe probe;
      ASSERT_EQ(family.forward2D(x.data(), rows, cols, y.data()), 0);
      // The limit is 18427.5 doubles. A work array of 4n + 4, the size used in KeepToTheirStrides,
      // takes 16384 of them, which leaves no room for a second.
      EXPECT_LT(probe.bytesGranted, 4.5 * length * sizeof(double));
      EXPECT_TRUE(Identical(y, expected));
      ASSERT_EQ(family.inverse2D(y.data(), rows, cols, y.data()), 0);
      EXPECT_TRUE(Near(y, x, 1e-12));
    }
  }
}

TEST(DctAndDst, KeepToTheirStrides) {
  for (const int32_t n : {5, 6}) {
    // The cosine plan has length n when n is even and 2n when it is odd, the sine plan 2n + 2: 10
    // and 12 for n = 5, 6 and 14 for n = 6.
    const ScopedFftPlan cosine(n % 2 == 0 ? n : 2 * n), sine(2 * n + 2);
    const Reals x = RandomReals(n), in = Spread(x, 2), blank = Untouched<double>(n);
    Reals out = Spread(blank, 3), back = Spread(blank, 2), work(4 * n + 4);

    // Input stride 2 and output stride 3 differ, so mixing them up shows. Comparing whole spread
    // arrays also covers the gaps between the values.
    ASSERT_EQ(Dct(cosine.get(), in.data(), n, out.data(), 2, 3, n, work.data()), 0);
    EXPECT_TRUE(Near(out, Spread(CosineSums(x), 3), 1e-15));
    ASSERT_EQ(InverseDct(out.data(), back.data(), 3, 2, n, work.data(), cosine.get()), 0);
    EXPECT_TRUE(Near(back, in, 1e-15));

    // Both inverses should produce the same array, so without this reset the cosine result could
    // pass for the sine result.
    back = Spread(blank, 2);
    ASSERT_EQ(Dst(sine.get(), in.data(), n, out.data(), 2, 3, n, work.data()), 0);
    EXPECT_TRUE(Near(out, Spread(SineSums(x), 3), 1e-15));
    ASSERT_EQ(InverseDst(out.data(), back.data(), 3, 2, n, work.data(), sine.get()), 0);
    EXPECT_TRUE(Near(back, in, 1e-15));

    EXPECT_EQ(Dct(cosine.get(), in.data(), n, out.data(), 2, 3, 0, work.data()), -20115);
    // The cosine plan has the wrong length for a sine transform: 10 in place of 12 for n = 5.
    EXPECT_EQ(Dst(cosine.get(), in.data(), n, out.data(), 2, 3, n, work.data()), -20999);
  }
}

TEST(DctAndDst, RefuseEmptyAndImpossibleSizes) {
  double x = kUntouched;
  for (const Family& family : kFamilies) {
    EXPECT_EQ(family.forward(&x, 0, 4, &x), -20003);
    EXPECT_EQ(family.inverse(&x, 0, &x), -20003);
    EXPECT_EQ(family.forward2D(&x, 1, 0, &x), -20003);
    EXPECT_EQ(family.forward(&x, 1, INT32_MAX, &x), -20001);
    EXPECT_EQ(family.inverse(&x, 1 << 30, &x), -20001);
    // The product is 2^32, which wraps to 0 in 32 bits. The size must be found too large, not
    // mistaken for an empty matrix, which has status -20003.
    EXPECT_EQ(family.forward2D(&x, 65536, 65536, &x), -20001);
    EXPECT_EQ(family.inverse2D(&x, 1, INT32_MAX, &x), -20001);
  }
  EXPECT_EQ(x, kUntouched);
}

}  // namespace
}  // namespace quolsar
