// The gamma and beta families with their incomplete forms, and the helpers beneath them.
#include "special/gamma.h"

#include <quolsar/quolsar.h>

#include "special/polynomial.h"
#include "special/reference/gamma.h"

namespace quolsar {
namespace {

// A null second pointer selects the complete function, and a pointer to x the incomplete one, so
// one export serves two wrappers.
double GammaOf(double x) { return QvmFunc309(x, nullptr); }
double BetaOf(double a, double b) { return QvmFunc307(a, b, nullptr); }
double LowerGamma(double a, double x) { return QvmFunc309(a, &x); }
double BetaUpTo(double a, double b, double x) { return QvmFunc307(a, b, &x); }

TEST(Polynomial, EachStorageOrderGivesItsValue) {
  constexpr double table[] = {2, -3, 5};
  // Highest power first: 2 * 100 - 3 * 10 + 5 = 175. The monic form takes the first entry as 1,
  // giving 100 - 30 + 5 = 75, and the ascending one gives 2 - 30 + 500 = 472.
  EXPECT_EQ(EvaluatePolynomial(10, table), 175);
  EXPECT_EQ(EvaluateMonicPolynomial(10, table), 75);
  EXPECT_EQ(EvaluatePolynomialAscending(10, table), 472);
  // At degree 0 the monic form returns the first entry itself, 2, and not an implied 1. A negative
  // degree gives NaN.
  EXPECT_TRUE(Identical(
      {EvaluateMonicPolynomial(10, table, 0), EvaluatePolynomial(10, table, -1),
       EvaluateMonicPolynomial(10, table, -1), EvaluatePolynomialAscending(10, table, -1)},
      {2, kNan, kNan, kNan}));
}

TEST(CubeRoot, UndoesCubingAtEveryExponent) {
  // The negative factor flips the sign at each step, so both signs are covered and the loop ends
  // at the first positive root of 1e100 or more. The cubes stay within about 1e-300 to 3e300, so
  // none overflows or turns subnormal.
  for (double root = 1e-100; root < 1e100; root *= -1.37) {
    EXPECT_TRUE(Near(CubeRoot(root * root * root), root, 5e-16));
  }
  EXPECT_TRUE(
      Identical({CubeRoot(-0.0), CubeRoot(-kInfinity), CubeRoot(kNan)}, {-0.0, -kInfinity, kNan}));
}

TEST(GammaFamily, MatchesTheReference) {
  EXPECT_TRUE(MatchesReference(GammaOf, reference::kGamma, 1e-15));
  EXPECT_TRUE(MatchesReference(QvmFunc312, reference::kLogGamma, 1e-15));
  EXPECT_TRUE(MatchesReference(QvmFunc308, reference::kFactorial, 1e-15));
  EXPECT_TRUE(MatchesReference(QvmFunc311, reference::kLogFactorial, 1e-15));
  EXPECT_TRUE(MatchesReference(QvmFunc313, reference::kDigamma, 2e-15));
  EXPECT_TRUE(MatchesReference(BetaOf, reference::kBeta, 5e-13));
}

TEST(GammaFamily, EveryFactorialIsNTimesTheLast) {
  // 170! is the last factorial that fits a double.
  for (int n = 1; n <= 170; ++n)
    EXPECT_TRUE(Near(QvmFunc308(n), n * QvmFunc308(n - 1), 2e-15)) << n;
}

TEST(GammaFamily, StirlingsFormulaIsGammaOnlyForLargeArguments) {
  EXPECT_EQ(QvmFunc314(50.5), GammaOf(50.5));
  // Gamma(0.1) is about 9.51, so this pins the formula's own value and would fail if small
  // arguments were routed to the gamma function.
  EXPECT_NEAR(QvmFunc314(0.1), 432.6, 0.05);
}

TEST(GammaFamily, PolesAndArgumentsOutsideTheDomain) {
  // The unary plus turns each lambda into a plain function pointer. Without it the four would have
  // different types and could not share a braced list.
  for (const auto function :
       {+[](double x) { return GammaOf(x); }, +[](double x) { return QvmFunc312(x); },
        +[](double x) { return QvmFunc313(x); }, +[](double x) { return QvmFunc314(x); }}) {
    EXPECT_TRUE(Identical({function(kInfinity), function(-kInfinity), function(kNan)},
                          {kInfinity, kNan, kNan}));
  }
  // Each function has its own convention at a pole: NaN for gamma and beta, plus infinity for
  // digamma, 0 for the reciprocal. Doubles as large as 1e300 are all integers, so -1e300 is a pole
  // too.
  for (const double pole : {0.0, -0.0, -3.0, -40.0, -1e300}) {
    EXPECT_TRUE(
        Identical({GammaOf(pole), QvmFunc313(pole), ReciprocalGamma(pole), BetaOf(pole, 0.5)},
                  {kNan, kInfinity, 0, kNan}))
        << pole;
  }
  // Both magnitudes underflow, but the zero keeps the sign of gamma, which alternates between
  // neighbouring poles.
  EXPECT_TRUE(Identical({GammaOf(-200.5), GammaOf(-201.5)}, {-0.0, 0.0}));
  EXPECT_TRUE(Identical({QvmFunc312(-0.0), QvmFunc312(-1.5)}, {kInfinity, kNan}));
  EXPECT_TRUE(Identical({QvmFunc314(0), QvmFunc314(1e-100), QvmFunc314(710), QvmFunc314(-1)},
                        {kInfinity, kInfinity, kInfinity, kNan}));
  EXPECT_TRUE(Identical({QvmFunc308(-1), QvmFunc311(-5), BetaOf(1, kInfinity)}, Reals(3, kNan)));
}

TEST(IncompleteBeta, MatchesTheReference) {
  EXPECT_TRUE(MatchesReference(BetaUpTo, reference::kIncompleteBeta, 1e-11));
  EXPECT_NEAR(BetaUpTo(1e6, 1e6, 0.5), 0.5, 1e-8);  // needs several hundred iterations
}

TEST(IncompleteBeta, EndsAndDegenerateParameters) {
  const struct {
    double a, b, x, expected;
  } cases[] = {{2, 3, 0, 0},      {2, 3, 1, 1},
               {0, 2, 0, 0},      {1, 1, 0.3, 0.3},
               {0, 2, 0.5, 1},    {2, 0, 0.5, 0},
               {0, 0, 0.5, kNan}, {-1, 2, 0.5, kNan},
               {2, 3, 1.5, kNan}, {kInfinity, 2, 0, kNan},
               {2, 3, kNan, kNan}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(BetaUpTo(c.a, c.b, c.x), c.expected, 0)) << c.a << ' ' << c.b << ' ' << c.x;
  }
}

TEST(IncompleteGamma, MatchesTheReference) {
  EXPECT_TRUE(MatchesReference(LowerGamma, reference::kIncompleteGammaP, 1e-12));
  EXPECT_TRUE(MatchesReference(QvmFunc310, reference::kIncompleteGammaQ, 1e-12));
}

TEST(IncompleteGamma, HugeParametersApproachTheNormalLimit) {
  // P(a, a) = 1/2 + 1 / (3 sqrt(2 pi a)) + O(a^-3/2)
  for (const double a : {2e10, 1e16, 1e300}) {
    // At a = 2e10 the correction is about 9.4e-7 and the terms left out are near the tolerance; at
    // 1e300 the correction vanishes in rounding and 1/2 remains.
    EXPECT_NEAR(LowerGamma(a, a), 0.5 + 1 / (3 * std::sqrt(kTwoPi * a)), 1e-15) << a;
  }
  // The standard deviation is sqrt(a) = 1e8, so x lies two of them above the mean and the upper
  // tail is erfc(2 / sqrt(2)) / 2, about 0.0228.
  EXPECT_NEAR(QvmFunc310(1e16, 1e16 + 2e8), std::erfc(kSqrt2) / 2, 1e-8);
}

TEST(IncompleteGamma, EndsAndDegenerateParameters) {
  const struct {
    double a, x, p, q;
  } cases[] = {{3, 0, 0, 1},          {kNan, kInfinity, 1, 0},
               {2, 1e110, 1, 0},      {kInfinity, 1, 0, 1},
               {kInfinity, 0, 0, 1},  {0, 1, kNan, kNan},
               {1, -1, kNan, kNan},   {kNan, 1, kNan, kNan},
               {1, kNan, kNan, kNan}, {kInfinity, -1, kNan, kInfinity}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Identical({LowerGamma(c.a, c.x), QvmFunc310(c.a, c.x)}, {c.p, c.q}))
        << c.a << ' ' << c.x;
  }
  // Here Q is about 0.56 a, far below the rounding of 1 - P, so a P rounded above 1 would make the
  // difference negative.
  for (double a = 1e-300; a < 1e-10; a *= 1e10) EXPECT_GE(QvmFunc310(a, 0.5), 0) << a;
}

}  // namespace
}  // namespace quolsar
