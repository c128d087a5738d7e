// A correlation is a convolution with the first sequence reversed and conjugated.
#include "signal/correlation.h"

#include <algorithm>

#include "fft/drivers.h"
#include "fft/factorize.h"
#include "fft/plan_cache.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// The inverse of the power spectrum, which saves one transform. Its negative lags come last.
StatusCode AutocorrelateByFft(const double* x, int32_t n, double* out) {
  // The 2n - 1 lags must all fit, or the negative ones would wrap onto the positive ones. The sum
  // is formed in 64 bits because 2n may not fit in 32.
  const int32_t length = NextFftSize(2 * int64_t{n} - 1);
  if (length == 0) return status::OutOfMemory;

  // One block holds both arrays, so `spectrum` is also the end of `samples`, and the fill below
  // pads exactly up to it.
  WorkArray<double> work(2, length);
  if (!work) return status::OutOfMemory;
  const ScopedFftPlan plan(length);
  if (!plan) return status::OutOfMemory;

  double* const samples = work.data();
  double* const spectrum = samples + length;
  std::fill(std::copy_n(x, n, samples), spectrum, 0.0);
  RETURN_IF_ERROR(RealFft(plan.get(), samples, spectrum, 1, 1, length));
  MultiplyHalfcomplexSpectra(spectrum, spectrum, spectrum, length);
  RETURN_IF_ERROR(InverseRealFft(plan.get(), spectrum, samples, 1, 1, length));

  // Lag -m stands at length - m. For n = 3 and length 5, elements 3 and 4 are lags -2 and -1 and
  // go to out[0] and out[1]; lags 0 to 2 follow from out[2].
  std::copy_n(samples + length - (n - 1), n - 1, out);
  std::copy_n(samples, n, out + n - 1);
  return status::Success;
}

template <class T>
StatusCode Normalise(T* out, int32_t nx, int32_t ny, int32_t normalisation) {
  const int32_t lags = nx - 1 + ny;
  switch (normalisation) {
    case QvmCorrelationUnscaled:
      return status::Success;
    case QvmCorrelationUnbiased:
      // The divisor is the number of products in each sum. For nx = 3 and ny = 2 the four lags are
      // divided by 1, 2, 2 and 1.
      for (int32_t k = 0; k < lags; ++k) out[k] /= std::min({k + 1, nx, ny, lags - k});
      return status::Success;
    case QvmCorrelationBiased:
      // One divisor for all lags, the longer length, so the lags with little overlap stay small.
      for (int32_t k = 0; k < lags; ++k) out[k] /= std::max(nx, ny);
      return status::Success;
    default:
      return status::InvalidSelection;
  }
}

}  // namespace

StatusCode CorrelateReal(const double* x, int32_t nx, const double* y, int32_t ny,
                         ConvolutionMethod algorithm, double* out, int32_t normalisation) {
  RETURN_IF_ERROR(CheckConvolution(nx, ny, algorithm));
  RETURN_IF_ERROR(CheckArraySize<double>(int64_t{nx} + ny - 1));

  if (algorithm == ConvolutionMethod::Direct) {
    // AccumulateConvolution adds to what is already there, so the output has to start from zero.
    std::fill_n(out, nx - 1 + ny, 0.0);
    // Reading x from its end replaces the reversed copy that the complex version makes; real
    // samples need no conjugation.
    AccumulateConvolution(y, ny, Backwards(x + nx), nx, out);
  } else if (x == y && nx == ny) {
    RETURN_IF_ERROR(AutocorrelateByFft(x, nx, out));
  } else {
    RETURN_IF_ERROR(ConvolveByFft(Backwards(x + nx), nx, y, ny, out));
  }
  return Normalise(out, nx, ny, normalisation);
}

StatusCode CorrelateComplex(const Complex* x, int32_t nx, const Complex* y, int32_t ny,
                            Complex* out, ConvolutionMethod algorithm, int32_t normalisation) {
  RETURN_IF_ERROR(CheckConvolution(nx, ny, algorithm));
  RETURN_IF_ERROR(CheckArraySize<Complex>(int64_t{nx} + ny - 1));

  // Conjugation changes the values, not just their order, so the complex case works on a copy and
  // leaves x as it was.
  const WorkArray<Complex> flipped = ReverseAndConjugate(x, nx);
  if (!flipped) return status::OutOfMemory;
  RETURN_IF_ERROR(ConvolveComplex(flipped.data(), nx, y, ny, out, algorithm));
  return Normalise(out, nx, ny, normalisation);
}

}  // namespace quolsar
