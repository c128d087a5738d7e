// Extraction of one tone and of several. Every record lasts a second, so hertz are bins.
#include <quolsar/quolsar.h>

#include "signal/known_tones.h"

namespace quolsar {
namespace {

using KnownTones = std::vector<KnownTone>;

// Limits in bins, as a part of the expected amplitude, and in degrees.
constexpr KnownTone kSingleToneError = {2e-4, 1e-4, 0.04};
constexpr KnownTone kMultipleToneError = {1e-3, 1e-3, 0.2};

testing::AssertionResult Matches(KnownTone actual, KnownTone expected,
                                 KnownTone error = kSingleToneError) {
  // The remainder takes out whole turns, so 359° and 1° are 2° apart. The limits are written as
  // "at most", so a NaN in any result is a mismatch.
  if (std::abs(actual.cycles - expected.cycles) <= error.cycles &&
      std::abs(actual.amplitude - expected.amplitude) <= error.amplitude * expected.amplitude &&
      std::abs(std::remainder(actual.phase - expected.phase, 360)) <= error.phase) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << actual.cycles << " Hz, " << actual.amplitude << ", " << actual.phase << " instead of "
         << expected.cycles << " Hz, " << expected.amplitude << ", " << expected.phase;
}

void ExpectTones(const KnownTones& actual, const KnownTones& expected) {
  // Ends this helper when the lengths differ, before the loop could read past the shorter list.
  // The order of the tones counts too.
  ASSERT_EQ(actual.size(), expected.size());
  for (int32_t t = 0; t < Count(actual); ++t) {
    EXPECT_TRUE(Matches(actual[t], expected[t], kMultipleToneError));
  }
}

template <class T>
KnownTone Strongest(const std::vector<T>& x, const Reals& band = {}) {
  KnownTone tone;
  // The step of 1 / Count(x) is what makes a record last one second. A null band leaves the whole
  // spectrum to be searched.
  EXPECT_EQ(ExportFor<T>(QvmFunc377, QvmFunc381)(x.data(), Count(x), 1.0 / Count(x),
                                                 band.empty() ? nullptr : band.data(), &tone.cycles,
                                                 &tone.amplitude, &tone.phase),
            0);
  return tone;
}

template <class T>
KnownTones AllTones(const std::vector<T>& x, double threshold, int32_t most = 10,
                    int32_t order = QvmTonesByFrequency) {
  // The arrays have room for exactly as many tones as the call may return; only the first `count`
  // entries are then read.
  Reals frequencies(most), amplitudes(most), phases(most);
  int32_t count = 0;
  EXPECT_EQ(ExportFor<T>(QvmFunc379, QvmFunc383)(x.data(), Count(x), 1.0 / Count(x), order,
                                                 threshold, most, &count, frequencies.data(),
                                                 amplitudes.data(), phases.data()),
            0);
  KnownTones tones;
  for (int32_t t = 0; t < count; ++t) tones.push_back({frequencies[t], amplitudes[t], phases[t]});
  return tones;
}

template <class T>
void ExpectFound(int32_t n, KnownTone tone) {
  EXPECT_TRUE(Matches(Strongest(SumOfTones<T>(n, {tone})), tone)) << "n = " << n;
}

TEST(SingleTone, IsFoundWhereverItFallsBetweenBins) {
  for (const int32_t n : {64, 255}) {
    // Step 0 and step 20 both fall on a bin, the others between two. The phase runs past 360°,
    // which the comparison takes out.
    for (int32_t step = 0; step <= 20; ++step) {
      for (const double bin : {2, 17}) {
        ExpectFound<double>(n, {bin + step / 20.0, 2.5, 37.0 * step});
        // 10 - bin gives 8 and -7, so complex tones are tried on both sides of 0.
        ExpectFound<Complex>(n, {10 - bin + step / 20.0, 2.5, 37.0 * step});
      }
    }
  }
}

TEST(SingleTone, IsFoundNextToHalfTheSamplingRate) {
  for (const double phase : {0, 50, 110, 200}) {
    for (const double cycles : {126.2, 126.6, 127.0, 127.3, 127.6}) {
      ExpectFound<double>(256, {cycles, 1, phase});
      ExpectFound<Complex>(256, {cycles, 1, phase});
      // Reaches from -126.5 to -127.9, next to the lower end of the spectrum at -128.
      ExpectFound<Complex>(256, {-cycles - 0.3, 1, phase});
    }
    // An odd length has no bin at half the rate, which is 127.5 here.
    ExpectFound<double>(255, {126.3, 1, phase});
    ExpectFound<Complex>(255, {127.4, 1, phase});
  }
}

// A real sine `distance` bins below fs/2. Its angle is reduced exactly: cycles·i/n is i/2 less
// distance·i/n, where the rounding of the product would add noise that the fit there magnifies.
Reals SineBelowHalfTheRate(int32_t n, double distance, double phase) {
  Reals x(n);
  for (int32_t i = 0; i < n; ++i) {
    // Whole turns are dropped from i/2, leaving 0 for even samples and half a turn for odd ones,
    // both exact.
    x[i] = std::sin(kTwoPi * ((i % 2) / 2.0 - distance * i / n + phase / 360));
  }
  return x;
}

// So near fs/2 the samples show a·sin(phase), and a·cos(phase) only times the distance, which
// must therefore be found to a small part of itself. A list of tones needs a peak above the
// threshold, which a tone of phase 0 or 180 does not make there.
TEST(SingleTone, IsMeasuredWithinAThousandthOfABinBelowHalfTheSamplingRate) {
  constexpr int32_t n = 4096;
  // The limit of 1e-8 bin is 1/20000 of the smaller distance, 2e-4.
  constexpr KnownTone error = {1e-8, 1e-4, 2e-3};
  for (const double distance : {1e-3, 2e-4}) {
    for (const double phase : {0.0, 45.0, 90.0, 179.0, 300.0}) {
      const KnownTone tone = {n / 2 - distance, 1, phase};
      const Reals x = SineBelowHalfTheRate(n, distance, phase);
      EXPECT_TRUE(Matches(Strongest(x), tone, error)) << distance << " bin, " << phase << "°";
      const KnownTones all = AllTones(x, 0.5);
      // The samples alternate in sign with a size near |sin(phase)|, so this is the threshold
      // given to AllTones. 45°, 90° and 300° pass with 0.71, 1 and 0.87; 0° and 179° do not, with
      // 0 and 0.02.
      const bool shown = std::abs(std::sin(phase * kPi / 180)) > 0.5;
      ASSERT_EQ(all.size(), shown ? 1u : 0u) << phase << "°";
      if (shown) {
        EXPECT_TRUE(Matches(all[0], tone, error)) << distance << " bin, " << phase << "°";
      }
    }
  }
}

// Near 0 Hz, as near fs/2, the samples show a·sin(phase) at once and a·cos(phase) only times the
// distance.
TEST(SingleTone, IsMeasuredWithinAThousandthOfABinAboveZeroHertz) {
  constexpr KnownTone error = {1e-8, 1e-4, 2e-3};
  for (const int32_t n : {4096, 1000}) {
    for (const double distance : {1e-3, 2e-4}) {
      for (const double phase : {0.0, 45.0, 90.0, 179.0, 300.0}) {
        const KnownTone tone = {distance, 1, phase};
        Reals x(n);
        for (int32_t i = 0; i < n; ++i) x[i] = std::sin(kTwoPi * (distance * i / n + phase / 360));
        const std::string where = std::to_string(n) + " samples, " + std::to_string(distance) +
                                  " bin, " + std::to_string(phase) + "°";
        EXPECT_TRUE(Matches(Strongest(x), tone, error)) << where;
        const KnownTones all = AllTones(x, 0.5);
        // Here the samples hardly change over the record and stay near sin(phase), so the same
        // three phases pass the threshold.
        const bool shown = std::abs(std::sin(phase * kPi / 180)) > 0.5;
        ASSERT_EQ(all.size(), shown ? 1u : 0u) << where;
        if (shown) {
          EXPECT_TRUE(Matches(all[0], tone, error)) << where;
        }
      }
    }
  }
}

TEST(SingleTone, SlowLongRecordsAreAsExactInBins) {
  // The limits stay those of the short records: 2e-4 bin even with about a million samples.
  ExpectFound<double>(1 << 20, {400'000.37, 1, 20});
  ExpectFound<Complex>(1 << 20, {-400'000.37, 1, 20});
}

TEST(SingleTone, OffsetsAndSilenceAreTonesAtZero) {
  for (int32_t n = 8; n < 80; ++n) {
    // An offset is a sine that stands still: 2·sin(-90°) = -2, so the sign shows in the phase and
    // the amplitude stays positive.
    EXPECT_TRUE(Matches(Strongest(Reals(n, -2)), {0, 2, -90})) << n;
  }
  // A long record measures an offset to a small part of itself.
  for (const int32_t n : {1000, 4096}) {
    EXPECT_TRUE(Matches(Strongest(Reals(n, 0.3)), {0, 0.3, 90}, {1e-5, 1e-10, 2e-3})) << n;
  }
  EXPECT_TRUE(Matches(Strongest(Reals(16)), {0, 0, 90}, {}));
  // Complex silence is reported at the lowest frequency of the spectrum, -16 / 2, while real
  // silence is reported at 0 with the phase of a positive offset.
  EXPECT_TRUE(Matches(Strongest(Complexes(16)), {-8, 0, 0}, {}));
}

// Within a bin of 0 a tone and its image add, so that an offset c reads as a tone of 2·c.
TEST(SingleTone, AToneIsNotPassedOverForAnOffsetOrAToneWithinABinOfZeroThatReadsStronger) {
  struct Mix {
    int32_t n;
    KnownTone stronger, weaker;
  };
  // The weaker component would win if its reading were believed: an offset of 0.9 reads as 1.8
  // against the tone's 1.
  const Mix mixes[] = {
      {1001, {7.959489421866113, 1, -17.50999179344413}, {0, 0.7328418755536056, 90}},
      {4096, {9.4, 1, 40}, {0, 0.9, -90}},
      {255, {12.3, 1, 0.01}, {0.02, 0.9, 90}},
      {1000, {233.25, 1, 75}, {0.5, 0.8, 90}},
  };
  for (const Mix& mix : mixes) {
    const KnownTone found = Strongest(SumOfTones(mix.n, {mix.stronger, mix.weaker}));
    EXPECT_TRUE(Matches(found, mix.stronger)) << mix.n;
  }
  // Where that component is the stronger, it is kept, freed of the other tone's leakage where that
  // lowers its amplitude, and a tone beside fs/2 does not displace it.
  const Mix lower[] = {
      {1000,
       {0.0019199881847923018, 1, 210.71505910030163},
       {22.40139295411464, 0.1556601072791678, -78.34082137751273}},
      {1291, {0, 1.02, 90}, {5.2197752574439225, 1, -39.640499999999996}},
      {4096, {0, 1.5000277638477175, -90}, {6.179723077769433, 1, 147.62564368615216}},
      {65, {0, 10, -90}, {32.49997778939983, 1, 29.930813743169807}},
      {2239, {0, 4.226624737332693, -90}, {1119.4999475068942, 1, 208.33415189543598}},
  };
  for (const Mix& mix : lower) {
    const KnownTone found = Strongest(SumOfTones(mix.n, {mix.stronger, mix.weaker}));
    // The limits are wide because the other tone still disturbs the fit, but 44° keeps an offset
    // of 90° apart from one of -90°.
    EXPECT_TRUE(Matches(found, mix.stronger, {0.25, 1.3e-2, 44})) << mix.n;
  }
}

// Drift fits a tone within a bin of 0 of almost any amplitude, which must not displace a tone.
TEST(SingleTone, DriftBesideAToneIsNotTakenForAStrongerTone) {
  const KnownTone tone = {100.3, 1, 30};
  for (const double drift : {1e-3, 3e-2}) {
    Reals x = SumOfTones(1000, {tone});
    // A straight ramp over the record. The larger one is centred on 0, so it brings a slope with
    // almost no offset; the smaller one starts at 0 and brings both.
    for (int32_t i = 0; i < 1000; ++i) x[i] += drift * (i / 1000.0 - (drift > 1e-2 ? 0.5 : 0));
    EXPECT_TRUE(Matches(Strongest(x), tone, {1e-3, 1e-4, 0.05})) << drift;
  }
}

// An offset beside a tone 5 bins or more above 0: the stronger is returned at any ratio beyond
// 1.02, and a tone so returned keeps its single-tone accuracy.
TEST(SingleTone, TheStrongerOfAnOffsetAndAToneIsReturned) {
  // Four numbers for each trial: ratio, frequency, phase and the sign of the offset.
  const Reals u = RandomReals(4 * 600, 20);
  const int32_t lengths[] = {64, 255, 1000, 1001, 4096};
  for (int32_t t = 0; t < 600; ++t) {
    const auto draw = [&](int32_t j, double low, double high) {
      // Maps a number from -1 to 1 onto low to high: 0 gives the middle.
      return low + (high - low) * (u[4 * t + j] + 1) / 2;
    };
    const int32_t n = lengths[t % 5];
    // Spread evenly on a logarithmic scale from 0.1 to 10, so either component is the stronger
    // about equally often.
    const double ratio = std::pow(10.0, draw(0, -1, 1));
    // The logarithm makes the gap symmetric: ratios from 1 / 1.02 to 1.02 are left out.
    if (std::abs(std::log(ratio)) < std::log(1.02)) continue;
    const KnownTone tone = {draw(1, 5, n / 2.0 - 2), 1, draw(2, -90, 270)};
    const KnownTone offset = {0, ratio, draw(3, -1, 1) < 0 ? -90.0 : 90.0};
    const KnownTone found = Strongest(SumOfTones(n, {tone, offset}));
    const std::string what = std::to_string(n) + " samples, tone at " +
                             std::to_string(tone.cycles) + " bins, offset " + std::to_string(ratio);
    if (ratio < 1) {
      EXPECT_TRUE(Matches(found, tone)) << what;
    } else {
      // Where the offset wins, only its place is checked, within a bin of 0.
      EXPECT_LT(std::abs(found.cycles), 1) << what;
    }
  }
}

TEST(SingleTone, ABandPicksAWeakerToneUnlessItIsUnusable) {
  const KnownTone strong = {100.3, 1, 10}, weak = {300.6, 0.2, 70}, negative = {-300.6, 0.2, 70};
  const Reals x = SumOfTones(1000, {strong, weak});
  // The sign of the width is ignored. In the next call the centre, 600, lies above half the rate
  // of 1000, yet the band is wide enough to reach 300.6.
  EXPECT_TRUE(Matches(Strongest(x, {290, -2}), weak));
  EXPECT_TRUE(Matches(Strongest(x, {600, 35}), weak));
  // Each of these must act as no band at all, without an error, so the strong tone is found: no
  // width, out of reach of the spectrum, negative for a real signal, NaN, and a width too large to
  // use.
  for (const Reals& band : {Reals{300, 0}, {600, 5}, {-100, 5}, {kNan, 5}, {300, 1e300}}) {
    EXPECT_TRUE(Matches(Strongest(x, band), strong));
  }
  EXPECT_TRUE(
      Matches(Strongest(SumOfTones<Complex>(1000, {strong, negative}), {-290, 2}), negative));
}

template <class T>
void ExpectSeveralTonesFound() {
  // At -20.3 or 20.3, a comes first by frequency, so one expected order serves both types.
  const KnownTone a = {kIsComplex<T> ? -20.3 : 20.3, 0.5, 40}, b = {29.6, 1, -60},
                  c = {38, 0.8, 150};
  const std::vector<T> x = SumOfTones<T>(500, {a, b, c});
  ExpectTones(AllTones(x, 0.1), {a, b, c});
  ExpectTones(AllTones(x, 0.1, 10, QvmTonesByAmplitude), {b, c, a});
  // The limit keeps the strongest and only then sorts by frequency; taking the first two by
  // frequency would give a and b.
  ExpectTones(AllTones(x, 0.1, 2), {b, c});
  // Just above the 0.5 of a, which alone drops out.
  ExpectTones(AllTones(x, 0.51), {b, c});
  ExpectTones(AllTones(x, 5), {});
}

TEST(MultipleTones, AreSelectedAndSorted) {
  ExpectSeveralTonesFound<double>();
  ExpectSeveralTonesFound<Complex>();
}

template <class T>
void ExpectNeighboursResolved(double gap) {
  for (int32_t step = 0; step < 40; ++step) {
    // The start and the spacing move by different amounts, so the three tones meet many positions
    // between bins. The spacing grows by up to 0.975 bin beyond the gap, and the middle tone has
    // half the amplitude of its neighbours.
    const double first = 40 + 0.37 * step, apart = gap + step / 40.0;
    const KnownTones tones = {
        {first, 1, 53.0 * step}, {first + apart, 0.5, 20}, {first + 2 * apart, 1, -97.0 * step}};
    SCOPED_TRACE(step);
    ExpectTones(AllTones(SumOfTones<T>(301, tones), 0.1), tones);
  }
}

TEST(MultipleTones, KeepTheirAccuracyAtTheDocumentedSpacing) {
  ExpectNeighboursResolved<double>(8);
  ExpectNeighboursResolved<Complex>(14);
}

TEST(MultipleTones, CloseRealOnesAreFreedOfEachOthersLeakage) {
  // 4.3 bins apart, about half the spacing tested above.
  const KnownTones tones = {{30.4, 1, 20}, {34.7, 0.3, 130}};
  ExpectTones(AllTones(SumOfTones(256, tones), 0.1), tones);
}

TEST(MultipleTones, IncludeAnOffset) {
  for (int32_t n = 100; n < 140; ++n) {
    // The offset must come out as 2, not as the 4 that it reads as near 0 Hz.
    const KnownTones tones = {{0, 2, 90}, {25.3, 1, 0}};
    SCOPED_TRACE(n);
    ExpectTones(AllTones(SumOfTones(n, tones), 0.1), tones);
  }
}

TEST(MultipleTones, AComplexOneAtTheSeamOfTheSpectrumIsReportedOnce) {
  for (const double cycles : {127.0, 127.5, 127.6, -127.9, -127.5}) {
    ExpectTones(AllTones(SumOfTones<Complex>(256, {{cycles, 1}}), 0.1), {{cycles, 1}});
  }
  // Only the count is checked, since -128 and 128 give the same samples and either is a right
  // answer.
  EXPECT_EQ(AllTones(SumOfTones<Complex>(256, {{-128, 1}}), 0.1).size(), 1u);
}

// The outputs of the extractions that export a signal, on n samples.
template <class T>
struct Exported {
  static constexpr int32_t n = 201;

  QvmStatus Single(const T* x, int32_t count, double step, int32_t mode) {
    return ExportFor<T>(QvmFunc378, QvmFunc382)(x, count, step, nullptr, mode, frequencies,
                                                amplitudes, phases, signal.data(), &dt,
                                                spectrum.data(), &f0, &df);
  }
  // A larger `most` than 2 would let the call write past the arrays of two.
  QvmStatus Multiple(const T* x, int32_t count, int32_t mode, double threshold, int32_t most = 2) {
    return ExportFor<T>(QvmFunc380, QvmFunc384)(x, count, 1.0 / n, 0, mode, threshold, most,
                                                &toneCount, frequencies, amplitudes, phases,
                                                signal.data(), &dt, spectrum.data(), &f0, &df);
  }
  // Needs a call that has set f0 and df. A complex spectrum starts at -100, so 20 Hz is element
  // 120. Rounding guards against a quotient just under a whole number.
  double LevelAt(double hertz) const { return spectrum.at(std::lround((hertz - f0) / df)); }

  std::vector<T> signal = std::vector<T>(n, T{kUntouched});
  // With 201 samples a real spectrum holds bins 0 to 100.
  Reals spectrum = Reals(kIsComplex<T> ? n : (n + 1) / 2, kUntouched);
  double frequencies[2] = {kUntouched}, amplitudes[2] = {kUntouched}, phases[2] = {kUntouched};
  double dt = kUntouched, f0 = kUntouched, df = kUntouched;
  int32_t toneCount = -1;
};

template <class T>
void ExpectExports() {
  constexpr int32_t n = Exported<T>::n;
  // The level is that of the effective value: 10·√2 / √2 = 10 gives 20 dB, and √2 / √2 = 1 gives 0
  // dB. Both tones fall on a bin, so neither leaks into the other's level.
  const KnownTone strong = {20, 10 * kSqrt2, 30}, weak = {70, kSqrt2, 100};
  const std::vector<T> x = SumOfTones<T>(n, {strong, weak});
  Exported<T> out;

  ASSERT_EQ(out.Single(x.data(), n, 1.0 / n, QvmExportNothing), 0);
  // The arrays stay as they were when nothing is exported, but the steps and the start are still
  // set.
  EXPECT_EQ(out.spectrum[0], kUntouched);
  EXPECT_TRUE(Near({out.dt, out.f0, out.df}, Reals{1.0 / n, kIsComplex<T> ? -100 : 0, 1}, 1e-15));
  ASSERT_EQ(out.Single(x.data(), n, 1.0 / n, QvmExportInput), 0);
  EXPECT_EQ(out.signal, x);
  EXPECT_TRUE(Near({out.LevelAt(20), out.LevelAt(70)}, Reals{20, 0}, 1e-12));
  ASSERT_EQ(out.Single(x.data(), n, 1.0 / n, QvmExportTones), 0);
  EXPECT_TRUE(Near(out.signal, SumOfTones<T>(n, {strong}), 1e-5));
  ASSERT_EQ(out.Single(x.data(), n, 1.0 / n, QvmExportResidual), 0);
  EXPECT_TRUE(Near(out.signal, SumOfTones<T>(n, {weak}), 1e-4));
  // At least 100 dB below the 20 dB that the tone had in the input.
  EXPECT_LT(out.LevelAt(20), -80);

  // Both amplitudes, 14.1 and 1.41, exceed the threshold of 1, so the tones together make up the
  // input.
  ASSERT_EQ(out.Multiple(x.data(), n, QvmExportTones, 1), 0);
  EXPECT_TRUE(Near(out.signal, x, 1e-4));
  // Puts the marks back, or the signal of the call before could pass for the result of the next.
  out = {};
  // No tone reaches 100, so nothing is subtracted and the residual must equal the input exactly.
  ASSERT_EQ(out.Multiple(x.data(), n, QvmExportResidual, 100), 0);
  EXPECT_EQ(out.toneCount, 0);
  EXPECT_EQ(out.signal, x);
  EXPECT_NEAR(out.LevelAt(20), 20, 1e-10);
}

TEST(ToneExport, GivesTheInputTheTonesOrTheResidual) {
  ExpectExports<double>();
  ExpectExports<Complex>();
}

TEST(ToneExport, ErrorsComeInOrderAndZeroTheOutputs) {
  constexpr int32_t n = Exported<double>::n;
  const Reals x = RandomReals(n);
  Exported<double> out;
  EXPECT_EQ(out.Multiple(x.data(), n, 0, 1, 0), QvmNumberNotPositive);
  // With room for 0 tones not even the first element may be written; the count is still set to 0.
  // The next call has room for two and must zero them.
  EXPECT_EQ(out.frequencies[0], kUntouched);
  EXPECT_EQ(out.toneCount, 0);
  EXPECT_EQ(out.Multiple(x.data(), 4, 0, 1), QvmFewerThanThreeSamples);
  EXPECT_EQ(out.frequencies[0], 0);

  // The count, the step and the mode are all wrong here. Each call puts one more right, so the
  // codes show which is looked at first.
  EXPECT_EQ(out.Single(x.data(), 2, 0, 4), QvmFewerThanThreeSamples);
  EXPECT_EQ(out.Single(x.data(), n, 0, 4), QvmDtNotPositive);
  // Restores the marks, so that the zeros below can only come from the last call.
  out = {};
  EXPECT_EQ(out.Single(x.data(), n, 1, 4), QvmInvalidSelection);
  EXPECT_EQ(out.signal, Reals(n));
  EXPECT_EQ(out.spectrum, Reals((n + 1) / 2));
  EXPECT_EQ((Reals{*out.frequencies, *out.amplitudes, *out.phases, out.dt, out.f0, out.df}),
            Reals(6));
}

}  // namespace
}  // namespace quolsar
