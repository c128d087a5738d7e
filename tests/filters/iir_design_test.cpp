// The IIR designs, against the responses of their analog prototypes.
#include "filters/iir/design.h"
#include "filters/iir/elliptic_functions.h"
#include "filters/iir/section_formats.h"
#include "iir_response.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

using Design = std::function<QvmStatus(QvmIirCascade*)>;
using Prototype = std::function<Response(int32_t order, Response s)>;

// Every filter type is checked against one lowpass prototype, because PrototypePoint maps each
// digital frequency back to the s where the prototype takes the same value. The error is a
// distance between complex responses, so a wrong phase fails as surely as a wrong gain.
void ExpectPrototype(const Design& design, const Prototype& prototype,
                     const std::vector<int32_t>& orders, double tolerance) {
  for (const int32_t type : kFilterTypes) {
    for (const int32_t order : orders) {
      const Cascade cascade = NewCascade(type, order);
      ASSERT_EQ(design(cascade.get()), 0) << order;
      const auto truth = [&](double f) { return prototype(order, PrototypePoint(type, f)); };
      // WorstError stays NaN once a NaN turns up, and a comparison with NaN is false, so a broken
      // response can't pass here.
      EXPECT_LE(WorstError(*cascade, truth), tolerance) << "type " << type << ", order " << order;
    }
  }
}

const std::vector<int32_t> kOrders = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// For k from 0 to order - 1 the angles lie strictly between 0 and pi, symmetric about pi/2; order
// 2 gives pi/4 and 3pi/4.
long double Angle(int32_t k, int32_t order) { return (2 * k + 1) * kExactPi / (2 * order); }
// Solves 1 + eps² = 10^(decibels / 10): 40 dB gives sqrt(9999), about 99.995.
long double Epsilon(long double decibels) { return std::sqrt(std::pow(10.0L, decibels / 10) - 1); }

// A root of 1 + eps² T(s/j)² in the left half plane.
Response ChebyshevPole(int32_t k, int32_t order, long double eps) {
  // With b = asinh(1 / eps) / order, the real part is -sin(angle) * sinh(b), which is negative for
  // each k in range. Order 1 gives -1 / eps.
  return Response(0, 1) * std::cos(Response(Angle(k, order), -std::asinh(1 / eps) / order));
}

double Decibels(const QvmIirCascade& cascade, double frequency) {
  return 20 * std::log10(std::abs(ResponseOf(cascade, frequency)));
}

TEST(IirDesign, ButterworthHasItsPoles) {
  const auto prototype = [](int32_t order, Response s) {
    Response h = 1;
    // The added quarter turn puts the poles on the left half of the unit circle. Order 1 has its
    // pole at -1, so h = 1 / (s + 1).
    for (int32_t k = 0; k < order; ++k) h /= s - std::polar(1.0L, kExactPi / 2 + Angle(k, order));
    return h;
  };
  // PrototypePoint ignores kHigh for lowpass and highpass, so these comparisons also need the
  // second edge to have no effect on those two types.
  ExpectPrototype([](auto* c) { return QvmFunc18(kFs, kLow, kHigh, c); }, prototype, kOrders,
                  1e-11);
}

TEST(IirDesign, ChebyshevHasItsPolesAndGain) {
  const auto prototype = [](int32_t order, Response s) {
    // Each factor below is 1 at s = 0, so this start value is the gain there. The Chebyshev
    // polynomial is 0 at the origin for odd orders and ±1 for even ones, which therefore start at
    // the bottom of the ripple: -0.5 dB, about 0.944.
    Response h = order % 2 ? 1 : std::pow(10.0L, -0.5L / 20);
    for (int32_t k = 0; k < order; ++k) h /= 1.0L - s / ChebyshevPole(k, order, Epsilon(0.5));
    return h;
  };
  ExpectPrototype([](auto* c) { return QvmFunc24(kFs, kLow, kHigh, 0.5, c); }, prototype, kOrders,
                  1e-11);
}

