// The error function, the distribution functions and their quantiles.
#include "special/reference/distributions.h"

#include <quolsar/quolsar.h>

namespace quolsar {
namespace {

// The output of an export that must succeed, as a function of its other arguments.
auto ValueOf(auto function) {
  // The returned lambda copies the export and appends its own output pointer after the caller's
  // arguments, so it fits exports whose output comes last. EXPECT_EQ does not stop the test, so a
  // failing status is reported and the result is still handed back.
  return [function](auto... arguments) {
    // Starting from kUntouched makes an export that returns 0 without writing show up as a wrong
    // value.
    double result = kUntouched;
    EXPECT_EQ(function(arguments..., &result), 0);
    return result;
  };
}

const auto kErf = ValueOf(QvmFunc70), kErfc = ValueOf(QvmFunc71);
const auto kNormal = ValueOf(QvmFunc134), kNormalQuantile = ValueOf(QvmFunc106);
const auto kT = ValueOf(QvmFunc181), kTQuantile = ValueOf(QvmFunc107);
const auto kF = ValueOf(QvmFunc83), kFQuantile = ValueOf(QvmFunc104);
const auto kChiSquare = ValueOf(QvmFunc190), kChiSquareQuantile = ValueOf(QvmFunc108);

TEST(ErrorFunction, MatchesTheReference) {
  EXPECT_TRUE(MatchesReference(kErf, reference::kErf, 3e-16));
  EXPECT_TRUE(MatchesReference(kErfc, reference::kErfc, 1e-13));
  EXPECT_TRUE(
      Identical({kErf(kInfinity), kErf(-kInfinity), kErf(-0.0), kErf(kNan)}, {1, -1, -0.0, kNan}));
  // erfc(27) is about 5e-319, below the smallest normal double, and is expected as a plain 0.
  EXPECT_TRUE(
      Identical({kErfc(kInfinity), kErfc(-kInfinity), kErfc(27), kErfc(kNan)}, {0, 2, 0, kNan}));
}

TEST(NormalDistribution, HasItsDocumentedAccuracy) {
  for (double x = -5; x <= 5; x += 0.125) {
    // Taking erfc of -x, not 1 + erf(x), keeps the digits of the lower tail: at x = -5, p is about
    // 2.9e-7. The step 0.125 is exact in binary, so the loop does reach 5.
    const double p = std::erfc(-x / kSqrt2) / 2;
    EXPECT_NEAR(kNormal(x), p, 1.2e-5) << x;
    EXPECT_NEAR(kNormalQuantile(p), x, 4.5e-4) << x;
  }
  // The approximation misses 0.5 by 1.6e-7, and the tolerance is tighter than that, so even an
  // exact 0.5 would fail here.
  EXPECT_NEAR(kNormal(0), 0.50000016, 1e-8);
}

TEST(Distributions, MatchTheReference) {
  EXPECT_TRUE(MatchesReference(kT, reference::kStudentTCdf, 1e-12));
  EXPECT_TRUE(MatchesReference(kF, reference::kFCdf, 1e-12));
  EXPECT_TRUE(MatchesReference(kChiSquare, reference::kChiSquareCdf, 1e-12));
}

TEST(Distributions, ReachZeroAndOneAtTheirEnds) {
  // The square of 1e200 overflows, so the finite argument checks that the limit survives an
  // infinite intermediate as well as an infinite input.
  for (const double far : {1e200, kInfinity}) {
    EXPECT_TRUE(
        Identical({kNormal(far), kT(far, 3), kF(far, 3, 4), kChiSquare(far, 3)}, Reals(4, 1)));
    EXPECT_TRUE(
        Identical({kNormal(-far), kT(-far, 3), kF(-far, 3, 4), kChiSquare(-far, 3)}, Reals(4, 0)));
  }
  EXPECT_TRUE(Identical(
      {kNormalQuantile(0), kTQuantile(0, 3), kFQuantile(0, 2, 3), kChiSquareQuantile(0, 3)},
      {-kInfinity, -kInfinity, 0, 0}));
  EXPECT_TRUE(Identical(
      {kNormalQuantile(1), kTQuantile(1, 3), kFQuantile(1, 2, 3), kChiSquareQuantile(1, 3)},
      Reals(4, kInfinity)));
  EXPECT_EQ(kFQuantile(1e-9, 2, 3), 1e-6);
}

TEST(Quantiles, AreTheLowerEndOfANarrowBracket) {
  // The two checks together put the p-quantile in (x, x + 1e-4], so a quantile must return a point
  // strictly below it. For t at p = 0.5 the true quantile is 0, and x has to lie in [-1e-4, 0).
  const auto expectBracket = [](auto quantile, auto cdf, double p, auto... df) {
    const double x = quantile(p, df...);
    EXPECT_LT(cdf(x, df...), p) << x;
    EXPECT_GE(cdf(x + 1e-4, df...), p) << x;
  };
  for (const double p : {0.01, 0.5, 0.975}) {
    for (const int32_t df : {1, 2, 10, 20000, 3'000'000}) {
      SCOPED_TRACE(testing::Message() << "p " << p << ", df " << df);
      expectBracket(kTQuantile, kT, p, df);
      expectBracket(kFQuantile, kF, p, 4, df);
      expectBracket(kChiSquareQuantile, kChiSquare, p, df);
    }
  }
}

TEST(Quantiles, FollowHeavyTailsBeyondTheFirstBracket) {
  // With 1 and 1 degrees of freedom the quantile is tan(pi p / 2)^2, which gives 16210.7227 at
  // 0.995. The tolerance leaves room for the 1e-4 bracket and for the rounded decimals.
  EXPECT_NEAR(kFQuantile(0.995, 1, 1), 16210.7227, 2e-4);
  EXPECT_NEAR(kTQuantile(0.99999, 1), 31830.9886, 2e-4);
  EXPECT_TRUE(Near(kTQuantile(1e-100, 1), -1e100 / kPi, 1e-12));  // neighbours lie over 1e-4 apart
}

TEST(Distributions, RefuseBadArgumentsInOrder) {
  double out = kUntouched;
  // Each of these calls but two has a second bad argument, and the status shows which check comes
  // first: here the degrees of freedom win over the NaN.
  EXPECT_EQ(QvmFunc181(kNan, 0, &out), -20052);
  EXPECT_EQ(QvmFunc83(kNan, 0, 4, &out), -20052);
  EXPECT_EQ(QvmFunc83(1, 4, 0, &out), -20052);
  EXPECT_EQ(QvmFunc190(2, 0, &out), -20052);
  EXPECT_EQ(QvmFunc107(1.2, 0, &out), -20052);
  EXPECT_EQ(QvmFunc104(1.2, 3, 0, &out), -20052);
  EXPECT_EQ(QvmFunc108(0.5, 0, &out), -20052);
  for (const double p : {-0.1, 1.2, kNan}) {
    EXPECT_EQ(QvmFunc106(p, &out), -20053);
    EXPECT_EQ(QvmFunc107(p, 1, &out), -20053);
    EXPECT_EQ(QvmFunc104(p, 1, 1, &out), -20053);
    // The chi-square quantile checks in the other order: a bad p is reported even though the
    // degrees of freedom are 0 too.
    EXPECT_EQ(QvmFunc108(p, 0, &out), -20053);
  }
  EXPECT_EQ(out, kUntouched);

  Reals p(2, kUntouched);
  // A NaN argument with valid degrees of freedom returns an error from t and F and still writes
  // NaN, while the normal and chi-square functions return 0 with it.
  EXPECT_EQ(QvmFunc181(kNan, 2, &p[0]), -20104);
  EXPECT_EQ(QvmFunc83(kNan, 3, 4, &p[1]), -20104);
  EXPECT_TRUE(Identical({p[0], p[1], kNormal(kNan), kChiSquare(kNan, 3)}, Reals(4, kNan)));
}

}  // namespace
}  // namespace quolsar
