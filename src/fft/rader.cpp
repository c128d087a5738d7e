// Rader's algorithm. The inverse FFT of its convolution is a forward one of the conjugate, so the
// sub-plan only ever runs forward and the convolution comes out conjugated.
#include "fft/rader.h"

#include "fft/drivers.h"
#include "fft/plan_cache.h"
#include "fft/stages.h"
#include "fft/unit_roots.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

int32_t MultiplyModulo(int32_t a, int32_t b, int32_t p) {
  return static_cast<int32_t>(int64_t{a} * b % p);
}

int32_t PowerModulo(int32_t base, int32_t exponent, int32_t p) {
  int32_t power = 1;
  for (; exponent > 0; exponent /= 2, base = MultiplyModulo(base, base, p)) {
    if (exponent % 2 == 1) power = MultiplyModulo(power, base, p);
  }
  return power;
}

// The order of g divides p - 1. It is p - 1 unless it divides (p - 1) / q for some prime q.
bool IsPrimitiveRoot(int32_t g, int32_t p) {
  for (int32_t rest = p - 1, q = 2; rest > 1; ++q) {
    if (q > rest / q) q = rest;
    if (rest % q != 0) continue;
    if (PowerModulo(g, (p - 1) / q, p) == 1) return false;
    while (rest % q == 0) rest /= q;
  }
  return true;
}

// The smallest one, of an odd prime.
int32_t FindPrimitiveRoot(int32_t p) {
  int32_t g = 2;
  while (!IsPrimitiveRoot(g, p)) ++g;
  return g;
}

void FillRaderPermutations(int32_t* powers, int32_t* inversePowers, int32_t p) {
  const int32_t g = FindPrimitiveRoot(p);
  powers[0] = inversePowers[0] = 0;
  powers[1] = inversePowers[1] = 1;
  for (int32_t k = 2; k < p; ++k) {
    powers[k] = inversePowers[p - (k - 1)] = MultiplyModulo(powers[k - 1], g, p);
  }
}

StatusCode ComputeRaderKernel(double* kernelRe, double* kernelIm, const FftPlan* subPlan,
                              const int32_t* powers) {
  const int32_t length = subPlan->n;
  WorkArray<Complex> kernel(length);
  if (!kernel) return status::OutOfMemory;

  FillUnitRoots(kernelRe, kernelIm, length + 1, length);
  const double scale = 1.0 / length;
  for (int32_t t = 0; t < length; ++t) {
    const int32_t root = powers[t + 1] - 1;
    kernel[t] = Complex{kernelRe[root], kernelIm[root]} * scale;
  }
  const double* parts = Parts(kernel.data());
  RETURN_IF_ERROR(ComplexFft(subPlan, parts, parts + 1, kernelRe, kernelIm, 2, 1, length));

  // The roots other than 1 sum to exactly -1. An error in this bin would shift every bin of a
  // transform alike, and the inverse would gather all those shifts in sample 0.
  kernelRe[0] = -scale;
  kernelIm[0] = 0;
  return status::Success;
}

StatusCode BuildRaderStage(FftStage* stage, int32_t p) {
  stage->subPlan = FindOrCreateFftPlan(p - 1);
  if (!stage->subPlan || !AllocTable(&stage->inversePowers, p) || !AllocTable(&stage->powers, p) ||
      !AllocTable(&stage->kernelRe, p - 1) || !AllocTable(&stage->kernelIm, p - 1)) {
    return status::OutOfMemory;
  }
  FillRaderPermutations(stage->powers, stage->inversePowers, p);
  return ComputeRaderKernel(stage->kernelRe, stage->kernelIm, stage->subPlan, stage->powers);
}

// The conjugate of `bin` times bin t of the kernel.
Complex ApplyKernel(const FftStage* stage, int32_t t, Complex bin) {
  return Conjugate(bin * Complex{stage->kernelRe[t], stage->kernelIm[t]});
}

}  // namespace