TEST(IirDesign, InverseChebyshevHasItsPolesAndZeros) {
  const auto prototype = [](int32_t order, Response s) {
    Response h = 1;
    for (int32_t k = 0; k < order; ++k) {
      // Poles and zeros enter as reciprocals. An odd order has a middle angle of pi/2, whose
      // cosine is 0 up to rounding: its zero lies at infinity, and the factor becomes 1 instead of
      // a division by zero. The poles are reciprocals of Chebyshev poles with eps = 1 /
      // Epsilon(40), about 0.01.
      h *= (1.0L - s * Response(0, std::cos(Angle(k, order)))) /
           (1.0L - s * ChebyshevPole(k, order, 1 / Epsilon(40)));
    }
    return h;
  };
  ExpectPrototype([](auto* c) { return QvmFunc98(kFs, kLow, kHigh, 40, c); }, prototype, kOrders,
                  1e-11);
}

TEST(IirDesign, UnitCircleHasEquallySpacedImaginaryParts) {
  const auto prototype = [](int32_t order, Response s) {
    Response h = 1;
    for (int32_t k = 0; k < order; ++k) {
      // The heights are 2 / order apart and symmetric about 0: order 4 gives 0.75, 0.25, -0.25 and
      // -0.75. The real part then follows from the unit radius.
      const long double height = 1 - (2.0L * k + 1) / order;
      h /= s - Response(-std::sqrt(1 - height * height), height);
    }
    return h;
  };
  ExpectPrototype([](auto* c) { return QvmFunc12(kFs, kLow, kHigh, c); }, prototype, kOrders,
                  1e-11);
}

// theta(0) / theta(s) for the reverse Bessel polynomial, by its recurrence.
Response BesselLowpass(int32_t order, Response s) {
  // Both polynomials are kept divided by their constant terms, so they stay 1 at s = 0; that is
  // where the divisor (2n - 1)(2n - 3) comes from. Order 2 gives 1 + s + s²/3. Order 1 skips the
  // loop.
  Response previous = 1, current = s + 1.0L;
  for (int32_t n = 2; n <= order; ++n) {
    previous = std::exchange(current, current + s * s * previous / ((2.0L * n - 1) * (2 * n - 3)));
  }
  return 1.0L / current;
}

// Bisects for the frequency where the squared gain is one half. The gain falls steadily with
// frequency, so `low` stays on the side above one half. Order 1 converges to 1, since |1 / (1 +
// j)|² = 0.5.
long double BesselCutoff(int32_t order) {
  long double low = 0, high = order + 1;
  for (int step = 0; step < 70; ++step) {
    const long double middle = (low + high) / 2;
    (std::norm(BesselLowpass(order, {0, middle})) > 0.5L ? low : high) = middle;
  }
  return low;
}

TEST(IirDesign, BesselFollowsItsPolynomial) {
  for (const int32_t order : {1, 2, 3, 4, 5, 8, 13, 21, 30, 80}) {
    const long double cutoff = BesselCutoff(order);
    // Scaling s by the cutoff moves the half-power point to |s| = 1, where PrototypePoint puts the
    // band edges. The cutoff belongs to one order, so each call gets a list of just that order.
    ExpectPrototype([](auto* c) { return QvmFunc471(kFs, kLow, kHigh, c); },
                    [&](int32_t, Response s) { return BesselLowpass(order, s * cutoff); }, {order},
                    order <= 30 ? 1e-10 : 1e-5);  // the roots are ever more ill-conditioned
  }
}

TEST(IirDesign, BesselRefusesAnOverflowingPolynomialBeforeTakingItsMatrix) {
  // The cascade is made before the probe, so the limit doesn't bear on its own arrays. A square
  // matrix of this order would have 4e8 entries, far above the limit of 1048576, so the expected
  // status has to come from the polynomial check.
  const Cascade cascade = NewCascade(QvmFilterLowpass, 20000);
  HeapProbe probe;
  probe.largestGranted = 1 << 20;
  EXPECT_EQ(QvmFunc471(kFs, kLow, 0, cascade.get()), QvmInvalidPolynomial);
}

