// Harmonic analysis of signals and of spectra, and the other measurements on a spectrum. Every
// record lasts a second, so hertz are bins.
#include <quolsar/quolsar.h>

#include <string>

#include "signal/known_tones.h"

namespace quolsar {
namespace {

// Checks the harmonic analysis of signals and of power spectra, the search for a spectral peak and
// the conversion of spectrum units. The harmonic tests mostly build a tone with known overtones,
// window and transform it where a spectrum is needed, and compare the amplitudes, frequencies and
// distortion that come back. The struct owns the output buffers and fills them with a marker, so
// that a test can tell what a call left alone.
struct Harmonics {
  explicit Harmonics(int32_t room) : amplitudes(room, kUntouched), frequencies(amplitudes) {}

  QvmStatus OfSignal(const Reals& x, int32_t count, double approx) {
    return QvmFunc362(x.data(), Count(x), count, Count(x), approx, amplitudes.data(),
                      frequencies.data(), &thd, &thdPlusNoise);
  }
  // A spectrum of n / 2 bins stands for n samples, so a sampling rate of twice its size sets the
  // bins 1 Hz apart.
  QvmStatus OfSpectrum(const Reals& power, int32_t count, int32_t window, double approx) {
    return QvmFunc87(power.data(), Count(power), 0, count, window, 2 * Count(power), approx,
                     amplitudes.data(), frequencies.data(), &thd, &thdPlusNoise);
  }

