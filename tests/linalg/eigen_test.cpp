// The symmetric, Hermitian and general eigenproblems, and the positive-definite tests.
#include <quolsar/quolsar.h>

#include "known_matrices.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

QvmStatus SolveSymmetric(double* a, int32_t n, int32_t job, Reals& w, double* v) {
  return QvmFunc202(a, n, job, w.data(), v);
}

// The real values pass through a complex array and come back. Copying w in first means that a
// refused call hands the caller's own contents back. A value with a nonzero imaginary part turns
// into NaN, so that the comparisons in the callers fail instead of dropping that part silently.
QvmStatus SolveSymmetric(Complex* a, int32_t n, int32_t job, Reals& w, Complex* v) {
  Complexes values = FromReals<Complex>(1, Count(w), w).values;
  const QvmStatus result = QvmFunc211(a, n, QvmHermitianEigenproblem, job, values.data(), v);
  std::transform(values.begin(), values.end(), w.begin(),
                 [](Complex z) { return z.im == 0 ? z.re : kNan; });
  return result;
}

QvmStatus SolveGeneral(double* a, int32_t n, int32_t job, Complexes& w, Complex* v) {
  return QvmFunc201(a, n, job, w.data(), v);
}

QvmStatus SolveGeneral(Complex* a, int32_t n, int32_t job, Complexes& w, Complex* v) {
  return QvmFunc211(a, n, QvmGeneralEigenproblem, job, w.data(), v);
}

// Also checks the vectors, and that the values alone and the solve in place agree.
template <class T>
Reals SymmetricEigenvalues(const Matrix<T>& original) {
  const int32_t n = original.rows;
  Matrix<T> a = original, v(n, n);
  Reals w(n), again(n);
  EXPECT_EQ(SolveSymmetric(a.data(), n, QvmEigenvaluesAndVectors, w, v.data()), 0);
  // Rebuilding the matrix as v·diag(w)·v* ties each value to the vector in the same column, which
  // checking the spectrum alone would not do.
  EXPECT_TRUE(Near(v * DiagonalOfReals<T>(w) * Adjoint(v), original, 1e-14 * n));
  EXPECT_TRUE(HasOrthonormalColumns(v, 1e-13));
  EXPECT_TRUE(std::is_sorted(w.begin(), w.end()));

  // This reads a again, so the solve above must have left it alone. It also has to come before the
  // solve in place, which puts the vectors where a was.
  EXPECT_EQ(SolveSymmetric(a.data(), n, QvmEigenvaluesOnly, again, nullptr), 0);
  EXPECT_TRUE(Identical(again, w));
  a = Adjoint(UpperPart(Adjoint(a)));  // only the lower triangle counts
  // From here to the end of the function the scalar path is in force. The next solve therefore
  // checks three things at once against v: the ignored triangle, the overwriting of a, and equal
  // bits on both paths.
  const ScopedScalarPath scalar;
  EXPECT_EQ(SolveSymmetric(a.data(), n, QvmEigenvaluesAndVectors, again, nullptr), 0);
  EXPECT_TRUE(Identical(a.values, v.values));
  return w;
}

// Also checks the vectors, and that the values alone agree.
template <class T>
Complexes GeneralEigenvalues(Matrix<T> a) {
  const int32_t n = a.rows;
  Matrix<Complex> v(n, n);
  Complexes w(n), again(n);
  EXPECT_EQ(SolveGeneral(a.data(), n, QvmEigenvaluesAndVectors, w, v.data()), 0);
  // The largest element serves as the unit for the residuals, so that one tolerance suits matrices
  // of 1e-170 and of 1e160. A zero matrix is divided by 1 instead, since 0/0 would give NaN.
  double size = 0;
  for (const T element : a.values) size = std::max(size, Magnitude(element));
  // Column j of the image is a·v_j, to be compared with w_j·v_j. The diagonal of the gram matrix
  // holds the squared lengths of the vectors. What lies off it is not checked, because
  // eigenvectors of a general matrix need not be orthogonal.
  const Matrix<Complex> image = AsComplex(a) * v, gram = Adjoint(v) * v;
  for (int32_t j = 0; j < n; ++j) {
    Complexes residual(n);
    for (int32_t i = 0; i < n; ++i)
      residual[i] = (image(i, j) - w[j] * v(i, j)) / (size > 0 ? size : 1);
    EXPECT_TRUE(Near(residual, Complexes(n), 1e-13 * n)) << "vector " << j << " of " << n;
    EXPECT_NEAR(gram(j, j).re, 1, 1e-14);
  }
  const ScopedScalarPath scalar;
  // Values alone on the scalar path must have the same bits, in the same order, as those found
  // together with the vectors.
  EXPECT_EQ(SolveGeneral(a.data(), n, QvmEigenvaluesOnly, again, nullptr), 0);
  EXPECT_TRUE(Identical(again, w));
  return w;
}

