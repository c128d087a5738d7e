// Rader's algorithm (1968). With inputs and bins ordered by the powers of a primitive root, the DFT
// of a prime length p is a cyclic convolution of length p - 1, done by two FFTs on a sub-plan.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fft/plan.h"
#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// For the stages of kind RaderPrime, with the plan cache's lock held. A failure undoes them all.
StatusCode BuildRaderStages(FftPlan* plan);
void FreeRaderStages(FftPlan* plan);

// The transforms work in place if the output is the input, at the same stride. They fail only if
// the sub-plan's stages find no work memory.

// `work` holds p values.
StatusCode RaderDft(int32_t p, const double* inRe, const double* inIm, double* outRe, double* outIm,
                    const FftStage* stage, ptrdiff_t inStride, ptrdiff_t outStride, Complex* work);

// Into halfcomplex order. `work` holds 2p values.
StatusCode RealRaderDft(int32_t p, const double* in, double* out, const FftStage* stage,
                        ptrdiff_t inStride, ptrdiff_t outStride, Complex* work);

}  // namespace quolsar
