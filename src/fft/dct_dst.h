// The orthonormal cosine transform (type II, inverse type III) and the sine transform of type I.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fft/plan.h"
#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// These four allocate nothing. The plan and `work` have the PlanLength and WorkLength below.
// The output may be the input itself, and is untouched after an error. The forward ones pad x with
// zeros, or cut it, to m samples. `twiddles` is null, or what FillTwiddles made for that length.
StatusCode Dct(const FftPlan* plan, const double* x, int32_t n, double* out, ptrdiff_t inStride,
               ptrdiff_t outStride, int32_t m, double* work, const Complex* twiddles = nullptr);
StatusCode InverseDct(const double* in, double* out, ptrdiff_t inStride, ptrdiff_t outStride,
                      int32_t n, double* work, const FftPlan* plan,
                      const Complex* twiddles = nullptr);
StatusCode Dst(const FftPlan* plan, const double* x, int32_t n, double* out, ptrdiff_t inStride,
               ptrdiff_t outStride, int32_t m, double* work);
StatusCode InverseDst(const double* in, double* out, ptrdiff_t inStride, ptrdiff_t outStride,
                      int32_t n, double* work, const FftPlan* plan);

// The four under one interface, for code that serves them all.
enum class TrigTransform { Dct, InverseDct, Dst, InverseDst };

constexpr bool IsCosine(TrigTransform kind) {
  return kind == TrigTransform::Dct || kind == TrigTransform::InverseDct;
}

// A cosine transform needs a plan of n if that is even, else of 2n; a sine transform one of 2n + 2.
int64_t PlanLength(TrigTransform kind, int32_t n);
// Twice the plan's length, but always 4n for InverseDct.
int64_t WorkLength(TrigTransform kind, int32_t n);

// Sines and cosines are most of the cost of a cosine transform, so whoever runs many of one length
// makes their table of n values once. The sine transforms have none.
void FillTwiddles(TrigTransform kind, int32_t n, Complex* twiddles);

// Input and output have the one stride; an inverse needs m = n.
StatusCode RunTrigTransform(TrigTransform kind, const FftPlan* plan, const double* x, int32_t n,
                            int32_t m, double* out, ptrdiff_t stride, double* work,
                            const Complex* twiddles);

// The same with its own plan and work block; m < 1 means n.
StatusCode ComputeTrigTransform(TrigTransform kind, const double* x, int32_t n, int32_t m,
                                double* out);

}  // namespace quolsar
