// The generalised eigenproblem and the QZ form.
#include "linalg/qz.h"

#include <quolsar/quolsar.h>

#include "linalg/ordered_eigenvalues.h"

namespace quolsar {
namespace {

template <class T>
class Qz : public testing::Test {};
TYPED_TEST_SUITE(Qz, RealAndComplex);

void ExpectEigenvectors(const Matrix<Complex>& a, const Matrix<Complex>& b, const Complexes& lambda,
                        const Matrix<Complex>& left, const Matrix<Complex>& right) {
  EXPECT_TRUE(Near(b * right * Diagonal(lambda), a * right, 1e-11));
  // Left eigenvectors satisfy yᴴA = λyᴴB, so they multiply from the left as an adjoint.
  EXPECT_TRUE(Near(Diagonal(lambda) * Adjoint(left) * b, Adjoint(left) * a, 1e-11));
  for (int32_t j = 0; j < a.cols; ++j) {
    // Each right eigenvector is scaled so that its largest |re| + |im| is 1. The left ones are
    // checked only through the equation above.
    double largest = 0;
    for (int32_t i = 0; i < a.rows; ++i) {
      largest = std::max(largest, std::abs(right(i, j).re) + std::abs(right(i, j).im));
    }
    EXPECT_NEAR(largest, 1, 1e-14);
  }
}

// Holds one pair of matrices with room for every output, so that a test can decompose it
// repeatedly and then check the factors.
template <class T>
struct QzResult {
  QzResult(Matrix<T> first, Matrix<T> second) : a(first), b(second) {}

  QvmStatus Decompose(int32_t order) {
    return ExportFor<T>(QvmFunc256, QvmFunc257)(a.data(), b.data(), n, order, s.data(), t.data(),
                                                q.data(), z.data(), alpha.data(), beta.data(),
                                                left.data(), right.data());
  }

  // A zero beta stands for an infinite eigenvalue, so the quotient need not be finite.
  Complexes Quotients() const {
    return MatrixOf(n, 1, [&](int i, int) { return alpha[i] / beta[i]; }).values;
  }

  // The form of s is judged with alpha: a real matrix may keep a subdiagonal element only where a
  // complex pair starts.
  void ExpectFactors() const {
    EXPECT_TRUE(Near(q * s * Adjoint(z), a, 1e-13));
    EXPECT_TRUE(Near(q * t * Adjoint(z), b, 1e-13));
    EXPECT_TRUE(HasOrthonormalColumns(q, 1e-13));
    EXPECT_TRUE(HasOrthonormalColumns(z, 1e-13));
    EXPECT_TRUE(HasSchurShape(s, alpha));
    EXPECT_TRUE(Near(t, UpperPart(t), 0));
  }

  Matrix<T> a, b;
  // Members are initialised in the order of declaration, so n must follow a and precede everything
  // sized by it.
  int32_t n = a.rows;
  Matrix<T> s{n, n}, t{n, n}, q{n, n}, z{n, n};
  Complexes alpha = Complexes(n);
  std::vector<T> beta = std::vector<T>(n);
  Matrix<Complex> left{n, n}, right{n, n};
};

TYPED_TEST(Qz, FormIsOrderedAndRebuildsBothMatrices) {
  using T = TypeParam;
  for (int32_t n = 1; n <= 10; ++n) {
    for (int32_t order = 0; order <= 4; ++order) {
      SCOPED_TRACE(testing::Message() << "n " << n << ", order " << order);
      // The seeds are 1 to 10 for the first matrix and 21 to 30 for the second, so the two never
      // share one.
      QzResult<T> qz(RandomMatrix<T>(n, n, n), RandomMatrix<T>(n, n, n + 20));
      ASSERT_EQ(qz.Decompose(order), 0);
      qz.ExpectFactors();
      EXPECT_TRUE(AreInOrder(qz.Quotients(), order));
      ExpectEigenvectors(AsComplex(qz.a), AsComplex(qz.b), qz.Quotients(), qz.left, qz.right);
    }
  }
}

TYPED_TEST(Qz, EigenvectorsCanBeHadOneSideAtATime) {
  using T = TypeParam;
  const auto solve = ExportFor<T>(QvmFunc252, QvmFunc253);
  const Matrix<T> a = RandomMatrix<T>(7, 7, 1), b = RandomMatrix<T>(7, 7, 2);
  Matrix<Complex> left(7, 7), right(7, 7);
  Complexes lambda(7);
  ASSERT_EQ(solve(a.data(), b.data(), 7, lambda.data(), left.data(), nullptr), 0);
  ASSERT_EQ(solve(a.data(), b.data(), 7, lambda.data(), nullptr, right.data()), 0);
  // This call replaces lambda, yet both sets of vectors are checked against it, so all three calls
  // must agree on the values and their order.
  ASSERT_EQ(solve(a.data(), b.data(), 7, lambda.data(), nullptr, nullptr), 0);
  ExpectEigenvectors(AsComplex(a), AsComplex(b), lambda, left, right);
}

TYPED_TEST(Qz, InfiniteEigenvalueIsTheLargestAtAnyScale) {
  using T = TypeParam;
  for (const double scale : {1.0, 1e-170, 1e160}) {
    for (int32_t order = 1; order <= 4; ++order) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", order " << order);
      // The quotients are 3, -1/0, 1 and 2. The infinite one must rank as the largest in every
      // order, even by real part and despite its negative numerator.
      QzResult<T> qz(Diagonal<T>({{3}, {-1}, {1}, {2}}) * scale,
                     Diagonal<T>({{1}, {0}, {1}, {1}}) * scale);
      ASSERT_EQ(qz.Decompose(order), 0);
      Complexes lambda = qz.Quotients();
      // Even orders descend. Reversing them puts the infinite eigenvalue last, where it is removed
      // before the finite ones are compared.
      if (order % 2 == 0) std::reverse(lambda.begin(), lambda.end());
      lambda.pop_back();
      EXPECT_TRUE(Near(lambda, {{1}, {2}, {3}}, 1e-15));
      EXPECT_EQ(qz.beta[order % 2 ? 3 : 0], T{});
    }
  }
}

