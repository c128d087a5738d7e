// The four drivers, and through them every kernel and pass in every place.
#include "fft/drivers.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "fft/halfcomplex.h"
#include "fft/plan_cache.h"
#include "support/arrays.h"
#include "support/exact_dft.h"
#include "support/heap_probe.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

// Runs the forward and inverse drivers, complex and real, over short, composite, prime and long
// lengths. The Forward and Inverse overloads wrap the drivers with a plan of the input's length,
// and ExpectAllFourDriversRight compares them with an extended-precision DFT. Other tests take the
// plain contiguous call as the reference and demand the same bits from the scalar path and from
// strided calls. The rest cover plans of the wrong length, refused allocations and the conversion
// between halfcomplex and complex order.
constexpr double kTolerance = 1e-12;

Complexes Forward(const Complexes& x) {
  Complexes y(x.size());
  // The temporary plan lives until the end of the full expression, so the pointer from get() stays
  // valid throughout the call.
  EXPECT_EQ(ComplexFft(ScopedFftPlan(Count(x)).get(), x.data(), y.data(), Count(x)), 0);
  return y;
}

Complexes Inverse(const Complexes& y) {
  Complexes x(y.size());
  EXPECT_EQ(InverseComplexFft(ScopedFftPlan(Count(y)).get(), y.data(), x.data(), Count(y)), 0);
  return x;
}

Reals Forward(const Reals& x) {
  Reals y(x.size());
  EXPECT_EQ(RealFft(ScopedFftPlan(Count(x)).get(), x.data(), y.data(), 1, 1, Count(x)), 0);
  return y;
}

Reals Inverse(Reals y) {
  Reals x(y.size());
  EXPECT_EQ(InverseRealFft(ScopedFftPlan(Count(y)).get(), y.data(), x.data(), 1, 1, Count(y)), 0);
  return x;
}

Reals PartOf(const Complexes& z, double Complex::*part) {
  Reals parts(z.size());
  for (size_t i = 0; i < z.size(); ++i) parts[i] = z[i].*part;
  return parts;
}

// The halfcomplex spectrum of the real parts of a sequence, from the spectrum of the whole.
Reals SpectrumOfRealParts(const Complexes& spectrum) {
  const int32_t n = Count(spectrum);
  Reals y(n);
  for (int32_t k = 0; k < n; ++k) {
    // The real part of a sequence has the spectrum (X[k] + conj(X[n - k])) / 2. The remainder maps
    // bin 0 to itself instead of reading past the end.
    const Complex bin = (spectrum[k] + Conjugate(spectrum[(n - k) % n])) / 2;
    // Real parts fill the places up to n / 2, and place k above that holds the imaginary part of
    // bin n - k, which by symmetry is minus that of bin k. For n = 5 the order is re0, re1, re2,
    // im2, im1.
    y[k] = 2 * k <= n ? bin.re : -bin.im;
  }
  return y;
}

