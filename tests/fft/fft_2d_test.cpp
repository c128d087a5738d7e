// The two-dimensional FFTs.
#include <quolsar/quolsar.h>

#include "fft/plan_cache.h"
#include "fft/transforms_2d.h"
#include "support/definitions.h"
#include "support/heap_probe.h"
#include "support/held_plan.h"

namespace quolsar {
namespace {

using namespace definitions;

// Checks the matrix transforms against a reference built from one-dimensional spectra taken along
// the rows and then along the columns. Forward results are compared with that reference, and
// inverse results with the data they came from. Further tests cover a window inside a larger
// matrix, the memory used by a tall one, and shapes that are refused.
struct Shape {
  int32_t rows, cols;
};

template <class T>
Complexes Spectrum2D(const std::vector<T>& x, Shape in, Shape out, bool centred) {
  const auto along = [=](int m) {
    return [=](const auto& line) { return Spectrum(line, m, centred); };
  };
  // The first pass hands its results back transposed, which is why the second reads lines of
  // in.rows values, and the two together restore row order. For a 4 x 5 input and a 6 x 3 output,
  // the first gives 3 lines of 4 values and the second 6 rows of 3.
  return MapRowsToColumns(MapRowsToColumns(x, in.cols, along(out.cols)), in.rows, along(out.rows));
}

template <class T>
void ExpectForwardAndInverse(auto forward, auto inverse, Shape shape, int shift) {
  SCOPED_TRACE(testing::Message() << shape.rows << " x " << shape.cols << ", shift " << shift);
  const auto x = RandomValues<T>(shape.rows * shape.cols);
  auto spectrum = Untouched<Complex>(Count(x));
  // Output sizes of 0 and -1 stand for the input's own sizes.
  ASSERT_EQ(forward(x.data(), shape.rows, shape.cols, 0, -1, shift, spectrum.data()), 0);
  EXPECT_TRUE(Near(spectrum, Spectrum2D(x, shape, shape, shift != 0), 1e-12));

  auto back = Untouched<T>(Count(x));
  ASSERT_EQ(inverse(spectrum.data(), shape.rows, shape.cols, shift, back.data()), 0);
  EXPECT_TRUE(Near(back, x, 1e-12));

  // No tested shape has 4 rows or 5 columns, so both directions are cut or padded here: 3 rows cut
  // the input, while 6 pad it.
  const auto other = RandomValues<T>(4 * 5);
  ASSERT_EQ(forward(other.data(), 4, 5, shape.rows, shape.cols, shift, spectrum.data()), 0);
  EXPECT_TRUE(Near(spectrum, Spectrum2D(other, {4, 5}, shape, shift != 0), 1e-12));
}

TEST(Fft2D, PadsCutsCentresAndInvertsForEveryParity) {
  for (const int32_t rows : {1, 2, 3, 6, 7}) {
    for (const int32_t cols : {1, 2, 3, 4, 18, 21}) {
      for (const int shift : {0, -1}) {
        ExpectForwardAndInverse<double>(QvmFunc266, QvmFunc268, {rows, cols}, shift);
        ExpectForwardAndInverse<Complex>(QvmFunc267, QvmFunc269, {rows, cols}, shift);
      }
    }
  }
}

TEST(Fft2D, RealInverseIgnoresTheRowsOfNegativeFrequency) {
  const Reals x = RandomReals(6 * 3);
  for (const int shift : {0, 1}) {
    Complexes spectrum = Spectrum2D(x, {6, 3}, {6, 3}, shift != 0);
    // Of six rows, those of frequencies -2 and -1 are rows 4 and 5, or rows 1 and 2 once centred.
    // Real data make them conjugates of other rows, so NaN there must not reach the result.
    std::fill_n(&spectrum[(shift ? 1 : 4) * 3], 2 * 3, Complex{kNan, kNan});
    Reals back(x.size());
    ASSERT_EQ(QvmFunc268(spectrum.data(), 6, 3, shift, back.data()), 0);
    EXPECT_TRUE(Near(back, x, 1e-14));
  }
}

TEST(Fft2D, TransformsAWindowThatStartsInsideTheMatrix) {
  const Reals x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const ScopedFftPlan planCols(3), planRows(4);
  Complexes out(12);
  const auto transform = [&](int32_t row, int32_t col) {
    return RealFft2D(planCols.get(), planRows.get(), x.data(), 3, 4, row, col, false, out.data());
  };
  ASSERT_EQ(transform(1, 2), 0);
  EXPECT_TRUE(Near(out, Spectrum2D(Reals{7, 8, 11, 12}, {2, 2}, {4, 3}, false), 1e-14));
  // The starts lie one step outside the 3 x 4 matrix on its four sides.
  for (const Shape start : {Shape{-1, 0}, {3, 0}, {0, -1}, {0, 4}}) {
    EXPECT_EQ(transform(start.rows, start.cols), -20017);
  }
}

TEST(Fft2D, ATallMatrixTakesOneCopyAndTwoColumns) {
  constexpr int32_t rows = 4096, cols = 8;
  const HeldPlan planCols(cols), planRows(rows);
  ASSERT_TRUE(planCols && planRows);
  const Complexes x = RandomComplexes(rows * cols);
  Complexes spectrum(x.size()), back(x.size());
  // The plans and vectors exist before the probe, so the bound below covers just the working
  // memory of the transform.
  const HeapProbe probe;
  ASSERT_EQ(QvmFunc267(x.data(), rows, cols, 0, 0, 1, spectrum.data()), 0);
  EXPECT_LE(probe.bytesGranted, rows * (cols + 2) * sizeof(Complex));
  ASSERT_EQ(QvmFunc269(spectrum.data(), rows, cols, 1, back.data()), 0);
  EXPECT_TRUE(Near(back, x, 1e-12));
}

TEST(Fft2D, RefusesEmptyAndImpossibleShapes) {
  double x = 0;
  Complex z{};
  EXPECT_EQ(QvmFunc266(&x, 0, 1, 4, 4, 0, &z), -20003);
  EXPECT_EQ(QvmFunc269(&z, 1, -1, 0, &z), -20003);
  // 65536 x 65536 is 2^32 and 65536 x 32768 is 2^31, one more than an int32_t holds.
  EXPECT_EQ(QvmFunc266(&x, 1, 1, 65536, 65536, 0, &z), -20001);
  EXPECT_EQ(QvmFunc267(&z, 65536, 65536, 2, 2, 0, &z), -20001);
  EXPECT_EQ(QvmFunc268(&z, 65536, 32768, 0, &x), -20001);
}

}  // namespace
}  // namespace quolsar
