// The Kelvin functions and the Struve function.
#include "special/reference/kelvin_struve.h"

#include <quolsar/quolsar.h>

#include "special/kelvin.h"

namespace quolsar {
namespace {

// Runs an export that writes a pair, with both parts preset so that an unwritten one is noticed.
// The order comes as a double, like the arguments of the reference rows, and must fit int32_t.
Complex PairOf(auto function, double x, double n) {
  Complex out = {kUntouched, kUntouched};
  function(x, static_cast<int32_t>(n), &out);
  return out;
}

Complex BerBei(double x, double n) { return PairOf(QvmFunc333, x, n); }
Complex KerKei(double x, double n) { return PairOf(QvmFunc334, x, n); }

// Makes a function of (x, n) that returns one part of the pair, as MatchesReference compares
// single doubles. The pair is computed anew for each part.
auto PartOf(Complex (*pair)(double, double), double Complex::*part) {
  return [=](double x, double n) { return pair(x, n).*part; };
}

TEST(Kelvin, MatchesItsTrueValues) {
  EXPECT_TRUE(MatchesReference(PartOf(BerBei, &Complex::re), reference::kBer, 1e-10));
  EXPECT_TRUE(MatchesReference(PartOf(BerBei, &Complex::im), reference::kBei, 1e-10));
  EXPECT_TRUE(MatchesReference(PartOf(KerKei, &Complex::re), reference::kKer, 1e-8));
  EXPECT_TRUE(MatchesReference(PartOf(KerKei, &Complex::im), reference::kKei, 1e-8));
}

TEST(Kelvin, TheSmallerPartOfAPairKeepsItsDigits) {
  constexpr double x = 1e-10;
  // Each expected value is the leading term for small x. Here 2.5e-21 stands beside a ber of 1, so
  // an error relative to the pair as a whole would leave it no digits.
  EXPECT_TRUE(Near(KelvinBei(0, x), x * x / 4, 1e-13));
  EXPECT_TRUE(Near(KelvinBer(2, x), x * x * x * x / 96, 1e-13));
  // The other part, kei, is about 2 / x^2 = 2e20 here, so 0.5 would be lost in its rounding.
  EXPECT_TRUE(Near(KelvinKer(2, x), 0.5, 1e-13));
  EXPECT_TRUE(Near(KelvinKei(0, x), -kPi / 4, 1e-13));
}

TEST(Kelvin, ExtremeArgumentsGiveALimitOrNan) {
  EXPECT_EQ(BerBei(0, 0), (Complex{1, 0}));
  // INT32_MIN has no positive counterpart in int32_t, so code that reflects a negative order must
  // not simply negate it.
  EXPECT_EQ((Complexes{BerBei(0, 2), BerBei(30, INT32_MIN), BerBei(500, INT32_MAX),
                       KerKei(2000, INT32_MAX)}),
            Complexes(4));
  EXPECT_TRUE(Identical({BerBei(1000, 0), BerBei(kNan, 0), KerKei(0, 0), KerKei(-1, 0),
                         KerKei(kInfinity, 0), KerKei(1, INT32_MIN), KerKei(20, INT32_MAX)},
                        Complexes(7, {kNan, kNan})));
}

TEST(Struve, MatchesItsTrueValues) {
  EXPECT_TRUE(MatchesReference(QvmFunc328, reference::kStruveH, 1e-8));
}

TEST(Struve, IsZeroAtZeroAndNanOutsideItsDomain) {
  // The function starts as x to the power order + 1, so it vanishes at x = 0 for both of these
  // orders.
  EXPECT_TRUE(Identical({QvmFunc328(0, 0), QvmFunc328(0, 2.5)}, Reals{0, 0}));
  EXPECT_TRUE(Identical({QvmFunc328(0, -0.3), QvmFunc328(-2, 0.5), QvmFunc328(kInfinity, 1),
                         QvmFunc328(0, kNan), QvmFunc328(100, 171), QvmFunc328(122, -176)},
                        Reals(6, kNan)));
}

}  // namespace
}  // namespace quolsar
