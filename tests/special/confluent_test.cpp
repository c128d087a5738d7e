// Kummer's and Tricomi's confluent hypergeometric functions, and the parabolic cylinder function.
#include "special/reference/confluent.h"

#include <quolsar/quolsar.h>

#include "special/confluent_hypergeometric.h"

namespace quolsar {
namespace {

constexpr auto M = QvmFunc316, U = QvmFunc317;
constexpr auto D = QvmFunc327;

TEST(Kummer, MatchesItsTrueValues) { EXPECT_TRUE(MatchesReference(M, reference::kHyp1F1, 1e-10)); }

// Beside a zero of M in x, where the value is 1e-8 to 1e-16 of the largest term of the power
// series. Each expansion's estimate has to count what its value has lost there: the error of J in
// the Bessel series, the rounding of every term and partial sum, and that of b - a in Kummer's
// transformation. Where one is right to four digits its value comes; where none is sure to be, NaN
// may. True values from mpmath at 50 digits.
TEST(Kummer, BesideAZeroIsRightToFourDigitsOrNan) {
  constexpr Reference<3> kReached[] = {
      {{-5.307836436199144, 4.196419381799256, -5.805241158278989}, -1.2218383732933045e-08},
      {{6.117555796030448, -9.08218940042672, -3.8787250075683115}, -8.981199675423056e-05},
      {{-6.004520269667459, 7.0026633401474285, 1.1039503838794538}, -1.0125965934480453e-11},
      {{4.811676833630002, -6.837446962995502, 3.7017809743286563}, 2.650365979160726e-10},
      {{4.317292715752785, -9.559828320252745, -4.69923574302368}, -2.498582802448688e-06},
      {{-6.443496025160005, 6.250484321574355, 2.402228421786175}, -4.267565026043615e-12},
  };
  EXPECT_TRUE(MatchesReference(M, kReached, 0x1p-13));

  constexpr Reference<3> kPerhapsLost[] = {
      {{-4.71275579288644, 5.054857851028846, -5.767711615283872}, -1.2955146694720538e-08},
      {{0.0006548334097401402, -9.456009251040458, 0.006175086094554416}, 1.0434407596360808e-16},
      {{-5.7319059603406535, 6.152994352414769, 0.5736077781571964}, -2.189267957759596e-11},
      {{3.5124024991126648, -9.269458722539547, 3.4473818616440326}, -2.4554430168091628e-11},
      {{16.87124643720415, -5.942009186015751, 6.106431587602469}, -5.415170537100792e-10},
      {{5.77524944896503, -4.653522149943252, -9.04537738132494}, -7.776973011456646e-12},
  };
  for (const Reference<3>& row : kPerhapsLost) {
    const auto [x, a, b] = row.arguments;
    const double value = M(x, a, b);
    if (!std::isnan(value)) {
      EXPECT_TRUE(Near(value, row.value, 0x1p-13)) << x << ' ' << a << ' ' << b;
    }
  }
}

TEST(Kummer, EachExpansionAgreesWithThePowerSeries) {
  Estimate bessel;
  ASSERT_EQ(Hyp1F1BesselSeries(-0.5, 1.3, 2, &bessel), 0);
  EXPECT_TRUE(Near(bessel.value, Hyp1F1PowerSeries(-0.5, 1.3, 2).value, 1e-11));
  EXPECT_EQ(Hyp1F1BesselSeries(1, 2, -3, &bessel), -20060);
  EXPECT_EQ(Hyp1F1BesselSeries(0.7, 2.2, -3, &bessel), -20078);

  // At these arguments the divergent series are cut at their smallest term.
  for (const double x : {22.0, -22.0}) {
    const Estimate asymptotic = Hyp1F1Asymptotic(0.7, 1.9, x);
    EXPECT_LT(asymptotic.error, 1e-6);
    EXPECT_TRUE(Near(asymptotic.value, M(x, 0.7, 1.9), asymptotic.error));
  }
}

TEST(Kummer, SpecialArgumentsGiveTheirLimits) {
  EXPECT_EQ(
      (Reals{M(5, 0, -3), M(0, 2, -3), M(5, 2, -kInfinity), M(1, -1, 1), M(-1, kInfinity, 2)}),
      (Reals{1, 1, 1, 0, kInfinity}));
  EXPECT_TRUE(Near({M(2, -3, -3), M(2, kInfinity, kInfinity)}, Reals(2, std::exp(2)), 1e-15));
}

TEST(Kummer, PolesAndHopelessCasesGiveNan) {
  EXPECT_TRUE(Identical({M(1, 1, -2), M(50, 1.5, 0), M(-50, 1.5, 0), M(kInfinity, 1, 2),
                         M(1, kNan, 2), M(1, -kInfinity, 2), M(800, 1, 2), M(1, 1.5, -1e15 - 0.5)},
                        Reals(8, kNan)));
}

TEST(Tricomi, MatchesItsTrueValues) {
  EXPECT_TRUE(MatchesReference(U, reference::kTricomiU, 1e-9));
  EXPECT_TRUE(MatchesReference(U, reference::kTricomiUIntegerB, 3e-6));
}

TEST(Tricomi, IsInfiniteAtZeroAndNanWhereItCannotBeComputed) {
  EXPECT_EQ((Reals{U(0, 1, 2), U(1e-17, 1, 2)}), Reals(2, kInfinity));
  EXPECT_TRUE(Identical({U(-1, 1, 2), U(kInfinity, 1, 2), U(1, kNan, 2), U(1, 1.5, 1e17),
                         U(10, -1e17, 0.5), U(10, 1e17, 0.5)},
                        Reals(6, kNan)));
}

TEST(ParabolicCylinder, MatchesItsTrueValues) {
  EXPECT_TRUE(MatchesReference(D, reference::kParabolicCylinderD, 1e-10));
}

TEST(ParabolicCylinder, ExtremeArgumentsGiveALimitOrNan) {
  EXPECT_EQ((Reals{D(0, 1), D(kInfinity, -3), D(-kInfinity, 2), D(1e10, 50), D(-1e200, 3)}),
            Reals(5, 0));
  EXPECT_EQ((Reals{-D(-kInfinity, 0.5), D(-kInfinity, 1.5), D(-kInfinity, -2),
                   D(-kInfinity, -kInfinity)}),
            Reals(4, kInfinity));
  EXPECT_TRUE(Identical({D(kInfinity, kNan), D(-kInfinity, kInfinity), D(1, -kInfinity), D(-60, -1),
                         D(-10, 140.5), D(1, 1e17), D(0.1, 1e17)},
                        Reals(7, kNan)));
}

}  // namespace
}  // namespace quolsar