  // amplitudes must stay first: members are initialised in the order of declaration, and
  // frequencies is copied from it.
  Reals amplitudes, frequencies;
  double thd = kUntouched, thdPlusNoise = kUntouched;
};

Reals Distorted(int32_t n, double cycles, const Reals& amplitudes) {
  std::vector<KnownTone> tones;
  for (int32_t k = 0; k < Count(amplitudes); ++k) {
    tones.push_back({(k + 1) * cycles, amplitudes[k], 25.0 + 40 * k});
  }
  return SumOfTones(n, tones);
}

// x is a copy because the window is applied in place, which has to happen before the transform.
Reals PowerThrough(int32_t window, Reals x) {
  QvmWindowConstants unused;
  Reals power(Count(x) / 2);
  double df;
  EXPECT_EQ(QvmFunc152(x.data(), Count(x), window, &unused), 0);
  EXPECT_EQ(QvmFunc10(x.data(), Count(x), 1, power.data(), &df), 0);
  return power;
}

TEST(SignalHarmonics, AreMeasuredBetweenBins) {
  for (const double cycles : {50.2, 50.5, 50.77}) {
    Harmonics out(4);
    ASSERT_EQ(out.OfSignal(Distorted(1001, cycles, {2, 0.08, 0.06}), 4, 60), 0);
    EXPECT_TRUE(Near(out.amplitudes, {2, 0.08, 0.06, 0}, 1e-5));
    EXPECT_NEAR(out.frequencies[0], cycles, 1e-5);
    EXPECT_NEAR(out.frequencies[2], 3 * cycles, 1e-4);
    // Distortion is in percent: sqrt(0.08^2 + 0.06^2) / 2 = 0.05.
    EXPECT_NEAR(out.thd, 5, 1e-3);
    EXPECT_NEAR(out.thdPlusNoise, 5, 0.05);
  }
}

TEST(SignalHarmonics, TheMirrorImageOfALowFundamentalIsTakenOut) {
  Harmonics out(1);
  ASSERT_EQ(out.OfSignal(Distorted(256, 3.3, {1}), 1, 3), 0);
  EXPECT_NEAR(out.frequencies[0], 3.3, 2e-5);
  EXPECT_NEAR(out.amplitudes[0], 1, 2e-5);
}

TEST(SignalHarmonics, AFundamentalOnABinIsSubtractedWithTheRightSign) {
  for (int32_t cycles = 5; cycles < 60; ++cycles) {
    Reals x = Distorted(1000, cycles, {1, 0.1});
    for (double& sample : x) sample += 3;
    Harmonics out(2);
    ASSERT_EQ(out.OfSignal(x, 2, cycles), 0);
    EXPECT_NEAR(out.thd, 10, 1e-6) << cycles;
    // This ratio is taken to the fundamental and harmonic together, 0.1 / sqrt(1 + 0.01) or 9.95
    // percent, and the offset of 3 counts on neither side.
    EXPECT_NEAR(out.thdPlusNoise, 10 / std::sqrt(1.01), 1e-6) << cycles;
  }
}

TEST(SignalHarmonics, TheListEndsQuietlyAtHalfTheSamplingRate) {
  const Reals x = Distorted(1000, 124.9, {1, 0.04, 0.03, 0.02});
  Harmonics some(6), all(6);
  ASSERT_EQ(some.OfSignal(x, 6, 125), 0);
  // The fourth harmonic, at 499.6, lies just under the limit of 500 and is listed as 0 despite its
  // 0.02; with it the distortion would be 5.39. The fifth, at 624.5, is past the limit.
  EXPECT_TRUE(Near(some.amplitudes, {1, 0.04, 0.03, 0, 0, 0}, 1e-5));
  EXPECT_NEAR(some.thd, 5, 1e-3);
  ASSERT_EQ(all.OfSignal(x, 0, 125), 0);
  // A count of 0 lists the harmonics below the limit, four here, and leaves the rest of the buffer
  // alone.
  some.amplitudes[4] = some.amplitudes[5] = kUntouched;
  EXPECT_EQ(all.amplitudes, some.amplitudes);
}

TEST(SignalHarmonics, RefuseWhatCannotBeMeasured) {
  const Reals x = Distorted(100, 10, {1});
  Harmonics out(2);
  EXPECT_EQ(out.OfSignal({}, 2, 0), QvmSamplesNotPositive);
  EXPECT_EQ(out.OfSignal(x, 2, 0), QvmNegativeNumber);
  EXPECT_EQ(out.thd, kUntouched);
  for (const double approx : {60.0, 1e300, kNan}) {
    EXPECT_EQ(out.OfSignal(x, 2, approx), QvmIndexOutOfRange);
  }
  EXPECT_EQ(out.OfSignal({1, -1}, 2, 1), QvmIndexOutOfRange);
  EXPECT_EQ(out.OfSignal(Reals(100), 2, 10), QvmDivideByZero);
  EXPECT_EQ(out.amplitudes, Reals(2));
}

TEST(SpectrumHarmonics, FollowAFundamentalBetweenBinsAtAnyScale) {
  for (const double scale : {1e-9, 1.0, 1e6}) {
    // The spectrum yields rms values while tones are built from peak ones. Nine overtones of 0.01
    // combine to sqrt(9) * 0.01, or 3 percent.
    Reals rms(10, 0.01 * scale), peak(10, 0.01 * scale * kSqrt2);
    rms[0] = scale;
    peak[0] = scale * kSqrt2;
    Harmonics out(10);
    const Reals power = PowerThrough(QvmWindowHanning, Distorted(4096, 100.4, peak));
    ASSERT_EQ(out.OfSpectrum(power, 10, QvmWindowHanning, 100), 0);
    EXPECT_TRUE(Near(out.amplitudes, rms, 1e-6));
    EXPECT_NEAR(out.frequencies[9], 1004, 1e-4);
    EXPECT_NEAR(out.thd, 3, 1e-4);
  }
}

TEST(SpectrumHarmonics, AreInterpolatedWithTheShapeOfEachWindow) {
  for (int32_t window = QvmWindowRectangular; window <= QvmWindowBlackmanHarris7; ++window) {
    for (const double cycles : {400.0, 400.3, 400.5, 400.8}) {
      Harmonics out(3);
      const Reals power = PowerThrough(window, Distorted(2048, cycles, {kSqrt2}));
      ASSERT_EQ(out.OfSpectrum(power, 3, window, 400), 0);
      EXPECT_NEAR(out.amplitudes[0], 1, 1e-3) << window;
      EXPECT_NEAR(out.frequencies[0], cycles, 1e-3) << window;
      // The third harmonic, near 1200, lies past the 1024 bins.
      EXPECT_EQ(out.frequencies[2], 0);
    }
  }
}

TEST(SpectrumHarmonics, NoiseIsWhatLiesOutsideDcAndTheFundamental) {
  Harmonics out(1);
  ASSERT_EQ(out.OfSpectrum({50, 20, 12, 3, 0, 1, 0, 0}, 1, QvmWindowHanning, 1), 0);
  // Bins 0 and 1 go to DC, the 12 and 3 to the fundamental, and the 1 is noise: sqrt(1 / 16) is 25
  // percent.
  EXPECT_DOUBLE_EQ(out.thdPlusNoise, 25);
  ASSERT_EQ(out.OfSpectrum({50, 20, 9}, 1, QvmWindowHanning, 1), 0);
  EXPECT_EQ(out.amplitudes[0], 3);
}

TEST(SpectrumHarmonics, DegenerateInputHasAnAnswerOrACode) {
  Harmonics out(1);
  EXPECT_EQ(out.OfSpectrum(Reals(16, 1), 1, 9, 0), QvmZeroFrequency);
  EXPECT_EQ(out.OfSpectrum(Reals(16, 1), 1, 9, 5), QvmInvalidSelection);
  EXPECT_EQ(out.OfSpectrum(Reals(2, 1), 1, 1, 5), QvmSamplesNotPositive);
  ASSERT_EQ(out.OfSpectrum(Reals(16, 1), 0, 1, 5), 0);
  EXPECT_EQ(out.amplitudes[0], kUntouched);
  // Here a count of 0 asks for no amplitudes, and silence below gives 1e9 with status 0, whereas
  // OfSignal takes 0 as all harmonics and answers silence with QvmDivideByZero.
  EXPECT_EQ(out.thd, 1e9);
  ASSERT_EQ(out.OfSpectrum(Reals(16), 1, 1, 5), 0);
  EXPECT_EQ((Reals{out.thd, out.thdPlusNoise}), Reals(2, 1e9));
}

TEST(SpectralPeak, IsTheSumAndCentreOfItsBins) {
  const auto peak = [](const Reals& power, double search, int32_t span) {
    Reals out(2);
    EXPECT_EQ(QvmFunc139(power.data(), Count(power), search, {2, 1}, 10, span, &out[0], &out[1]),
              0);
    return out;
  };
  const Reals power = {3, 1, 0, 2, 8, 6, 0, 4};
  for (const double search : {-1.0, 49.0, 80.0, 1e300, kNan}) {
    // The bins 2, 8 and 6 around 40 Hz add up to 16, halved by the first window constant, and
    // their centre is (30 * 2 + 40 * 8 + 50 * 6) / 16 = 42.5. A search outside the spectrum, or
    // for NaN, finds the greatest bin.
    EXPECT_EQ(peak(power, search, 0), (Reals{42.5, 8}));
  }
  EXPECT_EQ(peak(power, 0, 3), (Reals{2.5, 2}));
  EXPECT_EQ(peak(power, 50, 4), (Reals{48, 10}));
  EXPECT_EQ(peak(power, 50, INT32_MAX)[1], 12);
  // The weighted centre would be 0 / 0, so the answer is the frequency of bin 3, where 35 falls.
  EXPECT_EQ(peak(Reals(8), 35, 3), (Reals{30, 0}));
}

TEST(SpectrumUnits, ConvertValuesAndLabel) {
  const auto db = [](double power) { return 10 * std::log10(power); };
  // The first value is DC, whose peak equals its rms, so only the second doubles in peak units.
  // Densities divide by 4, the bin width 2 times the first window constant 2, which turns 9 into
  // 2.25.
  const struct {
    int32_t kind, scale, display;
    Reals values;
    std::string unit;
  } cases[] = {
      {0, 0, 0, {2, 3}, "Vrms"},
      {0, 0, 1, {2, std::sqrt(18)}, "Vpk"},
      {1, 0, 2, {16, 81}, "Vrms^2"},
      {0, 0, 3, {4, 18}, "Vpk^2"},
      {0, 0, 5, {1, std::sqrt(4.5)}, "Vpk/rtHz"},
      {0, 0, 6, {1, 2.25}, "Vrms^2/Hz"},
      {0, 1, 2, {db(4), db(9)}, "dBVrms"},
      {1, 1, 3, {db(16), db(162)}, "dBVpk"},
      {0, 1, 4, {0, db(2.25)}, "dBVrms/rtHz"},
      {0, 1, 7, {0, db(4.5)}, "dBVpk^2/Hz"},
      {0, 2, 1, {db(4 / 0.6084), db(9 / 0.6084)}, "dBm"},
      {2, 0, 7, {4, 9}, ""},
      {2, 2, 7, {db(16), db(81)}, "dB"},
  };
  for (const auto& c : cases) {
    Reals x = {4, 9};
    // The longest label, dBVrms/rtHz, takes 11 characters and the closing null, which fills the
    // buffer exactly.
    char unit[12] = "V";
    ASSERT_EQ(QvmFunc162(x.data(), 2, c.kind, c.scale, c.display, 2, {2, 1}, x.data(), unit), 0);
    EXPECT_TRUE(Near(x, c.values, 1e-15)) << c.unit;
    EXPECT_EQ(unit, c.unit);
  }

  double v = 1;
  for (const int32_t bad : {-1, 8}) {
    EXPECT_EQ(QvmFunc162(&v, 1, bad, 0, 0, 1, {1, 1}, &v, nullptr), QvmInvalidSelection);
    EXPECT_EQ(QvmFunc162(&v, 1, 0, bad, 0, 1, {1, 1}, &v, nullptr), QvmInvalidSelection);
    EXPECT_EQ(QvmFunc162(&v, 1, 0, 0, bad, 1, {1, 1}, &v, nullptr), QvmInvalidSelection);
  }
}

}  // namespace
}  // namespace quolsar
