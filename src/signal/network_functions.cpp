// Transfer function, impulse response and coherence.
#include "signal/network_functions.h"

#include <algorithm>

#include "fft/fft_1d.h"
#include "fft/plan_cache.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"
#include "signal/spectra.h"

namespace quolsar {
namespace {

// A view of two arrays owned elsewhere: copies share the same data, and indexing returns a bin by
// value, so writes go through `re` and `im`.
struct SplitSpectrum {
  double* re;
  double* im;

  Complex operator[](int32_t k) const { return {re[k], im[k]}; }
};

// The transform works in place, so the samples are first copied to `out.re`, which then receives
// the real parts. The input stays intact.
StatusCode TransformCopy(const double* x, int32_t n, SplitSpectrum out) {
  CopyArray(x, n, out.re);
  return RealFftSplit(out.re, out.im, n);
}

// Divides by multiplying with the conjugate: a response of 2 over a stimulus of 1+i gives 2(1-i)/2
// = 1-i. Bin 0 of a real signal is real, so a plain quotient serves there and keeps its sign.
Complex TransferAtBin(SplitSpectrum stimulus, SplitSpectrum response, int32_t k) {
  if (k == 0) return {response.re[0] / stimulus.re[0], 0};
  return response[k] * Conjugate(stimulus[k]) / SquaredMagnitude(stimulus[k]);
}

struct SpectrumSums {
  SplitSpectrum cross;
  double* stimulusPower;
  double* responsePower;
};

// `scratch` is overwritten with the power spectrum, which is then added to `sum`.
StatusCode AddPowerSpectrum(const double* x, int32_t n, double* scratch, double* sum) {
  std::copy_n(x, n, scratch);
  RETURN_IF_ERROR(PowerSpectrumInPlace(scratch, n));
  return AddArrays(sum, scratch, n, sum);
}

// The cross spectrum must be added to its sums before the power spectra are formed, since they
// reuse `scratch.re`.
StatusCode AddFrame(const double* stimulus, const double* response, int32_t n,
                    SplitSpectrum scratch, const SpectrumSums& sums) {
  RETURN_IF_ERROR(CrossPowerSpectrum(stimulus, response, n, scratch.re, scratch.im));
  AddArrays(sums.cross.re, scratch.re, n, sums.cross.re);
  AddArrays(sums.cross.im, scratch.im, n, sums.cross.im);
  RETURN_IF_ERROR(AddPowerSpectrum(stimulus, n, scratch.re, sums.stimulusPower));
  return AddPowerSpectrum(response, n, scratch.re, sums.responsePower);
}

}  // namespace

StatusCode ComputeTransferFunction(const double* stimulus, const double* response, int32_t n,
                                   double dt, double* magnitude, double* phase, double* df) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  WorkArray<double> work(4, n);
  if (!work) return status::OutOfMemory;
  // The ptrdiff_t index makes the product wider than 32 bits on 64-bit platforms, where 3 * n
  // could overflow an int32_t.
  const auto row = [&](ptrdiff_t i) { return &work[i * n]; };
  const SplitSpectrum x = {row(0), row(1)}, y = {row(2), row(3)};
  RETURN_IF_ERROR(TransformCopy(stimulus, n, x));
  RETURN_IF_ERROR(TransformCopy(response, n, y));

  for (int32_t k = 0; k < SingleSidedLength(n); ++k) {
    const Complex transfer = TransferAtBin(x, y, k);
    magnitude[k] = Magnitude(transfer);
    phase[k] = Phase(transfer);
  }
  *df = BinSpacing(n, dt);
  return status::Success;
}

StatusCode ComputeImpulseResponse(const double* stimulus, const double* response, int32_t n,
                                  double* impulse) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  WorkArray<double> work(3, n);
  if (!work) return status::OutOfMemory;
  const auto row = [&](ptrdiff_t i) { return &work[i * n]; };
  // The response is transformed in the caller's `impulse` array, so the inverse leaves its result
  // there without a copy.
  const SplitSpectrum x = {row(0), row(1)}, y = {impulse, row(2)};
  RETURN_IF_ERROR(TransformCopy(stimulus, n, x));
  RETURN_IF_ERROR(TransformCopy(response, n, y));

  // The inverse reads only the lower half of the real parts and the upper half of the imaginary.
  for (int32_t k = 0; k <= n / 2; ++k) {
    const Complex transfer = TransferAtBin(x, y, k);
    y.re[k] = transfer.re;
    // Bin n - k of a real signal's spectrum is the conjugate of bin k, hence the minus sign. With
    // n = 8, k = 3 writes re[3] and im[5]. The imaginary slots written lie at or above the bin
    // just read, so no later bin is spoiled. Bin 0 is left out, as n - 0 is past the end.
    if (k > 0) y.im[n - k] = -transfer.im;
  }
  return InverseRealFftSplit(y.re, y.im, n);
}

StatusCode AverageNetworkFunctions(const double* stimulus, const double* response, int32_t n,
                                   int32_t frames, double dt, const NetworkFunctions& out) {
  RETURN_IF_ERROR(CheckMatrixSize<double>(frames, n));
  WorkArray<double> work(6, n);
  if (!work) return status::OutOfMemory;
  const auto row = [&](ptrdiff_t i) { return &work[i * n]; };
  const SplitSpectrum scratch = {row(0), row(1)};
  const SpectrumSums sums = {{row(2), row(3)}, row(4), row(5)};
  // Clears the four rows of sums, which AddFrame only adds to.
  std::fill(row(2), work.end(), 0.0);
  const ScopedFftPlan sharedByTheFrames(n);
  if (!sharedByTheFrames) return status::OutOfMemory;
  for (ptrdiff_t frame = 0; frame < frames; ++frame) {
    RETURN_IF_ERROR(AddFrame(stimulus + frame * n, response + frame * n, n, scratch, sums));
  }

  // After the last frame `scratch.im` is free to hold the imaginary parts, while the real parts go
  // straight to the caller's `impulse`.
  const SplitSpectrum transfer = {out.impulse, scratch.im};
  // A quotient of sums weights each frame by its stimulus power: cross terms 2 and 9 over powers 1
  // and 3 give 11/4, not the mean of 2 and 3. All n bins are filled because the complex inverse
  // needs them.
  for (int32_t k = 0; k < n; ++k) {
    transfer.re[k] = sums.cross.re[k] / sums.stimulusPower[k];
    transfer.im[k] = sums.cross.im[k] / sums.stimulusPower[k];
  }
  // Has to precede the inverse transform, which overwrites `transfer`.
  for (int32_t k = 0; k < n / 2; ++k) {
    out.transferMagnitude[k] = Magnitude(transfer[k]);
    out.transferPhase[k] = Phase(transfer[k]);
  }
  RETURN_IF_ERROR(InverseComplexFftInPlace(transfer.re, transfer.im, n));

  FoldCrossSpectrum(sums.cross.re, sums.cross.im, n, frames, out.crossMagnitude, out.crossPhase);
  for (int32_t k = 0; k < SingleSidedLength(n); ++k) {
    // Both parts grow with the square of the number of frames, so the sums need no averaging. Two
    // frames of unit powers with cross terms 1 and 1 give 4/4 = 1; with 1 and -1 they give 0/4 =
    // 0.
    out.coherence[k] =
        SquaredMagnitude(sums.cross[k]) / (sums.stimulusPower[k] * sums.responsePower[k]);
  }
  *out.df = BinSpacing(n, dt);
  return status::Success;
}

}  // namespace quolsar
