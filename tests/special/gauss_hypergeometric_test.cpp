// The Gauss hypergeometric function.
#include "special/reference/gauss_hypergeometric.h"

#include <quolsar/quolsar.h>

namespace quolsar {
namespace {

// Both variants within 1e-8 of each row, but NaN at up to 1 % of them.
template <size_t kRows>
void ExpectEightDigitsButAtFewPoints(const Reference<4> (&rows)[kRows]) {
  for (const auto function : {QvmFunc315, QvmFunc386}) {
    int nans = 0;
    for (const Reference<4>& row : rows) {
      const double value = std::apply(function, row.arguments);
      nans += std::isnan(value);
      if (!std::isnan(value)) {
        EXPECT_NEAR(value, row.value, 1e-8 * std::abs(row.value))
            << row.arguments[0] << ' ' << row.arguments[1] << ' ' << row.arguments[2] << ' '
            << row.arguments[3];
      }
    }
    EXPECT_LE(nans, 0.01 * kRows);
  }
}

TEST(GaussHypergeometric, BothVariantsMatchTheReference) {
  EXPECT_TRUE(MatchesReference(QvmFunc315, reference::kHyp2F1, 1e-10));
  EXPECT_TRUE(MatchesReference(QvmFunc386, reference::kHyp2F1, 1e-10));
}

// Above x = 0.99 with c - a - b an integer or within 1e-2 of one, where the two terms of the form
// in 1 - x grow without bound and cancel: a value has eight digits at any distance from the
// integer, and few points have none. Half the rows have a or b at or just beside an integer too.
TEST(GaussHypergeometric, BesideAnIntegerExcessKeepsEightDigits) {
  ExpectEightDigitsButAtFewPoints(reference::kHyp2F1BesideIntegerExcess);
}

// A polynomial, b = c, a = c and a pole of c hold only where the parameters are exactly so. Just
// beside one the value differs, by much where c is beside a pole; these once took the special
// case, or a gamma function of an argument rounded next to its pole.
TEST(GaussHypergeometric, BesideAnExactCaseTakesTheGeneralForms) {
  EXPECT_TRUE(MatchesReference(QvmFunc315, reference::kHyp2F1BesideExactCases, 1e-8));
  EXPECT_TRUE(MatchesReference(QvmFunc386, reference::kHyp2F1BesideExactCases, 1e-8));
}

// Just beside c = 0, where a tiny a or b keeps 2F1 finite, the form in 1 - x is divided by
// Gamma(c). It once took c - a or c - b as p + n + e with e = c - a - b - n rounded, which moved
// it by as much as its distance from the pole, and lost every digit. Most rows lie above x = 0.99.
TEST(GaussHypergeometric, BesideThePoleAtZeroWithATinyAOrBKeepsEightDigits) {
  ExpectEightDigitsButAtFewPoints(reference::kHyp2F1BesideThePoleAtZero);
}

// Pfaff's series cancels here by a factor of 1e21; the rounding of its parameters once left no
// digit.
TEST(GaussHypergeometric, KeepsItsDigitsBesideAZero) {
  EXPECT_TRUE(MatchesReference(QvmFunc315, reference::kHyp2F1BesideAZero, 1e-8));
}

TEST(GaussHypergeometric, ASeriesThatCancelsEntirelyGivesNan) {
  EXPECT_TRUE(std::isnan(QvmFunc315(-0.85, -56.6, -94.2, 81.6)));
  // Above x = 0.99 the forms in 1 - x take Gamma(c - b) and 1 / Gamma(c - b): beyond 171 these
  // leave the doubles, and this one gave -1.8e-305 for 0.276.
  EXPECT_TRUE(std::isnan(
      QvmFunc315(0.9909160341836274, -10.82284479625486, 18.778511374008403, 161.08656687886113)));
  // And so is a polynomial there: this one gave 3.9e-31 for 1.5e-38, and one whose terms
  // overflow gave -inf for -0.478.
  EXPECT_TRUE(std::isnan(QvmFunc315(0.9999999999998437, -5, 3.800774626090739, 1.800774626090739)));
  EXPECT_TRUE(std::isnan(QvmFunc315(0.995, 1e5, -1e5, 0.5)));
  // The digammas of this digamma series cancel within its first term, by 3e8; with the cancellation
  // among the terms it gave -1.66907e-11 for -1.66911e-11.
  EXPECT_TRUE(std::isnan(QvmFunc315(0.999999910283324, -0.041444568894803524, -2.89968272857368,
                                    -2.9411272974684834)));
}

TEST(GaussHypergeometric, PolesAndArgumentsOutsideTheDomain) {
  const struct {
    double x, a, b, c, expected;
  } cases[] = {{0.5, -5, 1.5, -3, kInfinity}, {0.5, 1, 2, 0, kInfinity}, {1.0000001, 1, 1, 3, kNan},
               {-1.0000001, -2, 1, 3, kNan},  {1, 1, 2, 3, kNan},        {kNan, 1, 2, 3, kNan},
               {0, kInfinity, 2, 3, kNan}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Identical({QvmFunc315(c.x, c.a, c.b, c.c), QvmFunc386(c.x, c.a, c.b, c.c)},
                          Reals(2, c.expected)))
        << c.x << ' ' << c.a << ' ' << c.b << ' ' << c.c;
  }
}

// Only c = 0, -1, -2, ... itself is a pole. Just beside one the value is large but finite (the
// reference holds some), or NaN where it exceeds the doubles.
TEST(GaussHypergeometric, OnlyTheExactPoleOfCIsInfinite) {
  for (const double pole : {0.0, -1.0, -2.0, -5.0}) {
    for (const double x : {-0.9, 0.1, 0.5, 0.995}) {
      EXPECT_EQ(QvmFunc315(x, 1.5, 2.5, pole), kInfinity);
      const double nextBelow = pole == 0 ? -1e-200 : std::nextafter(pole, -kInfinity);
      for (const double c : {nextBelow, pole - 1e-13, pole - 1.8e-11}) {
        EXPECT_TRUE(std::isfinite(QvmFunc315(x, 1.5, 2.5, c))) << x << ' ' << c;
        EXPECT_TRUE(std::isfinite(QvmFunc386(x, -1.5, 2.5, c))) << x << ' ' << c;
      }
    }
  }
  EXPECT_TRUE(Identical({QvmFunc315(0.5, 1.5, 2.5, -5e-324), QvmFunc386(0.999, 1.5, 2.5, -1e-300)},
                        {kNan, kNan}));
}

}  // namespace
}  // namespace quolsar
