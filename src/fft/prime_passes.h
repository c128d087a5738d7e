// The passes of the prime factors that have no kernel. Each has the effect of the kernel of its
// kind (kernels/codelets.h), and takes one block of work memory; without it nothing is written.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fft/plan.h"
#include "foundation/status.h"

namespace quolsar {

using NoTwiddlePass = StatusCode(int32_t r, const double* inRe, const double* inIm, double* outRe,
                                 double* outIm, const FftStage* stage, ptrdiff_t inStride,
                                 ptrdiff_t outStride, int32_t count);
using TwiddlePass = StatusCode(int32_t r, double* outRe, double* outIm, const FftStage* stage,
                               ptrdiff_t stride, int32_t m);
using RealNoTwiddlePass = StatusCode(int32_t r, const double* in, double* out,
                                     const FftStage* stage, ptrdiff_t inStride, ptrdiff_t outStride,
                                     int32_t count);
using RealTwiddlePass = StatusCode(int32_t r, double* out, const FftStage* stage, ptrdiff_t stride,
                                   int32_t m);

extern NoTwiddlePass &GenericNoTwiddlePass, &RaderNoTwiddlePass;
extern TwiddlePass &GenericTwiddlePass, &RaderTwiddlePass;
extern RealNoTwiddlePass &RealGenericNoTwiddlePass, &RealRaderNoTwiddlePass;
extern RealTwiddlePass &RealGenericTwiddlePass, &RealRaderTwiddlePass;

}  // namespace quolsar
