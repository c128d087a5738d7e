// Transposes, products, special matrices and vector norms.
#include <quolsar/quolsar.h>

#include <thread>

#include "linalg/matrices.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

template <class T>
class MatrixBasics : public testing::Test {};
TYPED_TEST_SUITE(MatrixBasics, RealAndComplex);

TYPED_TEST(MatrixBasics, TransposesIntoAnOutputAndInPlace) {
  using T = TypeParam;
  // ExportFor takes the export for double first and the one for Complex second, so one typed body
  // covers both.
  const auto transpose = ExportFor<T>(QvmFunc177, QvmFunc217);
  for (const auto& [m, n] : {std::pair{1, 5}, {5, 1}, {19, 11}}) {
    Matrix<T> a = RandomMatrix<T>(m, n), out(n, m);
    // This is taken before the in-place call below, which overwrites a.
    const Matrix<T> expected = Adjoint(a);
    ASSERT_EQ(transpose(a.data(), m, n, out.data()), 0);
    EXPECT_TRUE(Identical(out.values, expected.values));
    // A null output asks for the result in a's own storage. Only the values are compared, since a
    // still describes itself as m by n.
    ASSERT_EQ(transpose(a.data(), m, n, nullptr), 0);
    EXPECT_TRUE(Identical(a.values, expected.values));
  }
  EXPECT_EQ(transpose(nullptr, 3, 0, nullptr), -20003);
}

TYPED_TEST(MatrixBasics, ProductsMatchTheirDefinitions) {
  using T = TypeParam;
  const Matrix<T> a = RandomMatrix<T>(7, 5, 1), b = RandomMatrix<T>(5, 3, 2);
  const Matrix<T> column = RandomMatrix<T>(5, 1, 3), row = RandomMatrix<T>(1, 5, 4);
  Matrix<T> product(7, 3), image(7, 1), dot(1, 1), outer(5, 3), kronecker(35, 15);

  ASSERT_EQ(ExportFor<T>(QvmFunc119, QvmFunc214)(a.data(), b.data(), 7, 5, 3, product.data()), 0);
  EXPECT_TRUE(Near(product, a * b, 1e-15));
  ASSERT_EQ(ExportFor<T>(QvmFunc370, QvmFunc371)(a.data(), column.data(), 7, 5, image.data()), 0);
  EXPECT_TRUE(Near(image, a * column, 0));
  ASSERT_EQ(ExportFor<T>(QvmFunc191, QvmFunc221)(row.data(), column.data(), 5, dot.data()), 0);
  EXPECT_TRUE(Near(dot, row * column, 0));
  ASSERT_EQ(ExportFor<T>(QvmFunc203, QvmFunc224)(column.data(), 5, row.data(), 3, outer.data()), 0);
  // Only the first three of row's five values take part, because 3 is the length passed for it.
  EXPECT_TRUE(Near(outer, column * Matrix<T>(1, 3, row.values), 0));
  ASSERT_EQ(ExportFor<T>(QvmFunc358, QvmFunc359)(a.data(), b.data(), 7, 5, 5, 3, kronecker.data()),
            0);
  // Each element multiplies one element of a by one of the 5 × 3 matrix b: element (12, 7) is a(2,
  // 2) * b(2, 1).
  const auto element = [&](int i, int j) { return a(i / 5, j / 3) * b(i % 5, j % 3); };
  EXPECT_TRUE(Near(kronecker, MatrixOf(35, 15, element), 0));
}

TYPED_TEST(MatrixBasics, EmptyProductsWriteNothingOrNan) {
  using T = TypeParam;
  const auto multiply = ExportFor<T>(QvmFunc119, QvmFunc214);
  const auto apply = ExportFor<T>(QvmFunc370, QvmFunc371);
  Matrix<T> c(2, 2);
  // A negative size is refused even when there are no rows to compute.
  EXPECT_EQ(multiply(nullptr, nullptr, 0, -1, 2, c.data()), -20004);
  EXPECT_EQ(multiply(nullptr, nullptr, 0, 2, 2, c.data()), 0);
  EXPECT_EQ(apply(nullptr, nullptr, -1, 0, c.data()), -20004);
  EXPECT_EQ(apply(nullptr, nullptr, 2, 0, c.data()), 0);
  EXPECT_TRUE(Near(c, Matrix<T>(2, 2), 0));

  // A 2 × 0 matrix times a 0 × 2 matrix has four elements but no terms to sum, and each comes back
  // as NaN. The matrix-vector call above has no inner size either, yet leaves c at zero.
  EXPECT_EQ(multiply(nullptr, nullptr, 2, 0, 2, c.data()), 0);
  EXPECT_TRUE(
      Identical(Reals(Parts(c.data()), Parts(c.data() + 4)), Reals(4 * kPartCount<T>, kNan)));
}

