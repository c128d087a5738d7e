// The exponential, trigonometric and hyperbolic integrals, Dawson, Fresnel, Spence and zeta.
#include "special/reference/integrals.h"

#include <quolsar/quolsar.h>

namespace quolsar {
namespace {

constexpr auto Si = QvmFunc323, Ci = QvmFunc322, Shi = QvmFunc325, Chi = QvmFunc324;
constexpr auto Dawson = QvmFunc320, Spence = QvmFunc326, Zeta = QvmFunc329;

// Reference rows hold doubles, so the order arrives as one and is converted back. It has to fit
// int32_t, since the conversion is undefined otherwise.
double En(double x, double n) { return QvmFunc321(x, static_cast<int32_t>(n)); }

double FresnelS(double x) {
  double s = kUntouched;
  // The unwanted integral is passed as null, so the pair of wrappers also checks that either
  // output can be omitted.
  QvmFunc331(x, &s, nullptr);
  return s;
}

double FresnelC(double x) {
  double c = kUntouched;
  QvmFunc331(x, nullptr, &c);
  return c;
}

TEST(Integrals, MatchTheirTrueValues) {
  EXPECT_TRUE(MatchesReference(En, reference::kExponentialIntegral, 1e-14));
  EXPECT_TRUE(MatchesReference(Si, reference::kSi, 1e-14));
  EXPECT_TRUE(MatchesReference(Ci, reference::kCi, 1e-14));
  EXPECT_TRUE(MatchesReference(Shi, reference::kShi, 1e-14));
  EXPECT_TRUE(MatchesReference(Chi, reference::kChi, 1e-14));
  EXPECT_TRUE(MatchesReference(Dawson, reference::kDawson, 1e-14));
  EXPECT_TRUE(MatchesReference(FresnelS, reference::kFresnelS, 1e-14));
  EXPECT_TRUE(MatchesReference(FresnelC, reference::kFresnelC, 1e-14));
  EXPECT_TRUE(MatchesReference(Spence, reference::kSpence, 1e-14));
}

TEST(Integrals, TheEndsOfTheirDomainsGiveTheLimits) {
  // E2(710) is about 6e-312, under the smallest normal double, and is expected as 0.
  EXPECT_TRUE(Identical(
      {Dawson(-0.0), Si(-0.0), Shi(-0.0), Ci(kInfinity), Ci(-kInfinity), En(710, 2), Spence(1)},
      Reals(7, 0)));
  // Results that tend to minus infinity are negated so that one row of equal values covers them
  // all. Chi is even and Shi odd, which fixes the signs at negative arguments.
  EXPECT_EQ((Reals{En(0, 0), En(0, 1), -Ci(0), -Chi(0), Shi(800), -Shi(-881), -Shi(-kInfinity),
                   Chi(881), Chi(-kInfinity)}),
            Reals(9, kInfinity));
  // En(0, n) is 1 / (n - 1), so 1/2 for n = 3. S(1e5) still lies about 3e-6 from its limit, but
  // the export is expected to return the limit itself there.
  EXPECT_EQ((Reals{En(0, 3), FresnelS(1e5), FresnelC(kInfinity), -FresnelS(-kInfinity)}),
            Reals(4, 0.5));
  EXPECT_EQ((Reals{Si(kInfinity), -Si(-kInfinity)}), Reals(2, kHalfPi));
  // Together with Spence(1) = 0 this fixes the convention: the function is the dilogarithm of 1 -
  // x, not of x.
  EXPECT_TRUE(Near(Spence(0), kPi * kPi / 6, 1e-15));
}

TEST(Integrals, ArgumentsOutsideTheDomainGiveNan) {
  for (const auto function : {Si, Ci, Shi, Chi, Dawson, Spence, Zeta}) {
    EXPECT_TRUE(std::isnan(function(kNan)));
  }
  EXPECT_TRUE(Identical({FresnelS(kNan), FresnelC(kNan), En(1, -1), En(-1, 1), En(kInfinity, 1),
                         Dawson(kInfinity), Spence(-0.5), Spence(kInfinity)},
                        Reals(8, kNan)));
}

TEST(Zeta, MatchesItsTrueValues) { EXPECT_TRUE(MatchesReference(Zeta, reference::kZeta, 1e-14)); }

TEST(Zeta, HasAPoleALimitAndALowerEnd) {
  // Zeta(127) exceeds 1 by about 2^-127, far below the spacing of doubles at 1, so exactly 1 is
  // right.
  EXPECT_TRUE(Identical({Zeta(1), Zeta(127), Zeta(kInfinity), Zeta(-31), Zeta(-kInfinity)},
                        Reals{kInfinity, 1, 1, kNan, kNan}));
  // The even negative integers are zeros of zeta, and the check is absolute because a relative
  // error has no meaning at 0.
  EXPECT_NEAR(Zeta(-2), 0, 1e-17);
}

}  // namespace
}  // namespace quolsar
