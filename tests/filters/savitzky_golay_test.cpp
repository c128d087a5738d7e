// The Savitzky-Golay matrices and filters.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "support/arrays.h"

namespace quolsar {
namespace {

// Both matrices are stored row after row. With s side points and w = 2s + 1, smoothing is w by w
// and coefficients has order + 1 rows of w columns.
struct Matrices {
  Reals smoothing;
  Reals coefficients;
};

// Null weights ask for the unweighted fit. The status is checked without stopping the test, so a
// refused design would show up again in the caller's comparisons.
Matrices Design(int32_t order, int32_t sidePoints, const double* weights = nullptr) {
  const int32_t width = 2 * sidePoints + 1;
  // For order 2 and 3 side points this makes 49 and 21 values.
  Matrices m{Reals(width * width), Reals((order + 1) * width)};
  EXPECT_EQ(QvmFunc355(order, sidePoints, weights, 1, m.smoothing.data(), m.coefficients.data()),
            0);
  return m;
}

Reals Smoothed(const Reals& x, int32_t order, int32_t sidePoints, const double* weights = nullptr) {
  Reals y(x.size());
  EXPECT_EQ(QvmFunc356(x.data(), Count(x), order, sidePoints, weights, y.data()), 0);
  return y;
}

// The matrix times as many values as it has columns.
Reals Times(const Reals& matrix, const double* x, int32_t cols) {
  Reals product(matrix.size() / cols);
  // Index i lies in row i / cols and column i % cols, so one pass over the matrix adds up all rows
  // at once.
  for (int i = 0; i < Count(matrix); ++i) product[i / cols] += matrix[i] * x[i % cols];
  return product;
}

TEST(SavitzkyGolay, GivesTheClassicalRows) {
  const Reals quadratic = Design(2, 3).smoothing;
  const double centreRow[] = {-2, 3, 6, 7, 6, 3, -2};
  // Element 21 starts row 3 of 7, the row for the middle of the window. The divisor 21 is the sum
  // of the listed integers, so the weights add up to 1.
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(quadratic[21 + k], centreRow[k] / 21, 1e-14);

  Reals line(9), unwanted(6, kUntouched);
  // The fourth argument is 0 here and 1 in Design; with 0 the coefficient array must stay as it
  // was, even though a valid pointer is passed.
  ASSERT_EQ(QvmFunc355(1, 1, nullptr, 0, line.data(), unwanted.data()), 0);
  // Times 6 the rows are whole numbers: the end rows hold 5, 2, -1 and the middle row holds 2, 2,
  // 2, a plain mean of three.
  for (double& value : line) value *= 6;
  EXPECT_TRUE(Near(line, {5, 2, -1, 2, 2, 2, -1, 2, 5}, 1e-14));
  EXPECT_EQ(unwanted, Reals(6, kUntouched));
}

TEST(SavitzkyGolay, WeightedFitSatisfiesTheNormalEquations) {
  Reals weights = RandomReals(9, 2);
  // A point of zero weight has no say in the fit, yet its own row must still give the fitted value
  // there.
  weights[3] = 0;
  const Reals x = RandomReals(9);
  const Matrices m = Design(3, 4, weights.data());
  const Reals fitted = Times(m.smoothing, x.data(), 9), c = Times(m.coefficients, x.data(), 9);

  // At the least-squares solution the weighted residuals are orthogonal to 1, t, t^2 and t^3, so
  // all four moments must vanish. The absolute weight enters, so the sign of a weight does not
  // count.
  Reals moments(4);
  for (int r = 0; r < 9; ++r) {
    // The polynomial's variable is counted from the middle of the window: row 0 is t = -4 and row
    // 8 is t = 4.
    const double t = r - 4;
    EXPECT_NEAR(fitted[r], c[0] + t * (c[1] + t * (c[2] + t * c[3])), 1e-14);
    for (int k = 0; k < 4; ++k)
      moments[k] += std::abs(weights[r]) * (x[r] - fitted[r]) * std::pow(t, k);
  }
  EXPECT_TRUE(Near(moments, Reals(4), 1e-12));
}

TEST(SavitzkyGolay, ReproducesPolynomialsOfHighOrderAndInWideWindows) {
  // weightError bounds the error of each weight against the exact rational ones, as measured
  // (2.3e-15, 9.4e-15, 5.2e-14, 1.0e-9 and 6.8e-9). How the errors of the 2 sidePoints + 1 weights
  // add depends on the BLAS, so allow them all to add.
  const struct {
    int32_t order, sidePoints;
    double weightError;
  } cases[] = {{6, 540, 3e-15}, {8, 125, 1.2e-14}, {10, 44, 6e-14}, {17, 9, 1.1e-9}, {18, 9, 7e-9}};
  for (const auto& [order, sidePoints, weightError] : cases) {
    // For order 6 the window has 1081 points, which gives 1081 * 3e-15, or about 3.2e-12.
    const double tolerance = (2 * sidePoints + 1) * weightError;
    Reals chebyshev(2 * sidePoints + 1);
    for (int i = 0; i < Count(chebyshev); ++i) {
      // This is the Chebyshev polynomial of degree `order` on [-1, 1], which the filter must
      // reproduce. No sample exceeds 1 in size, so the summed weight errors bound the error of an
      // output.
      chebyshev[i] = std::cos(order * std::acos(1.0L * i / sidePoints - 1));
    }
    EXPECT_TRUE(Near(Smoothed(chebyshev, order, sidePoints), chebyshev, tolerance)) << order;
  }
}

TEST(SavitzkyGolay, RefusesAnOrderThatRoundingWouldRuin) {
  Reals smoothing(41 * 41);
  // The window has 41 points for 41 coefficients, so the count alone would allow this fit.
  EXPECT_EQ(QvmFunc355(40, 20, nullptr, 0, smoothing.data(), nullptr), -20041);
}

TEST(SavitzkyGolay, TakesEachOutputFromTheNearestWholeWindow) {
  const Reals weights = RandomReals(7, 3), re = RandomReals(20, 1), im = RandomReals(20, 2);
  const Reals smoothing = Design(2, 3, weights.data()).smoothing;
  const Reals y = Smoothed(re, 2, 3, weights.data()), yIm = Smoothed(im, 2, 3, weights.data());

  Complexes z;
  for (int i = 0; i < 20; ++i) z.push_back({re[i], im[i]});
  // Input and output are the same array, so the filter must not read samples it has already
  // replaced.
  ASSERT_EQ(QvmFunc357(z.data(), 20, 2, 3, weights.data(), z.data()), 0);
  for (int i = 0; i < 20; ++i) {
    // Of 20 samples the last whole window of 7 starts at 13. Sample 0 uses window 0 and row 0,
    // sample 10 uses window 7 and row 3, and sample 19 uses window 13 and row 6.
    const int start = std::clamp(i - 3, 0, 13);
    EXPECT_NEAR(y[i], Times(smoothing, &re[start], 7)[i - start], 1e-14);
    EXPECT_LT(Magnitude(z[i] - Complex{y[i], yIm[i]}), 1e-14);
  }
}

TEST(SavitzkyGolay, RefusesBadArgumentsInOrder) {
  // Two nonzero weights are too few for the three coefficients of order 2.
  const double twoPoints[] = {0, 0, 0, 0, 1, 0, 1}, spoilt[] = {1, 1, 1, kNan, 1, 1, 1};
  // Several cases break more than one rule, and the status shows which is tested first. With 6
  // samples and twoPoints the filters report the window of 7 as too long, while the matrix
  // function takes no n and reports the weights.
  const struct {
    int32_t n, order, sidePoints;
    const double* weights;
    QvmStatus filter, matrix;
  } cases[] = {
      {0, 0, -1, nullptr, -20063, -20063},      {0, 3, 1, nullptr, -20037, -20037},
      {7, 1, INT_MIN, nullptr, -20037, -20037}, {7, 1, INT_MAX, nullptr, -20008, -20001},
      {6, 2, 3, twoPoints, -20008, -20041},     {-1, 2, 3, twoPoints, -20008, -20041},
      {7, 2, 3, twoPoints, -20041, -20041},     {7, 2, 3, spoilt, -20068, -20068},
  };
  const Reals x(7);
  // 49 values hold the whole matrix for 3 side points, so a write before a late refusal would be
  // seen.
  Reals y(49, kUntouched);
  Complexes z(7);
  for (const auto& [n, order, sidePoints, weights, filter, matrix] : cases) {
    EXPECT_EQ(QvmFunc356(x.data(), n, order, sidePoints, weights, y.data()), filter);
    EXPECT_EQ(QvmFunc357(z.data(), n, order, sidePoints, weights, z.data()), filter);
    EXPECT_EQ(QvmFunc355(order, sidePoints, weights, 0, y.data(), nullptr), matrix);
  }
  EXPECT_EQ(y, Reals(49, kUntouched));
}

}  // namespace
}  // namespace quolsar
