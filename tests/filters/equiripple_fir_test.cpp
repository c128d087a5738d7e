// Equiripple FIR design, and filtering with such a design.
#include "filters/fir/equiripple_fir.h"

#include <quolsar/quolsar.h>

#include "filters/fir_response.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

using Bands = std::vector<EquirippleBand>;
// Judges equiripple designs by the response of the taps they return instead of by stored taps.
// Designed runs the general design, and WeightedErrors or BandError measures how far the response
// strays from the wanted gains, to be set against the deviation the design reports. Outputs start
// out as kUntouched, which lets the refusal tests show that nothing was written. The fixed shapes
// are then compared with the general design, and their filters with plain convolution.
constexpr int kMultiband = 0, kDifferentiator = 1, kHilbert = 2;

struct Design {
  QvmStatus status;
  Reals h;
  double deviation = kUntouched;
};

// With the default rate of 1, band edges are in cycles per sample, the unit in which the response
// is measured.
Design Designed(int type, int tapCount, const Bands& bands, double fs = 1) {
  Design d{0, Reals(tapCount, kUntouched)};
  d.status = QvmFunc408(tapCount, fs, bands.data(), Count(bands), type, d.h.data(), &d.deviation);
  return d;
}

Reals WeightedErrors(const Reals& h, int type, const Bands& bands) {
  Reals errors;
  for (const EquirippleBand& band : bands) {
    for (int k = 0; k <= 500; ++k) {
      // The lower limit keeps f away from zero, where the quotient for a differentiator would be 0
      // / 0.
      const double f = std::max(band.lowEdge + (band.highEdge - band.lowEdge) * k / 500, 1e-6);
      const Complex response = CentredResponse(h, f);
      // Multiband taps are symmetric and have a real centred response, while the other types are
      // antisymmetric and have an imaginary one. The remaining part has to vanish.
      EXPECT_NEAR(type == kMultiband ? response.im : response.re, 0, 1e-12);
      const double gain = type == kMultiband ? response.re : response.im;
      // In a band where a differentiator has a gain, the wanted response is gain * f and the error
      // is taken relative to f. With a band gain of 2, a response of 0.21 at f = 0.1 gives 2.1 - 2
      // = 0.1. Its bands of gain 0 use the plain difference.
      const bool isSlope = type == kDifferentiator && band.gain > 0;
      errors.push_back(band.weight * ((isSlope ? gain / f : gain) - band.gain));
    }
  }
  return errors;
}

// By the alternation theorem, these two properties make a design the best one.
TEST(EquirippleFir, ErrorAlternatesAtTheReportedDeviation) {
  const struct {
    int type, taps;
    Bands bands;
  } cases[] = {{kMultiband, 21, {{1, 0, 0.1, 1}, {0, 0.2, 0.5, 1}}},
               {kMultiband, 24, {{1, 0, 0.08, 1}, {0, 0.16, 0.5, 10}}},
               {kMultiband, 55, {{0, 0, 0.1, 10}, {2, 0.15, 0.3, 1}, {0.5, 0.35, 0.5, 3}}},
               {kMultiband, 3, {{1, 0, 0.1, 1}, {0, 0.4, 0.5, 1}}},
               {kMultiband, 4, {{1, 0, 0.1, 1}, {0, 0.4, 0.5, 1}}},
               {kMultiband, 11, {{1, 0, 0.005, 1}, {0, 0.25, 0.5, 1}}},  // narrower than the grid
               {kDifferentiator, 32, {{1, 0, 0.5, 1}}},
               {kDifferentiator, 31, {{2, 0, 0.2, 1}, {0, 0.3, 0.45, 5}}},
               {kHilbert, 20, {{1, 0.05, 0.5, 1}}},
               {kHilbert, 31, {{1, 0.04, 0.43, 1}}},
               {kHilbert, 7, {{1, 0.1, 0.38, 1}}},
               {kHilbert, 5, {{1, 0.1, 0.35, 1}}},
               {kHilbert, 4, {{1, 0.1, 0.5, 1}}},
               {kHilbert, 3, {{1, 0.1, 0.4, 1}}},
               {7, 21, {{1, 0.05, 0.42, 1}}}};
  // The last case has the unknown type 7, which is expected to give a design of the Hilbert kind.
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Design d = Designed(c.type, c.taps, c.bands);
    ASSERT_EQ(d.status, 0);
    int peaks = 0;
    double lastPeak = 0, largest = 0;
    for (const double error : WeightedErrors(d.h, c.type, c.bands)) {
      largest = std::max(largest, std::abs(error));
      // Counts a peak when the error comes near the deviation with a sign opposite to the last one
      // counted, so neighbouring points on one ripple count once. The initial zero lets the first
      // peak through.
      if (std::abs(error) < 0.95 * d.deviation || error * lastPeak > 0) continue;
      lastPeak = error;
      ++peaks;
    }
    EXPECT_NEAR(largest / d.deviation, 1, 0.05);
    // The theorem asks for one more extreme than there are free coefficients. A multiband filter
    // has 11 of these with 21 taps and 12 with 24, while antisymmetric filters of 31 taps have 15,
    // because their middle tap is zero.
    EXPECT_GT(peaks, c.taps / 2 + (c.type == kMultiband ? c.taps % 2 : 0));
  }
}