TEST(IirDesign, EllipticKeepsItsPassbandRipple) {
  for (const auto& [ripple, attenuation] : {std::pair{1.0, 40.0}, {0.1, 60.0}}) {
    for (const int32_t type : kFilterTypes) {
      for (const int32_t order : kOrders) {
        SCOPED_TRACE(testing::Message() << ripple << " dB, type " << type << ", order " << order);
        const Cascade cascade = NewCascade(type, order);
        ASSERT_EQ(QvmFunc61(kFs, kLow, kHigh, ripple, attenuation, cascade.get()), 0);
        // kLow is a band edge for all four types, and there the response must sit at the bottom of
        // the ripple.
        EXPECT_NEAR(Decibels(*cascade, kLow), -ripple, 1e-5);
        for (double f = 1; f < kFs / 2; f += 7) {
          if (std::abs(PrototypePoint(type, f)) > 1) continue;
          // The allowed range is -ripple to 0 dB, written as a centre and a half width: 1 dB gives
          // -0.5 ± 0.5. Frequencies that map outside the prototype's passband were skipped above.
          EXPECT_NEAR(Decibels(*cascade, f), -ripple / 2, ripple / 2 + 1e-5) << f;
        }
      }
    }
  }
}

TEST(IirDesign, EllipticStopbandRisesJustToItsLevel) {
  for (const int32_t order : {4, 5}) {
    const Cascade cascade = NewCascade(QvmFilterLowpass, order);
    ASSERT_EQ(QvmFunc61(kFs, kLow, 0, 1, 40, cascade.get()), 0);
    double highest = -kInfinity;
    // The scan starts just past the stopband edge of order 4; order 5 falls more steeply and gets
    // there sooner. The two bounds together want a peak that touches -40 dB, so too much
    // attenuation fails as well as too little.
    for (double f = 145.7; f < kFs / 2; f += 0.25) {
      highest = std::max(highest, Decibels(*cascade, f));
    }
    EXPECT_LE(highest, -40 + 1e-5);
    EXPECT_GE(highest, -40 - 1e-3);
  }
  EXPECT_EQ(EllipticModulusFromNome(0.05), 0.99999999999999);
}

// The sections are public, so their order and their shares of the gain matter too.
TEST(IirDesign, SectionsComeInTheirDocumentedOrder) {
  // Narrows a copy of the record to section s by moving its pointers, without copying
  // coefficients. ResponseOf takes the number of sections from the difference of the two counts,
  // here (m + 1) - m = 1. A lowpass of order 6 has 3 sections with m = 2, a bandstop 3 sections
  // with m = 4.
  const auto gainOfSection = [](QvmIirCascade c, int32_t s, double frequency) -> double {
    const int32_t m = c.feedbackCount / ((c.order + 1) / 2);
    c = {0, 2, 0, m, c.feedback + s * m, m + 1, c.feedforward + s * (m + 1)};
    return std::abs(ResponseOf(c, frequency));
  };
  // An even order with 1 dB ripple has this gain at zero frequency, about 0.891. One section
  // carries all of it, and the checks pin down which.
  const double dip = std::pow(10, -0.05);
  const Cascade lowpass = NewCascade(QvmFilterLowpass, 6), stop = NewCascade(QvmFilterBandstop, 6);
  QvmFunc24(kFs, kLow, kHigh, 1, lowpass.get());
  QvmFunc24(kFs, kLow, kHigh, 1, stop.get());
  EXPECT_NEAR(gainOfSection(*lowpass, 0, 0), dip, 1e-13);
  EXPECT_NEAR(gainOfSection(*stop, 2, 0), dip, 1e-13);
  // With two feedback values per section, indices 1 and 3 are the last coefficients of the first
  // two sections. For a conjugate pair that is the squared pole radius, so the larger value means
  // the sharper resonance.
  EXPECT_GT(lowpass->feedback[1], lowpass->feedback[3]);  // the sharpest pair first
  QvmFunc61(kFs, kLow, kHigh, 1, 40, lowpass.get());
  QvmFunc61(kFs, kLow, kHigh, 1, 40, stop.get());
  EXPECT_NEAR(gainOfSection(*stop, 0, 0), dip, 1e-13);
  EXPECT_LT(lowpass->feedback[1], lowpass->feedback[3]);  // the sharpest pair last
  QvmFunc98(kFs, kLow, kHigh, 40, lowpass.get());         // the farthest zero first
  const double* b = lowpass->feedforward;
  // For zeros on the unit circle at angle w, b[1] / b[0] is -2cos(w), which grows as the zero
  // moves up and away from the passband.
  EXPECT_GT(b[1] / b[0], b[4] / b[3]);

  const Cascade odd = NewCascade(QvmFilterBandpass, 3);
  QvmFunc471(kFs, kLow, kHigh, odd.get());
  // The real pole of an odd order becomes only a second-order bandpass section, so the upper half
  // of its fourth-order slot must hold zeros. For this design that section comes first.
  EXPECT_TRUE(
      Identical(Reals{odd->feedback[2], odd->feedback[3], odd->feedforward[3], odd->feedforward[4]},
                Reals(4)));
}