TEST(MatrixProduct, SlowTallProductCoversEveryBlockOfRows) {
  // Both 1533 and 257 are odd, so blocks of any even size leave a remainder to handle.
  const auto a = RandomMatrix<double>(1533, 257, 1), b = RandomMatrix<double>(257, 3, 2);
  Matrix<double> c(1533, 3);
  ASSERT_EQ(QvmFunc119(a.data(), b.data(), 1533, 257, 3, c.data()), 0);
  EXPECT_TRUE(Near(c, a * b, 1e-14));
}

// Some builds of the BLAS share their buffers between threads.
TEST(MatrixProduct, SlowThreadsMultiplyDifferentMatricesAtOnce) {
  std::vector<std::thread> threads;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    // The seed is captured by value because the loop changes it while earlier threads may still be
    // running.
    threads.emplace_back([seed] {
      constexpr int32_t n = 128;
      const auto a = RandomMatrix<double>(n, n, seed), b = RandomMatrix<double>(n, n, seed + 10);
      const Matrix<double> expected = a * b;
      Matrix<double> c(n, n);
      for (int repeat = 0; repeat < 40; ++repeat) {
        // A failed ASSERT returns from the lambda alone, so that thread ends early and the others
        // can still be joined.
        ASSERT_EQ(QvmFunc119(a.data(), b.data(), n, n, n, c.data()), 0);
        ASSERT_TRUE(Near(c, expected, 1e-14));
      }
    });
  }
  // Destroying a std::thread that has not been joined would terminate the process.
  for (std::thread& thread : threads) thread.join();
}

TEST(Trace, SumsTheDiagonalOfAnyShape) {
  const Complexes z{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}};
  Complex trace;
  // Elements are stored by rows, so the diagonal of a 2 × 3 matrix is z[0] and z[4], or {1, 2} +
  // {9, 10}. As 3 × 2 it is z[0] and z[3].
  ASSERT_EQ(QvmFunc225(z.data(), 2, 3, &trace), 0);
  EXPECT_EQ(trace, (Complex{10, 12}));
  ASSERT_EQ(QvmFunc225(z.data(), 3, 2, &trace), 0);
  EXPECT_EQ(trace, (Complex{8, 10}));
  double real;
  // Read as doubles, z is 1 to 12, and the 3 × 3 diagonal is 1 + 5 + 9.
  ASSERT_EQ(QvmFunc175(Parts(z.data()), 3, &real), 0);
  EXPECT_EQ(real, 15);
  EXPECT_EQ(QvmFunc175(nullptr, 0, &real), -20003);
}

TYPED_TEST(MatrixBasics, BuildsEachSpecialMatrix) {
  using T = TypeParam;
  const auto build = ExportFor<T>(QvmFunc208, QvmFunc227);
  // The NaN in y[0] would show up in the third matrix if its corner came from y instead of x[0].
  const T x[] = {{2}, {-6}, {4}}, y[] = {{kNan}, {7}};
  // The last row is the companion matrix of 2, -6, 4: its first row holds -(-6)/2 = 3 and -4/2 =
  // -2.
  const Reals expected[] = {{1, 0, 0, 1},
                            {2, 0, 0, 0, -6, 0, 0, 0, 4},
                            {2, 7, -6, 2, 4, -6},
                            {4, 2, 1, 36, -6, 1, 16, 4, 1},
                            {3, -2, 1, 0}};
  for (int32_t kind = 0; kind < 5; ++kind) {
    Matrix<T> out(1, Count(expected[kind]));
    ASSERT_EQ(build(kind, 2, x, 3, y, 2, out.data()), 0);
    EXPECT_TRUE(
        Near(out, MatrixOf(1, out.cols, [&](int, int j) { return T{expected[kind][j]}; }), 0));
    EXPECT_EQ(build(kind, 0, x, 0, y, 2, nullptr), kind == QvmCompanionMatrix ? -20006 : -20003);
  }
  EXPECT_EQ(build(5, 0, x, 0, y, 0, nullptr), -20061);
}