// A long transform has only some of its bins summed exactly; the round trip vouches for the rest.
void ExpectAllFourDriversRight(int32_t n, int32_t binsSummed) {
  SCOPED_TRACE(n);
  // Kept alive across all the calls below, which ask for plans of this same length.
  const ScopedFftPlan held(n);
  const Complexes x = RandomComplexes(n, n), spectrum = Forward(x);
  const ExactDft dft(n);
  // Bins that are not summed keep the computed value and so match themselves.
  Complexes expected = spectrum;
  for (int64_t i = 0; i < std::min(n, binsSummed); ++i) {
    // The multiplier scatters the sampled bins over the spectrum: for n = 4096, i = 0, 1, 2 select
    // bins 0, 2481 and 866. The product passes 32 bits at once, hence the 64-bit i.
    const auto k = static_cast<int32_t>(n <= binsSummed ? i : i * 2'654'435'761 % n);
    expected[k] = dft.Bin(x, k);
  }
  EXPECT_TRUE(Near(spectrum, expected, kTolerance));
  EXPECT_TRUE(Near(Forward(PartOf(x, &Complex::re)), SpectrumOfRealParts(expected), kTolerance));
  EXPECT_TRUE(Near(Inverse(spectrum), x, kTolerance));

  Complexes inverse(n);
  // The inverse transform is the forward one read backwards and divided by n, so the bins already
  // summed serve both directions. Index 0 maps to itself.
  for (int32_t k = 0; k < n; ++k) inverse[k] = expected[(n - k) % n] / n;
  EXPECT_TRUE(Near(Inverse(x), inverse, kTolerance));
  // Here x plays the part of a spectrum. Its conjugate-symmetric half inverts to the real part of
  // the full inverse.
  EXPECT_TRUE(Near(Inverse(SpectrumOfRealParts(x)), PartOf(inverse, &Complex::re), kTolerance));
}

// Pairs the preferred radices and three larger primes in both orders; the set drops the repeats,
// since a * b equals b * a.
std::set<int32_t> ProductsOfTwoFactors() {
  std::vector<int32_t> factors(std::begin(kPreferredRadices), std::end(kPreferredRadices));
  factors.insert(factors.end(), {23, 47, 53});
  std::set<int32_t> products;
  for (const int32_t a : factors) {
    for (const int32_t b : factors) products.insert(a * b);
  }
  return products;
}

TEST(FftDrivers, EveryShortLengthMatchesTheDefinition) {
  for (int32_t n = 1; n < 400; ++n) ExpectAllFourDriversRight(n, n);
}

TEST(FftDrivers, EveryProductOfTwoFactorsMatchesTheDefinition) {
  // Products up to 64 have every bin summed, longer ones a sample of 64.
  for (const int32_t n : ProductsOfTwoFactors()) ExpectAllFourDriversRight(n, 64);
}

TEST(FftDrivers, DeepPlansMatchTheDefinition) {
  // 2879 nests six Rader levels; 2 * 23 * 32 and 2 * 53 * 59 have such a stage in the middle.
  for (const int32_t n : {4096, 2 * 3 * 7 * 11 * 13, 2879, 2 * 23 * 32, 2 * 53 * 59, 3 * 3125}) {
    ExpectAllFourDriversRight(n, 64);
  }
}

TEST(FftDrivers, SlowLongLengthsKeepTwelveDigits) {
  // Every exact bin costs n terms, so four must do at these lengths. The two odd values near a
  // million are primes, one on either side of it.
  for (const int32_t n : {1 << 20, 1'000'000, 43 * 43 * 43, 999'983, 1'000'003}) {
    ExpectAllFourDriversRight(n, 4);
  }
}

TEST(FftDrivers, SamplesWithAnOffsetComeBackFromAPrimeLength) {
  Complexes z = RandomComplexes(100'003);
  // The offset adds 10 * 100,003 = 1,000,030 to bin 0 and ideally nothing elsewhere, so errors
  // that grow with the mean would spread into much smaller bins.
  for (Complex& value : z) value.re += 10;
  const Reals x = PartOf(z, &Complex::re);
  EXPECT_TRUE(Near(Inverse(Forward(z)), z, kTolerance));
  EXPECT_TRUE(Near(Inverse(Forward(x)), x, kTolerance));
}

TEST(FftDrivers, APureToneHasNoSpurs) {
  constexpr int64_t bin = 12'345;
  for (const int32_t n : {1 << 18, 100'000, 100'003}) {
    Complexes tone(n), expected(n);
    // Reducing bin * j modulo n keeps the angle below one turn, where it is most accurate. The
    // product needs 64 bits: 12,345 * 262,143 is about 3.2 billion.
    for (int32_t j = 0; j < n; ++j) tone[j] = FromPolar(1, kTwoPi * (bin * j % n) / n);
    expected[bin].re = n;
    EXPECT_TRUE(Near(Forward(tone), expected, 2e-13)) << n;
  }
}

TEST(FftDrivers, TheScalarPathGivesTheSameBits) {
  std::set<int32_t> lengths = ProductsOfTwoFactors();
  // The last two have blocks far enough apart to go through tiles.
  lengths.insert({1000, 1009, 4096, 2 * 9 * 16, 3 * 10 * 43, 9 * 16 * 32, 32 * 32 * 32, 1 << 16});
  for (const int32_t n : lengths) {
    Complexes z = RandomComplexes(n);
    // Round 0 uses random values and round 1 the zeros assigned at the end of the body, so x has
    // to be taken from z again inside the loop.
    for (int round = 0; round < 2; ++round) {
      const Reals x = PartOf(z, &Complex::re);
      EXPECT_TRUE(Identical(Forward(z), OnScalarPath([&] { return Forward(z); }))) << n;
      EXPECT_TRUE(Identical(Forward(x), OnScalarPath([&] { return Forward(x); }))) << n;
      EXPECT_TRUE(Identical(Inverse(z), OnScalarPath([&] { return Inverse(z); }))) << n;
      EXPECT_TRUE(Identical(Inverse(x), OnScalarPath([&] { return Inverse(x); }))) << n;
      z.assign(n, {-0.0, 0});  // the signs of zeros must agree too
    }
  }
}

void ExpectStridesToChangeNothing(int32_t n, int inStride, int outStride) {
  SCOPED_TRACE(testing::Message() << n << " at " << inStride << ", " << outStride);
  const ScopedFftPlan plan(n);
  const Complexes z = RandomComplexes(n);
  // Outputs start as kUntouched in every used place, so a driver that refuses or skips an element
  // shows up in the comparisons, although the returned statuses are not looked at.
  const Reals x = PartOf(z, &Complex::re), blank = Spread(Reals(n, kUntouched), outStride);
  Reals inRe = Spread(x, inStride), inIm = Spread(PartOf(z, &Complex::im), inStride);

  for (const bool inverse : {false, true}) {
    Reals re = blank, im = blank;
    if (inverse) {
      InverseComplexFft(plan.get(), &inRe[0], &inIm[0], &re[0], &im[0], inStride, outStride, n);
    } else {
      ComplexFft(plan.get(), &inRe[0], &inIm[0], &re[0], &im[0], inStride, outStride, n);
    }
    // The reference is the contiguous Complex call, so separate real and imaginary arrays must
    // also give the same bits as interleaved ones.
    const Complexes expected = inverse ? Inverse(z) : Forward(z);
    EXPECT_TRUE(Identical(re, Spread(PartOf(expected, &Complex::re), outStride)));
    EXPECT_TRUE(Identical(im, Spread(PartOf(expected, &Complex::im), outStride)));

    Reals out = blank;
    if (inverse) {
      InverseRealFft(plan.get(), &inRe[0], &out[0], inStride, outStride, n);
    } else {
      RealFft(plan.get(), &inRe[0], &out[0], inStride, outStride, n);
    }
    // In the inverse direction x is read as a halfcomplex spectrum; any n real numbers form a
    // valid one.
    EXPECT_TRUE(Identical(out, Spread(inverse ? Inverse(x) : Forward(x), outStride)));
  }
}

TEST(FftDrivers, StridesChangeNeitherTheResultNorWhatLiesBetween) {
  for (const int32_t n : ProductsOfTwoFactors()) ExpectStridesToChangeNothing(n, 3, 2);
  // Consecutive Complex values take their own way through long plans of three levels or more;
  // these have a top level of odd radix and a generic level in the middle, or a top of radix 2.
  for (const int32_t n :
       {1, 2, 7, 23, 107, 360, 1000, 2809, 4096, 3 * 23 * 32 * 32, 2 * 32 * 32 * 32}) {
    ExpectStridesToChangeNothing(n, 1, 1);
    ExpectStridesToChangeNothing(n, 2, 1);
    ExpectStridesToChangeNothing(n, 1, 5);
  }
}

TEST(FftDrivers, APlanOfAnotherLengthIsRefusedBeforeAnythingIsWritten) {
  const ScopedFftPlan plan(8);
  // With stride 2, 16 complex values fill 32 doubles, so the arrays would suffice for the
  // requested length and the plan's length is the sole reason to refuse. The complex drivers
  // answer -1, the real ones -20999.
  Reals in(32, 1), out(32, kUntouched);
  EXPECT_EQ(ComplexFft(plan.get(), &in[0], &in[1], &out[0], &out[1], 2, 2, 16), -1);
  EXPECT_EQ(InverseComplexFft(plan.get(), &in[0], &in[1], &out[0], &out[1], 2, 2, 16), -1);
  EXPECT_EQ(RealFft(plan.get(), &in[0], &out[0], 1, 1, 16), -20999);
  EXPECT_EQ(InverseRealFft(plan.get(), &in[0], &out[0], 1, 1, 16), -20999);
  EXPECT_EQ(in, Reals(32, 1));
  EXPECT_EQ(out, Reals(32, kUntouched));
}

TEST(FftDrivers, EveryRefusedWorkBlockIsReported) {
  for (const int32_t n : {23 * 47, 2 * 3 * 107, 107 * 107}) {
    // The plan exists before any probe does, so the requests counted are those of the transform
    // alone.
    const ScopedFftPlan plan(n);
    Complexes in(n), out(n);
    for (const bool real : {false, true}) {
      // The first requests are those of the leaves, the last those of the top level.
      const auto run = [&](int failingRequest) {
        HeapProbe probe;
        probe.failingRequest = failingRequest;
        const StatusCode result =
            real ? InverseRealFft(plan.get(), Parts(in.data()), Parts(out.data()), 1, 1, n)
                 : InverseComplexFft(plan.get(), in.data(), out.data(), n);
        // The status must follow what happened: out of memory if a request was refused, success if
        // the chosen number was never reached.
        EXPECT_EQ(result, probe.refusals > 0 ? status::OutOfMemory : status::Success) << n;
        // A failure halfway must still release the blocks obtained before it.
        EXPECT_EQ(probe.liveBlocks, 0) << n;
        return probe.requests;
      };
      // Requests are numbered from 1, so 0 refuses none, and this run yields the count that the
      // later ones aim at.
      const int requests = run(0);
      ASSERT_GE(requests, 2);
      // The numbers may repeat or pass the end. With two requests in total, the third is never
      // made and that run has to succeed.
      for (const int request : {1, 2, 3, requests / 2, requests - 1, requests}) run(request);
    }
  }
}

TEST(Halfcomplex, ExpandsToEitherOrderAndPacksBack) {
  for (int32_t n = 1; n <= 13; ++n) {
    const Reals y = RandomReals(n);
    for (const bool centred : {false, true}) {
      SCOPED_TRACE(testing::Message() << n << (centred ? " centred" : ""));
      // NaN in both parts exposes any element that the expansion forgets to write.
      Complexes data(n, {kNan, kNan}), expected(n);
      // The packed values sit inside the array that is about to be expanded, so the conversion
      // must not overwrite a value before reading it.
      std::copy(y.begin(), y.end(), HalfcomplexWithin(data.data(), n));
      for (int32_t k = 0; k < n; ++k) {
        // Bin 0 and, for even n, bin n / 2 are real. Below the middle the imaginary part lies at n
        // - k, above it the mirrored bin changes sign: for n = 4, bins 1 and 3 get y[3] and -y[3].
        const double im = k == 0 || 2 * k == n ? 0 : 2 * k < n ? y[n - k] : -y[k];
        // Centred order puts bin 0 at n / 2: for n = 5, bins 3, 4, 0, 1, 2 in turn.
        expected[centred ? (k + n / 2) % n : k] = {y[std::min(k, n - k)], im};
      }
      HalfcomplexToComplex(data.data(), n, centred);
      EXPECT_TRUE(Identical(data, expected));

      // The bins above n / 2 are redundant and become NaN, so packing fails if it reads one. In
      // centred order they come before bin 0: for n = 5, bins 3 and 4 are at 0 and 1.
      for (int32_t k = n / 2 + 1; k < n; ++k) data[centred ? k + n / 2 - n : k] = {kNan, kNan};
      Reals packed(n);
      ComplexToHalfcomplex(data.data(), n, centred, packed.data());
      EXPECT_TRUE(Identical(packed, y));
    }
  }
}

}  // namespace
}  // namespace quolsar
