// The singular value decomposition.
#include <quolsar/quolsar.h>

#include <functional>

#include "known_matrices.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

// Lets the tests write kSvd<T>(...) for the export that suits T.
template <class T>
constexpr auto kSvd =
    [](auto... arguments) { return ExportFor<T>(QvmFunc246, QvmFunc247)(arguments...); };

// The singular values are real for both element types, so s has no T.
template <class T>
struct Factors {
  Matrix<T> u;
  Reals s;
  Matrix<T> v;
};

template <class T>
Factors<T> Decompose(const Matrix<T>& a, int32_t option = QvmEconomySvd) {
  const int32_t m = a.rows, n = a.cols, k = std::min(m, n);
  const bool full = option == QvmFullSvd;
  // A 7 x 3 matrix gives a u of 7 x 3 in the economy form and 7 x 7 in the full one, with 3
  // singular values either way.
  Factors<T> f{{m, full ? m : k}, Reals(k), {n, full ? n : k}};
  EXPECT_EQ(kSvd<T>(a.data(), m, n, option, f.u.data(), f.s.data(), f.v.data()), 0);
  return f;
}

template <class T>
Reals ValuesOf(const Matrix<T>& a) {
  Reals s(std::min(a.rows, a.cols));
  // Without vectors the option has no meaning, so even an invalid one must be accepted.
  constexpr int32_t kIgnoredOption = 7;
  EXPECT_EQ(kSvd<T>(a.data(), a.rows, a.cols, kIgnoredOption, nullptr, s.data(), nullptr), 0);
  return s;
}

template <class T>
void ExpectDecomposes(const Matrix<T>& a, double tolerance) {
  SCOPED_TRACE(testing::Message() << a.rows << " x " << a.cols);
  const auto [u, s, v] = Decompose(a);
  EXPECT_TRUE(Near(u * DiagonalOfReals<T>(s) * Adjoint(v), a, tolerance));
  EXPECT_TRUE(HasOrthonormalColumns(u, tolerance));
  EXPECT_TRUE(HasOrthonormalColumns(v, tolerance));
  // Read backwards the values must ascend, and the last is the smallest, so a last value of 0 or
  // more covers them all.
  EXPECT_TRUE(std::is_sorted(s.rbegin(), s.rend()) && s.back() >= 0);
  // Leaving out the vectors may not change a single bit of the values.
  EXPECT_TRUE(Identical(ValuesOf(a), s));
}

template <class T>
class Svd : public testing::Test {};
TYPED_TEST_SUITE(Svd, RealAndComplex);

TYPED_TEST(Svd, FactorsRebuildEveryShape) {
  for (const auto& [m, n] :
       {std::pair{60, 40}, {40, 60}, {7, 7}, {1, 1}, {5, 1}, {1, 5}, {600, 3}}) {
    ExpectDecomposes(RandomMatrix<TypeParam>(m, n), 1e-13);
  }
}

TYPED_TEST(Svd, FindsTheValuesOfTheRosserMatrix) {
  Reals expected = RosserEigenvalues();
  // The matrix is symmetric, so its singular values are the magnitudes of its eigenvalues. The
  // first listed is the negative one, about -1020.05; without its sign it is the largest, hence
  // the sort.
  expected[0] = -expected[0];
  std::sort(expected.begin(), expected.end(), std::greater{});
  EXPECT_TRUE(Near(ValuesOf(Rosser<TypeParam>()), expected, 1e-14));
}

TYPED_TEST(Svd, RankDeficientMatricesKeepOrthonormalVectors) {
  using T = TypeParam;
  // Both matrices have rank 1, so n - 1 singular values are zero and the matrix does not determine
  // their vectors. These must still come out orthonormal.
  for (const int32_t n : {13, 22, 44, 99}) {
    ExpectDecomposes(AllOnes<T>(n), 1e-11);
    ExpectDecomposes(MatrixOf(n, n, [](int, int j) { return T{j + 1.0}; }), 1e-11);
  }
  // For a zero matrix the vectors have to be orthonormal to the last bit.
  ExpectDecomposes(Matrix<T>(3, 2, std::vector<T>(6)), 0);

  Matrix<T> zeroColumn = RandomMatrix<T>(5, 4);
  for (int32_t i = 0; i < 5; ++i) zeroColumn(i, 0) = {};
  ExpectDecomposes(zeroColumn, 1e-14);
}

TYPED_TEST(Svd, ScaleOfTheMatrixDoesNotMatter) {
  // Squares of the elements underflow at 1e-300 and overflow at 1e160 and 1e305, while the
  // singular values themselves fit.
  for (const double scale : {1e-300, 1e-18, 1e-12, 1e160, 1e305}) {
    ExpectDecomposes(FromReals<TypeParam>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 10}) * scale, 1e-14);
  }
}

