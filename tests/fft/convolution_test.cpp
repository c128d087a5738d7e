// Linear convolution, and the product of halfcomplex spectra.
#include "fft/convolution.h"

#include <quolsar/quolsar.h>

#include "fft/factorize.h"
#include "support/definitions.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

using namespace definitions;

// Checks linear convolution of real and complex sequences against the defining sum, then the
// product of halfcomplex spectra. ExpectConvolves runs one routine with one method into an output
// of exactly nx + nh - 1 elements and allows a small tolerance. The later tests are stricter where
// the results permit it: they ask for identical bits, for outputs that overlay the inputs, and for
// refusals that leave the output alone.
template <class T>
void ExpectConvolves(auto convolve, int32_t nx, int32_t nh, int32_t method) {
  const auto x = RandomValues<T>(nx, 1), h = RandomValues<T>(nh, 2);
  auto y = Untouched<T>(nx + nh - 1);
  ASSERT_EQ(convolve(x.data(), nx, h.data(), nh, method, y.data()), 0);
  EXPECT_TRUE(Near(y, Convolution(x, h), 1e-12)) << nx << " by " << nh << ", method " << method;
}

TEST(Convolution, BothMethodsMatchTheDefinition) {
  for (const auto& [nx, nh] : {std::pair{1, 1}, {1, 6}, {2, 2}, {12, 12}, {40, 8}, {130, 77}}) {
    for (const int32_t method : {QvmConvolutionDirect, QvmConvolutionFft}) {
      ExpectConvolves<double>(QvmFunc372, nx, nh, method);
      // Swapping the lengths lets the shorter sequence come first as well.
      ExpectConvolves<double>(QvmFunc372, nh, nx, method);
      ExpectConvolves<Complex>(QvmFunc391, nx, nh, method);
      ExpectConvolves<Complex>(QvmFunc391, nh, nx, method);
    }
  }
}

TEST(Convolution, DirectSumsRunInOrderOfTheFirstSequence) {
  for (const auto& lengths : {std::pair{2500, 7}, {7, 2500}, {1100, 1030}, {1030, 1100}}) {
    const Reals x = RandomReals(lengths.first, 1), h = RandomReals(lengths.second, 2);
    // Rounding depends on the order of the additions, so this loop fixes it: every output gathers
    // its terms by rising i, as in ((x[0]h[2]) + x[1]h[1]) + x[2]h[0] for output 2. A routine that
    // adds in another order fails the bitwise comparison.
    Reals expected(x.size() + h.size() - 1);
    for (int i = 0; i < Count(x); ++i) {
      for (int j = 0; j < Count(h); ++j) expected[i + j] += x[i] * h[j];
    }
    const auto convolve = [&] {
      Reals y(expected.size(), kUntouched);
      QvmFunc372(x.data(), Count(x), h.data(), Count(h), QvmConvolutionDirect, y.data());
      return y;
    };
    EXPECT_TRUE(Identical(convolve(), expected));
    EXPECT_TRUE(Identical(OnScalarPath(convolve), expected));
  }
}

TEST(Convolution, FftMethodSquaresASequenceInPlace) {
  // The output needs 3 + 3 - 1 = 5 places, hence two beyond the input. The middle result is 2 * 1
  // * 3 + 2 * 2 = 10.
  Reals x = {1, 2, 3, kUntouched, kUntouched};
  ASSERT_EQ(QvmFunc32(x.data(), 3, x.data(), 3, x.data()), 0);
  EXPECT_TRUE(Near(x, {1, 4, 10, 12, 9}, 1e-14));
}

TEST(Convolution, RefusalsWriteNothing) {
  const struct {
    // The first row also has a bad method, so the length must be judged first. INT32_MAX + 2 - 1
    // does not fit in int32_t, and the last row exceeds the largest FFT by a single element.
    int32_t nx, nh, method, status;
  } cases[] = {{0, 1, 2, -20003},
               {1, -1, 0, -20003},
               {1, 1, 2, -20061},
               {1, 1, -1, -20061},
               {INT32_MAX, 2, 0, -20001},
               {2, INT32_MAX, 1, -20001},
               {kLargestFftSize, 2, 1, -20001}};
  double x = kUntouched;
  Complex z{kUntouched};
  for (const auto& c : cases) {
    EXPECT_EQ(QvmFunc372(&x, c.nx, &x, c.nh, c.method, &x), c.status);
    EXPECT_EQ(QvmFunc391(&z, c.nx, &z, c.nh, c.method, &z), c.status);
  }
  EXPECT_EQ(x, kUntouched);
  EXPECT_EQ(z, Complex{kUntouched});
}

TEST(HalfcomplexProduct, WorksInPlaceAndGivesThePowerOfOneArray) {
  // The layout is re0, re1, re2, im1. Bin 1 of the product is (1 + 2i)(3 - i) = 5 + 5i.
  Reals a = {2, 1, -3, 2}, b = {5, 3, 4, -1};  // bin 1 is 1 + 2i and 3 - i
  MultiplyHalfcomplexSpectra(a.data(), b.data(), b.data(), 4);
  EXPECT_EQ(b, (Reals{10, 5, -12, 5}));
  // Passing one array as both factors yields squared magnitudes, not squares: bin 1 becomes 1 + 4
  // = 5 with imaginary part 0, where (1 + 2i) squared would be -3 + 4i.
  MultiplyHalfcomplexSpectra(a.data(), a.data(), a.data(), 4);
  EXPECT_EQ(a, (Reals{4, 5, 9, 0}));
}

}  // namespace
}  // namespace quolsar
