// The Cholesky factor, with its solve and inverse.
#include "linalg/cholesky.h"

#include <quolsar/quolsar.h>

#include "linalg/matrices.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

template <class T>
class Cholesky : public testing::Test {};
TYPED_TEST_SUITE(Cholesky, RealAndComplex);

// The product of a matrix's adjoint with itself is Hermitian, and positive definite when the
// columns are independent. Three times as many random rows as columns keeps it far from singular.
template <class T>
Matrix<T> WellConditioned(int32_t n) {
  const Matrix<T> tall = RandomMatrix<T>(3 * n, n);
  return Adjoint(tall) * tall;
}

TYPED_TEST(Cholesky, FactorsTheUpperTriangleAlikeOnBothPaths) {
  using T = TypeParam;
  constexpr int32_t n = 67;
  const Matrix<T> a = WellConditioned<T>(n);
  const auto factor = [&] {
    Matrix<T> r = UpperPart(a);
    // A NaN below the diagonal would spread through the factor if that triangle were read. The
    // factor must also come back with zeros there.
    r(1, 0) = T{kNan};
    EXPECT_EQ(ExportFor<T>(QvmFunc196, QvmFunc210)(r.data(), n, nullptr), 0);
    return r;
  };
  const Matrix<T> r = factor();
  EXPECT_TRUE(Near(r, UpperPart(r), 0));
  EXPECT_TRUE(Near(Adjoint(r) * r, a, 1e-14));
  // Compared bit for bit: the scalar path may not differ even in rounding.
  EXPECT_TRUE(Identical(r.values, OnScalarPath(factor).values));

  Matrix<T> lower = a;
  ASSERT_EQ(CholeskyFactor(lower.data(), n, false), 0);
  EXPECT_TRUE(Near(lower, Adjoint(r), 0));
}

TYPED_TEST(Cholesky, SolvesAndInvertsFromOneTriangle) {
  using T = TypeParam;
  constexpr int32_t n = 11, nrhs = 6;
  const Matrix<T> a = WellConditioned<T>(n), truth = RandomMatrix<T>(n, nrhs, 2);
  Matrix<T> upper = UpperPart(a), lower = Adjoint(upper), b = a * truth, x(n, nrhs);

  EXPECT_EQ(CholeskySolve(upper.data(), n, true, b.data(), -1, x.data()), -20003);
  // No right-hand sides is a valid request that, like the refused one above, leaves x as it was.
  EXPECT_EQ(CholeskySolve(upper.data(), n, true, b.data(), 0, x.data()), 0);
  EXPECT_TRUE(Near(x, Matrix<T>(n, nrhs), 0));
  ASSERT_EQ(CholeskySolve(upper.data(), n, true, b.data(), nrhs, x.data()), 0);
  EXPECT_TRUE(Near(x, truth, 1e-14));
  // Without an output the solution replaces b, so this has to be the last solve that needs it.
  ASSERT_EQ(CholeskySolve<T>(lower.data(), n, false, b.data(), nrhs, nullptr), 0);
  EXPECT_TRUE(Near(b, truth, 1e-14));

  // Only the lower triangle goes in, but the whole inverse comes back in its place, both halves
  // matching exactly.
  ASSERT_EQ(PositiveDefiniteInverse<T>(lower.data(), n, nullptr), 0);
  EXPECT_TRUE(Near(a * lower, Identity<T>(n), 1e-14));
  EXPECT_TRUE(Near(lower, Adjoint(lower), 0));
}

TYPED_TEST(Cholesky, RefusalLeavesACopyOfTheMatrix) {
  using T = TypeParam;
  const auto factor = ExportFor<T>(QvmFunc196, QvmFunc210);
  // The second row is twice the first: after the first step the last pivot is 4 - 2 * 2 = 0, so
  // the matrix is refused.
  Matrix<T> a(2, 2, {{1}, {2}, {2}, {4}}), r(2, 2);
  EXPECT_EQ(factor(a.data(), -2, r.data()), -20003);
  EXPECT_TRUE(Near(r, Matrix<T>(2, 2), 0));
  EXPECT_EQ(factor(a.data(), 2, r.data()), -20071);
  EXPECT_TRUE(Near(r, a, 0));

  // The real routine refuses a pivot of 1e-20 beside 1, whichever comes first, while the complex
  // one accepts both.
  for (Matrix<T> graded : {Diagonal<T>({{1}, {1e-20}}), Diagonal<T>({{1e-20}, {1}})}) {
    EXPECT_EQ(factor(graded.data(), 2, r.data()), kIsComplex<T> ? 0 : -20071);
  }
}

TEST(CholeskyFactor, OfPascalsMatrixHoldsTheBinomials) {
  Matrix<double> pascal(8, 8), binomials(8, 8), r(8, 8);
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      pascal(i, j) = i == 0 || j == 0 ? 1 : pascal(i - 1, j) + pascal(i, j - 1);
      // The factor's entry is j over i, found in Pascal's matrix at (i, j - i): for (1, 3) that is
      // pascal(1, 2) = 3. All are whole numbers and the pivots are 1, so no tolerance is needed.
      binomials(i, j) = j < i ? 0 : pascal(i, j - i);
    }
  }
  ASSERT_EQ(QvmFunc196(pascal.data(), 8, r.data()), 0);
  EXPECT_TRUE(Near(r, binomials, 0));
}

TEST(CholeskyFactor, DropsTheImaginaryPartsOfTheDiagonal) {
  Complex a{-4, 3}, r;
  EXPECT_EQ(QvmFunc210(&a, 1, &r), -20071);
  // Even on refusal the copy has a real diagonal.
  EXPECT_EQ(r, (Complex{-4, 0}));
}

}  // namespace
}  // namespace quolsar