TYPED_TEST(Svd, FullFormExtendsTheEconomyVectors) {
  // The first three columns, which is as many as the economy form has for both shapes below. The
  // tall matrix gets extra columns in u, the wide one in v.
  const auto leading = [](const auto& q) {
    return MatrixOf(q.rows, 3, [&](int i, int j) { return q(i, j); });
  };
  for (const auto& a : {RandomMatrix<TypeParam>(7, 3), RandomMatrix<TypeParam>(3, 7)}) {
    const auto full = Decompose(a, QvmFullSvd), economy = Decompose(a);
    EXPECT_TRUE(HasOrthonormalColumns(full.u, 1e-14));
    EXPECT_TRUE(HasOrthonormalColumns(full.v, 1e-14));
    EXPECT_TRUE(Near(leading(full.u), economy.u, 1e-14));
    EXPECT_TRUE(Near(leading(full.v), economy.v, 1e-14));
  }
}

TYPED_TEST(Svd, WideAndScalarCodeAgree) {
  // Both sides are odd, so vectors of two or more elements leave a remainder in rows and columns
  // alike. The two paths must agree bit for bit.
  const auto vectors = [] { return Decompose(RandomMatrix<TypeParam>(45, 19)).u.values; };
  EXPECT_TRUE(Identical(vectors(), OnScalarPath(vectors)));
}

TYPED_TEST(Svd, NullOutputsOverwriteTheMatrixOrAreDropped) {
  using T = TypeParam;
  for (const auto& original : {RandomMatrix<T>(4, 3), RandomMatrix<T>(3, 4)}) {
    const Factors<T> f = Decompose(original);
    const std::vector<T> values = FromReals<T>(1, 3, f.s).values;
    Matrix<T> a = original, expected = original;
    std::vector<T> s(3, T{kUntouched});
    // This export stores the values as elements of type T, hence the conversion of f.s. It must
    // leave a alone, since the next call decomposes it again.
    ASSERT_EQ(ExportFor<T>(QvmFunc195, QvmFunc216)(a.data(), a.rows, a.cols, s.data()), 0);
    EXPECT_TRUE(Identical(s, values));

    // Cleared, so that the values of the call before cannot pass for those of the next.
    s.assign(3, T{kUntouched});
    ASSERT_EQ(
        ExportFor<T>(QvmFunc193, QvmFunc219)(a.data(), a.rows, a.cols, nullptr, s.data(), nullptr),
        0);
    // With both vector outputs null, u replaces the start of the matrix, except for a tall complex
    // one, which keeps its elements. For 3 x 4, the 9 values of u cover the first 9 of 12 and the
    // last three stay.
    if (std::is_same_v<T, double> || a.rows < a.cols) {
      std::copy(f.u.values.begin(), f.u.values.end(), expected.data());
    }
    EXPECT_TRUE(Identical(a.values, expected.values));
    EXPECT_TRUE(Identical(s, values));
  }
}

TYPED_TEST(Svd, RefusalsWriteNothing) {
  using T = TypeParam;
  const Matrix<T> a = FromReals<T>(2, 2, {1, 2, kLargestDouble, 4});
  Matrix<T> out(2, 2);
  double s = kUntouched;
  // The option is checked first, then the size, then the elements, as each call mends the fault
  // that stopped the one before.
  EXPECT_EQ(kSvd<T>(a.data(), 0, 2, 2, out.data(), &s, out.data()), QvmInvalidSelection);
  EXPECT_EQ(kSvd<T>(a.data(), 0, 2, 1, out.data(), &s, out.data()), QvmSamplesNotPositive);
  // The largest double is finite, yet it is refused with the status for non-finite input.
  EXPECT_EQ(kSvd<T>(a.data(), 2, 2, 0, out.data(), &s, out.data()), QvmNonFiniteInput);
  EXPECT_EQ(ExportFor<T>(QvmFunc195, QvmFunc216)(a.data(), 2, -1, out.data()),
            QvmSamplesNotPositive);
  EXPECT_EQ(ExportFor<T>(QvmFunc195, QvmFunc216)(a.data(), 2, 2, out.data()), QvmNonFiniteInput);
  // Compared once at the end, so a write by any of the calls above would show.
  EXPECT_EQ(s, kUntouched);
  EXPECT_TRUE(Identical(out.values, Matrix<T>(2, 2).values));
}

}  // namespace
}  // namespace quolsar
