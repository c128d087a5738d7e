// Periodic waves and one-shot patterns against their closed forms.
#include <quolsar/quolsar.h>

#include <cmath>
#include <functional>

#include "signal/generate.h"
#include "support/arrays.h"

namespace quolsar {
namespace {

TEST(Waves, MatchTheirClosedFormsAcrossCalls) {
  // Read with linear interpolation, these four points form the same triangle wave as the closed
  // form below.
  const double corners[] = {0, 1, 0, -1};
  const auto sine = [](double angle) { return std::sin(angle); };
  const auto triangle = [](double angle) { return std::asin(std::sin(angle)) / kHalfPi; };
  // Halving the angle stretches the period of the tangent to a full turn and puts the jump at 180
  // degrees.
  const auto sawtooth = [](double angle) { return std::atan(std::tan(angle / 2)) / kHalfPi; };
  // The cosine exceeds 0.5 within 60 degrees of its peak at 60, so the wave is high from 0 to 120
  // degrees, the third of a turn that a duty cycle of 100 / 3 percent asks for.
  const auto square = [](double angle) { return std::cos(angle - kPi / 3) > 0.5 ? 1.0 : -1.0; };

  for (const double frequency : {0.01234, -0.30717, 1.7001}) {
    // Generates 500 samples in four calls that hand on the phase, then compares them with one
    // uninterrupted formula, so an error at a seam shows in all later samples. The phase is local,
    // so each generator starts afresh.
    const auto check = [&](auto shape, auto generator, auto... more) {
      // The start lies more than one turn below zero, so the generators must wrap it as well as
      // advance it.
      double phase = -400.3;
      Reals joined;
      for (const int32_t n : {1, 2, 300, 197}) {
        const Reals block = Generate(generator, n, 2.5, frequency, &phase, more...);
        joined.insert(joined.end(), block.begin(), block.end());
        EXPECT_TRUE(phase >= 0 && phase < 360);
      }
      const auto exact = [&](double i) {
        return 2.5 * shape(kTwoPi * (frequency * i - 400.3 / 360));
      };
      return Near(joined, Tabulate(500, exact), 1e-10);
    };
    SCOPED_TRACE(frequency);
    EXPECT_TRUE(check(sine, QvmFunc159));
    EXPECT_TRUE(check(triangle, QvmFunc179));
    EXPECT_TRUE(check(sawtooth, QvmFunc151));
    EXPECT_TRUE(check(square, QvmFunc165, 100.0 / 3));
    EXPECT_TRUE(check(triangle, QvmFunc9, corners, 4, QvmInterpolationLinear));
  }
}

// The limit has no tolerance: a peak that rounding lifts even slightly above 3 fails. The
// amplitude is negative, so the absolute value is tested.
TEST(Waves, SineNeverExceedsItsAmplitude) {
  double phase = 0;
  for (const double sample : Generate(QvmFunc159, 10'000, -3.0, 0.05, &phase)) {
    ASSERT_LE(std::abs(sample), 3);
  }
}

// Four samples at a quarter turn each make a whole period, so the shared phase is back at 0 for
// every call. The third sample falls exactly on 180 degrees and takes the value after the jump.
// Duties of 150 and -5 act as 100 and 0, and NaN acts as 0.
TEST(Waves, JumpsBelongToTheLaterHalfAndDutyIsClamped) {
  double phase = 0;
  EXPECT_EQ(Generate(QvmFunc151, 4, 2.0, 0.25, &phase), (Reals{0, 1, -2, -1}));
  EXPECT_EQ(Generate(QvmFunc165, 4, 2.0, 0.25, &phase, 50.0), (Reals{2, 2, -2, -2}));
  EXPECT_EQ(Generate(QvmFunc165, 4, 2.0, 0.25, &phase, 150.0), Reals(4, 2));
  EXPECT_EQ(Generate(QvmFunc165, 4, 2.0, 0.25, &phase, -5.0), Reals(4, -2));
  EXPECT_EQ(Generate(QvmFunc165, 4, 2.0, 0.25, &phase, kNan), Reals(4, -2));
}

TEST(Waves, APhaseJustBelowZeroWrapsToZero) {
  // Adding 360 to -1e-20 rounds to 360 itself, which is outside the range 0 .. 360 and has to
  // become 0. Otherwise even a duty of 100 percent could give the low value.
  double phase = -1e-20;
  EXPECT_EQ(Generate(QvmFunc165, 1, 1.0, 0.0, &phase, 100.0), Reals{1});
  EXPECT_EQ(phase, 0);

  const Reals table = {5, 6, 7};
  phase = 36;
  // The phases are 36, 0 and -36 degrees, or table positions 0.3, 0 and 2.7 after wrapping.
  // Rounding may leave the middle one just below zero; it must still read the first entry, not the
  // last.
  EXPECT_EQ(Generate(QvmFunc9, 3, 1.0, -0.1, &phase, table.data(), 3, 0), (Reals{5, 5, 7}));
}

TEST(Waves, ArbitraryWaveHandlesEmptyTablesAndRefusesNonFinitePositions) {
  const double table[] = {1, 2, 3, 4};
  double phase = 45, out[2] = {kUntouched};
  EXPECT_EQ(QvmFunc9(2, 1, kNan, &phase, table, 4, 0, out), -20068);
  // The frequency itself is finite, but multiplied by the table length of 4 it exceeds the largest
  // double. The refusal leaves both phase and output as they were.
  EXPECT_EQ(QvmFunc9(2, 1, 1e308, &phase, table, 4, 0, out), -20068);
  EXPECT_EQ(phase, 45);
  EXPECT_EQ(out[0], kUntouched);
  // An empty table is no error. It gives zeros and resets the phase, which would otherwise have
  // advanced from 45 to 117.
  EXPECT_EQ(Generate(QvmFunc9, 2, 1.0, 0.1, &phase, table, 0, 0), Reals(2, 0));
  EXPECT_EQ(phase, 0);
  phase = kInfinity;
  EXPECT_EQ(QvmFunc9(2, 1, 0.1, &phase, table, 4, 0, out), -20068);
}

TEST(Patterns, SmoothOnesMatchTheirClosedForms) {
  const auto matches = [](const Reals& actual, const std::function<double(double)>& exact) {
    return Near(actual, Tabulate(Count(actual), exact), 1e-10);
  };
  // A start of 90 degrees turns the sine into a cosine, and 7.5 cycles end the record in mid-wave.
  EXPECT_TRUE(matches(Generate(QvmFunc158, 200, 3.0, 90.0, 7.5),
                      [](double i) { return 3 * std::cos(kTwoPi * 7.5 * i / 200); }));
  // The frequency grows by 0.2 / 200 per sample, whose integral is i * i / 2000. It would reach
  // 0.3 at sample 200, one past the end.
  EXPECT_TRUE(matches(Generate(QvmFunc28, 200, 3.0, 0.1, 0.3),
                      [](double i) { return 3 * std::sin(kTwoPi * (0.1 * i + i * i / 2000)); }));
  // With a step of 0.25 and a delay of 5 the centre falls on sample 20, where the formula is 0 / 0
  // and the limit is needed.
  EXPECT_TRUE(matches(Generate(QvmFunc157, 200, 3.0, 5.0, 0.25), [](double i) {
    return i == 20 ? 3 : 3 * std::sin(kPi * (i - 20) / 4) / (kPi * (i - 20) / 4);
  }));
  // A centre frequency of 1 / kTwoPi makes the scaled time equal to t, and the factor exp(1 / 2)
  // makes the peak at t = 1 equal to the amplitude.
  EXPECT_TRUE(matches(Generate(QvmFunc347, 200, 3.0, 10.0, 0.1, 1 / kTwoPi), [](double i) {
    const double t = i / 10 - 10;
    return 3 * t * std::exp((1 - t * t) / 2);
  }));
}

// The usual quotient of sines is 0 / 0 at every peak, here each 8 samples from sample 16, while
// the sum of cosines has no such points. For even orders the peaks alternate in sign, which the
// half-integer multiples reproduce.
TEST(Patterns, PeriodicSincIsItsCosineSumPeaksIncluded) {
  for (const int32_t order : {1, 4, 11, 50}) {
    const Reals sum = Tabulate(100, [&](double i) {
      double total = 0;
      for (int k = 0; k < order; ++k)
        total += std::cos((k - (order - 1) / 2.0) * (i - 16) * kPi / 4);
      return 2 * total / order;
    });
    EXPECT_TRUE(Near(Generate(QvmFunc349, 100, 2.0, 4 * kPi, kPi / 4, order), sum, 1e-11)) << order;
  }
}

TEST(Patterns, ToneBurstHasTheBandwidthAskedFor) {
  const Reals burst = Generate(QvmFunc348, 801, 2.0, 4.0, 0.01, 5.0, 0.2, 6.0);
  const auto level = [&](double frequency) {
    double sum = 0;
    // The burst is symmetric about sample 400, so the cosine sum alone is its whole spectrum at
    // that frequency.
    for (int i = 0; i < 801; ++i) sum += burst[i] * std::cos(kTwoPi * frequency * (i - 400) * 0.01);
    return 20 * std::log10(sum);
  };
  EXPECT_EQ(burst[400], 2);
  // A relative bandwidth of 0.2 around 5 spans 4.5 .. 5.5, and both ends must lie 6 dB below the
  // centre.
  EXPECT_NEAR(level(4.5) - level(5), -6, 1e-9);
  EXPECT_NEAR(level(5.5) - level(5), -6, 1e-9);
}

TEST(Patterns, StraightEdgedOnesAreExact) {
  EXPECT_EQ(Generate(QvmFunc141, 5, 2.0, 2, 3), (Reals{0, 0, 2, 2, 2}));
  // A pulse of no width may start right at the end of the record.
  EXPECT_EQ(Generate(QvmFunc141, 2, 2.0, 2, 0), (Reals{0, 0}));
  EXPECT_EQ(Generate(QvmFunc93, 3, 2.0, 1), (Reals{0, 2, 0}));
  EXPECT_EQ(Generate(QvmFunc145, 5, 1.0, -1.0), (Reals{1, 0.5, 0, -0.5, -1}));
  // Adding up 49 rounded steps could miss the end value, so the last sample must equal it exactly.
  EXPECT_EQ(Generate(QvmFunc145, 50, 0.0, 1.0).back(), 1);
  // The difference of the ends is 2^1024, which overflows, so the ramp must not form it.
  EXPECT_EQ(Generate(QvmFunc145, 5, -0x1p1023, 0x1p1023),
            (Reals{-0x1p1023, -0x1p1022, 0, 0x1p1022, 0x1p1023}));
  // One sample is enough only when both ends agree.
  EXPECT_EQ(Generate(QvmFunc145, 1, 3.0, 3.0), Reals{3});
  // The peak lies at half the length. With 5 samples the wave returns to 0; with 4 it stops one
  // step short.
  EXPECT_EQ(Generate(QvmFunc178, 5, 2.0), (Reals{0, 1, 2, 1, 0}));
  EXPECT_EQ(Generate(QvmFunc178, 4, 2.0), (Reals{0, 1, 2, 1}));
  EXPECT_EQ(Generate(QvmFunc178, 2, 2.0), (Reals{0, 2}));
  // The pulse runs from 0.5 to 2.5, that is over samples 1 .. 5, and the last argument places its
  // peak as a fraction of that width: at samples 1, 2 and 5 in these three calls.
  EXPECT_EQ(Generate(QvmFunc350, 7, 12.0, 0.5, 0.5, 2.0, 0.0), (Reals{0, 12, 9, 6, 3, 0, 0}));
  EXPECT_EQ(Generate(QvmFunc350, 7, 12.0, 0.5, 0.5, 2.0, 0.25), (Reals{0, 0, 12, 8, 4, 0, 0}));
  EXPECT_EQ(Generate(QvmFunc350, 7, 12.0, 0.5, 0.5, 2.0, 1.0), (Reals{0, 0, 3, 6, 9, 12, 0}));
}

// Several calls carry more than one bad argument, and later ones repair them in turn, so the
// statuses fix the order of the checks. For the last function it is count, width, step, then peak
// position.
TEST(Patterns, ErrorsComeInOrderAndWriteNothing) {
  double out = kUntouched;
  EXPECT_EQ(QvmFunc158(0, 1, 0, 1, &out), -20003);
  EXPECT_EQ(QvmFunc141(0, 1, -1, 0, &out), -20003);
  EXPECT_EQ(QvmFunc141(1, 1, 1, 1, &out), -20014);
  // The sum of delay and width would wrap to -2 in 32 bits and seem to fit.
  EXPECT_EQ(QvmFunc141(1, 1, INT32_MAX, INT32_MAX, &out), -20014);
  EXPECT_EQ(QvmFunc93(1, 1, 1, &out), -20017);
  EXPECT_EQ(QvmFunc145(0, 1, 1, &out), -20006);
  EXPECT_EQ(QvmFunc145(1, 1, 2, &out), -20006);
  EXPECT_EQ(QvmFunc178(1, 1, &out), -20006);
  EXPECT_EQ(QvmFunc157(0, 1, 0, kNan, &out), -20003);
  EXPECT_EQ(QvmFunc157(1, 1, 0, kNan, &out), -20016);
  EXPECT_EQ(QvmFunc349(0, 1, 0, 0, 0, &out), -20140);
  EXPECT_EQ(QvmFunc349(0, 1, 0, 0, 1, &out), -20003);
  EXPECT_EQ(QvmFunc349(1, 1, 0, 0, 1, &out), -20016);
  EXPECT_EQ(QvmFunc347(0, 1, 0, 0, 0, &out), -20140);
  EXPECT_EQ(QvmFunc348(0, 1, 0, 0, 1, 1, kNan, &out), -20140);
  EXPECT_EQ(QvmFunc350(0, 1, 0, 0, 0, 2, &out), -20003);
  EXPECT_EQ(QvmFunc350(1, 1, 0, 0, 0, 2, &out), -20140);
  EXPECT_EQ(QvmFunc350(1, 1, 0, 0, 1, 2, &out), -20016);
  EXPECT_EQ(QvmFunc350(1, 1, 0, 1, 1, 2, &out), -20053);
  EXPECT_EQ(out, kUntouched);
}

}  // namespace
}  // namespace quolsar