TEST(EquirippleFir, SlowLongFiltersKeepTheirRipple) {
  for (const int n : {101, 1001, 4089}) {
    // The transition narrows as the filter grows, from about 0.03 at 101 taps to 0.003 at 1001,
    // which keeps the ripple nearly the same for the three lengths.
    const double stop = 0.2 + 3.0 / n;
    const Design d = Designed(kMultiband, n, {{1, 0, 0.2, 1}, {0, stop, 0.5, 1}});
    ASSERT_EQ(d.status, 0) << n;
    EXPECT_NEAR(d.deviation, 0.00155, 0.0001) << n;  // 0.0015 or 0.0016 to two digits
    EXPECT_NEAR(BandError(d.h, 0, 0.2, {1, 0}) / d.deviation, 1, 0.05) << n;
    EXPECT_NEAR(BandError(d.h, stop, 0.5, {}) / d.deviation, 1, 0.05) << n;
  }
}

// A transition far wider than the others makes the response huge there, and rounding in the taps
// then lifts their error above the level of the exchange, by a third here.
TEST(EquirippleFir, ReportsTheErrorOfItsTapsWhereRoundingRaisesIt) {
  const Design d =
      Designed(kMultiband, 97, {{0, 0, 0.1554, 1}, {1, 0.2815, 0.4666, 1}, {0, 0.4924, 0.5, 1}});
  ASSERT_EQ(d.status, 0);
  // The tolerance is tighter than in the other tests, so the bands are sampled at more points.
  const double largest =
      std::max({BandError(d.h, 0, 0.1554, {}, 2000), BandError(d.h, 0.2815, 0.4666, {1, 0}, 2000),
                BandError(d.h, 0.4924, 0.5, {}, 2000)});
  EXPECT_NEAR(largest / d.deviation, 1, 0.02);
}

TEST(EquirippleFir, NoPeakHidesBetweenTheEdgesOfANarrowBand) {
  for (const double width : {0.0008, 0.0022}) {  // less than one and than two steps of the grid
    const double low = 0.2724, high = low + width;
    const Design d = Designed(
        kMultiband, 51, {{1, 0, low - 0.0967, 1}, {0, low, high, 1}, {1, high + 0.0967, 0.5, 1}});
    ASSERT_EQ(d.status, 0) << width;
    EXPECT_NEAR(BandError(d.h, low, high, {}) / d.deviation, 1, 0.05) << width;
  }
}

TEST(EquirippleFir, WideAndScalarCodeAgree) {
  const auto taps = [] { return Designed(kMultiband, 61, {{1, 0, 0.2, 1}, {0, 0.25, 0.5, 3}}).h; };
  EXPECT_TRUE(Identical(taps(), OnScalarPath(taps)));
}

