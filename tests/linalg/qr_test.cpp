// QR decompositions by reflections and by rotations.
#include <quolsar/quolsar.h>

#include "linalg/matrices.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

constexpr std::pair<int32_t, int32_t> kShapes[] = {{1, 1}, {1, 4}, {4, 1},
                                                   {9, 5}, {5, 9}, {40, 40}};

template <class T>
void ExpectFactors(const Matrix<T>& a, const Matrix<T>& q, const Matrix<T>& r) {
  EXPECT_TRUE(Near(q * r, a, 1e-13));
  EXPECT_TRUE(HasOrthonormalColumns(q, 1e-13));
  EXPECT_TRUE(Near(r, UpperPart(r), 0));
}

template <class T>
class HouseholderQr : public testing::Test {};
TYPED_TEST_SUITE(HouseholderQr, RealAndComplex);

TYPED_TEST(HouseholderQr, FactorsEveryShapeInEveryForm) {
  using T = TypeParam;
  const auto factor = ExportFor<T>(QvmFunc243, QvmFunc245);
  for (const auto& [m, n] : kShapes) {
    for (int form = 0; form < 6; ++form) {
      // Form 5, for example, is pivoting 2 with the economy size, where q has only min(m, n)
      // columns.
      const int32_t pivoting = form / 2, economy = form % 2, k = economy ? std::min(m, n) : m;
      SCOPED_TRACE(testing::Message() << m << " by " << n << ", form " << form);
      Matrix<T> a = RandomMatrix<T>(m, n), q(m, k), r(k, n);
      // There is room for a full permutation matrix; a pivot vector fills only the first n
      // entries.
      std::vector<int32_t> p(n * n, -1);
      ASSERT_EQ(factor(a.data(), m, n, pivoting, economy, p.data(), q.data(), r.data()), 0);

      // With a pivot vector, column j of the product is column p[j] of a. The size is captured as
      // width because C++17 lambdas cannot capture a structured binding such as n.
      const auto permutation = MatrixOf(n, n, [&, width = n](int i, int j) {
        return T{1.0 * (pivoting == 2 ? p[i * width + j] : i == (pivoting == 1 ? p[j] : j))};
      });
      ExpectFactors(a * permutation, q, r);
      // Pivoting must leave the diagonal of r in order of falling magnitude.
      for (int32_t i = 1; pivoting != 0 && i < std::min(m, n); ++i) {
        EXPECT_LE(Magnitude(r(i, i)), Magnitude(r(i - 1, i - 1)));
      }

      // With null outputs r replaces a from the front. The economy form of a 9 × 5 matrix keeps 25
      // of the 45 values, hence the resize.
      ASSERT_EQ(factor(a.data(), m, n, pivoting, economy, p.data(), nullptr, nullptr), 0);
      a.values.resize(k * n);
      EXPECT_TRUE(Near(a, r, 1e-14));
    }
  }
}

TEST(Qr, ComplexFullFormIsUnitary) {
  Matrix<Complex> a = RandomMatrix<Complex>(6, 4), q(6, 6), r(6, 4);
  ASSERT_EQ(QvmFunc228(a.data(), 6, 4, q.data(), r.data()), 0);
  ExpectFactors(a, q, r);
}

TEST(Qr, EveryMethodFactorsAtAnyScale) {
  for (int32_t method = 0; method < 3; ++method) {
    for (const auto& [m, n] : kShapes) {
      // Squares of the elements vanish at 1e-170 and overflow at 1e160.
      for (const double scale : {1.0, 1e-170, 1e160}) {
        SCOPED_TRACE(testing::Message() << method << ": " << m << " by " << n << " at " << scale);
        Matrix<double> a = RandomMatrix<double>(m, n) * scale, q(m, m), r(m, n);
        ASSERT_EQ(QvmFunc192(a.data(), m, n, method, q.data(), r.data()), 0);
        ExpectFactors(a, q, r);
        // This stays in force to the end of the loop body, so the in-place result is checked
        // against the r computed before it. Rotations must agree with no tolerance, reflections to
        // 1e-14.
        const ScopedScalarPath scalar;
        ASSERT_EQ(QvmFunc192(a.data(), m, n, method, nullptr, nullptr), 0);
        EXPECT_TRUE(Near(a, r, method == QvmHouseholderQr ? 1e-14 : 0));
      }
    }
  }
}

