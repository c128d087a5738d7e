// The recursion over a plan's levels. Each level leaves its sub-spectra in consecutive blocks of
// the output and combines them there, so the result is in natural order without a reordering pass.
#include "fft/drivers.h"

#include "fft/kernels/packed_complex.h"
#include "fft/prime_passes.h"

namespace quolsar {
namespace {

StatusCode ComplexLeaves(const FftPlan* plan, const double* inRe, const double* inIm, double* outRe,
                         double* outIm, ptrdiff_t inStride, ptrdiff_t outStride, int32_t count) {
  const int32_t leaf = plan->factorCount - 1;
  if (plan->kinds[leaf] == FactorKind::KernelRadix) {
    plan->complexNoTwiddle[leaf](inRe, inIm, outRe, outIm, inStride, outStride, count);
    return status::Success;
  }
  const bool rader = plan->kinds[leaf] == FactorKind::RaderPrime;
  return (rader ? RaderNoTwiddlePass : GenericNoTwiddlePass)(plan->factors[leaf], inRe, inIm, outRe,
                                                             outIm, plan->stages[leaf], inStride,
                                                             outStride, count);
}

// The twiddle pass of a level, on the r spectra of length m in consecutive blocks of out.
StatusCode ComplexTwiddlePass(const FftPlan* plan, int32_t level, double* outRe, double* outIm,
                              ptrdiff_t outStride, int32_t m) {
  const int32_t r = plan->factors[level];
  const FftStage* stage = plan->stages[level];
  if (plan->kinds[level] == FactorKind::KernelRadix) {
    plan->complexTwiddle[level](outRe, outIm, stage->twRe, stage->twIm, outStride, m);
    return status::Success;
  }
  const bool rader = plan->kinds[level] == FactorKind::RaderPrime;
  return (rader ? RaderTwiddlePass : GenericTwiddlePass)(r, outRe, outIm, stage, outStride, m);
}

StatusCode ComplexFftLevel(int32_t n, const FftPlan* plan, int32_t level, const double* inRe,
                           const double* inIm, double* outRe, double* outIm, ptrdiff_t inStride,
                           ptrdiff_t outStride) {
  const int32_t r = plan->factors[level], m = n / r;
  if (level == plan->factorCount - 2) {
    RETURN_IF_ERROR(ComplexLeaves(plan, inRe, inIm, outRe, outIm, inStride, outStride, r));
  } else {
    for (int32_t j = 0; j < r; ++j) {
      const ptrdiff_t from = j * inStride, to = j * m * outStride;
      RETURN_IF_ERROR(ComplexFftLevel(m, plan, level + 1, inRe + from, inIm + from, outRe + to,
                                      outIm + to, r * inStride, outStride));
    }
  }
  return ComplexTwiddlePass(plan, level, outRe, outIm, outStride, m);
}

// Two neighbouring branches of the top level, for consecutive Complex values, in step: the input
// of the twin is one value further on, and its output goes to twinOut. Their leaves then share the
// loads, and each line of the input is fetched half as often. A shorter transform stays in the
// second-level cache between the two branches, and in step they only crowd the first.
constexpr int32_t kShortestTransformInTwins = 1 << 16;

StatusCode ComplexFftLevelTwins(int32_t n, const FftPlan* plan, int32_t level, const double* in,
                                double* out, double* twinOut, ptrdiff_t inStride);

// All but the twiddle passes of the level.
StatusCode ComplexFftLevelsBelowTwins(int32_t n, const FftPlan* plan, int32_t level,
                                      const double* in, double* out, double* twinOut,
                                      ptrdiff_t inStride) {
  const int32_t r = plan->factors[level], m = n / r;
  if (level == plan->factorCount - 2) {
    kComplexNoTwiddleTwinsTable[plan->factors[level + 1]](in, out, twinOut, inStride, r);
    return status::Success;
  }
  for (int32_t j = 0; j < r; ++j) {
    const ptrdiff_t to = 2 * ptrdiff_t{j} * m;
    RETURN_IF_ERROR(ComplexFftLevelTwins(m, plan, level + 1, in + j * inStride, out + to,
                                         twinOut + to, r * inStride));
  }
  return status::Success;
}

StatusCode ComplexFftLevelTwins(int32_t n, const FftPlan* plan, int32_t level, const double* in,
                                double* out, double* twinOut, ptrdiff_t inStride) {
  const int32_t m = n / plan->factors[level];
  RETURN_IF_ERROR(ComplexFftLevelsBelowTwins(n, plan, level, in, out, twinOut, inStride));
  RETURN_IF_ERROR(ComplexTwiddlePass(plan, level, out, out + 1, 2, m));
  return ComplexTwiddlePass(plan, level, twinOut, twinOut + 1, 2, m);
}

// Under a top level of radix 2 the passes of the level below and of the top can be one.
ComplexTwiddleTwinsThenHalvesKernel* JoinedPasses(const FftPlan* plan) {
  if (plan->factors[0] != 2 || plan->kinds[1] != FactorKind::KernelRadix) return nullptr;
  return kComplexTwiddleTwinsThenHalvesTable[plan->factors[1]];
}

// The top level of a plan of three levels or more, with a kernel at the leaf.
StatusCode ComplexFftTopLevelInTwins(int32_t n, const FftPlan* plan, const double* in,
                                     double* out) {
  const int32_t r = plan->factors[0], m = n / r;
  if (ComplexTwiddleTwinsThenHalvesKernel* joined = JoinedPasses(plan)) {
    double* const high = out + 2 * ptrdiff_t{m};
    RETURN_IF_ERROR(ComplexFftLevelsBelowTwins(m, plan, 1, in, out, high, 4));
    const FftStage *top = plan->stages[0], *below = plan->stages[1];
    if (joined(out, high, below->twRe, below->twIm, top->twRe, top->twIm, m / plan->factors[1])) {
      return status::Success;
    }
    const int32_t belowLength = m / plan->factors[1];
    RETURN_IF_ERROR(ComplexTwiddlePass(plan, 1, out, out + 1, 2, belowLength));
    RETURN_IF_ERROR(ComplexTwiddlePass(plan, 1, high, high + 1, 2, belowLength));
    return ComplexTwiddlePass(plan, 0, out, out + 1, 2, m);
  }
  int32_t j = 0;
  for (; j + 1 < r; j += 2) {
    const ptrdiff_t to = 2 * ptrdiff_t{j} * m;
    RETURN_IF_ERROR(
        ComplexFftLevelTwins(m, plan, 1, in + 2 * j, out + to, out + to + 2 * m, 2 * r));
  }
  if (j < r) {
    const ptrdiff_t to = 2 * ptrdiff_t{j} * m;
    RETURN_IF_ERROR(
        ComplexFftLevel(m, plan, 1, in + 2 * j, in + 2 * j + 1, out + to, out + to + 1, 2 * r, 2));
  }
  return ComplexTwiddlePass(plan, 0, out, out + 1, 2, m);
}

StatusCode RealLeaves(const FftPlan* plan, const double* in, double* out, ptrdiff_t inStride,
                      ptrdiff_t outStride, int32_t count) {
  const int32_t leaf = plan->factorCount - 1;
  if (plan->kinds[leaf] == FactorKind::KernelRadix) {
    plan->realNoTwiddle[leaf](in, out, inStride, outStride, count);
    return status::Success;
  }
  const bool rader = plan->kinds[leaf] == FactorKind::RaderPrime;
  return (rader ? RealRaderNoTwiddlePass : RealGenericNoTwiddlePass)(
      plan->factors[leaf], in, out, plan->stages[leaf], inStride, outStride, count);
}

StatusCode RealFftLevel(int32_t n, const FftPlan* plan, int32_t level, const double* in,
                        double* out, ptrdiff_t inStride, ptrdiff_t outStride) {
  const int32_t r = plan->factors[level], m = n / r;
  if (level == plan->factorCount - 2) {
    RETURN_IF_ERROR(RealLeaves(plan, in, out, inStride, outStride, r));
  } else {
    for (int32_t j = 0; j < r; ++j) {
      RETURN_IF_ERROR(RealFftLevel(m, plan, level + 1, in + j * inStride, out + j * m * outStride,
                                   r * inStride, outStride));
    }
  }

  const FftStage* stage = plan->stages[level];
  if (plan->kinds[level] == FactorKind::KernelRadix) {
    plan->realTwiddle[level](out, stage->twRe, stage->twIm, outStride, m);
    return status::Success;
  }
  const bool rader = plan->kinds[level] == FactorKind::RaderPrime;
  return (rader ? RealRaderTwiddlePass : RealGenericTwiddlePass)(r, out, stage, outStride, m);
}

// Returns how many exchanges it has done.
QVM_INLINE int32_t ReverseAndScaleInTwos(double* y, ptrdiff_t n, double scale) {
  int32_t k = 1;
  for (; k < (n - 1) / 2; k += 2) {
    double* low = y + 2 * ptrdiff_t{k};
    double* high = y + 2 * (n - k - 1);
    const TwoComplex lowValues = Load<TwoComplex>(low), highValues = Load<TwoComplex>(high);
    Store(low, SwapNumbers(highValues) * scale);
    Store(high, SwapNumbers(lowValues) * scale);
  }
  return k - 1;
}

// y[k] becomes y[(n - k) mod n] / n.
void ReverseAndScale(double* re, double* im, ptrdiff_t stride, int32_t n) {
  const double scale = 1.0 / n;
  re[0] *= scale;
  im[0] *= scale;
  const int32_t done = im != re + 1 || stride != 2 ? 0 : RunIfWide([=]() QVM_INLINE_LAMBDA {
    return ReverseAndScaleInTwos(re, n, scale);
  });
  for (int32_t k = 1 + done; k <= n / 2; ++k) {
    const ptrdiff_t low = k * stride, high = (n - k) * stride;
    const Complex lowValue{re[low], im[low]}, highValue{re[high], im[high]};
    re[low] = highValue.re * scale;
    im[low] = highValue.im * scale;
    re[high] = lowValue.re * scale;
    im[high] = lowValue.im * scale;
  }
}

// Returns how many pairs it has done.
QVM_INLINE int32_t ScaledHartleyInFours(double* y, int32_t n, double scale) {
  int32_t k = 1;
  for (; k + 3 <= (n - 1) / 2; k += 4) {
    double* high = y + (n - k - 3);
    const FourLanes re = Load<FourLanes>(y + k) * scale;
    const FourLanes im = Reversed(Load<FourLanes>(high)) * scale;
    Store(y + k, re - im);
    Store(high, Reversed(re + im));
  }
  return k - 1;
}

// A halfcomplex spectrum becomes the Hartley transform Re X[k] - Im X[k], times `scale`.
void HalfcomplexToScaledHartley(double* y, ptrdiff_t stride, int32_t n, double scale) {
  y[0] *= scale;
  const int32_t done = stride != 1 ? 0 : RunIfWide([=]() QVM_INLINE_LAMBDA {
    return ScaledHartleyInFours(y, n, scale);
  });
  for (int32_t k = 1 + done; k <= (n - 1) / 2; ++k) {
    const double re = y[k * stride] * scale, im = y[(n - k) * stride] * scale;
    y[k * stride] = re - im;
    y[(n - k) * stride] = re + im;
  }
  if (n % 2 == 0) y[n / 2 * stride] *= scale;
}

}  // namespace

StatusCode ComplexFft(const FftPlan* plan, const double* inRe, const double* inIm, double* outRe,
                      double* outIm, ptrdiff_t inStride, ptrdiff_t outStride, int32_t n) {
  if (plan->n != n) return kWrongComplexPlan;
  if (n == 1) {
    *outRe = *inRe;
    *outIm = *inIm;
    return status::Success;
  }
  if (plan->factorCount == 1) {
    return ComplexLeaves(plan, inRe, inIm, outRe, outIm, inStride, outStride, 1);
  }
  const bool consecutive =
      inIm == inRe + 1 && inStride == 2 && outIm == outRe + 1 && outStride == 2;
  if (consecutive && n >= kShortestTransformInTwins && plan->factorCount >= 3 &&
      plan->kinds[plan->factorCount - 1] == FactorKind::KernelRadix) {
    return ComplexFftTopLevelInTwins(n, plan, inRe, outRe);
  }
  return ComplexFftLevel(n, plan, 0, inRe, inIm, outRe, outIm, inStride, outStride);
}

// The forward transform read backwards is n times the inverse.
StatusCode InverseComplexFft(const FftPlan* plan, const double* inRe, const double* inIm,
                             double* outRe, double* outIm, ptrdiff_t inStride, ptrdiff_t outStride,
                             int32_t n) {
  RETURN_IF_ERROR(ComplexFft(plan, inRe, inIm, outRe, outIm, inStride, outStride, n));
  ReverseAndScale(outRe, outIm, outStride, n);
  return status::Success;
}

StatusCode RealFft(const FftPlan* plan, const double* in, double* out, ptrdiff_t inStride,
                   ptrdiff_t outStride, int32_t n) {
  if (plan->n != n) return status::InternalFailure;
  if (n == 1) {
    *out = *in;
    return status::Success;
  }
  if (plan->factorCount == 1) return RealLeaves(plan, in, out, inStride, outStride, 1);
  return RealFftLevel(n, plan, 0, in, out, inStride, outStride);
}

// The Hartley transform is its own inverse, but for the factor n.
StatusCode InverseRealFft(const FftPlan* plan, double* in, double* out, ptrdiff_t inStride,
                          ptrdiff_t outStride, int32_t n) {
  if (plan->n != n) return status::InternalFailure;
  HalfcomplexToScaledHartley(in, inStride, n, 1.0 / n);
  RETURN_IF_ERROR(RealFft(plan, in, out, inStride, outStride, n));
  HalfcomplexToScaledHartley(out, outStride, n, 1);
  return status::Success;
}

}  // namespace quolsar
