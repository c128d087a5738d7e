// The passes of the prime factors that have no kernel, as templates over the single transform.
#include "fft/prime_passes.h"

#include "fft/generic_radix.h"
#include "fft/rader.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// The table keeps r - 1 factors for each bin from 1 on, ordered by block. With r = 37, bin 2 and
// block 3 it reads entry 1 * 36 + 2 = 38. Bin 0 and block 0 have the factor 1 and no entry, so
// neither may be asked for.
Complex Twiddle(const FftStage* stage, int32_t r, int32_t bin, int32_t block) {
  const int32_t at = (bin - 1) * (r - 1) + (block - 1);
  return {stage->twRe[at], stage->twIm[at]};
}

// The r values of one bin, each times its twiddle factor.
void GatherTwiddled(int32_t r, const double* re, const double* im, const FftStage* stage,
                    int32_t bin, ptrdiff_t blockStride, Complex* values) {
  values[0] = {re[0], im[0]};
  for (int32_t j = 1; j < r; ++j) {
    values[j] = Complex{re[j * blockStride], im[j * blockStride]} * Twiddle(stage, r, bin, j);
  }
}

// Leaf t takes every count-th input from t on and fills the t-th run of r outputs. With r = 37,
// count = 4 and strides of 1, leaf 1 reads 1, 5, 9, ... and writes 37 to 73.
template <auto Dft>
StatusCode TransformLeaves(int32_t r, const double* inRe, const double* inIm, double* outRe,
                           double* outIm, const FftStage* stage, ptrdiff_t inStride,
                           ptrdiff_t outStride, int32_t count) {
  WorkArray<Complex> work(r);
  if (!work) return status::OutOfMemory;
  for (int32_t t = 0; t < count; ++t) {
    const ptrdiff_t from = t * inStride, to = t * r * outStride;
    RETURN_IF_ERROR(Dft(r, inRe + from, inIm + from, outRe + to, outIm + to, stage,
                        count * inStride, outStride, work.data()));
  }
  return status::Success;
}

template <auto Dft>
StatusCode CombineBlocks(int32_t r, double* outRe, double* outIm, const FftStage* stage,
                         ptrdiff_t stride, int32_t m) {
  // The first r values are scratch space for Dft; the other r hold the gathered inputs of one bin.
  WorkArray<Complex> work(2, r);
  if (!work) return status::OutOfMemory;
  Complex* values = work.data() + r;

  const ptrdiff_t blockStride = stride * m;
  // Bin 0 has no twiddle factors, so it is transformed in place without being gathered.
  RETURN_IF_ERROR(Dft(r, outRe, outIm, outRe, outIm, stage, blockStride, blockStride, work.data()));
  for (int32_t k = 1; k < m; ++k) {
    double* re = outRe + k * stride;
    double* im = outIm + k * stride;
    GatherTwiddled(r, re, im, stage, k, blockStride, values);
    // Complex values lie as pairs of Re and Im, hence the input stride of 2. The outputs go back
    // to the places that the inputs were gathered from.
    RETURN_IF_ERROR(
        Dft(r, Parts(values), Parts(values) + 1, re, im, stage, 2, blockStride, work.data()));
  }
  return status::Success;
}

template <auto RealDft, int kWorkDoublesPerPoint>
StatusCode TransformRealLeaves(int32_t r, const double* in, double* out, const FftStage* stage,
                               ptrdiff_t inStride, ptrdiff_t outStride, int32_t count) {
  // For an odd r, 1 double per point gives (r - 1) / 2 values, and 4 give the 2r that RealRaderDft
  // needs: 18 and 74 for r = 37.
  WorkArray<Complex> work(kWorkDoublesPerPoint * int64_t{r} / 2);
  if (!work) return status::OutOfMemory;
  for (int32_t t = 0; t < count; ++t) {
    RETURN_IF_ERROR(RealDft(r, in + t * inStride, out + t * r * outStride, stage, count * inStride,
                            outStride, work.data()));
  }
  return status::Success;
}

