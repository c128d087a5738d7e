// The Bessel functions of every kind and order, and the Airy functions.
#include "special/reference/bessel.h"

#include <quolsar/quolsar.h>

#include "special/airy.h"
#include "special/bessel_integer.h"
#include "special/bessel_large_order.h"

namespace quolsar {
namespace {

// The integer-order functions below take the order as a double too, so all of them can be called
// in the same way by the reference checks and the generic loops.
constexpr auto J = QvmFunc302, Y = QvmFunc301, I = QvmFunc305;

double K(double n, double x) { return QvmFunc306(static_cast<int32_t>(n), x); }
double SphericalJ(double n, double x) { return QvmFunc303(static_cast<int32_t>(n), x); }
double SphericalY(double n, double x) { return QvmFunc304(static_cast<int32_t>(n), x); }

Reals AiryPair(double x) {
  // Ai goes to index 0 and Bi to index 1.
  Reals values(2, kUntouched);
  QvmFunc330(x, &values[0], &values[1]);
  return values;
}

// The tolerance of 4e-15 is some 18 units of double precision, far tighter than the 1e-10 allowed
// for real orders.
TEST(Bessel, OrdersZeroAndOneHaveFullPrecision) {
  EXPECT_TRUE(MatchesReference(J, reference::kBesselJ01, 4e-15));
  EXPECT_TRUE(MatchesReference(Y, reference::kBesselY01, 4e-15));
  EXPECT_TRUE(MatchesReference(I, reference::kBesselI01, 4e-15));
}

TEST(Bessel, HigherIntegerOrdersMatchTheirTrueValues) {
  EXPECT_TRUE(MatchesReference(J, reference::kBesselJn, 2e-13));
  EXPECT_TRUE(MatchesReference(Y, reference::kBesselYn, 1e-14));
  EXPECT_TRUE(MatchesReference(K, reference::kBesselK, 4e-15));
}

TEST(Bessel, RealOrdersMatchTheirTrueValues) {
  EXPECT_TRUE(MatchesReference(J, reference::kBesselJv, 1e-10));
  EXPECT_TRUE(MatchesReference(J, reference::kBesselJLargeOrder, 1e-10));
  EXPECT_TRUE(MatchesReference(Y, reference::kBesselYv, 1e-10));
  EXPECT_TRUE(MatchesReference(I, reference::kBesselIv, 1e-11));
  EXPECT_TRUE(MatchesReference(SphericalJ, reference::kSphericalJ, 1e-10));
  EXPECT_TRUE(MatchesReference(SphericalY, reference::kSphericalY, 1e-10));
}

TEST(Bessel, EachLargeOrderExpansionHoldsInItsOwnRange) {
  // The two expansions are called directly, so each is judged without the choice the public
  // function makes between them. The ranges overlap: at v = 1000 the transition form is checked
  // within 7 of the order, where the uniform one is checked as well.
  for (const auto& [arguments, value, scale] : reference::kBesselJLargeOrder) {
    const auto [v, x] = arguments;
    if (x < 2 * v) {
      EXPECT_TRUE(Near(BesselJUniform(v, x), value, 1e-10)) << v << ' ' << x;
    }
    if (std::abs(x - v) < 0.7 * std::cbrt(v)) {
      EXPECT_TRUE(Near(BesselJTransition(v, x), value, 1e-10)) << v << ' ' << x;
    }
  }
}

// The grid crosses every border between the methods.
TEST(Bessel, WronskiansHoldAtEveryOrderAndArgument) {
  for (const double v : {0.0, 0.3, 3.0, 4.6, -4.6, 11.5, 16.4, -17.7, 30.0, 45.2, -90.8, 198.3}) {
    // The start grows with the order, and steps of 7 percent then spread the arguments evenly on a
    // logarithmic scale up to 5000.
    for (double x = 0.1 + std::abs(v) / 20; x < 5000; x *= 1.07) {
      // For a negative order below the turning point the two products cancel.
      if (x < -v) continue;
      // The Wronskian links J and Y at two neighbouring orders and equals 2 / (pi * x) exactly, so
      // it needs no table and exposes an error in any one of the four values.
      const double wronskian = J(v + 1, x) * Y(v, x) - J(v, x) * Y(v + 1, x);
      ASSERT_TRUE(Near(wronskian, 2 / (kPi * x), 1e-9)) << v << ' ' << x;
    }
  }
  for (const double n : {0, 1, 2, 15}) {
    for (double x = 1e-6; x < 700; x *= 1.2) {
      ASSERT_TRUE(Near(I(n, x) * K(n + 1, x) + I(n + 1, x) * K(n, x), 1 / x, 1e-12))
          << n << ' ' << x;
    }
  }
}

TEST(Bessel, UniformExpansionIsExactAwayFromTheTurningPoint) {
  for (const double x : {120.0, 260.0, 400.0}) {
    // The recurrence predicts order 200.5 from 198.5 and 199.5. The three orders lie on both sides
    // of 200, so methods that change there must agree.
    const double byRecurrence = 2 * 199.5 / x * J(199.5, x) - J(198.5, x);
    EXPECT_TRUE(Near(J(200.5, x), byRecurrence, 5e-12)) << x;
  }
}

// Order n + 1 comes from an expansion, the two below it from the recurrence.
TEST(Bessel, IntegerOrdersJoinUpWhereTheRecurrenceEnds) {
  constexpr double n = 1e6;
  // The arguments run from below the turning point at x = n, through its neighbourhood, to far
  // beyond it. The width of the transition is of the order of cbrt(n) = 100, so n + 30 and n + 75
  // lie inside.
  for (const double x : {n - 500, n + 30, n + 75, 1.5 * n, 2.5 * n, 1e13}) {
    for (const auto f : {J, Y}) {
      const double current = f(n, x), expected = 2 * n / x * current - f(n - 1, x);
      // The functions oscillate, so the value may lie close to a zero, where a relative error
      // means nothing. The tolerance therefore scales with the size of two neighbouring orders
      // together.
      EXPECT_NEAR(f(n + 1, x), expected, 1e-9 * std::hypot(current, expected)) << x;
    }
  }
}

TEST(Bessel, WronskianHoldsAtTheHighestIntegerOrder) {
  // The identity is formed with n - 1, since n + 1 would no longer fit in an int32_t.
  constexpr double n = INT32_MAX;
  for (const double x : {n - 5000, n + 100, n + 1000, 1.5 * n, 3 * n}) {
    EXPECT_TRUE(Near(J(n, x) * Y(n - 1, x) - J(n - 1, x) * Y(n, x), 2 / (kPi * x), 1e-6)) << x;
  }
}

TEST(Bessel, ArgumentsOutsideTheDomainGiveNan) {
  // Besides negative arguments of functions with a branch point and NaN inputs, the list fixes
  // some limits of range: Y gives NaN for half-integer orders beyond 200 and for whole orders
  // beyond 32 bits. The internal BesselK0 and BesselK1 give NaN at 0, whereas K returns infinity
  // there.
  for (const double value : {J(2.5, -1),
                             J(-200.5, 1),
                             J(0, kInfinity),
                             J(kNan, 1e-20),
                             J(1, kNan),
                             Y(1.5, 0),
                             Y(2, 0),
                             Y(2, -1),
                             Y(0, kInfinity),
                             Y(200.5, 300),
                             Y(-200.5, 300),
                             Y(3e9, 1),
                             Y(-3e9, 1),
                             Y(kNan, 1),
                             I(0.5, -1),
                             I(-200.5, 1),
                             I(2, -kInfinity),
                             I(-kInfinity, 1),
                             I(kInfinity, kInfinity),
                             K(2, -1),
                             K(0, -kInfinity),
                             SphericalJ(1, -1),
                             SphericalY(1, -1),
                             SphericalJ(0, -kInfinity),
                             BesselJ0(-kInfinity),
                             BesselJ1(kNan),
                             BesselY1(-1),
                             BesselI0(-kInfinity),
                             BesselK0(0),
                             BesselK1(0)}) {
    EXPECT_TRUE(std::isnan(value)) << value;
  }
}

TEST(Bessel, ZeroAndInfinityGiveTheLimits) {
  EXPECT_EQ((Reals{J(0, 0), J(4, 0), J(1.5, 0), J(-0.5, 0), I(0, 0), I(3, 0), I(0.5, 0)}),
            (Reals{1, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ((Reals{I(-0.5, 0), I(-1.5, 0), I(1.5, kInfinity), K(0, 0), K(3, 0), SphericalY(0, 0)}),
            (Reals{kInfinity, -kInfinity, kInfinity, kInfinity, kInfinity, -kInfinity}));
  EXPECT_EQ(SphericalJ(0, 0), 1);
  EXPECT_EQ(
      (Reals{SphericalJ(2, 0), SphericalJ(3, kInfinity), SphericalY(3, kInfinity), K(5, kInfinity),
             I(kInfinity, 0), BesselJn(2, kInfinity), BesselYn(2, kInfinity)}),
      Reals(7, 0));
}

// Orders near 2^31 must not be reached step by step, nor may INT32_MIN be negated in 32 bits.
TEST(Bessel, OverflowAndUnderflowEndAtOnce) {
  constexpr double kLowest = INT32_MIN, kHighest = INT32_MAX;
  EXPECT_EQ((Reals{J(100, 1e-12), J(1000.5, 200), J(kHighest, 1e9), J(kLowest, 5), J(1e18, -5),
                   I(kLowest, 20), I(kHighest, 1e9), I(3e9, 100), K(kHighest, 800)}),
            Reals(9, 0));
  EXPECT_EQ((Reals{-Y(200, 1), Y(-201, 1), -Y(kLowest, 1), -Y(2, 5e-324), K(kLowest, 700),
                   I(2, 800), -I(3, -1e300), I(-199.5, 1e300), I(3e9, 1e10), -I(-199.5, 1e-3)}),
            Reals(10, kInfinity));
}

// Far below the turning point of a large order the value is subnormal, but still there.
TEST(Bessel, ValuesInTheSubnormalRangeAreKept) {
  // Subnormal numbers are spaced about 4.9e-324 apart, so the tolerance allows two steps.
  EXPECT_NEAR(J(250.5, 10), 2.18574847596310920e-319, 1e-323);
}

// For a negative order that is not whole, the early terms of the series change sign through the
// gamma function. Once their sum has lost all its digits, NaN is returned rather than a
// meaningless number.
TEST(Bessel, ASeriesThatCancelsEntirelyGivesNan) { EXPECT_TRUE(std::isnan(I(-199.3, 132))); }

TEST(Airy, MatchesItsTrueValues) {
  EXPECT_TRUE(MatchesReference([](double x) { return AiryPair(x)[0]; }, reference::kAiryAi, 1e-14));
  EXPECT_TRUE(MatchesReference([](double x) { return AiryPair(x)[1]; }, reference::kAiryBi, 1e-14));
}

TEST(Airy, DerivativesSatisfyTheWronskian) {
  // The range stops short of 104, where the next test expects Ai to be 0 and Bi infinite, which
  // would make the products undefined.
  for (double x = -30; x < 103; x += 0.13) {
    double ai, bi, aiSlope, biSlope;
    Airy(x, &ai, &bi, &aiSlope, &biSlope);
    // The Wronskian of Ai and Bi is 1 / pi at every argument, so it checks the slopes without a
    // table of their own.
    ASSERT_TRUE(Near(ai * biSlope - aiSlope * bi, 1 / kPi, 3e-14)) << x;
  }
}

TEST(Airy, ExtremeArgumentsGiveTheLimits) {
  EXPECT_TRUE(Identical(AiryPair(104), {0, kInfinity}));
  // Towards minus infinity both functions oscillate with an amplitude that dies away like the
  // fourth root of 1 / |x|, so 0 is a true limit.
  EXPECT_TRUE(Identical(AiryPair(-kInfinity), {0, 0}));
  EXPECT_TRUE(Identical(AiryPair(kNan), {kNan, kNan}));
}

}  // namespace
}  // namespace quolsar