TEST(EquirippleFir, RefusalsWriteNothing) {
  const EquirippleBand pass{1, 0, 0.1, 1}, stop{0, 0.2, 0.5, 1};
  // Symmetry rules out some requests. An even number of symmetric taps gives zero response at half
  // the sampling rate, so 20 taps cannot have gain 1 at 0.5. An odd number of antisymmetric taps
  // gives zero there too, and antisymmetric taps of either parity give zero at frequency 0, which
  // a Hilbert band may therefore not include.
  const struct {
    int status, type, taps;
    Bands bands;
    // A rate of 0 is paired with odd weights to fix which status is reported: an infinite weight
    // gives -20031, a NaN weight -20023.
    double fs = 1;
  } cases[] = {
      {-20031, kMultiband, 2, {pass, stop}},
      {-20031, kMultiband, 21, {}},
      {-20031, kMultiband, 21, {pass, {0, 0.2, 0.5, kInfinity}}, 0},
      {-20023, kMultiband, 21, {pass, {0, 0.2, 0.5, kNan}}, 0},
      {-20031, kMultiband, 21, {pass, {0, kNan, 0.5, 0}}},
      {-20023, kMultiband, 21, {pass, {0, 0.2, 0.6, 0}}},
      {-20023, kMultiband, 21, {pass, {-1, 0.2, 0.5, 1}}},
      {-20020, kMultiband, 21, {pass, {0, 0.1, 0.6, 1}}},
      {-20023, kMultiband, 21, {pass, {0, 0.1, 0.4, 1}}},
      {-20031, kMultiband, 21, {{1, 0.01, 0.1, 1}, stop}},
      {-20031, kMultiband, 20, {pass, {1, 0.2, 0.498, 1}}},
      {-20033, kMultiband, 20, {pass, {1, 0.2, 0.5, 1}}},
      {-20001, kMultiband, 4091, {pass, stop}},
      {-20031, kDifferentiator, 21, {{1, 0, 0.495, 1}}},
      {-20031, kDifferentiator, 20, {{1, 0, 0.45, 1}}},
      {-20031, kHilbert, 21, {{1, 0, 0.45, 1}}},
      {-20031, kHilbert, 21, {{1, 0.05, 0.5, 1}}},
      {-20031, kHilbert, 5, {{1, 0.497, 0.498, 1}}},  // too few grid points
      // The exchange converges, but rounding ruins the taps.
      {-20031, kMultiband, 81, {{0, 0, 0.1, 1}, {1, 0.12, 0.2, 1}, {0, 0.4, 0.5, 1}}},
      {-20031, kMultiband, 89, {{0, 0, 0.046, 1}, {1, 0.393, 0.441, 1}, {0, 0.467, 0.5, 1}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Design d = Designed(c.type, c.taps, c.bands, c.fs);
    EXPECT_EQ(d.status, c.status);
    EXPECT_EQ(d.h, Reals(c.taps, kUntouched));
    EXPECT_EQ(d.deviation, kUntouched);
  }
  // One variable serves as input and output throughout, so the check at the end shows that none of
  // these calls wrote anything.
  double out = kUntouched;
  EXPECT_EQ(QvmFunc65(0, &out, &out, 1, &out, 1, 21, &out, &out), -20003);
  EXPECT_EQ(QvmFunc68(0, 0.1, 0.2, 2, &out, &out), -20033);
  EXPECT_EQ(QvmFunc67(0, 0.1, 0.2, 0.3, 0.4, 20, &out, &out), -20033);
  EXPECT_EQ(QvmFunc69(1, 0.2, 0.1, 21, &out, &out), -20023);
  // Both calls ask for 2 taps, which is refused by itself in the second; the first shows that the
  // sample count is checked before that.
  EXPECT_EQ(QvmFunc473(&out, 0, 2, 1, 0.1, 0.2, &out), -20003);
  EXPECT_EQ(QvmFunc473(&out, 1, 2, 1, 0.1, 0.2, &out), -20031);
  EXPECT_EQ(out, kUntouched);
}

TEST(EquirippleFir, IterationLimitReportsTheDeviationSoFar) {
  const Bands bands = {{1, 0, 0.1, 1}, {0, 0.2, 0.5, 1}};
  Reals h(21, kUntouched);
  double deviation = kUntouched;
  // The last argument limits the iterations. Unlike the refusals above, a design stopped by it
  // does write the deviation, which grows towards its final value, but it leaves the taps alone.
  EXPECT_EQ(DesignEquirippleFromBands(2, bands.data(), 1, 0, 21, h.data(), &deviation, 1), -20031);
  EXPECT_EQ(deviation, 0);
  EXPECT_EQ(DesignEquirippleFromBands(2, bands.data(), 1, 0, 21, h.data(), &deviation, 2), -20031);
  EXPECT_GT(deviation, 0);
  EXPECT_LT(deviation, Designed(kMultiband, 21, bands).deviation);
  EXPECT_EQ(h, Reals(21, kUntouched));
}

// A shape's design equals the general one, and its two filters use those taps.
void ExpectShape(const Reals& gains, int requestedTaps, auto design, auto real, auto complex,
                 auto... edges) {
  constexpr int kTaps = 31;
  // The outer edges are 0 and 500, half the rate of 1000, so the edges 100 and 200 make the bands
  // 0 to 100 and 200 to 500.
  const Reals allEdges = {0, edges..., 500}, weights(gains.size(), 1);
  Reals expected(kTaps), h(kTaps);
  double deviation = 0, ripple = 0;
  ASSERT_EQ(QvmFunc65(Count(gains), gains.data(), weights.data(), 1000, allEdges.data(),
                      QvmEquirippleMultiband, kTaps, expected.data(), &deviation),
            0);
  ASSERT_EQ(design(1000, edges..., kTaps, h.data(), &ripple), 0);
  EXPECT_EQ(h, expected);
  EXPECT_EQ(ripple, deviation);
  ExpectFiltersWith<double>(h, real, requestedTaps, 1000, edges...);
  ExpectFiltersWith<Complex>(h, complex, requestedTaps, 1000, edges...);
}

TEST(EquirippleFir, FixedShapesDesignAndFilter) {
  ExpectShape({1, 0}, 31, QvmFunc69, QvmFunc472, QvmFunc476, 100., 200.);
  // Shapes that pass half the sampling rate need an odd length, so their filters are asked for 30
  // taps and must use 31.
  ExpectShape({0, 1}, 30, QvmFunc68, QvmFunc473, QvmFunc477, 100., 200.);
  ExpectShape({0, 1, 0}, 31, QvmFunc66, QvmFunc474, QvmFunc478, 100., 170., 300., 370.);
  ExpectShape({1, 0, 1}, 30, QvmFunc67, QvmFunc475, QvmFunc479, 100., 170., 300., 370.);
}

}  // namespace
}  // namespace quolsar