// Bins k and m - k of every block; `lo` and `hi` point at Re and Im of bin k of block 0. Outputs in
// the upper half of the spectrum are stored as their conjugates. `work` holds 2r values.
template <auto Dft>
StatusCode PairPiece(int32_t r, double* lo, double* hi, const FftStage* stage, int32_t k,
                     ptrdiff_t blockStride, Complex* work) {
  Complex* z = work + r;
  GatherTwiddled(r, lo, hi, stage, k, blockStride, z);
  RETURN_IF_ERROR(Dft(r, Parts(z), Parts(z) + 1, Parts(z), Parts(z) + 1, stage, 2, 2, work));
  // Output q is bin k + q * m of the length r * m. With r = 37, m = 10, k = 3 and q = 20 that is
  // bin 203 of 370, stored as bin 167: Re at index 167, which is hi[16 * 10], and the negated Im
  // at 203, which is lo[20 * 10].
  for (int32_t q = 0; q < r; ++q) {
    const bool upper = q > r / 2;
    lo[q * blockStride] = upper ? -z[q].im : z[q].re;
    hi[(r - 1 - q) * blockStride] = upper ? z[q].re : z[q].im;
  }
  return status::Success;
}

constexpr auto& RealGenericPairPiece = PairPiece<GenericDft>;
constexpr auto& RealRaderPairPiece = PairPiece<RaderDft>;

// The real bin k = m/2 of every block. `work` holds 2r values.
void RealGenericMiddlePiece(int32_t r, double* mid, const FftStage* stage, int32_t k,
                            ptrdiff_t blockStride, Complex* work) {
  Complex* z = work + r;
  z[0] = {mid[0], 0};
  for (int32_t j = 1; j < r; ++j) z[j] = Twiddle(stage, r, k, j) * mid[j * blockStride];
  GenericDft(r, Parts(z), Parts(z) + 1, Parts(z), Parts(z) + 1, stage, 2, 2, work);
  // Output q is bin m / 2 + q * m. For q = r / 2 that is half the whole length, a real bin, so the
  // second loop stops one earlier. The outputs above it mirror those below and are dropped.
  for (int32_t q = 0; q <= r / 2; ++q) mid[q * blockStride] = z[q].re;
  for (int32_t q = 0; q < r / 2; ++q) mid[(r - 1 - q) * blockStride] = z[q].im;
}

template <auto RealDft, auto Pair>
StatusCode CombineRealBlocks(int32_t r, double* out, const FftStage* stage, ptrdiff_t stride,
                             int32_t m) {
  WorkArray<Complex> work(2, r);
  if (!work) return status::OutOfMemory;

  const ptrdiff_t blockStride = stride * m;
  // Bin 0 of every block is real, so a real transform without twiddle factors combines them.
  RETURN_IF_ERROR(RealDft(r, out, out, stage, blockStride, blockStride, work.data()));
  // With m = 9 and with m = 10, k runs from 1 to 4; the latter leaves bin 5, its own mirror image,
  // to the step below.
  for (int32_t k = 1; k <= (m - 1) / 2; ++k) {
    RETURN_IF_ERROR(
        Pair(r, out + k * stride, out + (m - k) * stride, stage, k, blockStride, work.data()));
  }
  // Factors ascend and 32 is the largest even one, so only a level of 23 can have an even m.
  if (m % 2 == 0) {
    RealGenericMiddlePiece(r, out + m / 2 * stride, stage, m / 2, blockStride, work.data());
  }
  return status::Success;
}

}  // namespace

NoTwiddlePass& GenericNoTwiddlePass = TransformLeaves<GenericDft>;
NoTwiddlePass& RaderNoTwiddlePass = TransformLeaves<RaderDft>;
TwiddlePass& GenericTwiddlePass = CombineBlocks<GenericDft>;
TwiddlePass& RaderTwiddlePass = CombineBlocks<RaderDft>;
RealNoTwiddlePass& RealGenericNoTwiddlePass = TransformRealLeaves<RealGenericDft, 1>;
RealNoTwiddlePass& RealRaderNoTwiddlePass = TransformRealLeaves<RealRaderDft, 4>;
RealTwiddlePass& RealGenericTwiddlePass = CombineRealBlocks<RealGenericDft, RealGenericPairPiece>;
RealTwiddlePass& RealRaderTwiddlePass = CombineRealBlocks<RealRaderDft, RealRaderPairPiece>;

}  // namespace quolsar
