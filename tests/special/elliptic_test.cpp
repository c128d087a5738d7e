// The elliptic integrals and the Jacobi elliptic functions.
#include "special/reference/elliptic.h"

#include <quolsar/quolsar.h>

namespace quolsar {
namespace {

// A null phi selects the complete integral. The exports take m first, but the wrappers of the
// incomplete forms take phi first, to fit the argument order of the reference rows.
double CompleteK(double m) { return QvmFunc318(m, nullptr); }
double CompleteE(double m) { return QvmFunc319(m, nullptr); }
double IncompleteF(double phi, double m) { return QvmFunc318(m, &phi); }
double IncompleteE(double phi, double m) { return QvmFunc319(m, &phi); }

// Output 0 to 3 (cn, sn, dn, phi), with null for the others.
template <int Output>
double Jacobi(double u, double m) {
  double value = kUntouched;
  double* outputs[4] = {};
  // Only the requested slot is non-null, so each call also exercises the export with its other
  // three outputs left out.
  outputs[Output] = &value;
  QvmFunc332(u, m, outputs[0], outputs[1], outputs[2], outputs[3]);
  return value;
}

TEST(EllipticIntegrals, MatchTheReference) {
  EXPECT_TRUE(MatchesReference(CompleteK, reference::kEllipticK, 1e-15));
  EXPECT_TRUE(MatchesReference(CompleteE, reference::kEllipticE, 1e-15));
  EXPECT_TRUE(MatchesReference(IncompleteF, reference::kIncompleteEllipticF, 1e-13));
  EXPECT_TRUE(MatchesReference(IncompleteE, reference::kIncompleteEllipticE, 1e-13));
}

TEST(EllipticIntegrals, TheFirstKindDivergesAtOne) {
  // With 1 - m = 2^-20 the logarithm is ln(4 * 2^10) = ln(2^12), hence 12 ln 2.
  EXPECT_TRUE(Near(CompleteK(1 - 0x1p-20), 12 * std::log(2), 1e-15));  // ln(4 / sqrt(1 - m))
  EXPECT_TRUE(Identical({CompleteK(1), IncompleteF(-kHalfPi, 1), IncompleteF(3 * kHalfPi, 1)},
                        {kInfinity, -kInfinity, kInfinity}));
}

TEST(JacobiElliptic, MatchesTheReference) {
  EXPECT_TRUE(MatchesReference(Jacobi<0>, reference::kCn, 1e-13));
  EXPECT_TRUE(MatchesReference(Jacobi<1>, reference::kSn, 1e-13));
  EXPECT_TRUE(MatchesReference(Jacobi<2>, reference::kDn, 1e-13));
}

TEST(JacobiElliptic, TheAmplitudeInvertsTheFirstKind) {
  for (const double m : {0.0, 1e-10, 0.3, 0.9999}) {
    // The range spans several half periods, so the amplitude has to come back unreduced: 9.6 must
    // not return as 9.6 - 2 pi.
    for (double phi = -10; phi < 10; phi += 0.7) {
      EXPECT_NEAR(Jacobi<3>(IncompleteF(phi, m), m), phi, 1e-12) << m;
    }
  }
}

TEST(EllipticFunctions, BadInputGivesNanAndLeavesCnSnAndDn) {
  // x serves as phi for the integrals and as u for the Jacobi functions. The first entry must stay
  // an explicit pair of doubles, because the element type of the braced list is deduced from it
  // alone.
  for (const auto& [x, m] :
       {std::pair{1.0, -0.1}, {1, 1.2}, {1, kNan}, {kInfinity, 0.5}, {kNan, 0}}) {
    EXPECT_TRUE(Identical({IncompleteF(x, m), IncompleteE(x, m), Jacobi<3>(x, m)}, Reals(3, kNan)));
    EXPECT_TRUE(
        Identical({Jacobi<0>(x, m), Jacobi<1>(x, m), Jacobi<2>(x, m)}, Reals(3, kUntouched)));
  }
  EXPECT_TRUE(Identical({CompleteK(1.5), CompleteE(-0.1), CompleteK(kNan)}, Reals(3, kNan)));
}

}  // namespace
}  // namespace quolsar