TEST(CompanionMatrix, DoesNotDependOnTheScaleOfTheCoefficients) {
  for (const double scale : {1.0, 1e200, 1e-200}) {
    // The first element is 6/(2i) = -3i at every scale. Squaring the divisor's magnitude directly
    // would overflow at 1e200 and vanish at 1e-200.
    const Complexes x{{0, 2 * scale}, {-6 * scale, 0}, {4 * scale, 4 * scale}};
    Complexes out(4);
    ASSERT_EQ(QvmFunc227(QvmCompanionMatrix, 0, x.data(), 3, nullptr, 0, out.data()), 0);
    EXPECT_TRUE(Near(out, {{0, -3}, {-2, 2}, {1, 0}, {0, 0}}, 1e-15));
  }
}

TEST(VectorNorm, EveryKindHoldsOverTheWholeRange) {
  const struct {
    int32_t kind;
    // The magnitudes are 10 and 5 in both vectors, so p = -1 gives 1/(1/10 + 1/5) = 10/3, and p =
    // 0.5 gives (√10 + √5)² = 15 + √200.
    double p, norm;
  } cases[] = {{0, 0, 15},
               {1, 0, std::sqrt(125)},
               {2, 0, 10},
               {3, 0, 5},
               {4, 3, std::cbrt(1125)},
               {4, -1, 10.0 / 3},
               {4, -2, std::sqrt(20)},
               {4, 400, 10},
               {4, 0.5, 15 + std::sqrt(200)}};
  for (const auto& c : cases) {
    // Squares overflow at 2^700, become subnormal and lose digits at 2^-535, and vanish at 2^-700.
    for (const double scale : {1.0, 0x1p700, 0x1p-535, 0x1p-700}) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", p " << c.p << ", scale " << scale);
      Reals x{10 * scale, -5 * scale};
      Complexes z{{6 * scale, 8 * scale}, {-3 * scale, 4 * scale}};
      double norm;
      ASSERT_EQ(QvmFunc394(x.data(), 2, c.kind, c.p, &norm), 0);
      EXPECT_TRUE(Near(norm, c.norm * scale, 1e-14));
      EXPECT_TRUE(Near(x, {10 / c.norm, -5 / c.norm}, 1e-14));
      ASSERT_EQ(QvmFunc395(z.data(), 2, c.kind, c.p, &norm), 0);
      EXPECT_TRUE(Near(norm, c.norm * scale, 1e-14));
      EXPECT_TRUE(Near(z, {Complex{6, 8} / c.norm, Complex{-3, 4} / c.norm}, 1e-14));
    }
  }
}

TEST(VectorNorm, NormalisesWhereTheNormOrItsReciprocalOverflows) {
  // At 2^-1070 the norm is exact but its reciprocal overflows. At 4e307 the elements are finite
  // while the norm, 2e308, is infinite, and the quotients must still be 0.6 and 0.8.
  for (const double scale : {0x1p-1070, 4e307}) {
    Reals x{3 * scale, 4 * scale};
    double norm;
    ASSERT_EQ(QvmFunc394(x.data(), 2, QvmVectorTwoNorm, 0, &norm), 0);
    EXPECT_EQ(norm, 5 * scale);
    EXPECT_TRUE(Near(x, {0.6, 0.8}, 1e-15));
  }
}

TEST(VectorNorm, LeavesTheVectorAloneWhenItCannotOrMustNotDivide) {
  Reals x{3, 0};
  double norm = kUntouched;
  EXPECT_EQ(QvmFunc394(x.data(), 0, -1, 0, &norm), -20061);
  EXPECT_EQ(QvmFunc394(x.data(), 0, 4, kNan, &norm), -20003);
  EXPECT_EQ(QvmFunc394(x.data(), 2, 4, kNan, &norm), -20068);
  EXPECT_EQ(QvmFunc394(x.data(), 2, 4, 0, &norm), -20141);
  EXPECT_EQ(norm, kUntouched);
  // The zero element makes the norm 0 for a negative p. That counts as success, but x is not
  // divided by it.
  EXPECT_EQ(QvmFunc394(x.data(), 2, 4, -2, &norm), 0);
  EXPECT_EQ(norm, 0);
  EXPECT_EQ(NormalizeRealVector(x.data(), 2, 2, &norm, false), 0);
  EXPECT_EQ(norm, 3);
  EXPECT_TRUE(Identical(x, {3, 0}));
}

}  // namespace
}  // namespace quolsar