TYPED_TEST(Qz, SingularPencilIsLeftUnordered) {
  using T = TypeParam;
  QzResult<T> qz(Diagonal<T>({{3}, {1}, {0}}), Diagonal<T>({{1}, {1}, {0}}));
  EXPECT_EQ(qz.Decompose(0), 0);
  // The pair 0/0 defines no eigenvalue to sort by. The positive status still comes with valid
  // factors, and alpha stays at 3, 1, 0 although ascending order would put 1 first.
  EXPECT_EQ(qz.Decompose(1), 20005);
  qz.ExpectFactors();
  EXPECT_TRUE(Near(qz.alpha, {{3}, {1}, {0}}, 0));
}

TEST(RealQz, PairsThatSplitInAnExchangeAreStillOrdered) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    QzResult<double> qz(UpperPart(RandomMatrix<double>(6, 6, seed)), Identity<double>(6));
    // Equal diagonal elements with 1e-9 and -1e-15 beside them make a complex pair with imaginary
    // parts of only ±1e-12, which rounding in an exchange can turn into two real eigenvalues.
    qz.a(2, 2) = qz.a(3, 3);
    qz.a(2, 3) = 1e-9;
    qz.a(3, 2) = -1e-15;
    ASSERT_EQ(qz.Decompose(1 + seed % 4), 0);
    qz.ExpectFactors();
    EXPECT_TRUE(AreInOrder(qz.Quotients(), 1 + seed % 4));
  }
}

TYPED_TEST(Qz, VanishingSubdiagonalDoesNotTakeItsNeighbourAlong) {
  using T = TypeParam;
  // The subdiagonal holds 1e150 and 1e-200. The second is negligible, but if the first were
  // dropped with it, the factors would no longer rebuild a.
  QzResult<T> qz({3, 3, {{}, {1}, {1}, {1e150}, {}, {1}, {}, {1e-200}, {}}},
                 {3, 3, {{1}, {1}, {1}, {}, {}, {1}, {}, {}, {1}}});
  ASSERT_EQ(qz.Decompose(0), 0);
  qz.ExpectFactors();
}

TEST(RealQz, TheSecondRouteGivesAnOrderedFormToo) {
  QzResult<double> qz(RandomMatrix<double>(8, 8, 1), RandomMatrix<double>(8, 8, 2));
  // The core fills the same fields as Decompose, so the same checks apply.
  ASSERT_EQ(RealQzCore(qz.a.data(), qz.b.data(), 8, EigenvalueOrder::RealAscending, QzRoute::Driver,
                       {qz.s.data(), qz.t.data(), qz.q.data(), qz.z.data(), qz.alpha.data(),
                        qz.beta.data()}),
            0);
  qz.ExpectFactors();
  EXPECT_TRUE(AreInOrder(qz.Quotients(), QvmRealPartAscending));
}

TEST(RealQz, OverflowIsReportedBeforeItCanStopLapack) {
  // Every element is finite, but the sum of two such values, 2e308, exceeds the largest double.
  constexpr double h = 1e308;
  QzResult<double> qz({3, 3, {h, 0, 0, 0, 1, -1, -1, h, h}},
                      {3, 3, {h, 1, 1, -1, h, -h, 0, 0, -h}});
  EXPECT_EQ(qz.Decompose(0), -20046);
  // Only the norm overflows here, and LAPACK would find the matrix triangular already.
  EXPECT_EQ(QzResult<double>({2, 2, {h, h, -h, h}}, Identity<double>(2)).Decompose(0), -20046);
}

TYPED_TEST(Qz, ChecksItsArgumentsInOrder) {
  using T = TypeParam;
  QzResult<T> qz(Identity<T>(1), Diagonal<T>({{kNan}}));
  EXPECT_EQ(qz.Decompose(7), -20061);
  EXPECT_EQ(qz.Decompose(0), -20068);
  // With both the size and the order wrong, the complex export reports the order and the real one
  // the size.
  qz.n = 0;
  EXPECT_EQ(qz.Decompose(7), kIsComplex<T> ? -20061 : -20003);
}

}  // namespace
}  // namespace quolsar
