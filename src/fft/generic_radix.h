// The direct DFT of an odd length r, for the primes below 50 that have no kernel. Pairing the
// points j and r - j, and the bins k and r - k, leaves a quarter of the multiplications.
//
// Both work in place if the output is the input, at the same stride, and cannot fail: they return a
// status only to have the form of their twins in rader.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fft/plan.h"
#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// `work` holds r values.
StatusCode GenericDft(int32_t r, const double* inRe, const double* inIm, double* outRe,
                      double* outIm, const FftStage* stage, ptrdiff_t inStride, ptrdiff_t outStride,
                      Complex* work);

// Into halfcomplex order. `work` holds r / 2 values.
StatusCode RealGenericDft(int32_t r, const double* in, double* out, const FftStage* stage,
                          ptrdiff_t inStride, ptrdiff_t outStride, Complex* work);

}  // namespace quolsar
