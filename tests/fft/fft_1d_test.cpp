// The one-dimensional FFT exports, the complex spectra, and the Hartley and Hilbert transforms.
#include <quolsar/quolsar.h>

#include "fft/plan_cache.h"
#include "support/definitions.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

using namespace definitions;

// Checks the one-dimensional transform exports against definitions summed directly, over lengths
// that include 1, powers of two, composites and primes. Most tests transform, compare, then invert
// and expect the input back. NaN is planted in values that an inverse has no need of, so that
// reading them spoils the result. Separate tests cover who owns a plan passed in and which refusal
// comes first.
constexpr int32_t kLengths[] = {1, 2, 3, 4, 5, 16, 23, 60, 61};

// T is the sample type, real or complex. The inverse runs at the transform's length m on the
// spectrum just computed, so it returns the input as cut or padded, and both directions must be
// given the same shift.
template <class T>
void ExpectForwardAndInverse(auto forward, auto inverse, int32_t n, int32_t fftSize, int shift) {
  SCOPED_TRACE(testing::Message() << n << " to " << fftSize << ", shift " << shift);
  // Zero and negative sizes both mean the length of the input.
  const int32_t m = fftSize > 0 ? fftSize : n;
  auto x = RandomValues<T>(n);
  auto spectrum = Untouched<Complex>(m);
  ASSERT_EQ(forward(x.data(), n, fftSize, nullptr, shift, spectrum.data()), 0);
  EXPECT_TRUE(Near(spectrum, Spectrum(x, m, shift != 0), 1e-12));

  auto back = Untouched<T>(m);
  ASSERT_EQ(inverse(spectrum.data(), m, nullptr, shift, back.data()), 0);
  x.resize(m);
  EXPECT_TRUE(Near(back, x, 1e-12));
}

TEST(Fft1D, PadsCutsCentresAndInverts) {
  for (const int32_t n : kLengths) {
    for (const int32_t fftSize : {-1, 0, 1, 2, 7, 8, n + 1}) {
      // 256 is nonzero but its low byte is zero, so a flag narrowed to one byte would wrongly read
      // as unset.
      for (const int shift : {0, 256}) {
        ExpectForwardAndInverse<double>(QvmFunc262, QvmFunc264, n, fftSize, shift);
        ExpectForwardAndInverse<Complex>(QvmFunc263, QvmFunc265, n, fftSize, shift);
      }
    }
  }
}

TEST(Fft1D, RealInverseReadsOnlyTheNonNegativeBins) {
  const Reals x = RandomReals(8);
  Complexes spectrum = Spectrum(x, 8, true);
  // In centred order with n = 8, places 1 to 3 hold the bins -3 to -1, which follow from the
  // positive ones by symmetry.
  std::fill_n(&spectrum[1], 3, Complex{kNan, kNan});
  // Place 0 is bin 4 in magnitude and place 4 is bin 0; both are real for real data, so their
  // imaginary parts must be ignored.
  spectrum[0].im = spectrum[4].im = kNan;
  Reals back(8);
  ASSERT_EQ(QvmFunc264(spectrum.data(), 8, nullptr, 1, back.data()), 0);
  EXPECT_TRUE(Near(back, x, 1e-14));
}

TEST(Fft1D, ACallersPlanIsUsedAndStaysTheCallers) {
  const ScopedFftPlan plan(16);
  Reals x = RandomReals(16);
  Complexes spectrum(16), z(16);

  // The plan and the arrays are allocated before the probe, so the three calls up to the check
  // must not request any memory. The real inverse comes after the check and is not bound by it.
  const HeapProbe probe;
  EXPECT_EQ(QvmFunc262(x.data(), 16, 0, plan.get(), 1, spectrum.data()), 0);
  EXPECT_EQ(QvmFunc265(spectrum.data(), 16, plan.get(), 0, z.data()), 0);
  EXPECT_EQ(QvmFunc263(z.data(), 16, 0, plan.get(), 1, spectrum.data()), 0);
  EXPECT_EQ(probe.requests, 0);
  EXPECT_EQ(QvmFunc264(spectrum.data(), 16, plan.get(), 0, x.data()), 0);
  // A count still at 1 shows that the calls neither kept a reference nor gave up the caller's.
  EXPECT_EQ(plan->refCount, 1);
}

TEST(Fft1D, RefusesEmptyInputThenAPlanOfAnotherLength) {
  const ScopedFftPlan plan(16);
  double x = 0;
  Complex z{};
  // An empty input comes with a plan of the wrong length as well, so -20003 proves which check
  // runs first.
  for (const auto& [n, status] : {std::pair{0, -20003}, {8, -20070}}) {
    EXPECT_EQ(QvmFunc262(&x, n, 0, plan.get(), 0, &z), status);
    // For n = 8 the input has 16 values, the plan's own length, but is cut to 8. The refusal shows
    // that the transform size is what the plan must match.
    EXPECT_EQ(QvmFunc263(&z, 2 * n, n, plan.get(), 0, &z), status);
    EXPECT_EQ(QvmFunc264(&z, n, plan.get(), 0, &x), status);
    EXPECT_EQ(QvmFunc265(&z, n, plan.get(), 0, &z), status);
  }
  for (const auto split : {QvmFunc77, QvmFunc102, QvmFunc147, QvmFunc148}) {
    EXPECT_EQ(split(&x, &x, 0), -20003);
  }
  for (const auto inPlace : {QvmFunc75, QvmFunc76, QvmFunc78, QvmFunc103}) {
    EXPECT_EQ(inPlace(&x, 0), -20003);
  }
  EXPECT_EQ(QvmFunc467(&z, 0, &x), -20003);
  EXPECT_EQ(QvmFunc468(&z, &z, 0, &z), -20003);
}

