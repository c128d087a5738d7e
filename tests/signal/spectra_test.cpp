// Spectra, network functions and phase unwrapping, against the DFT by its definition.
#include "signal/spectra.h"

#include <quolsar/quolsar.h>

#include "support/arrays.h"
#include "support/definitions.h"

namespace quolsar {
namespace {

using definitions::Spectrum;

// A power of two, so that df = 1 / (n·dt) can be compared exactly with 4.0 / n.
constexpr double kDt = 0.25;
constexpr double kTolerance = 1e-13;

// A single-sided output.
struct Polar {
  // One sample still gets one bin, where n / 2 would give none. The phase is built as a copy of
  // the magnitude, so the magnitude must stay declared first.
  explicit Polar(int32_t n) : magnitude(std::max(n / 2, 1)), phase(magnitude) {}

  // Against expected(k) at bin 0, and `factor` times that above it.
  testing::AssertionResult Matches(double factor, auto expected) const {
    // Compared as complex numbers, so that phases a whole turn apart agree and the phase of a bin
    // near zero carries no weight.
    Complexes actual, wanted;
    for (int32_t k = 0; k < Count(phase); ++k) {
      actual.push_back(FromPolar(magnitude[k], phase[k]));
      wanted.push_back(expected(k) * (k == 0 ? 1 : factor));
    }
    return Near(actual, wanted, kTolerance);
  }