StatusCode BuildRaderStages(FftPlan* plan) {
  for (int32_t i = 0; i < plan->factorCount; ++i) {
    if (plan->kinds[i] != FactorKind::RaderPrime) continue;
    if (const StatusCode result = BuildRaderStage(plan->stages[i], plan->factors[i]); result < 0) {
      FreeRaderStages(plan);
      return result;
    }
  }
  return status::Success;
}

void FreeRaderStages(FftPlan* plan) {
  for (FftStage* stage : plan->stages) {
    if (!stage) continue;
    ReleaseFftPlanUnlocked(std::exchange(stage->subPlan, nullptr));
    FreeTables(&stage->inversePowers, &stage->powers, &stage->kernelRe, &stage->kernelIm);
  }
}

StatusCode RaderDft(int32_t p, const double* inRe, const double* inIm, double* outRe, double* outIm,
                    const FftStage* stage, ptrdiff_t inStride, ptrdiff_t outStride, Complex* work) {
  const int32_t length = p - 1;
  const Complex x0{inRe[0], inIm[0]};
  Complex total = x0;
  for (int32_t t = 0; t < length; ++t) {
    const ptrdiff_t at = stage->inversePowers[t + 1] * inStride;
    work[t] = {inRe[at], inIm[at]};
    total += work[t];
  }
  outRe[0] = total.re;
  outIm[0] = total.im;

  // The rest of the output holds the spectrum in between.
  double* re = outRe + outStride;
  double* im = outIm + outStride;
  double* parts = Parts(work);
  RETURN_IF_ERROR(ComplexFft(stage->subPlan, parts, parts + 1, re, im, 2, outStride, length));
  for (int32_t t = 0; t < length; ++t) {
    const Complex product = ApplyKernel(stage, t, {re[t * outStride], im[t * outStride]});
    re[t * outStride] = product.re;
    im[t * outStride] = product.im;
  }
  RETURN_IF_ERROR(ComplexFft(stage->subPlan, re, im, parts, parts + 1, outStride, 2, length));

  for (int32_t t = 0; t < length; ++t) {
    const ptrdiff_t at = stage->powers[t + 1] * outStride;
    outRe[at] = x0.re + work[t].re;
    outIm[at] = x0.im - work[t].im;
  }
  return status::Success;
}

StatusCode RealRaderDft(int32_t p, const double* in, double* out, const FftStage* stage,
                        ptrdiff_t inStride, ptrdiff_t outStride, Complex* work) {
  const int32_t length = p - 1, half = length / 2;
  double* permuted = Parts(work);
  double* spectrum = permuted + length;
  Complex* product = work + length;

  const double x0 = in[0];
  double total = x0;
  for (int32_t t = 0; t < length; ++t) {
    permuted[t] = in[stage->inversePowers[t + 1] * inStride];
    total += permuted[t];
  }
  out[0] = total;

  RETURN_IF_ERROR(RealFft(stage->subPlan, permuted, spectrum, 1, 1, length));
  product[0] = ApplyKernel(stage, 0, {spectrum[0], 0});
  product[half] = ApplyKernel(stage, half, {spectrum[half], 0});
  for (int32_t k = 1; k < half; ++k) {
    const Complex bin{spectrum[k], spectrum[length - k]};
    product[k] = ApplyKernel(stage, k, bin);
    product[length - k] = ApplyKernel(stage, length - k, Conjugate(bin));
  }
  RETURN_IF_ERROR(ComplexFft(stage->subPlan, product, work, length));

  // Positions t and t + half stand for a bin and its mirror image; the lower one is stored.
  for (int32_t t = 0; t < half; ++t) {
    const int32_t lower = stage->powers[t + 1] <= half ? t : t + half;
    const int32_t bin = stage->powers[lower + 1];
    out[bin * outStride] = work[lower].re + x0;
    out[(p - bin) * outStride] = -work[lower].im;
  }
  return status::Success;
}

}  // namespace quolsar