TEST(SplitFft, ComplexGoesThereAndBack) {
  for (const int32_t n : kLengths) {
    Reals re = RandomReals(n, 1), im = RandomReals(n, 2);
    const Complexes z = Interleave(re, im);
    ASSERT_EQ(QvmFunc77(re.data(), im.data(), n), 0);
    EXPECT_TRUE(Near(Interleave(re, im), Spectrum(z, n), 1e-12)) << n;
    ASSERT_EQ(QvmFunc102(re.data(), im.data(), n), 0);
    EXPECT_TRUE(Near(Interleave(re, im), z, 1e-12)) << n;
  }
}

TEST(SplitFft, RealComesBackFromTheUpperImaginaryParts) {
  for (const int32_t n : kLengths) {
    const Reals x = RandomReals(n);
    Reals re = x, im(n, kUntouched);
    ASSERT_EQ(QvmFunc147(re.data(), im.data(), n), 0);
    EXPECT_TRUE(Near(Interleave(re, im), Spectrum(x, n), 1e-12)) << n;

    // The inverse may read re up to n / 2 and im above it; everything else becomes NaN. For n = 5
    // that leaves re[0] to re[2], im[3] and im[4], where im[4] is minus the imaginary part of bin
    // 1.
    for (int k = 0; k < n; ++k) (k > n / 2 ? re : im)[k] = kNan;
    ASSERT_EQ(QvmFunc148(re.data(), im.data(), n), 0);
    EXPECT_TRUE(Near(re, x, 1e-12)) << n;
  }
}

TEST(ComplexSpectra, AreProductsOfSpectraOverTheSquaredLength) {
  for (const int32_t n : kLengths) {
    const Complexes x = RandomComplexes(n, 1), y = RandomComplexes(n, 2);
    const Complexes first = Spectrum(x, n), second = Spectrum(y, n);
    Reals power(n), expectedPower(n);
    Complexes cross(n), expectedCross(n);
    for (int k = 0; k < n; ++k) {
      // Dividing by n squared makes the level independent of the length: a constant 1 has X[0] = n
      // and thus power 1. The cross spectrum conjugates the first sequence, so the order of the
      // arguments matters.
      expectedPower[k] = static_cast<double>(std::norm(Widen(first[k]))) / (n * n);
      expectedCross[k] = Narrow<Complex>(std::conj(Widen(first[k])) * Widen(second[k])) / (n * n);
    }
    ASSERT_EQ(QvmFunc467(x.data(), n, power.data()), 0);
    EXPECT_TRUE(Near(power, expectedPower, 1e-12)) << n;
    ASSERT_EQ(QvmFunc468(x.data(), y.data(), n, cross.data()), 0);
    EXPECT_TRUE(Near(cross, expectedCross, 1e-12)) << n;
  }
}

TEST(Hartley, MatchesItsDefinitionAndInverts) {
  for (const int32_t n : kLengths) {
    const Reals x = RandomReals(n);
    const auto kernel = [=](int j, int k) {
      // The kernel is cosine plus sine without a scale. Applied twice it multiplies by n, which
      // leaves the factor 1 / n to the inverse.
      return std::cos(2 * kExactPi * j * k / n) + std::sin(2 * kExactPi * j * k / n);
    };
    Reals y = x;
    ASSERT_EQ(QvmFunc78(y.data(), n), 0);
    EXPECT_TRUE(Near(y, Sums<double>(x, n, kernel), 1e-12)) << n;
    ASSERT_EQ(QvmFunc103(y.data(), n), 0);
    EXPECT_TRUE(Near(y, x, 1e-12)) << n;
  }
}

TEST(Hilbert, TurnsCosinesIntoSinesAndDropsTheMeanAndNyquist) {
  for (const int32_t n : kLengths) {
    Reals cosines(n), sines(n), x(n);
    for (int j = 0; j < n; ++j) {
      // The frequencies stay strictly between zero and Nyquist. For n = 1 and 2 there are none,
      // and the expected result is all zeros.
      for (int f = 1; 2 * f < n; ++f) {
        // The trailing + f is a phase in radians that differs for every harmonic, and the division
        // gives each its own amplitude.
        cosines[j] += std::cos(kTwoPi * (f * j % n) / n + f) / f;
        sines[j] += std::sin(kTwoPi * (f * j % n) / n + f) / f;
      }
      // The 3 is a mean, and j % 2 adds a further mean of 0.5 and an alternating Nyquist part when
      // n is even. The transform must remove them all.
      x[j] = cosines[j] + 3 + (n % 2 == 0 ? j % 2 : 0);
    }
    ASSERT_EQ(QvmFunc75(x.data(), n), 0);
    EXPECT_TRUE(Near(x, sines, 1e-12)) << n;
    ASSERT_EQ(QvmFunc76(x.data(), n), 0);
    // The inverse gives back cosines and not x, since the mean and the Nyquist part were lost on
    // the way.
    EXPECT_TRUE(Near(x, cosines, 1e-12)) << n;
  }
}

}  // namespace
}  // namespace quolsar