  Reals magnitude, phase;
};

class Spectra : public testing::TestWithParam<int32_t> {
 protected:
  // The members below are built from n and from each other in this order, so it must not change.
  // Each signal has a seed of its own; equal ones would make the transfer function 1 throughout.
  const int32_t n = GetParam();
  const Reals x = RandomReals(n, 1), y = RandomReals(n, 2);
  const Complexes xBins = Spectrum(x, n), yBins = Spectrum(y, n);
  double df = 0;
};
INSTANTIATE_TEST_SUITE_P(Lengths, Spectra, testing::Values(1, 2, 3, 64, 75));

TEST_P(Spectra, PowerAndAmplitudeMatchTheDft) {
  // One element more than the n / 2 bins that are written, to show a write past the end. With one
  // sample no bin is written at all, and the only element must stay untouched.
  Reals expected, twoSided = x, power(n / 2 + 1, kUntouched);
  for (const Complex bin : xBins) expected.push_back(SquaredMagnitude(bin / n));
  ASSERT_EQ(QvmFunc161(twoSided.data(), n), 0);
  EXPECT_TRUE(Near(twoSided, expected, kTolerance));

  ASSERT_EQ(QvmFunc10(x.data(), n, kDt, power.data(), &df), 0);
  // Bins above 0 are doubled to take in their mirror images at negative frequencies; bin 0 has
  // none. Doubling is exact, hence the strict comparison.
  for (int32_t k = 0; k < n / 2; ++k) EXPECT_EQ(power[k], (k == 0 ? 1 : 2) * twoSided[k]);
  EXPECT_EQ(power.back(), kUntouched);
  EXPECT_EQ(df, 4.0 / n);

  Polar plain(n), unwrapped(n);
  ASSERT_EQ(QvmFunc5(x.data(), n, 0, kDt, plain.magnitude.data(), plain.phase.data(), &df), 0);
  // An amplitude grows by √2 where the power grows by 2: (√2·|X/n|)² = 2·|X/n|².
  EXPECT_TRUE(plain.Matches(kSqrt2, [&](int32_t k) { return xBins[k] / n; }));
  QvmFunc5(x.data(), n, 1, kDt, unwrapped.magnitude.data(), unwrapped.phase.data(), &df);
  // Unwraps the plain phase in place, which must give bit for bit what the call with 1 as its
  // third argument gave.
  QvmFunc183(plain.phase.data(), Count(plain.phase));
  EXPECT_EQ(unwrapped.phase, plain.phase);
}

TEST_P(Spectra, CrossSpectrumAndTransferFunctionMatchTheDft) {
  Complexes cross;
  for (int32_t k = 0; k < n; ++k) cross.push_back(Conjugate(xBins[k]) * yBins[k] / n / n);
  Reals re(n), im(n);
  ASSERT_EQ(QvmFunc36(x.data(), y.data(), n, re.data(), im.data()), 0);
  EXPECT_TRUE(Near(Interleave(re, im), cross, kTolerance));

  // Both signals share one array, x in the even places and y in the odd ones, and the result goes
  // out in the same layout, so a stride that is mixed up shows at once.
  Complexes pairs = Interleave(x, y), strided(n);
  CrossPowerSpectrumStrided(Parts(pairs.data()), Parts(pairs.data()) + 1, 2, n,
                            Parts(strided.data()), Parts(strided.data()) + 1, 2);
  EXPECT_TRUE(Near(strided, cross, kTolerance));

  Polar out(n);
  ASSERT_EQ(QvmFunc37(x.data(), y.data(), n, kDt, out.magnitude.data(), out.phase.data(), &df), 0);
  EXPECT_TRUE(out.Matches(2, [&](int32_t k) { return cross[k]; }));
  ASSERT_EQ(QvmFunc176(x.data(), y.data(), n, kDt, out.magnitude.data(), out.phase.data(), &df), 0);
  // The factor is 1 because a ratio of two spectra has nothing to fold: doubling both would
  // cancel.
  EXPECT_TRUE(out.Matches(1, [&](int32_t k) { return yBins[k] / xBins[k]; }));
}

TEST_P(Spectra, ImpulseResponseUndoesACircularConvolution) {
  Reals response(n), impulse(n);
  // One loop over all n² pairs. With n = 3, i = 5 stands for x[1]·y[2], which lands at (1 + 2) % 3
  // = 0.
  for (int32_t i = 0; i < n * n; ++i) response[(i / n + i % n) % n] += x[i / n] * y[i % n];
  ASSERT_EQ(QvmFunc94(x.data(), response.data(), n, impulse.data()), 0);
  EXPECT_TRUE(Near(impulse, y, 1e-12));
}

TEST_P(Spectra, NetworkFunctionsComeFromTheMeanSpectra) {
  // A second frame is needed for the coherence to mean something: with one, |X*·Y|² / (|X|²·|Y|²)
  // is 1 in every bin whatever the signals.
  const Reals x2 = RandomReals(n, 3), y2 = RandomReals(n, 4);
  const Complexes x2Bins = Spectrum(x2, n), y2Bins = Spectrum(y2, n);
  Reals stimulus = x, response = y;
  stimulus.insert(stimulus.end(), x2.begin(), x2.end());
  response.insert(response.end(), y2.begin(), y2.end());

  Polar cross(n), transfer(n);
  Reals coherence(cross.phase.size()), impulse(n);
  ASSERT_EQ(QvmFunc129(stimulus.data(), response.data(), n, 2, kDt, cross.magnitude.data(),
                       cross.phase.data(), transfer.magnitude.data(), transfer.phase.data(),
                       coherence.data(), impulse.data(), &df),
            0);

  Complexes sxy, gain;
  Reals expectedCoherence;
  // Sums over the frames serve as means, since the factor 1/2 cancels in the gain and in the
  // coherence; only the cross spectrum below divides by 2. The gain is kept for all n bins because
  // the spectrum of the impulse response needs them.
  for (int32_t k = 0; k < n; ++k) {
    sxy.push_back(Conjugate(xBins[k]) * yBins[k] + Conjugate(x2Bins[k]) * y2Bins[k]);
    const double sxx = SquaredMagnitude(xBins[k]) + SquaredMagnitude(x2Bins[k]);
    const double syy = SquaredMagnitude(yBins[k]) + SquaredMagnitude(y2Bins[k]);
    gain.push_back(sxy[k] / sxx);
    if (k < Count(coherence)) expectedCoherence.push_back(SquaredMagnitude(sxy[k]) / (sxx * syy));
  }
  EXPECT_TRUE(cross.Matches(2, [&](int32_t k) { return sxy[k] / (2 * n * n); }));
  // For one sample the transfer function is expected to be 0, though the impulse response still
  // carries the gain.
  EXPECT_TRUE(transfer.Matches(1, [&](int32_t k) { return n == 1 ? Complex{} : gain[k]; }));
  EXPECT_TRUE(Near(coherence, expectedCoherence, kTolerance));
  EXPECT_TRUE(Near(Spectrum(impulse, n), gain, kTolerance));
  EXPECT_EQ(df, 4.0 / n);
}

TEST(LongSpectra, AreScaledByASquareBeyond32Bits) {
  // n² is 2^32, which would wrap to 0 in 32 bits.
  constexpr int32_t n = 65536;
  const Reals x = RandomReals(n);
  Reals power = x, re(n), im(n);
  ASSERT_EQ(QvmFunc161(power.data(), n), 0);
  // The cross spectrum of x with itself is its power, so one expected value serves both results.
  ASSERT_EQ(QvmFunc36(x.data(), x.data(), n, re.data(), im.data()), 0);
  const ExactDft dft(n);
  for (const int32_t k : {0, 1, 12345, n / 2, n - 7}) {
    const double expected = SquaredMagnitude(dft.Bin(Interleave(x, Reals(n)), k) / n);
    EXPECT_TRUE(Near(power[k], expected, 1e-12));
    EXPECT_TRUE(Near(re[k], expected, 1e-12));
  }
}

// The impulse response of three taps, then two frames of that response with noise added, which
// the definition checks at a few bins.
TEST(LongSpectra, NetworkFunctionsMatchTheDft) {
  constexpr int32_t n = 65536, frames = 2;
  const Reals stimulus = RandomReals(frames * n, 5), noise = RandomReals(frames * n, 6);
  const std::pair<int32_t, double> taps[] = {{0, 1}, {3, -0.5}, {1000, 0.25}};
  Reals clean(frames * n), impulse(n), expectedImpulse(n);
  for (const auto& [delay, gain] : taps) {
    expectedImpulse[delay] = gain;
    for (int32_t i = 0; i < frames * n; ++i) {
      // The delay wraps inside its own frame, which makes each frame an exact circular response.
      // With delay 1000, sample 65000 lands at 464 of frame 0, not in frame 1.
      clean[i / n * n + (i % n + delay) % n] += gain * stimulus[i];
    }
  }
  // Reads the first frame only, still without noise, so the taps themselves must come back.
  ASSERT_EQ(QvmFunc94(stimulus.data(), clean.data(), n, impulse.data()), 0);
  EXPECT_TRUE(Near(impulse, expectedImpulse, kTolerance));

  Reals response = clean;
  // With noise the two frames no longer agree on one gain, so the coherence drops below 1 and the
  // expected values must come from the sums over both.
  for (int32_t i = 0; i < frames * n; ++i) response[i] += 0.3 * noise[i];
  Reals crossMagnitude(n / 2), crossPhase(n / 2), gainMagnitude(n / 2), gainPhase(n / 2),
      coherence(n / 2);
  double df;
  ASSERT_EQ(QvmFunc129(stimulus.data(), response.data(), n, frames, 1, crossMagnitude.data(),
                       crossPhase.data(), gainMagnitude.data(), gainPhase.data(), coherence.data(),
                       impulse.data(), &df),
            0);

  const ExactDft dft(n);
  const auto frameBin = [&](const Reals& x, int32_t frame, int32_t k) {
    // The end is reached by adding n to a pointer, as indexing x at (frame + 1)·n would go past
    // the last element for the last frame.
    return dft.Bin(Interleave(Reals(&x[frame * n], &x[frame * n] + n), Reals(n)), k);
  };
  Complexes cross, expectedCross, gain, expectedGain, impulseBins;
  Reals actualCoherence, expectedCoherence;
  for (const int32_t k : {0, 1, 12345, n / 2 - 1}) {
    Complex sxy = {};
    double sxx = 0, syy = 0;
    for (int32_t frame = 0; frame < frames; ++frame) {
      const Complex x = frameBin(stimulus, frame, k), y = frameBin(response, frame, k);
      sxy += Conjugate(x) * y;
      sxx += SquaredMagnitude(x);
      syy += SquaredMagnitude(y);
    }
    cross.push_back(FromPolar(crossMagnitude[k], crossPhase[k]));
    // The product is taken in double: 2·n·n is 2^33 and would overflow an int32_t.
    expectedCross.push_back(sxy * (k == 0 ? 1.0 : 2.0) / (frames * double{n} * n));
    gain.push_back(FromPolar(gainMagnitude[k], gainPhase[k]));
    expectedGain.push_back(sxy / sxx);
    impulseBins.push_back(dft.Bin(Interleave(impulse, Reals(n)), k));
    actualCoherence.push_back(coherence[k]);
    expectedCoherence.push_back(SquaredMagnitude(sxy) / (sxx * syy));
  }
  EXPECT_TRUE(Near(cross, expectedCross, kTolerance));
  EXPECT_TRUE(Near(gain, expectedGain, kTolerance));
  EXPECT_TRUE(Near(impulseBins, expectedGain, kTolerance));
  EXPECT_TRUE(Near(actualCoherence, expectedCoherence, kTolerance));
}

TEST(EmptySpectra, AreRefused) {
  // One variable stands for every input and output, so the check at the end shows that no refused
  // call wrote anything.
  double v = kUntouched;
  for (const QvmStatus result :
       {QvmFunc161(&v, 0), QvmFunc10(&v, 0, 1, &v, &v), QvmFunc5(&v, 0, 0, 1, &v, &v, &v),
        QvmFunc36(&v, &v, 0, &v, &v), QvmFunc37(&v, &v, 0, 1, &v, &v, &v),
        QvmFunc176(&v, &v, 0, 1, &v, &v, &v), QvmFunc94(&v, &v, 0, &v), QvmFunc183(&v, 0),
        QvmFunc129(&v, &v, 1, 0, 1, &v, &v, &v, &v, &v, &v, &v)}) {
    EXPECT_EQ(result, QvmSamplesNotPositive);
  }
  EXPECT_EQ(QvmFunc368(&v, 0, 0), QvmWrongArraySize);
  EXPECT_EQ(v, kUntouched);
}

TEST(Unwrap, TakesOutWholeTurnsInEitherUnit) {
  const auto unwrap = [](Reals phase, int32_t mode) {
    EXPECT_EQ(QvmFunc368(phase.data(), Count(phase), mode), 0);
    return phase;
  };
  // Mode 7 is taken as radians, with no error. 20 loses three turns and becomes 1.15, within π of
  // the 3.28 before it; two turns would leave 7.43, which is too far.
  EXPECT_TRUE(Near(unwrap({3, -3, 20}, 7), {3, kTwoPi - 3, 20 - 3 * kTwoPi}, 1e-15));
  // A step of exactly half a turn goes down: 0 to 180 becomes 0 to -180. Then -360 is again half a
  // turn lower and stays, and 725 loses three turns to reach -355.
  EXPECT_EQ(unwrap({0, 180, -360, 725}, QvmUnwrapDegrees), (Reals{0, -180, -360, -355}));
  EXPECT_TRUE(Near(unwrap({kPi, -kHalfPi}, QvmUnwrapRadiansToDegrees), {180, 270}, 1e-15));
  EXPECT_TRUE(Near(unwrap({180, -90}, QvmUnwrapDegreesToRadians), {kPi, 1.5 * kPi}, 1e-15));
}

}  // namespace
}  // namespace quolsar
