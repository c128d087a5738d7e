// Balancing, and the Hessenberg and Schur forms.
#include "linalg/schur.h"

#include <quolsar/quolsar.h>

#include "linalg/hessenberg.h"
#include "linalg/ordered_eigenvalues.h"

namespace quolsar {
namespace {

// An empty fixture, since the tests share no state. Each TYPED_TEST below is compiled once for
// each type in RealAndComplex, and ExportFor<T> picks the first of its two arguments for real
// elements and the second for Complex.
template <class T>
class SchurSteps : public testing::Test {};
TYPED_TEST_SUITE(SchurSteps, RealAndComplex);

TYPED_TEST(SchurSteps, BackTransformationUndoesBalancing) {
  using T = TypeParam;
  const Matrix<T> random = RandomMatrix<T>(5, 5);
  // Row 1 is zero off the diagonal, so a permutation can isolate its eigenvalue. The factor 100^(i
  // - j) runs from 1e-8 to 1e8, which gives scaling something to do.
  Matrix<T> a = MatrixOf(5, 5, [&](int i, int j) {
    return i == 1 && j != 1 ? T{} : random(i, j) * std::pow(100, i - j);
  });
  for (int32_t job = 0; job < 4; ++job) {
    Matrix<T> b(5, 5), right = Identity<T>(5), left(5, 5);
    int32_t ilo, ihi;
    double scale[5];
    ASSERT_EQ(ExportFor<T>(QvmFunc248, QvmFunc249)(a.data(), 5, job, &ilo, &ihi, scale, b.data()),
              0);
    EXPECT_EQ(ilo, 0);
    // The odd jobs permute: row 1 moves to the end and leaves 0 to 3 as the active range. The even
    // ones keep the full range, 0 to 4.
    EXPECT_EQ(ihi, job % 2 ? 3 : 4);
    if (job == QvmBalanceByBoth) {
      // Row numbers in scale count from 1, so the exchange of row 1 with the last one is stored as
      // 2. Old row 4 then stands in row 1, and b(1, 0) started out near 1e8; below 100 shows that
      // it was scaled too.
      EXPECT_EQ(scale[4], 2);
      EXPECT_LT(Magnitude(b(1, 0)), 100);
    }

    const auto undo = ExportFor<T>(QvmFunc250, QvmFunc251);
    // The order matters: the first call reads the identity from right and writes to left, while
    // the second has no output array and so overwrites right.
    ASSERT_EQ(undo(right.data(), 5, -3, job, ilo, ihi, scale, left.data()), 0);
    ASSERT_EQ(undo(right.data(), 5, 0, job, ilo, ihi, scale, nullptr), 0);
    // Tolerance 0 is fair, as permutations and scaling by powers of two round nothing.
    EXPECT_TRUE(Near(right * b * Adjoint(left), a, 0));
  }
}

TEST(Balancing, RefusesWhatWouldStopOrCrashLapack) {
  Reals a{1, 2, 3, kNan}, scale{1, 1};
  int32_t ilo = 7, ihi = 7;
  // The size is checked before the job, the job before the elements, and the NaN matters only to a
  // job that scales: job 1 accepts it below.
  EXPECT_EQ(QvmFunc248(a.data(), 0, 4, &ilo, &ihi, scale.data(), nullptr), -20003);
  EXPECT_EQ(QvmFunc248(a.data(), 2, 4, &ilo, &ihi, scale.data(), nullptr), -20061);
  EXPECT_EQ(QvmFunc248(a.data(), 2, 2, &ilo, &ihi, scale.data(), nullptr), -20068);
  // Both still hold 7 after the refusals. This has to come before the next call, which succeeds
  // and sets them.
  EXPECT_EQ(ilo + ihi, 14);
  EXPECT_EQ(QvmFunc248(a.data(), 2, 1, &ilo, &ihi, scale.data(), nullptr), 0);

  EXPECT_EQ(QvmFunc250(a.data(), 2, 0, 4, 1, 0, scale.data(), nullptr), -20061);
  // In turn: a start below 0, a start after the end, and an end beyond the last index, which is 1
  // for a size of 2.
  for (const auto& [low, high] : {std::pair{-1, 1}, {1, 0}, {0, 2}}) {
    EXPECT_EQ(QvmFunc250(a.data(), 2, 0, 0, low, high, scale.data(), nullptr), -20017);
  }
  // Outside the active range, scale holds row numbers from 1 to 2 if the job permutes, and none of
  // these is one. Range 0 to 0 puts the bad number after the range, range 1 to 1 before it. Job 2
  // does not permute, so it takes the same values.
  for (const double row : {0.0, 1e9, kNan}) {
    scale = {row, row};
    EXPECT_EQ(QvmFunc250(a.data(), 2, 0, 1, 0, 0, scale.data(), nullptr), -20017);
    EXPECT_EQ(QvmFunc250(a.data(), 2, 0, 3, 1, 1, scale.data(), nullptr), -20017);
    EXPECT_EQ(QvmFunc250(a.data(), 2, 0, 2, 1, 1, scale.data(), nullptr), 0);
  }
}

TYPED_TEST(SchurSteps, HessenbergFormRebuildsTheMatrix) {
  using T = TypeParam;
  const auto reduce = ExportFor<T>(QvmFunc254, QvmFunc255);
  for (const int32_t n : {1, 2, 12}) {
    Matrix<T> a = RandomMatrix<T>(n, n), h(n, n), q(n, n);
    ASSERT_EQ(reduce(a.data(), n, h.data(), q.data()), 0);
    EXPECT_TRUE(Near(q * h * Adjoint(q), a, 1e-14));
    EXPECT_TRUE(HasOrthonormalColumns(q, 1e-14));
    // Without outputs the result replaces a, so this call has to follow the checks that compare
    // with the original.
    ASSERT_EQ(reduce(a.data(), n, nullptr, nullptr), 0);
    EXPECT_TRUE(Near(a, UpperPart(h, 1), 1e-14));
  }
  // Finite input can still overflow: the reflection gathers the trailing 2 x 2 block of 1e308 into
  // one element of 2e308, above the largest double of about 1.8e308.
  EXPECT_EQ(reduce(std::vector<T>(9, T{1e308}).data(), 3, nullptr, nullptr), -20046);
  T nan{kNan};
  EXPECT_EQ(reduce(&nan, 1, nullptr, nullptr), -20068);
  // The range 2 to 1 must be refused before the matrix is read, because the pointer leads to one
  // element and not to nine.
  EXPECT_EQ(Hessenberg<T>(&nan, 3, 2, 1, nullptr, nullptr), -20017);
}

// Checks the decomposition, and returns its eigenvalues.
template <class T>
Complexes CheckedEigenvalues(const Matrix<T>& a, int32_t order) {
  const int32_t n = a.rows;
  Matrix<T> z(n, n), t(n, n);
  Complexes w(n);
  // EXPECT and not ASSERT, here and below, because ASSERT needs a function that returns void.
  EXPECT_EQ(ExportFor<T>(QvmFunc258, QvmFunc259)(a.data(), n, order, z.data(), t.data(), w.data()),
            0);
  EXPECT_TRUE(Near(z * t * Adjoint(z), a, 1e-13));
  EXPECT_TRUE(HasOrthonormalColumns(z, 1e-13));
  EXPECT_TRUE(HasSchurShape(t, w));
  EXPECT_TRUE(AreInOrder(w, order));
  // Exact even for a complex pair, whose 2 x 2 block carries the common real part twice on the
  // diagonal.
  for (int32_t i = 0; i < n; ++i) EXPECT_EQ(w[i].re, RealPart(t(i, i)));
  return w;
}

TYPED_TEST(SchurSteps, SchurFormIsOrderedAndKeepsItsEigenvalues) {
  using T = TypeParam;
  for (int32_t n = 1; n <= 14; ++n) {
    const Matrix<T> a = RandomMatrix<T>(n, n, n);
    Complexes unordered(n);
    // Asks for the eigenvalues alone, so the loop below also compares this path with the one that
    // forms both factors.
    ASSERT_EQ(
        ExportFor<T>(QvmFunc258, QvmFunc259)(a.data(), n, 0, nullptr, nullptr, unordered.data()),
        0);
    for (int32_t order = 0; order <= 4; ++order) {
      const Complexes w = CheckedEigenvalues(a, order);
      const auto same = [](Complex x, Complex y) { return Magnitude(x - y) < 1e-12; };
      // Sorting moves the eigenvalues, and exchanges change their last digits, hence a permutation
      // within a tolerance.
      EXPECT_TRUE(std::is_permutation(w.begin(), w.end(), unordered.begin(), same));
    }
  }
}

TEST(SchurForm, TinyMatrixIsOrderedAsAccuratelyAsAnyOther) {
  // The product of two such elements, about 1e-600, underflows to 0, so steps that multiply
  // unscaled elements would lose everything.
  for (int32_t order = 1; order <= 4; ++order) {
    CheckedEigenvalues(RandomMatrix<double>(6, 6) * 1e-300, order);
  }
}

// Some versions of LAPACK take a phase from a subnormal product here.
TEST(SchurForm, FactorsSpoiltByUnderflowAreNoSuccess) {
  const Matrix<Complex> a(
      2, 2, {{6.21e-161, -0.868}, {0, 0.544}, {9.42e-161, 0}, {-7.02e-161, 5.95e-161}});
  Complexes z(4), w(2);
  // Either outcome will do: the status for spoilt factors, or a success that then passes the full
  // check. The real parts 6.21e-161 and 5.95e-161 have a product near 3.7e-321, which is
  // subnormal.
  if (QvmFunc259(a.data(), 2, 0, z.data(), nullptr, w.data()) != -20999) CheckedEigenvalues(a, 0);
}

TEST(SchurForm, NearlyRealPairKeepsItsLargeElement) {
  // Off-diagonal elements 1 and -1e-40 give the pair 1 ± 1e-20i, expected here as 1 twice. Both
  // placings of the large element are tried, and order 1 has to bring 0.5 forward past the pair.
  for (const Reals& a :
       {Reals{1, -1e-40, 5, 1, 1, 6, 0, 0, 0.5}, {1, 1, 5, -1e-40, 1, 6, 0, 0, 0.5}}) {
    EXPECT_TRUE(Near(CheckedEigenvalues(Matrix(3, 3, a), 1), {{0.5}, {1}, {1}}, 0));
  }
}

TEST(SchurForm, PairsThatSplitInAnExchangeAreStillOrdered) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Matrix<double> a = UpperPart(RandomMatrix<double>(6, 6, seed));
    // Equal diagonal elements with 1 and -1e-20 beside them form a pair with imaginary parts
    // ±1e-10. A rounding error near 1e-16 in an exchange can outweigh the -1e-20 and leave two
    // real eigenvalues. The seeds take the four orders in turn.
    a(2, 2) = a(3, 3);
    a(2, 3) = 1;
    a(3, 2) = -1e-20;
    CheckedEigenvalues(a, 1 + seed % 4);
  }
}