TEST(IirDesign, ArgumentsAreCheckedInOrder) {
  // Many rows hold two faults, and the expected status shows which check runs first: order 0 with
  // a sampling frequency of -1 reports the order, and type 4 with no ripple reports the ripple. An
  // upper edge of 500, half the sampling frequency, is accepted, while 501 is not.
  const struct {
    CascadeDesign* design;
    int32_t type, order;
    IirRequest request;
    QvmStatus expected;
  } cases[] = {
      {DesignButterworthCascade, 0, 0, {-1, 100}, QvmOrderNotPositive},
      {DesignButterworthCascade, 0, 4, {1000, 500}, QvmBandEdgesOutOfRange},
      {DesignButterworthCascade, 2, 2, {1000, 100, 100}, QvmBandEdgesOutOfRange},
      {DesignButterworthCascade, 2, 2, {1000, 100, 500}, QvmSuccess},
      {DesignButterworthCascade, -1, 2, {1000, 100}, QvmInvalidSelection},
      {DesignButterworthCascade, 4, 2, {1000, 100}, QvmBandEdgesOutOfRange},
      {DesignBesselCascade, 3, 2, {1000, 100, 501}, QvmCutoffOutOfRange},
      {DesignBesselCascade, 1, 5, {1000, 100}, QvmInvalidIirRecord},
      {DesignUnitCircleCascade, 2, 3, {1000, 100, 200}, QvmInvalidIirRecord},
      {DesignChebyshevCascade, 2, 2, {1000, 100, 501}, QvmCutoffOutOfRange},
      {DesignChebyshevCascade, 4, 2, {1000, 100, 200}, QvmRippleNotPositive},
      {DesignInverseChebyshevCascade, 2, 2, {1000, 100, 501}, QvmAttenuationNotPositive},
      {DesignEllipticCascade, 0, 2, {1000, 100}, QvmRippleNotPositive},
      {DesignEllipticCascade, 0, 2, {1000, 100, 0, 1}, QvmAttenuationNotPositive},
      {DesignEllipticCascade, 0, 2, {1000, 100, 0, 3, 3}, QvmAttenuationNotAboveRipple},
  };
  for (const auto& c : cases) {
    // The record has room for 4 feedback and 6 feedforward values, whatever type and order are
    // then written into it. A bandpass of order 2 needs 4 and 5 and fits; a highpass of order 5
    // needs 6 feedback values and is refused.
    const Cascade cascade = NewCascade(QvmFilterLowpass, 4);
    cascade->filterType = c.type;
    cascade->order = c.order;
    EXPECT_EQ(DesignIntoRecord(c.design, c.request, cascade.get()), c.expected) << &c - cases;
    // The feedforward values must still be all zero exactly when the design failed.
    EXPECT_EQ(Feedforward(*cascade) == Reals(6), c.expected != QvmSuccess) << &c - cases;
  }
}

