// Polynomial roots by Newton's method.
#include "linalg/roots/madsen.h"

#include <quolsar/quolsar.h>

#include "linalg/polynomials.h"

namespace quolsar {
namespace {

constexpr Complex kUnwritten{kUntouched, 0};

Complexes RootsOf(const Reals& highestFirst, QvmStatus expected = 0) {
  // There is one root fewer than coefficients, so the list must not be empty. The filling shows
  // later which roots were never written.
  Complexes roots(highestFirst.size() - 1, kUnwritten);
  EXPECT_EQ(QvmFunc231(highestFirst.data(), Count(highestFirst), roots.data()), expected);
  return roots;
}

// The polynomial leading·z^degree + constant, highest power first, with zeros between.
Reals Binomial(int degree, double leading, double constant) {
  Reals c(degree + 1);
  c.front() = leading;
  c.back() = constant;
  return c;
}

// Checks roots without knowing the true ones. Horner's rule runs twice side by side, once on the
// polynomial and once on the magnitudes. The second sum bounds the size of the terms, so the value
// at a good root is a tiny part of it. There must be one coefficient more than there are roots.
void ExpectOnlyRoundingErrors(const Complexes& lowestFirst, const Complexes& roots) {
  for (const Complex root : roots) {
    Complex value{};
    double bound = 0;
    for (int k = Count(roots); k >= 0; --k) {
      value = value * root + lowestFirst[k];
      bound = bound * Magnitude(root) + Magnitude(lowestFirst[k]);
    }
    EXPECT_LE(Magnitude(value), 1e-12 * bound) << "degree " << roots.size();
  }
}

// The tolerances follow how far rounding moves the roots. A triple root shifts by about the cube
// root of the error, some 1e-5, while the simple ones keep nearly all digits.
TEST(Madsen, FindsKnownRoots) {
  const struct {
    Complexes roots;
    double tolerance;
  } cases[] = {{OnRealAxis({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 1e-9},
               {{{-1, 2}, {-1, -2}, {0.5, 0.25}, {0.5, -0.25}, {3, 0}}, 1e-14},
               {OnRealAxis({1, 1, 1}), 1e-4},
               {OnRealAxis({-2, -2, 1, 1, 5}), 1e-6}};
  for (const auto& [roots, tolerance] : cases) {
    // The coefficients come lowest first and are reversed for the export.
    const Reals c = WithRoots<double>(roots);
    EXPECT_TRUE(SameRoots(RootsOf({c.rbegin(), c.rend()}), roots, tolerance));
  }
}

TEST(Madsen, ListsZeroRootsFirstAndDropsZeroHighestPowers) {
  EXPECT_TRUE(Near(RootsOf({1, -3, 2}), OnRealAxis({2, 1}), 0));
  EXPECT_TRUE(Near(RootsOf({1, 0, 0, 0}), OnRealAxis({0, 0, 0}), 0));
  EXPECT_TRUE(Near(RootsOf({1, 0, -1, 0, 0}), OnRealAxis({0, 0, -1, 1}), 1e-15));
  // The leading zero drops the degree to two, 2z² - 3z, with the roots 0 and 1.5. The third place
  // is left unwritten.
  EXPECT_TRUE(Near(RootsOf({0, 2, -3, 0}), OnRealAxis({0, 1.5, kUntouched}), 0));
}

TEST(Madsen, RootsOfRandomPolynomialsLeaveOnlyRoundingErrors) {
  for (int degree = 3; degree <= 40; ++degree) {
    const Complexes c = RandomComplexes(degree + 1, degree);
    Complexes roots = c;
    // Coefficients and roots share one array here. The roots need one place less, so the last
    // element is no root and is removed before the check.
    ASSERT_EQ(MadsenPolynomialRoots(roots.data(), degree + 1, 100, roots.data()), 0);
    roots.pop_back();
    ExpectOnlyRoundingErrors(c, roots);
  }
}

// The search meets the root 8.7e8 before the six of size 479.
TEST(Madsen, SmallRootsSurviveTheRemovalOfALargerOne) {
  const Reals c{34.44413313927561,       12108250996857.209,    -1.0519708782187201e22,
                -1.1143864898600177e-23, 1.702535860898256e-35, -320642001.73788005,
                0.00019412814511714254,  -640.3299463792201,    1.6024489449497655e44,
                3948876512630228};
  ExpectOnlyRoundingErrors(OnRealAxis({c.rbegin(), c.rend()}), RootsOf(c));
}

TEST(Madsen, IgnoresTheScaleOfTheCoefficients) {
  // The polynomial is s(z - 1)(z - 2)(z - 3).
  for (const double s : {1e-300, 1e-85, 1e80, 1e300}) {
    EXPECT_TRUE(SameRoots(RootsOf({s, -6 * s, 11 * s, -6 * s}), OnRealAxis({1, 2, 3}), 1e-13)) << s;
  }
}

TEST(Madsen, FindsRootsFarFromTheUnitCircle) {
  for (const int degree : {2, 3, 4, 7, 12}) {
    for (const double constant : {1e-250, 1e-16, 1e16, 1e40, 1e250}) {
      // The roots of z^degree = constant share one magnitude: for degree 4 and 1e16 it is 1e4.
      const Complexes expected = OnCircle(degree, std::pow(constant, 1.0 / degree));
      EXPECT_TRUE(SameRoots(RootsOf(Binomial(degree, 1, -constant)), expected, 1e-12))
          << degree << ", " << constant;
    }
  }
  // Here the monic form would be out of range.
  EXPECT_TRUE(SameRoots(RootsOf(Binomial(4, 1e-200, -1e200)), OnCircle(4, 1e100), 1e-12));
  // The reverse case: dividing by the leading coefficient would make the constant 1e-400, which is
  // zero in a double.
  EXPECT_TRUE(SameRoots(RootsOf(Binomial(4, 1e200, -1e-200)), OnCircle(4, 1e-100), 1e-12));
}

TEST(Madsen, KeepsTheRootsFoundBeforeAFailure) {
  Reals c = Binomial(95, 1, 1);  // one of the rare polynomials that defeat the search
  // The extra zero multiplies the polynomial by z. That root is listed first, so one result exists
  // before the search fails.
  c.push_back(0);
  const Complexes roots = RootsOf(c, -20062);
  EXPECT_EQ(roots.front(), Complex{});
  EXPECT_EQ(roots.back(), kUnwritten);
}

TEST(Madsen, RefusesWhatIsNoPolynomial) {
  // A constant has no roots, so {0, 0, 5} is refused just like all zeros and non-finite
  // coefficients.
  for (const Reals& c : {Reals{0, 0, 5}, {0, 0, 0}, {1, kNan, 1}, {1, kInfinity, 1}}) {
    EXPECT_TRUE(Identical(RootsOf(c, -20063), Complexes(2, kUnwritten)));
  }
  RootsOf({5}, -20063);
  // With no coefficients the count is refused, and null pointers do not matter.
  EXPECT_EQ(QvmFunc231(nullptr, 0, nullptr), -20003);
  EXPECT_EQ(QvmFunc231(nullptr, -1, nullptr), -20003);
}

}  // namespace
}  // namespace quolsar
