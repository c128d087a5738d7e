// The Gauss hypergeometric function.
#include "special/reference/gauss_hypergeometric.h"

#include <quolsar/quolsar.h>

namespace quolsar {
namespace {

TEST(GaussHypergeometric, BothVariantsMatchTheReference) {
  EXPECT_TRUE(MatchesReference(QvmFunc315, reference::kHyp2F1, 1e-10));
  EXPECT_TRUE(MatchesReference(QvmFunc386, reference::kHyp2F1, 1e-10));
}

TEST(GaussHypergeometric, ASeriesThatCancelsEntirelyGivesNan) {
  EXPECT_TRUE(std::isnan(QvmFunc315(-0.85, -56.6, -94.2, 81.6)));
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

}  // namespace
}  // namespace quolsar
