// The direct DFT of an odd length.
#include "fft/generic_radix.h"

namespace quolsar {
namespace {

// (index + k) mod r, for both below r.
int32_t Advance(int32_t index, int32_t k, int32_t r) {
  // Both arguments are below r, so their sum is below 2r and one subtraction replaces a division.
  return index + k < r ? index + k : index + k - r;
}

}  // namespace

// Each input is read into `work`, `x0` or `total` before the first output is written, which is
// what allows the output to overwrite the input.
StatusCode GenericDft(int32_t r, const double* inRe, const double* inIm, double* outRe,
                      double* outIm, const FftStage* stage, ptrdiff_t inStride, ptrdiff_t outStride,
                      Complex* work) {
  const auto input = [=](int32_t j) { return Complex{inRe[j * inStride], inIm[j * inStride]}; };
  const auto output = [=](int32_t k, Complex z) {
    outRe[k * outStride] = z.re;
    outIm[k * outStride] = z.im;
  };

  const int32_t pairs = r / 2;
  Complex* sums = work;
  // The two arrays take r / 2 values each, r - 1 in all.
  Complex* turnedDifferences = work + pairs;  // times i
  const Complex x0 = input(0);
  Complex total = x0;
  for (int32_t j = 0; j < pairs; ++j) {
    const Complex low = input(j + 1), high = input(r - 1 - j), difference = low - high;
    sums[j] = low + high;
    turnedDifferences[j] = {-difference.im, difference.re};
    total += sums[j];
  }

  output(0, total);
  for (int32_t k = 1; k <= pairs; ++k) {
    Complex low = x0, high = x0;
    // `index` is (j + 1) * k mod r, the table entry for point j + 1 in bin k. With r = 7 and k = 3
    // it runs 3, 6, 2, the last from 6 + 3 - 7.
    for (int32_t j = 0, index = k; j < pairs; ++j, index = Advance(index, k, r)) {
      const Complex even = stage->cosTable[index] * sums[j];
      const Complex odd = stage->sinTable[index] * turnedDifferences[j];
      low += even + odd;
      // Bin r - k has the same cosines as bin k and the opposite sines, so one pass over the pairs
      // yields both bins.
      high += even - odd;
    }
    output(k, low);
    output(r - k, high);
  }
  return status::Success;
}

StatusCode RealGenericDft(int32_t r, const double* in, double* out, const FftStage* stage,
                          ptrdiff_t inStride, ptrdiff_t outStride, Complex* work) {
  const int32_t pairs = r / 2;
  // The r / 2 Complex values serve as r - 1 doubles: for r = 7, three values hold three sums and
  // three differences.
  double* sums = Parts(work);
  double* differences = sums + pairs;
  const double x0 = in[0];
  double total = x0;
  for (int32_t j = 0; j < pairs; ++j) {
    const double low = in[(j + 1) * inStride], high = in[(r - 1 - j) * inStride];
    sums[j] = low + high;
    differences[j] = low - high;
    total += sums[j];
  }

  out[0] = total;
  for (int32_t k = 1; k <= pairs; ++k) {
    double re = x0, im = 0;
    for (int32_t j = 0, index = k; j < pairs; ++j, index = Advance(index, k, r)) {
      re += stage->cosTable[index] * sums[j];
      im += stage->sinTable[index] * differences[j];
    }
    out[k * outStride] = re;
    // The imaginary part of bin k goes where bin r - k would be; for real input that bin is the
    // conjugate and needs no place.
    out[(r - k) * outStride] = im;
  }
  return status::Success;
}

}  // namespace quolsar
