// LU factors, substitutions, inverses, triangular matrices and determinants.
#include "linalg/lu.h"

#include <quolsar/quolsar.h>

#include "linalg/matrices.h"
#include "linalg/triangular.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

template <class T>
class LuFactors : public testing::Test {};
TYPED_TEST_SUITE(LuFactors, RealAndComplex);

// Elimination as the textbook has it, one column at a time.
template <class T>
std::vector<int32_t> EliminatePlainly(Matrix<T>& a) {
  // Entry j names the row that was swapped with row j at step j, so the swaps have to be replayed
  // in order. It is not the final permutation.
  std::vector<int32_t> pivots;
  for (int32_t j = 0; j < a.rows; ++j) {
    int32_t pivot = j;
    for (int32_t i = j; i < a.rows; ++i) {
      // The strict comparison keeps the upper of two equal candidates. The exports must choose
      // likewise for the pivots to agree.
      if (Magnitude(a(i, j)) > Magnitude(a(pivot, j))) pivot = i;
    }
    pivots.push_back(pivot);
    // Whole rows are swapped, with the multipliers already stored to the left of column j, so that
    // these stay with their rows.
    for (int32_t k = 0; k < a.cols; ++k) std::swap(a(j, k), a(pivot, k));
    for (int32_t i = j + 1; i < a.rows; ++i) {
      // The multiplier takes the place of the element that it eliminates. There is no test for a
      // zero pivot, so the matrix must be regular.
      a(i, j) /= a(j, j);
      for (int32_t k = j + 1; k < a.cols; ++k) a(i, k) -= a(i, j) * a(j, k);
    }
  }
  return pivots;
}

TYPED_TEST(LuFactors, HaveTheBitsOfPlainEliminationOnBothPaths) {
  using T = TypeParam;
  constexpr int32_t n = 79;
  Matrix<T> expected = RandomMatrix<T>(n, n);
  const std::vector<int32_t> expectedPivots = EliminatePlainly(expected);
  // Factoring overwrites its input, so every call makes the matrix anew from the same seed.
  const auto factor = [&] {
    Matrix<T> a = RandomMatrix<T>(n, n);
    std::vector<int32_t> pivots(n);
    int32_t parity;
    EXPECT_EQ(ExportFor<T>(QvmFunc118, QvmFunc213)(a.data(), n, pivots.data(), &parity), 0);
    EXPECT_EQ(pivots, expectedPivots);
    return a.values;
  };
  // Equal bits, not just close values: a change in the order of the subtractions, or a fused
  // multiply-add, would break this.
  EXPECT_TRUE(Identical(factor(), expected.values));
  EXPECT_TRUE(Identical(OnScalarPath(factor), expected.values));
}

TYPED_TEST(LuFactors, InverseHoldsTheSolutionsForTheUnitVectors) {
  using T = TypeParam;
  constexpr int32_t n = 37;
  Matrix<T> a = RandomMatrix<T>(n, n), lu = a, inverse(n, n);
  std::vector<int32_t> pivots(n);
  int32_t parity;
  ASSERT_EQ(Lu(lu.data(), n, pivots.data(), &parity), 0);
  ASSERT_EQ(GeneralInverse(a.data(), n, inverse.data()), 0);
  EXPECT_TRUE(Near(a * inverse, Identity<T>(n), 1e-12));

  // Solving for the unit vector with its 1 at index 5 must give column 5 of the inverse, bit for
  // bit. The null argument leaves the solution in x itself.
  std::vector<T> x(n);
  x[5] = T{1};
  ASSERT_EQ(LuBackSolve<T>(lu.data(), pivots.data(), x.data(), n, nullptr), 0);
  EXPECT_TRUE(Identical(x, MatrixOf(n, 1, [&](int i, int) { return inverse(i, 5); }).values));
}

TEST(Lu, TakesTheUpperOfEqualPivotsAndGoesOnPastAZeroColumn) {
  // In column 0, -2 and 2 tie and the upper one wins, giving the multipliers -0.5 and -1. Column 2
  // then becomes 1 + 0.5·4 = 3 and 6 + 4 = 10. Column 1 is zero throughout, so row 1 stays as its
  // own pivot and the work goes on.
  const Reals singular{1, 0, 1, -2, 0, 4, 2, 0, 6};
  Reals a = singular, b{1, 2, 3}, out(9);
  std::vector<int32_t> pivots(3);
  int32_t parity;
  // The status is positive because the factors are complete and usable, as the checks below show.
  // One swap makes the parity 1.
  EXPECT_EQ(QvmFunc118(a.data(), 3, pivots.data(), &parity), 20003);
  EXPECT_EQ(pivots, (std::vector{1, 1, 2}));
  EXPECT_EQ(parity, 1);
  EXPECT_TRUE(Near(a, {-2, 0, 4, -0.5, 0, 3, -1, 0, 10}, 0));

  // The factors have replaced the matrix, so it is restored first. Solving and inverting then
  // fail, with b unchanged, while a determinant of zero is a valid result.
  a = singular;
  EXPECT_EQ(QvmFunc114(a.data(), b.data(), 3, nullptr), -20041);
  EXPECT_TRUE(Identical(b, {1, 2, 3}));
  EXPECT_EQ(QvmFunc105(a.data(), 3, out.data()), -20041);
  double det;
  EXPECT_EQ(QvmFunc55(a.data(), 3, &det), 0);
  EXPECT_EQ(det, 0);
}

