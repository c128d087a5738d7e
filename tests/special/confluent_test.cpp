// Kummer's and Tricomi's confluent hypergeometric functions, and the parabolic cylinder function.
#include "special/reference/confluent.h"

#include <quolsar/quolsar.h>

#include "special/confluent_hypergeometric.h"

namespace quolsar {
namespace {

constexpr auto M = QvmFunc316, U = QvmFunc317;
constexpr auto D = QvmFunc327;

TEST(Kummer, MatchesItsTrueValues) { EXPECT_TRUE(MatchesReference(M, reference::kHyp1F1, 1e-10)); }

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