// Along a slanted line, so that conjugates do not tie.
Complexes Sorted(Complexes z) {
  // The key is re + im/100. For the pair ±i it gives -0.01 and 0.01, a gap far wider than rounding
  // errors in the real parts, so both sides of a comparison come out in the same order.
  std::sort(z.begin(), z.end(),
            [](Complex x, Complex y) { return x.re + x.im / 100 < y.re + y.im / 100; });
  return z;
}

template <class T>
class SymmetricEigen : public testing::Test {};
TYPED_TEST_SUITE(SymmetricEigen, RealAndComplex);

TYPED_TEST(SymmetricEigen, FindsKnownSpectra) {
  using T = TypeParam;
  EXPECT_TRUE(Near(SymmetricEigenvalues(Rosser<T>()), RosserEigenvalues(), 1e-14));
  EXPECT_TRUE(Identical(SymmetricEigenvalues(DiagonalOfReals<T>({3, 1, 2})), {1, 2, 3}));
  EXPECT_TRUE(Identical(SymmetricEigenvalues(DiagonalOfReals<T>({-4})), {-4}));

  // The second-difference matrix, with 2 on the diagonal and -1 beside it. Its eigenvalues are 2 -
  // 2cos(kπ/51) for k from 1 to 50, which already ascend, from about 0.0038 to just below 4.
  const auto differences = MatrixOf(50, 50, [](int i, int j) {
    return T{i == j ? 2.0 : std::abs(i - j) == 1 ? -1 : 0};
  });
  const auto expected =
      MatrixOf(1, 50, [](int, int k) { return 2 - 2 * std::cos((k + 1) * kPi / 51); });
  EXPECT_TRUE(Near(SymmetricEigenvalues(differences), expected.values, 1e-14));
}

TYPED_TEST(SymmetricEigen, DiagonalisesRankDeficientAndExtremeMatrices) {
  using T = TypeParam;
  // A matrix of ones has the eigenvalue n once and zero n - 1 times. The values ascend, so n is
  // the last.
  for (const int32_t n : {56, 64})
    EXPECT_NEAR(SymmetricEigenvalues(AllOnes<T>(n)).back(), n, 1e-12);
  // The product is 21 by 21 but has rank 12 at most, so nine or more eigenvalues are zero up to
  // rounding. The results are dropped because the helper does the checking.
  const Matrix<T> factor = RandomMatrix<T>(21, 12);
  for (const double scale : {0.0, 1e-300, 1.0, 1e300})
    SymmetricEigenvalues(factor * Adjoint(factor) * scale);
}