TEST(Lu, OnlyTheComplexFormRefusesNan) {
  double x = kNan;
  Complex z{1, kNan};
  int32_t pivot, parity;
  // The real form reports NaN with the status that it also gives for a singular matrix.
  EXPECT_EQ(QvmFunc118(&x, 1, &pivot, &parity), 20003);
  EXPECT_EQ(QvmFunc213(&z, 1, &pivot, &parity), -20068);
}

TEST(Lu, SolveEqualsTheTwoSubstitutions) {
  constexpr int32_t n = 20;
  const auto truth = RandomMatrix<double>(n, 1, 2);
  Matrix<double> a = RandomMatrix<double>(n, n), b = a * truth, x(n, 1), stepwise(n, 1);
  ASSERT_EQ(QvmFunc114(a.data(), b.data(), n, x.data()), 0);
  EXPECT_TRUE(Near(x, truth, 1e-13));

  int32_t pivots[n], parity;
  // From here a holds the factors. The first substitution uses them with the pivots, and the
  // second finishes in place.
  ASSERT_EQ(QvmFunc118(a.data(), n, pivots, &parity), 0);
  ASSERT_EQ(QvmFunc82(a.data(), b.data(), n, stepwise.data(), pivots), 0);
  ASSERT_EQ(QvmFunc11(a.data(), stepwise.data(), n, nullptr), 0);
  EXPECT_TRUE(Near(stepwise, x, 0));

  // The values -1 and n lie just outside the valid rows 0 to n - 1. The refusal must come before
  // anything is written, so stepwise still holds the solution.
  for (const int32_t wrong : {-1, n}) {
    pivots[n - 1] = wrong;
    EXPECT_EQ(QvmFunc82(a.data(), b.data(), n, stepwise.data(), pivots), -20017);
    EXPECT_TRUE(Near(stepwise, x, 0));
  }
}

TEST(Lu, BackSubstitutionStopsAtAZeroDiagonal) {
  // Working from the bottom, 8/2 = 4 replaces the last element. The negative zero in row 1 then
  // stops the work, which leaves the upper two as they were.
  const Reals u{1, 1, 1, 0, -0.0, 1, 0, 0, 2};
  Reals b{1, 2, 8};
  EXPECT_EQ(QvmFunc11(u.data(), b.data(), 3, nullptr), -20041);
  EXPECT_TRUE(Identical(b, {1, 2, 4}));
}

TEST(Lu, InvertsTheHilbertMatrixInPlace) {
  auto a = MatrixOf(6, 6, [](int i, int j) { return 1.0 / (i + j + 1); });
  const auto choose = [](int n, int k) {
    double value = 1;
    // Multiplying before dividing keeps each intermediate value whole: choose(4, 2) goes 1, 3, 6.
    for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return value;
  };
  // The inverse of a Hilbert matrix has whole elements, the first being 6·6 = 36. The condition
  // number is about 1.5e7, so the tolerance below has to be wide.
  const auto exact = MatrixOf(6, 6, [&](int i, int j) {
    return ((i + j) % 2 ? -1 : 1) * (i + j + 1) * choose(6 + i, 5 - j) * choose(6 + j, 5 - i) *
           choose(i + j, i) * choose(i + j, i);
  });
  ASSERT_EQ(QvmFunc105(a.data(), 6, nullptr), 0);
  EXPECT_TRUE(Near(a, exact, 1e-8));
}