TEST(SchurForm, ReportsARefusedExchangeOverflowAndBadArguments) {
  // Two pairs, 1.01 ± 0.01i and 1 ± 0.01i, as the square root of 1e4 * 1e-8 is 0.01. They lie
  // close together with large elements beside them, which makes exchanging them inaccurate.
  const Reals close{1.01, 1e4, 1, 1, -1e-8, 1.01, 1, -1, 0, 0, 1, 1e4, 0, 0, -1e-8, 1};
  const Reals huge(4, 1e308), nan{kNan};
  Complexes w(4, {kUntouched});
  EXPECT_EQ(QvmFunc258(close.data(), 4, 1, nullptr, nullptr, w.data()), -20073);
  EXPECT_EQ(QvmFunc258(huge.data(), 2, 0, nullptr, nullptr, w.data()), -20046);
  Reals z(4);
  // Both eigenvalues fit in a double, but they are 2e308 apart, which does not. The matrix of
  // 1e308 above fails differently: its eigenvalue 2e308 is itself too large.
  EXPECT_EQ(QvmFunc258(Reals{1e308, 1, 0, -1e308}.data(), 2, 1, z.data(), nullptr, w.data()),
            -20046);
  // Here the order is checked before the size, and the size before the elements; balancing looks
  // at its size first.
  EXPECT_EQ(QvmFunc258(nan.data(), 0, 5, nullptr, nullptr, w.data()), -20061);
  EXPECT_EQ(QvmFunc258(nan.data(), 0, 4, nullptr, nullptr, w.data()), -20003);
  EXPECT_EQ(QvmFunc258(nan.data(), 1, 4, nullptr, nullptr, w.data()), -20068);
  // No failure may write to w, not even one found in the middle of the computation.
  EXPECT_TRUE(Identical(w, Complexes(4, {kUntouched})));
}

TEST(SchurForm, SelectedEigenvaluesComeFirst) {
  const Matrix<double> a = Diagonal<double>({3, -1, 2, -4});
  // Selected eigenvalues move to the front and both groups keep their order: -1 and -4 from places
  // 1 and 3, then 3 and 2.
  const Complexes expected{{-1}, {-4}, {3}, {2}};
  Complexes w(4);
  int32_t count = 0;
  const auto isNegative = [](const double& re, const double&) -> int32_t { return re < 0; };
  ASSERT_EQ(
      RealSchur(a.data(), 4, EigenvalueOrder::None, isNegative, &count, nullptr, nullptr, w.data()),
      0);
  EXPECT_TRUE(Near(w, expected, 0));
  EXPECT_EQ(count, 2);

  const auto isOnTheLeft = [](const Complex& z) -> int32_t { return z.re < 0; };
  // The count may be null, as here.
  ASSERT_EQ(ComplexSchur(AsComplex(a).data(), 4, EigenvalueOrder::None, isOnTheLeft, nullptr,
                         nullptr, nullptr, w.data()),
            0);
  EXPECT_TRUE(Near(w, expected, 0));
}

}  // namespace
}  // namespace quolsar