// The rows of the fast method drift far apart in scale here.
TEST(Qr, RotationsKeepTheirAccuracyOnIllConditionedMatrices) {
  // The columns are powers 59 down to 0 of 300 points spread evenly from -1 to 1.
  Matrix<double> a =
      MatrixOf(300, 60, [](int i, int j) { return std::pow(i / 149.5 - 1, 59 - j); });
  for (const int32_t method : {QvmGivensQr, QvmFastGivensQr}) {
    Matrix<double> q(300, 300), r(300, 60);
    ASSERT_EQ(QvmFunc192(a.data(), 300, 60, method, q.data(), r.data()), 0);
    EXPECT_TRUE(Near(q * r, a, 1e-13));
  }
}

// Each rotation of this column doubles the scale of the row that it passes on.
TEST(Qr, FastRotationsSurviveALongDecayingColumn) {
  constexpr int32_t m = 1300;
  // The entries fall to about 1e-193 and stay representable, but a scale doubled 1299 times would
  // not.
  Matrix<double> a = MatrixOf(m, 2, [](int i, int j) { return j ? 1 : std::pow(0.71, i); });
  Matrix<double> q(m, m), r(m, 2);
  ASSERT_EQ(QvmFunc192(a.data(), m, 2, QvmFastGivensQr, q.data(), r.data()), 0);
  EXPECT_TRUE(Near(q * r, a, 1e-13));
}

TYPED_TEST(HouseholderQr, ReportsOverflow) {
  using T = TypeParam;
  // The norm, about 1.204e308, is still finite. A reflection adds it to the leading element, and
  // that sum overflows.
  Matrix<T> a(2, 1, {{1.2e308}, {1e307}}), q(2, 2), r(2, 1);
  int32_t p;
  for (const int32_t pivoting : {QvmNoPivoting, QvmPivotVector}) {
    EXPECT_EQ(
        ExportFor<T>(QvmFunc243, QvmFunc245)(a.data(), 2, 1, pivoting, 0, &p, q.data(), r.data()),
        -20046);
  }
}

TEST(Qr, RotationsLeaveDependentColumnsInEchelonForm) {
  for (const int32_t method : {QvmGivensQr, QvmFastGivensQr}) {
    // The first column is zero and the third is twice the second, whose norm is √(1 + 4 + 4) = 3.
    // The first row of r therefore starts with 0, ±3, ±6, and the next pivot moves on to the last
    // column.
    Matrix<double> a(3, 4, {0, 1, 2, 1, 0, 2, 4, 0, 0, 2, 4, 5}), q(3, 3), r(3, 4);
    ASSERT_EQ(QvmFunc192(a.data(), 3, 4, method, q.data(), r.data()), 0);
    ExpectFactors(a, q, r);
    EXPECT_TRUE(Near({std::abs(r(0, 1)), std::abs(r(0, 2))}, Reals{3, 6}, 1e-15));
    EXPECT_TRUE(Near({r(1, 1), r(1, 2), r(2, 2), r(2, 3)}, Reals(4), 0));
  }
}

TEST(Qr, ChecksTheCodeThenTheSizeThenTheData) {
  Reals a{1, kNan}, q(4), r(2);
  int32_t p[4];
  EXPECT_EQ(QvmFunc192(a.data(), 0, 1, 3, q.data(), r.data()), -20061);
  EXPECT_EQ(QvmFunc243(a.data(), 0, 1, 3, 0, p, q.data(), r.data()), -20061);
  for (int32_t code = 0; code < 3; ++code) {
    EXPECT_EQ(QvmFunc192(a.data(), 0, 1, code, q.data(), r.data()), -20003);
    EXPECT_EQ(QvmFunc243(a.data(), 2, -1, code, 0, p, q.data(), r.data()), -20003);
    // Only the reflections report the NaN here; both rotation methods return 0.
    EXPECT_EQ(QvmFunc192(a.data(), 2, 1, code, q.data(), r.data()), code == 0 ? -20068 : 0);
    EXPECT_EQ(QvmFunc243(a.data(), 2, 1, code, 0, p, q.data(), r.data()), -20068);
  }
}

}  // namespace
}  // namespace quolsar
