// Pseudo-inverse, rank, matrix norms and condition numbers.
#include <quolsar/quolsar.h>

#include "known_matrices.h"

namespace quolsar {
namespace {

// Takes the matrix by value, because the second call has no output and overwrites it with the
// inverse. That call must come last, and has to give the same bits as the first. A negative
// tolerance asks for the default one.
template <class T>
Matrix<T> PseudoInverseOf(Matrix<T> a, double tolerance = -1) {
  const auto invert = ExportFor<T>(QvmFunc200, QvmFunc229);
  Matrix<T> inverse(a.cols, a.rows);
  EXPECT_EQ(invert(a.data(), a.rows, a.cols, tolerance, inverse.data()), 0);
  EXPECT_EQ(invert(a.data(), a.rows, a.cols, tolerance, nullptr), 0);
  EXPECT_TRUE(Identical(a.values, inverse.values));
  return inverse;
}

// The result starts as kUntouched, so a caller can tell an export that wrote nothing from one that
// wrote NaN.
template <class T>
double Measure(auto measure, const Matrix<T>& a, int32_t type, QvmStatus expected = 0) {
  double result = kUntouched;
  EXPECT_EQ(measure(a.data(), a.rows, a.cols, type, &result), expected);
  return result;
}

template <class T>
class SvdMeasures : public testing::Test {};
TYPED_TEST_SUITE(SvdMeasures, RealAndComplex);

TYPED_TEST(SvdMeasures, PseudoInverseMeetsThePenroseConditions) {
  using T = TypeParam;
  // A 7 x 5 product of rank 2, with another seed for the second factor. Its three other singular
  // values are mere rounding errors, and the default tolerance has to drop them or their
  // reciprocals would swamp the inverse.
  const Matrix<T> rankTwo = RandomMatrix<T>(7, 2) * RandomMatrix<T>(2, 5, 2);
  for (const Matrix<T>& a : {RandomMatrix<T>(7, 4), RandomMatrix<T>(4, 7), rankTwo}) {
    const Matrix<T> x = PseudoInverseOf(a);
    EXPECT_TRUE(Near(a * x * a, a, 1e-13));
    EXPECT_TRUE(Near(x * a * x, x, 1e-13));
    EXPECT_TRUE(Near(a * x, Adjoint(a * x), 1e-13));
    EXPECT_TRUE(Near(x * a, Adjoint(x * a), 1e-13));
  }
}

TYPED_TEST(SvdMeasures, ToleranceIsAbsoluteAndStrict) {
  using T = TypeParam;
  const Matrix<T> a = DiagonalOfReals<T>({4, 0.5, 1e-20, 0});
  // The singular values are 4, 0.5, 1e-20 and 0. Tolerance 0.25 keeps 0.5, where one relative to
  // the largest value would cut at 1. Tolerance 0.5 drops 0.5, as a value must exceed it, and 0
  // drops the exact zero. No value exceeds NaN, so the rank is then 0.
  for (const auto& [tolerance, expected] :
       {std::pair{-1.0, 2}, {0.0, 3}, {0.25, 2}, {0.5, 1}, {kNan, 0}}) {
    int32_t rank = -5;
    ASSERT_EQ(ExportFor<T>(QvmFunc207, QvmFunc215)(a.data(), 4, 4, tolerance, &rank), 0);
    EXPECT_EQ(rank, expected) << tolerance;

    Reals reciprocals{0.25, 2, 1e20, 0};
    // Values past the rank count as zero, and so do their reciprocals: tolerance 0.5 leaves {0.25,
    // 0, 0, 0}.
    std::fill(reciprocals.begin() + expected, reciprocals.end(), 0);
    EXPECT_TRUE(Near(PseudoInverseOf(a, tolerance), DiagonalOfReals<T>(reciprocals), 1e-15));
  }
}

TYPED_TEST(SvdMeasures, NormsMatchTheirDefinitionsAtAnyScale) {
  using T = TypeParam;
  // Of magnitude 1 for both types (0.36 + 0.64 = 1), so multiplying the first row by it changes no
  // norm, but code that drops a sign or an imaginary part would show.
  const T unit = ExportFor<T>(-1.0, Complex{0.6, 0.8});
  const Matrix<T> a = Diagonal<T>({unit, T{1}}) * FromReals<T>(2, 3, {3, 2, 2, 2, 3, -2});
  const Matrix<T> tall = Adjoint(a);
  const auto norm = ExportFor<T>(QvmFunc206, QvmFunc223);
  // The rows (3, 2, 2) and (2, 3, -2) have squared length 17 and product 8, so the squared
  // singular values are 25 and 9. The columns sum to 5, 5 and 4 in magnitude, the rows to 7, and
  // the squares to 34. At 1e-200 and 1e200 the squares themselves underflow or overflow.
  for (const double scale : {1.0, 1e-200, 1e200}) {
    EXPECT_TRUE(Near(Measure(norm, a * scale, QvmMatrixTwoNorm), 5 * scale, 1e-15));
    EXPECT_TRUE(Near(Measure(norm, a * scale, QvmMatrixOneNorm), 5 * scale, 1e-15));
    EXPECT_TRUE(Near(Measure(norm, tall * scale, QvmMatrixOneNorm), 7 * scale, 1e-15));
    EXPECT_TRUE(Near(Measure(norm, a * scale, QvmMatrixInfinityNorm), 7 * scale, 1e-15));
    EXPECT_TRUE(
        Near(Measure(norm, a * scale, QvmMatrixFrobeniusNorm), std::sqrt(34.0) * scale, 1e-15));
  }
}

TYPED_TEST(SvdMeasures, ConditionNumberIsTheNormTimesThatOfTheInverse) {
  using T = TypeParam;
  const auto norm = ExportFor<T>(QvmFunc206, QvmFunc223);
  const auto condition = ExportFor<T>(QvmFunc205, QvmFunc222);
  const Matrix<T> a = RandomMatrix<T>(5, 5), singular = DiagonalOfReals<T>({1, 0, 2});
  for (const int32_t type : {0, 1, 2, 3}) {
    const double expected = Measure(norm, a, type) * Measure(norm, PseudoInverseOf(a), type);
    EXPECT_TRUE(Near(Measure(condition, a, type), expected, 1e-12));
    // A singular matrix is a success with an infinite result, not an error.
    EXPECT_EQ(Measure(condition, singular, type), kInfinity);
  }
  const Matrix<T> wide = FromReals<T>(2, 3, {3, 2, 2, 2, 3, -2});
  // The two-norm needs no square matrix: it takes the ratio of the singular values, 5 and 3. The
  // one-norm is refused for this shape.
  EXPECT_TRUE(Near(Measure(condition, wide, QvmMatrixTwoNorm), 5.0 / 3, 1e-15));
  EXPECT_TRUE(std::isnan(Measure(condition, wide, QvmMatrixOneNorm, QvmMatrixNotSquare)));
}

TYPED_TEST(SvdMeasures, ErrorsLeaveNanExceptForASize) {
  using T = TypeParam;
  for (const auto measure :
       {ExportFor<T>(QvmFunc206, QvmFunc223), ExportFor<T>(QvmFunc205, QvmFunc222)}) {
    // The type 5 is as wrong as -1, so these calls also fix the order of the checks: size, then
    // elements, then type. A bad size returns before the result is set to NaN.
    EXPECT_EQ(Measure(measure, Matrix<T>(0, 2), 5, QvmSamplesNotPositive), kUntouched);
    EXPECT_TRUE(
        std::isnan(Measure(measure, FromReals<T>(1, 2, {1, kInfinity}), 5, QvmNonFiniteInput)));
    // The matrix is not square either, yet the condition number must report the type first.
    EXPECT_TRUE(std::isnan(Measure(measure, FromReals<T>(1, 2, {1, 2}), -1, QvmInvalidSelection)));
  }
}

TYPED_TEST(SvdMeasures, ValuesBeyondTheRangeOfDoubleAreReported) {
  using T = TypeParam;
  // Every element is finite, but the largest singular value of huge is 3e308, and the inverse of
  // tiny would hold 1e310.
  Matrix<T> huge = AllOnes<T>(3) * 1e308, tiny = Identity<T>(3) * 1e-310;
  int32_t rank = 99;
  EXPECT_EQ(ExportFor<T>(QvmFunc207, QvmFunc215)(huge.data(), 3, 3, -1, &rank), QvmOverflow);
  // Unlike the norms, the rank has no NaN to report, and keeps its old value.
  EXPECT_EQ(rank, 99);
  EXPECT_EQ(ExportFor<T>(QvmFunc200, QvmFunc229)(huge.data(), 3, 3, -1, nullptr), QvmOverflow);
  EXPECT_EQ(ExportFor<T>(QvmFunc200, QvmFunc229)(tiny.data(), 3, 3, -1, nullptr), QvmOverflow);
}

}  // namespace
}  // namespace quolsar
