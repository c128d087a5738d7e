// Correlation and convolution in one and two dimensions, and deconvolution.
#include <quolsar/quolsar.h>

#include "support/definitions.h"

namespace quolsar {
namespace {

using namespace definitions;

constexpr int32_t kAlgorithms[] = {QvmConvolutionDirect, QvmConvolutionFft};

// The reference: one value per lag from 1 - nx to ny - 1, so nx + ny - 1 in all, each the sum of
// conj(x[j - lag]) * y[j]. For x = 1, 2, 3 and y = 1, 2 the lags -2 to 1 give 3, 2 + 6 = 8, 1 + 4
// = 5 and 2.
template <class T>
std::vector<T> Correlation(const std::vector<T>& x, const std::vector<T>& y, int normalisation) {
  std::vector<T> out;
  for (int lag = 1 - Count(x); lag < Count(y); ++lag) {
    Exact sum = 0;
    int terms = 0;
    // The bounds keep both j and j - lag inside their arrays. Each lag of the outer loop overlaps
    // in at least one term, so terms ends above zero and can divide.
    for (int j = std::max(lag, 0); j < std::min(Count(y), Count(x) + lag); ++j, ++terms) {
      sum += std::conj(Widen(x[j - lag])) * Widen(y[j]);
    }
    // Indexed by the normalisation code: 0 leaves the sum, 1 divides by the overlap, 2 by the
    // longer length, which is 40 for 9 with 40.
    const int divisors[] = {1, terms, std::max(Count(x), Count(y))};
    out.push_back(Narrow<T>(sum) / divisors[normalisation]);
  }
  return out;
}

template <class T>
void ExpectCorrelates(auto unscaled, auto normalised, auto withItself, int32_t nx, int32_t ny) {
  SCOPED_TRACE(testing::Message() << nx << " with " << ny);
  const auto x = RandomValues<T>(nx, 1), y = RandomValues<T>(ny, 2);
  for (const int32_t algorithm : kAlgorithms) {
    auto out = Untouched<T>(nx + ny - 1);
    ASSERT_EQ(unscaled(x.data(), nx, y.data(), ny, algorithm, out.data()), 0);
    EXPECT_TRUE(Near(out, Correlation(x, y, 0), 1e-12));
    // The order matters: 3 is refused and comes right after 0, so out must still hold the result
    // of code 0, which is what 3 % 3 selects.
    for (const int32_t code : {2, 1, 0, 3}) {
      ASSERT_EQ(normalised(x.data(), nx, y.data(), ny, algorithm, code, out.data()),
                code < 3 ? 0 : -20061);
      EXPECT_TRUE(Near(out, Correlation(x, y, code % 3), 1e-12)) << "normalisation " << code;
    }
  }
  for (const int32_t code : {0, 1, 2}) {
    auto out = Untouched<T>(2 * nx - 1);
    ASSERT_EQ(withItself(x.data(), nx, code, out.data()), 0);
    EXPECT_TRUE(Near(out, Correlation(x, x, code), 1e-12)) << "normalisation " << code;
  }
}

TEST(Correlation, MatchesTheDefinitionWithEveryAlgorithmAndNormalisation) {
  for (const auto& [nx, ny] : {std::pair{1, 1}, {1, 5}, {5, 1}, {12, 12}, {9, 40}, {41, 7}}) {
    ExpectCorrelates<double>(QvmFunc373, QvmFunc376, QvmFunc424, nx, ny);
    ExpectCorrelates<Complex>(QvmFunc421, QvmFunc490, QvmFunc425, nx, ny);
  }
}

TEST(Correlation, OneArrayWithTwoLengthsIsNotAnAutocorrelation) {
  const Reals x = {1, 2, 3};
  Reals out(4);
  // A shortcut on equal pointers alone would give the five autocorrelation values 3, 8, 14, 8, 3
  // instead of these four.
  ASSERT_EQ(QvmFunc33(x.data(), 3, x.data(), 2, out.data()), 0);
  EXPECT_TRUE(Near(out, {3, 8, 5, 2}, 1e-14));
}

TEST(Correlation, RefusalsWriteNothing) {
  const struct {
    // The first case is wrong twice and shows that lengths are checked before the algorithm. In
    // the last, 2 + INT32_MAX - 1 results are 2^31, one more than an int32_t holds.
    int32_t nx, ny, algorithm, status;
  } cases[] = {{-1, 1, 2, -20003}, {1, 0, 0, -20003}, {1, 1, 2, -20061}, {2, INT32_MAX, 0, -20001}};
  double x = kUntouched;
  Complex z{kUntouched};
  for (const auto& c : cases) {
    EXPECT_EQ(QvmFunc376(&x, c.nx, &x, c.ny, c.algorithm, 2, &x), c.status);
    EXPECT_EQ(QvmFunc490(&z, c.nx, &z, c.ny, c.algorithm, 2, &z), c.status);
  }
  EXPECT_EQ(x, kUntouched);
  EXPECT_EQ(z, Complex{kUntouched});
}

TEST(Deconvolution, UndoesConvolution) {
  // The squares of 1e-200 underflow to 0 and those of 1e200 overflow, which would trip a division
  // by way of the squared magnitude. Leading zeros would trip a long division by the first
  // coefficient.
  const Reals divisors[] = {
      {4},
      {0, 1},
      RandomReals(9, 3),
      {1e-20, 3e-20},  // small, but without a null
      {1e-200, 3e-200},
      {1e200, 3e200},
      {1, -1},  // a null at bin 0
      {1, 1},   // at the Nyquist bin
      {0, 0, 2, 0, 2},
      {300.3, -200.2, -100.1},  // a null to within rounding
  };
  for (const Reals& h : divisors) {
    for (const int32_t n : {1, 2, 7, 100}) {
      const Reals x = RandomReals(n), y = Convolution(x, h);
      Reals out(n, kUntouched);
      ASSERT_EQ(QvmFunc54(y.data(), Count(y), h.data(), Count(h), out.data()), 0);
      EXPECT_TRUE(Near(out, x, 1e-11)) << n << " by " << testing::PrintToString(h);
    }
  }
}

TEST(Deconvolution, RefusesBadLengthsAndAZeroDivisor) {
  // Both signs of zero are there, so -0.0 must count as zero too.
  const Reals y = {1, 2, 3}, zeros = {0, -0.0};
  Reals out(2, kUntouched);
  EXPECT_EQ(QvmFunc54(y.data(), 0, y.data(), 1, out.data()), -20003);
  EXPECT_EQ(QvmFunc54(y.data(), 2, y.data(), 3, out.data()), -20008);
  EXPECT_EQ(QvmFunc54(y.data(), (1 << 30) + 1, y.data(), 1, out.data()), -20001);
  EXPECT_EQ(QvmFunc54(y.data(), 3, zeros.data(), 2, out.data()), -20060);
  EXPECT_EQ(out, Untouched<double>(2));
}

struct Shapes {
  int32_t xRows, xCols, yRows, yCols;
};
constexpr Shapes kShapes[] = {{1, 1, 1, 1}, {3, 3, 2, 2}, {6, 19, 3, 5},
                              {2, 3, 5, 4}, {1, 9, 7, 1}, {4, 5, 4, 5}};

template <class T>
void ExpectConvolves2D(auto convolve, Shapes s, int32_t algorithm) {
  const auto x = RandomValues<T>(s.xRows * s.xCols, 1), y = RandomValues<T>(s.yRows * s.yCols, 2);
  const auto full = Convolution(x, s.xCols, y, s.yCols);
  const int fullCols = s.xCols + s.yCols - 1;
  // Same and valid are cut out of the full result. For 6 by 19 with 3 by 5 the full one is 8 by
  // 23, same starts at (1, 2) with 6 by 19, and valid at (2, 4) with 4 by 15.
  const struct {
    int32_t mode, top, left, rows, cols;
  } parts[] = {{QvmConvolutionFull, 0, 0, Count(full) / fullCols, fullCols},
               {QvmConvolutionSame, s.yRows / 2, s.yCols / 2, s.xRows, s.xCols},
               {QvmConvolutionValid, s.yRows - 1, s.yCols - 1, s.xRows - s.yRows + 1,
                s.xCols - s.yCols + 1}};

  for (const auto& part : parts) {
    std::vector<T> expected;
    // Where y is larger than x, rows or cols of the valid part are 0 or less. The loops then add
    // nothing, and the export must answer -20008.
    for (int r = part.top; r < part.top + part.rows; ++r) {
      for (int c = 0; c < part.cols; ++c) expected.push_back(full[r * fullCols + part.left + c]);
    }
    auto out = Untouched<T>(Count(expected));
    ASSERT_EQ(convolve(x.data(), s.xRows, s.xCols, y.data(), s.yRows, s.yCols, part.mode, algorithm,
                       out.data()),
              expected.empty() ? -20008 : 0);
    EXPECT_TRUE(Near(out, expected, 1e-12)) << "size mode " << part.mode;
  }
}

TEST(Convolution2D, MatchesTheDefinitionInEverySize) {
  for (const Shapes& s : kShapes) {
    for (const int32_t algorithm : kAlgorithms) {
      SCOPED_TRACE(testing::Message() << s.xRows << " x " << s.xCols << ", method " << algorithm);
      ExpectConvolves2D<double>(QvmFunc392, s, algorithm);
      ExpectConvolves2D<Complex>(QvmFunc393, s, algorithm);
    }
  }
}

template <class T>
void ExpectCorrelates2D(auto correlate, auto withItself, Shapes s) {
  const auto x = RandomValues<T>(s.xRows * s.xCols, 1), y = RandomValues<T>(s.yRows * s.yCols, 2);
  // Reversing the row-major array flips rows and columns at once, and the width stays xCols.
  std::vector<T> flipped(x.rbegin(), x.rend());
  for (T& value : flipped) value = Conjugate(value);

  const auto cross = Convolution(flipped, s.xCols, y, s.yCols);
  for (const int32_t algorithm : kAlgorithms) {
    auto out = Untouched<T>(Count(cross));
    ASSERT_EQ(
        correlate(x.data(), s.xRows, s.xCols, y.data(), s.yRows, s.yCols, algorithm, out.data()),
        0);
    EXPECT_TRUE(Near(out, cross, 1e-12));
  }
  auto out = Untouched<T>((2 * s.xRows - 1) * (2 * s.xCols - 1));
  ASSERT_EQ(withItself(x.data(), s.xRows, s.xCols, out.data()), 0);
  EXPECT_TRUE(Near(out, Convolution(flipped, s.xCols, x, s.xCols), 1e-12));
}

TEST(Correlation2D, IsTheConvolutionWithTheFlippedConjugate) {
  for (const Shapes& s : kShapes) {
    SCOPED_TRACE(testing::Message() << s.xRows << " x " << s.xCols);
    ExpectCorrelates2D<double>(QvmFunc422, QvmFunc426, s);
    ExpectCorrelates2D<Complex>(QvmFunc423, QvmFunc427, s);
  }
}

TEST(Convolution2D, RefusesBadArgumentsInOrder) {
  double x = kUntouched;
  // A bad size mode wins over 0 rows. In the next two calls a zero length and an empty valid part
  // each win over the bad algorithm 2.
  EXPECT_EQ(QvmFunc392(&x, 0, 1, &x, 1, 1, -1, 0, &x), -20061);
  EXPECT_EQ(QvmFunc392(&x, 1, 1, &x, 2, 0, 2, 2, &x), -20003);
  EXPECT_EQ(QvmFunc392(&x, 2, 5, &x, 3, 2, 2, 2, &x), -20008);
  EXPECT_EQ(QvmFunc392(&x, 1, 1, &x, 1, 1, 1, 2, &x), -20061);
  // The full result would be 65536 by 65536, which is 2^32 elements.
  EXPECT_EQ(QvmFunc392(&x, 65536, 1, &x, 1, 65536, 0, 0, &x), -20001);
  EXPECT_EQ(QvmFunc422(&x, 1, 1, &x, 1, 1, -1, &x), -20061);
  EXPECT_EQ(QvmFunc426(&x, -1, -1, &x), -20003);
  // Only 2^30 elements go in, but 65535 by 65535 would come out, nearly 2^32.
  EXPECT_EQ(QvmFunc426(&x, 32768, 32768, &x), -20001);
  EXPECT_EQ(x, kUntouched);
}

}  // namespace
}  // namespace quolsar
