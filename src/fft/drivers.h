// The FFTs of complex and of real data, on a plan of their length.
//
// A forward transform is X[k] = sum of x[j] e^(-2 pi i jk/n), unscaled; an inverse carries 1/n.
// Strides count doubles and are at least 1. Input and output must not overlap. Only a length with a
// prime factor of 23 or above 43 needs work memory, and can give status::OutOfMemory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fft/plan.h"
#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// What the complex drivers return for a plan of another length. The real ones return
// status::InternalFailure. Nothing is written then.
inline constexpr StatusCode kWrongComplexPlan = -1;

StatusCode ComplexFft(const FftPlan* plan, const double* inRe, const double* inIm, double* outRe,
                      double* outIm, ptrdiff_t inStride, ptrdiff_t outStride, int32_t n);
StatusCode InverseComplexFft(const FftPlan* plan, const double* inRe, const double* inIm,
                             double* outRe, double* outIm, ptrdiff_t inStride, ptrdiff_t outStride,
                             int32_t n);

// The same for consecutive Complex values.
inline StatusCode ComplexFft(const FftPlan* plan, const Complex* in, Complex* out, int32_t n) {
  return ComplexFft(plan, Parts(in), Parts(in) + 1, Parts(out), Parts(out) + 1, 2, 2, n);
}
inline StatusCode InverseComplexFft(const FftPlan* plan, const Complex* in, Complex* out,
                                    int32_t n) {
  return InverseComplexFft(plan, Parts(in), Parts(in) + 1, Parts(out), Parts(out) + 1, 2, 2, n);
}

// The spectrum is in halfcomplex order (halfcomplex.h). An output stride of 1 is much the fastest.
StatusCode RealFft(const FftPlan* plan, const double* in, double* out, ptrdiff_t inStride,
                   ptrdiff_t outStride, int32_t n);
// Destroys its input.
StatusCode InverseRealFft(const FftPlan* plan, double* in, double* out, ptrdiff_t inStride,
                          ptrdiff_t outStride, int32_t n);

}  // namespace quolsar