TYPED_TEST(SymmetricEigen, PositiveDefiniteMeansExactlySymmetricAndClearlyPositive) {
  using T = TypeParam;
  const auto test = ExportFor<T>(QvmFunc209, QvmFunc226);
  // The matrix {2, 1, 1, 2} has the eigenvalues 1 and 3. The limit for the smallest one lies
  // between 1e-15 and 1e-16 of the largest, and one bit of asymmetry is enough for a no. In the
  // last case the larger eigenvalue would be 2.5e308, beyond the range of a double. A NaN on the
  // diagonal is an error in the real form but a plain no in the complex one.
  const struct {
    Reals a;
    int32_t answer;
    QvmStatus expected;
  } cases[] = {
      {{2, 1, 1, 2}, 1, 0},
      {{1, 0, 0, 1e-15}, 1, 0},
      {{1, 0, 0, 1e-16}, 0, 0},
      {{1, 2, 2, 1}, 0, 0},
      {{2, 1, 1 + kEpsilon, 2}, 0, 0},
      {{2, kNan, kNan, 2}, 0, 0},
      {{kNan, 1, 1, 2}, 0, ExportFor<T>(QvmStatus{QvmNonFiniteInput}, 0)},
      {{kInfinity, 1, 1, 2}, 0, QvmNonFiniteInput},
      {{1.5e308, 1e308, 1e308, 1.5e308}, 0, QvmOverflow},
  };
  for (const auto& c : cases) {
    // Starting from -1 shows that the answer is written as 0 even when the status reports an
    // error.
    int32_t answer = -1;
    EXPECT_EQ(test(FromReals<T>(2, 2, c.a).data(), 2, &answer), c.expected);
    EXPECT_EQ(answer, c.answer) << testing::PrintToString(c.a);
  }
}

TEST(ComplexPositiveDefinite, NeedsConjugateSymmetryAndARealDiagonal) {
  // The first matrix is Hermitian, with eigenvalues 1 and 3. The second is symmetric without
  // conjugation, and the third has 1e-300 as the imaginary part of a diagonal element, which must
  // not be lost to rounding.
  for (const auto& [a, expected] : {std::pair{Complexes{{2}, {0, 1}, {0, -1}, {2}}, 1},
                                    {Complexes{{2}, {0, 1}, {0, 1}, {2}}, 0},
                                    {Complexes{{1, 1e-300}, {}, {}, {1}}, 0}}) {
    int32_t answer = -1;
    EXPECT_EQ(QvmFunc226(a.data(), 2, &answer), 0);
    EXPECT_EQ(answer, expected);
  }
}

template <class T>
class GeneralEigen : public testing::Test {};
TYPED_TEST_SUITE(GeneralEigen, RealAndComplex);

TYPED_TEST(GeneralEigen, FindsKnownSpectra) {
  using T = TypeParam;
  // Above the diagonal stand 1 to 11 and below it 11 to 1, which gives the odd whole numbers from
  // -11 to 11 as eigenvalues.
  const auto clement = MatrixOf(12, 12, [](int i, int j) {
    return T{j == i + 1 ? j : i == j + 1 ? 12.0 - i : 0};
  });
  const auto odd = MatrixOf(1, 12, [](int, int k) { return Complex{2.0 * k - 11}; });
  EXPECT_TRUE(Near(Sorted(GeneralEigenvalues(clement)), odd.values, 1e-12));

  // Ones that move each coordinate on to the next, the last to the first. The eigenvalues are the
  // eighth roots of unity, and both lists are sorted because the angle does not follow the sorting
  // key.
  const auto cycle = MatrixOf(8, 8, [](int i, int j) { return T{i == (j + 1) % 8 ? 1.0 : 0}; });
  const auto roots = MatrixOf(1, 8, [](int, int k) { return FromPolar(1, k * kPi / 4); });
  EXPECT_TRUE(Near(Sorted(GeneralEigenvalues(cycle)), Sorted(roots.values), 1e-13));

  // A triangular matrix has its eigenvalues on the diagonal, and they must come back unsorted and
  // bit for bit.
  const Matrix<T> triangle = UpperPart(RandomMatrix<T>(5, 5));
  const auto diagonal = MatrixOf(1, 5, [&](int, int k) { return Complex{triangle(k, k)}; });
  EXPECT_TRUE(Identical(GeneralEigenvalues(triangle), diagonal.values));
}