TEST(IirDesign, DirectFormExportsConvertTheSameDesigns) {
  const Cascade cascade = NewCascade(QvmFilterBandstop, 3);
  Reals a(7), b(7);
  // The design call is an argument, so it has filled the shared cascade before this body converts
  // it. A bandstop of order 3 has degree 6, hence 7 coefficients on each side.
  const auto expectSame = [&](QvmStatus designed, auto direct, auto... levels) {
    Reals expectedA(7), expectedB(7);
    ASSERT_EQ(designed, 0);
    QvmFunc236(cascade.get(), &expectedA[0], 7, &expectedB[0], 7);
    EXPECT_EQ(direct(QvmFilterBandstop, 3, kFs, kLow, kHigh, levels..., &a[0], 7, &b[0], 7), 0);
    EXPECT_TRUE(Identical(a, expectedA) && Identical(b, expectedB));
  };
  expectSame(QvmFunc18(kFs, kLow, kHigh, cascade.get()), QvmFunc19);
  expectSame(QvmFunc12(kFs, kLow, kHigh, cascade.get()), QvmFunc13);
  expectSame(QvmFunc24(kFs, kLow, kHigh, 1, cascade.get()), QvmFunc25, 1);
  expectSame(QvmFunc98(kFs, kLow, kHigh, 40, cascade.get()), QvmFunc99, 40);
  expectSame(QvmFunc61(kFs, kLow, kHigh, 1, 40, cascade.get()), QvmFunc62, 1, 40);

  // The first two calls hold two faults each: the order is checked before the type, and the type
  // before the sampling frequency. The third gives 3 places where a third-order lowpass needs 4.
  EXPECT_EQ(QvmFunc19(5, 0, kFs, kLow, 0, &a[0], 7, &b[0], 7), QvmOrderNotPositive);
  EXPECT_EQ(QvmFunc19(5, 3, -1, kLow, 0, &a[0], 7, &b[0], 7), QvmInvalidSelection);
  EXPECT_EQ(QvmFunc19(0, 3, kFs, kLow, 0, &a[0], 3, &b[0], 7), QvmInvalidIirRecord);
}

TEST(SectionFormats, BothFormatsGiveOneResponse) {
  const IirRequest request{kFs, kLow, kHigh, 1, 40};
  for (CascadeDesign* design :
       {DesignButterworthCascade, DesignChebyshevCascade, DesignInverseChebyshevCascade,
        DesignEllipticCascade, DesignBesselCascade}) {
    for (const int32_t type : kFilterTypes) {
      for (const int32_t order : {1, 3, 5, 8}) {
        const Cascade natural = NewCascade(type, order);
        ASSERT_EQ(DesignIntoRecord(design, request, natural.get()), 0);

        const bool splits = type >= QvmFilterBandpass;
        // Each type is designed in the format its record does not use: band filters split into
        // second-order sections, the others paired into fourth-order ones. Order 5 gives 6 split
        // sections or 2 paired ones.
        const int32_t count = splits ? (order + 1) / 2 * 2 : (order + 3) / 4, m = splits ? 2 : 4;
        Reals a(count * m), b(count * (m + 1));
        WorkingCascade other{{type, order, 0, Count(a), a.data(), Count(b), b.data()},
                             splits ? SectionFormat::SecondOrder : SectionFormat::FourthOrder};
        ASSERT_EQ(design(request, other), 0);
        EXPECT_LE(WorstError(other, [&](double f) { return ResponseOf(*natural, f); }), 1e-10)
            << "type " << type << ", order " << order;

        // The arrays were sized exactly, so one feedforward value fewer must be refused.
        --other.feedforwardCount;
        EXPECT_EQ(design(request, other), QvmInvalidIirRecord);
      }
    }
  }
}

TEST(SectionFormats, SplittingKeepsDistinctRealRoots) {
  // Four real roots; two real roots and a pair; a cubic.
  const Reals a = {-0.2, -0.31, 0.032, 0.012, -0.3, 0.15, -0.075, -0.025, -0.5, 0.25, -0.125, 0};
  // Each group of five is a polynomial in 1/z. The first is (1 - x)(2 - x)(3 - x)(4 - x) with x =
  // 1/z, the last (2 - x)(1 + x²), whose zero top coefficient makes it a cubic.
  const Reals b = {24, -50, 35, -10, 1, -6, 3, -3, 3, 3, 2, -1, 2, -1, 0};
  Reals splitA(12), splitB(18), pairedA(12), pairedB(15);
  // Three fourth-order sections become six second-order ones, and pairing neighbours must multiply
  // back to the input. The round trip doesn't depend on how a section's gain was shared between
  // its halves.
  ASSERT_EQ(SplitFourthOrderSections(&a[0], 12, &b[0], 15, 3, &splitA[0], 12, &splitB[0], 18), 0);
  ASSERT_EQ(
      PairSecondOrderSections(&splitA[0], 12, &splitB[0], 18, 6, &pairedA[0], 12, &pairedB[0], 15),
      0);
  EXPECT_TRUE(Near(pairedA, a, 1e-12));
  EXPECT_TRUE(Near(pairedB, b, 1e-12));
}

}  // namespace
}  // namespace quolsar