TYPED_TEST(LuFactors, TrianglesAreInvertedAndSolvedFromTheirOwnHalf) {
  using T = TypeParam;
  constexpr int32_t n = 9, nrhs = 5;
  Matrix<T> a = RandomMatrix<T>(n, n);
  for (int32_t i = 0; i < n; ++i) a(i, i) += T{3};
  for (const auto uplo : {PackedTriangleMode::Lower, PackedTriangleMode::Upper}) {
    // The routines get all of a, and the results are checked against one half with zeros in the
    // other. Elements read from the wrong half would spoil the product.
    const auto triangle =
        uplo == PackedTriangleMode::Upper ? UpperPart(a) : Adjoint(UpperPart(Adjoint(a)));
    Matrix<T> inverse(n, n), b = RandomMatrix<T>(n, nrhs, 2), x(n, nrhs);
    ASSERT_EQ(TriangularInverse(a.data(), n, uplo, inverse.data()), 0);
    EXPECT_TRUE(Near(triangle * inverse, Identity<T>(n), 1e-15));

    std::vector<T> packed(PackedLength(n));
    ASSERT_EQ(PackTriangle(a.data(), n, uplo, packed.data()), 0);
    ASSERT_EQ(PackedTriangularSolve(packed.data(), n, b.data(), nrhs, uplo, x.data()), 0);
    EXPECT_TRUE(Near(triangle * x, b, 1e-15));
  }
}

TYPED_TEST(LuFactors, TinyDiagonalsAreJudgedRelativeToTheLargestElement) {
  using T = TypeParam;
  // The largest element is the one off the diagonal, equal to the scale, and the diagonal is
  // measured against it. Complex solving draws its line between 1e-8 and 2e-8, the others between
  // kEpsilon and 3e-16.
  const struct {
    double diagonal;
    bool solves, inverts;
  } cases[] = {{2e-8, true, true},
               {1e-8, !kIsComplex<T>, true},
               {3e-16, !kIsComplex<T>, true},
               {kEpsilon, false, false}};
  for (const auto& c : cases) {
    // The squares of 2^600 and 2^-600 are out of range, yet the verdicts must stay the same.
    for (const double scale : {1.0, 0x1p600, 0x1p-600}) {
      T packed[] = {{scale / 2}, {scale}, {c.diagonal * scale}}, b[] = {{1}, {1}};
      EXPECT_EQ(PackedTriangularSolve<T>(packed, 2, b, 1, PackedTriangleMode::Lower, nullptr),
                c.solves ? 0 : -20041);
      EXPECT_EQ(PackedTriangularInverse<T>(packed, 2, PackedTriangleMode::Upper, nullptr),
                c.inverts ? 0 : -20041);
    }
  }
}

TEST(Determinant, FollowsTheType) {
  // Type 1 reads the lower half of {4, 9, 9, 2, 5, 9, 0, 2, 10} as symmetric: 4·46 - 2·20 = 144.
  // Types 2 and 3 multiply the diagonal: 4·5·10 = 200. In the 2 by 2 cases the result is 1 - 4 =
  // -3 for both types, even though the matrix is not positive definite. The last cases show size
  // checked before type, and type before elements.
  const struct {
    Reals a;
    int32_t n, type, status;
    double det;
  } cases[] = {
      {{0, 2, 0, 3, 0, 0, 1, 1, 5}, 3, 0, 0, -30},
      {{4, 9, 9, 2, 5, 9, 0, 2, 10}, 3, 1, 0, 144},
      {{4, 9, 9, 2, 5, 9, 0, 2, 10}, 3, 2, 0, 200},
      {{4, 9, 9, 2, 5, 9, 0, 2, 10}, 3, 3, 0, 200},
      {{1, 2, 0, 2, 1, 0, 0, 0, 1}, 3, 1, -20071, kNan},
      {{1, 2, 2, 1}, 2, 1, 0, -3},
      {{1, 2, 2, 1}, 2, 3, 0, -3},
      {{kInfinity}, 1, 2, -20068, kNan},
      {{kInfinity}, 1, -1, -20061, kNan},
      {{}, 0, 4, -20003, kNan},
  };
  for (const auto& c : cases) {
    // Starting from kUntouched proves that a failing call writes NaN.
    double det = kUntouched;
    EXPECT_EQ(QvmFunc204(c.a.data(), c.n, c.type, &det), c.status);
    EXPECT_TRUE(Near(det, c.det, 1e-15));
    Complex complexDet{};
    EXPECT_EQ(QvmFunc220(AsComplex(Matrix(c.n, c.n, c.a)).data(), c.n, c.type, &complexDet),
              c.status);
    EXPECT_TRUE(Near({complexDet}, Complexes{{c.det, c.status ? kNan : 0}}, 1e-15));
  }
}

TEST(Determinant, FindsComplexPivotsWhoseSquaresAreOutOfRange) {
  // The determinant is -(1 · 1e-170i · 1e170) = -i. A pivot search by squared magnitude would see
  // 1e-340 as zero and call the matrix singular.
  const Complexes a{{}, {1, 0}, {}, {0, 1e-170}, {}, {}, {}, {}, {1e170, 0}};
  Complex det;
  ASSERT_EQ(QvmFunc220(a.data(), 3, QvmGeneralMatrix, &det), 0);
  EXPECT_TRUE(Near({det}, Complexes{{0, -1}}, 1e-15));
}

}  // namespace
}  // namespace quolsar