TYPED_TEST(GeneralEigen, VectorsSurvivePermutationAndBalancing) {
  using T = TypeParam;
  for (const int32_t n : {1, 2, 3, 30}) GeneralEigenvalues(RandomMatrix<T>(n, n));

  Matrix<T> a = RandomMatrix<T>(9, 9);
  // Rows 2 and 4 and columns 5 and 7 are cleared, then get 0.5 in four places. Row 2 and column 5
  // isolate an eigenvalue at once. Row 4 and column 7 do so only after those are taken out, so the
  // search for isolated values has to repeat.
  for (int32_t k = 0; k < 9; ++k) a(2, k) = a(4, k) = a(k, 5) = a(k, 7) = {};
  a(2, 2) = a(4, 2) = a(5, 7) = a(7, 7) = T{0.5};
  const Complexes expected = Sorted(GeneralEigenvalues(a));
  // Multiplying element (i, j) by 30^(i - j) is a similarity transform by powers of 30. The
  // eigenvalues stay the same while the elements spread over factors from 30^-8 to 30^8.
  const auto graded = MatrixOf(9, 9, [&](int i, int j) { return a(i, j) * std::pow(30.0, i - j); });
  EXPECT_TRUE(Near(Sorted(GeneralEigenvalues(graded)), expected, 1e-13));
}

// The tiny corner makes the balancing factors span up to 24 decades.
TYPED_TEST(GeneralEigen, VectorsOfANearlyTriangularMatrixSurviveBalancing) {
  using T = TypeParam;
  for (const double corner : {1e-16, 1e-32}) {
    GeneralEigenvalues(FromReals<T>(4, 4, {1, 1, 0, 0, 0, 2, 1, 0, 0, 0, 3, 1, corner, 0, 0, 4}));
    // The leading block {1, 1, -1, 1} brings in a complex pair close to 1 ± i, so vectors of
    // conjugate pairs are scaled back as well.
    GeneralEigenvalues(FromReals<T>(4, 4, {1, 1, 0, 0, -1, 1, 1, 0, 0, 0, 3, 1, corner, 0, 0, 4}));
  }
}

TYPED_TEST(GeneralEigen, DefectiveAndSingularMatricesGiveUnitVectors) {
  using T = TypeParam;
  // Trace and determinant are both 4, so 2 is a double eigenvalue with a single eigenvector. Such
  // a value moves by about the square root of the rounding error, near 1e-8, which is why the
  // tolerance is 1e-7.
  EXPECT_TRUE(Near(GeneralEigenvalues(FromReals<T>(2, 2, {1, 1, -1, 3})), {{2}, {2}}, 1e-7));
  GeneralEigenvalues(FromReals<T>(2, 2, {0, 1, 0, 1}));
  GeneralEigenvalues(FromReals<T>(2, 2, {0, 0, 0, 0}));
  // The cube of this matrix is zero, so it has a triple eigenvalue 0 with a single direction for
  // the vectors.
  GeneralEigenvalues(FromReals<T>(3, 3, {0, -1, 0, -1, 0, 1, 0, -1, 0}));
  GeneralEigenvalues(AllOnes<T>(36));
  GeneralEigenvalues(
      MatrixOf(25, 25, [](int i, int j) { return T{j == i || j == i + 1 ? 1.0 : 0}; }));
  // A Jordan block of quarter turns, with eigenvalues ±i.
  GeneralEigenvalues(MatrixOf(50, 50, [](int i, int j) {
    // The partner of row i is i ^ 1: element (0, 1) is 1 and (1, 0) is -1. The ones two places to
    // the right chain the 25 blocks together.
    return T{j == (i ^ 1) ? j - i : j == i + 2 ? 1.0 : 0};
  }));
}

TYPED_TEST(GeneralEigen, ScaleOfTheMatrixDoesNotMatter) {
  using T = TypeParam;
  // Squares of elements of this size leave the range of a double: 1e-340 vanishes and 1e320
  // overflows. With trace 5 and determinant -2, the unscaled eigenvalues are 2.5 ± √8.25.
  for (const double scale : {1e-170, 1e160}) {
    const Complexes expected{{(2.5 - std::sqrt(8.25)) * scale}, {(2.5 + std::sqrt(8.25)) * scale}};
    EXPECT_TRUE(Near(Sorted(GeneralEigenvalues(FromReals<T>(2, 2, {1, 2, 3, 4}) * scale)), expected,
                     1e-15));
  }
  // A huge isolated eigenvalue must not push the others into underflow.
  const Complexes w =
      Sorted(GeneralEigenvalues(FromReals<T>(3, 3, {1e200, 1, 1, 0, 1, 2, 0, 2, 1})));
  // Sorting puts 1e200 last. The first two belong to the block {1, 2, 2, 1}.
  EXPECT_TRUE(Near(Complexes{w[0], w[1]}, {{-1}, {3}}, 1e-15));
}

