// Solves and inverses by matrix type, and least squares.
#include <quolsar/quolsar.h>

#include "known_matrices.h"
#include "linalg/svd_measures.h"

namespace quolsar {
namespace {

// The matrix that `a`, a positive-definite one with junk in its upper triangle, stands for.
template <class T>
Matrix<T> ReadAs(int32_t type, const Matrix<T>& a) {
  // The type decides which elements count. A triangular type reads zeros in the other half, and
  // the positive-definite one takes its upper half from the conjugates of the lower.
  if (type == QvmGeneralMatrix) return a;
  if (type == QvmUpperTriangularMatrix) return UpperPart(a);
  if (type == QvmLowerTriangularMatrix) return Adjoint(UpperPart(Adjoint(a)));
  return MatrixOf(a.rows, a.cols,
                  [&](int i, int j) { return i < j ? Conjugate(a(j, i)) : a(i, j); });
}

template <class T>
class LinearSystems : public testing::Test {};
TYPED_TEST_SUITE(LinearSystems, RealAndComplex);

TYPED_TEST(LinearSystems, EachTypeSolvesAndInvertsThePartThatItReads) {
  using T = TypeParam;
  const auto solve = ExportFor<T>(QvmFunc241, QvmFunc242);
  Matrix<T> a = RandomMatrix<T>(6, 6);
  // The diagonal becomes the real numbers 8 to 13. Real ones are needed because the same matrix is
  // also read as Hermitian.
  for (int32_t i = 0; i < 6; ++i) a(i, i) = T{8.0 + i};
  const Matrix<T> expected = RandomMatrix<T>(6, 3, 2), column = RandomMatrix<T>(6, 1, 3);

  for (const int32_t type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    // The right sides come from the matrix as it is meant, while the solver gets a with its junk.
    // Reading the wrong half would show up as a wrong solution.
    const Matrix<T> meant = ReadAs(type, a);
    Matrix<T> b = meant * expected, x(6, 3), single(6, 1), inverse(6, 6);
    ASSERT_EQ(solve(a.data(), 6, 6, type, b.data(), 3, x.data()), 0);
    EXPECT_TRUE(Near(x, expected, 1e-14));
    // No right sides at all is a valid request, but a negative number of them is refused.
    EXPECT_EQ(solve(a.data(), 6, 6, type, b.data(), 0, x.data()), 0);
    EXPECT_EQ(solve(a.data(), 6, 6, type, b.data(), -1, x.data()), QvmSamplesNotPositive);
    if (type != QvmGeneralMatrix) {
      // With a null solution the result replaces b and must match x bit for bit. This ends the use
      // of b, which no longer holds the right sides.
      ASSERT_EQ(solve(a.data(), 6, 6, type, b.data(), 3, nullptr), 0);
      EXPECT_TRUE(Identical(b.values, x.values));
    }
    ASSERT_EQ(ExportFor<T>(QvmFunc197, QvmFunc218)(a.data(), 6, 6, (meant * column).data(), type,
                                                   single.data()),
              0);
    EXPECT_TRUE(Near(single, column, 1e-14));
    ASSERT_EQ(ExportFor<T>(QvmFunc198, QvmFunc212)(a.data(), 6, type, inverse.data()), 0);
    EXPECT_TRUE(Near(inverse * meant, Identity<T>(6), 1e-14));
  }
}

TYPED_TEST(LinearSystems, RankDeficientSystemWarnsAndGivesTheShortestSolution) {
  using T = TypeParam;
  // The rank is one. With t = x0 + 2·x1, the squares of t - 7, 2t - 9 and 3t - 15 have their least
  // sum at t = 70/14 = 5, and {1, 2} is the shortest vector with that t.
  Matrix<T> a = FromReals<T>(3, 2, {1, 2, 2, 4, 3, 6}), b = FromReals<T>(3, 1, {7, 9, 15}), x(2, 1);
  EXPECT_EQ(
      ExportFor<T>(QvmFunc197, QvmFunc218)(a.data(), 3, 2, b.data(), QvmGeneralMatrix, x.data()),
      QvmWarningRankDeficient);
  EXPECT_TRUE(Near(x, FromReals<T>(2, 1, {1, 2}), 1e-14));
}

TYPED_TEST(LinearSystems, RefusalsLeaveTheSolutionUntouched) {
  using T = TypeParam;
  // Several cases break more than one rule, to pin down the order: the type comes first, then
  // squareness for the types that need it, then the size, then the elements. So 0 by 2 is an error
  // of size for type 0 but of shape for type 1.
  const struct {
    Reals a, b;
    int32_t m, n, type;
    QvmStatus expected;
  } cases[] = {
      {{1, 0, 0, 1}, {1, 1}, 0, 2, 4, QvmInvalidSelection},
      {{1, 0, 0, 1}, {1, 1}, 0, 2, 0, QvmSamplesNotPositive},
      {{1, 0, 0, 1}, {1, 1}, 0, 2, 1, QvmMatrixNotSquare},
      {{1, 0, 0, 1}, {1, 1}, 2, 1, 2, QvmMatrixNotSquare},
      {{1, 0, 0, 1}, {1, 1}, 0, 0, 3, QvmSamplesNotPositive},
      {{1, 0, 0, 1}, {1, kNan}, 2, 2, 0, QvmNonFiniteInput},
      {{1, kInfinity, 0, 1}, {1, 1}, 2, 2, 0, QvmNonFiniteInput},
      {{1, 2, 2, 1}, {1, 1}, 2, 2, 1, QvmNotPositiveDefinite},
      {{1, 1, 0, 1e-17}, {1, 1}, 2, 2, 3, QvmSingularMatrix},
  };
  for (const auto& c : cases) {
    Matrix<T> a = FromReals<T>(2, 2, c.a), b = FromReals<T>(2, 1, c.b), x(2, 1);
    EXPECT_EQ(
        ExportFor<T>(QvmFunc241, QvmFunc242)(a.data(), c.m, c.n, c.type, b.data(), 1, x.data()),
        c.expected);
    // A new matrix is filled with kUntouched, so it serves as the picture of a solution that
    // nobody wrote to. The singular case makes no such promise.
    if (c.expected != QvmSingularMatrix) {
      EXPECT_TRUE(Identical(x.values, Matrix<T>(2, 1).values));
    }
  }
  // The inverse checks the size before the type, the other way round from the solver above.
  EXPECT_EQ(ExportFor<T>(QvmFunc198, QvmFunc212)(Identity<T>(3).data(), 0, 4, nullptr),
            QvmSamplesNotPositive);
  EXPECT_EQ(ExportFor<T>(QvmFunc198, QvmFunc212)(Identity<T>(3).data(), 3, 4, nullptr),
            QvmInvalidSelection);
}

TEST(LeastSquares, RecoversAnIllConditionedQuintic) {
  // The rows hold the powers 0 to 5 of x = 0 to 20, so elements run from 1 to 3.2 million. That
  // spread costs digits, hence the wide tolerance. With all coefficients 1, x = 2 gives y = 63.
  const auto powers = MatrixOf(21, 6, [](double x, int j) { return std::pow(x, j); });
  const Matrix<double> ones(6, 1, Reals(6, 1));
  Matrix<double> y = powers * ones, coefficients(6, 1);
  ASSERT_EQ(QvmFunc197(powers.data(), 21, 6, y.data(), QvmGeneralMatrix, coefficients.data()), 0);
  EXPECT_TRUE(Near(coefficients, ones, 1e-6));
}

TEST(LeastSquares, CutOffIsRelativeToTheLargestValueAndTheSize) {
  // The singular values are 100 and 1, and the cut-off is factor · 2 · 100. A factor of 0.006
  // gives 1.2, which drops the 1 and leaves {1, 0}. A factor of 0.004 gives 0.8 and keeps it, as
  // do zero and NaN.
  const Reals a{100, 0, 0, 1}, b{100, 1};
  Reals x(2);
  EXPECT_EQ(RealLeastSquaresSolve(a.data(), 2, 2, b.data(), 1, x.data(), 0.006),
            QvmWarningRankDeficient);
  EXPECT_TRUE(Near(x, {1, 0}, 1e-15));
  for (const double factor : {0.004, 0.0, kNan}) {
    EXPECT_EQ(RealLeastSquaresSolve(a.data(), 2, 2, b.data(), 1, x.data(), factor), 0);
    EXPECT_TRUE(Near(x, {1, 1}, 1e-15));
  }
}

}  // namespace
}  // namespace quolsar