TYPED_TEST(GeneralEigen, BalancingEndsAtBothEndsOfTheRange) {
  using T = TypeParam;
  Complexes w(4);
  // Here the status alone counts, as the true eigenvalue 3e308 is not a double.
  EXPECT_EQ(SolveGeneral((AllOnes<T>(3) * 1e308).data(), 3, QvmEigenvaluesOnly, w, nullptr), 0);
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    // 2^-1072 is four times the smallest positive double, so the elements are rounded to small
    // multiples of that number and scaling them further down loses them.
    Matrix<T> subnormal = RandomMatrix<T>(4, 4, seed) * 0x1p-1072;
    EXPECT_EQ(SolveGeneral(subnormal.data(), 4, QvmEigenvaluesOnly, w, nullptr), 0);
  }
  // The factors that balance this chain span 1e1200.
  GeneralEigenvalues(MatrixOf(5, 5, [](int i, int j) {
    // Each neighbouring pair needs factors 1e300 apart to make both of its elements 1, and there
    // are four such steps.
    return T{j == i + 1 ? 1e300 : i == j + 1 ? 1e-300 : 0};
  }));
}

TYPED_TEST(GeneralEigen, BothSolversRefuseBadArgumentsInOrder) {
  TypeParam a{kNan};
  Complexes w{{kUntouched}};
  Reals realW{kUntouched};
  // The element is NaN in all cases, so the expected statuses show the order of the checks: size,
  // then job, then elements.
  const struct {
    int32_t n, job;
    QvmStatus expected;
  } cases[] = {{0, 2, QvmSamplesNotPositive},
               {1, 2, QvmInvalidSelection},
               {1, -1, QvmInvalidSelection},
               {1, 1, QvmNonFiniteInput}};
  for (const auto& c : cases) {
    EXPECT_EQ(SolveGeneral(&a, c.n, c.job, w, nullptr), c.expected);
    EXPECT_EQ(SolveSymmetric(&a, c.n, c.job, realW, nullptr), c.expected);
  }
  EXPECT_EQ(w[0].re, kUntouched);
  EXPECT_EQ(realW[0], kUntouched);
}

TEST(RealEigen, ComplexPairComesPositiveFirstWithConjugateVectors) {
  // A quarter turn, with eigenvalues ±i, which must be exact here. Vectors are columns of a
  // row-major array: the first is v[0] and v[2], the second v[1] and v[3].
  const Reals turn{0, -1, 1, 0};
  Complexes w(2), v(4);
  ASSERT_EQ(QvmFunc201(turn.data(), 2, QvmEigenvaluesAndVectors, w.data(), v.data()), 0);
  EXPECT_TRUE(Near(w, {{0, 1}, {0, -1}}, 0));
  EXPECT_TRUE(Identical(Complexes{v[1], v[3]}, {Conjugate(v[0]), Conjugate(v[2])}));
}

TEST(ComplexEigen, NullVectorsOverwriteTheMatrix) {
  Complexes a = RandomComplexes(16), w(4), v(16);
  for (int32_t i = 1; i < 4; ++i) a[4 * i] *= 1e-30;  // so that the vectors are checked against a
  EXPECT_EQ(QvmFunc211(a.data(), 4, 2, 1, w.data(), v.data()), QvmInvalidSelection);
  // This solve must leave a intact, since the next one starts from it and has to end with the same
  // vectors.
  ASSERT_EQ(SolveGeneral(a.data(), 4, QvmEigenvaluesAndVectors, w, v.data()), 0);
  ASSERT_EQ(SolveGeneral(a.data(), 4, QvmEigenvaluesAndVectors, w, nullptr), 0);
  EXPECT_TRUE(Identical(a, v));
}

}  // namespace
}  // namespace quolsar
