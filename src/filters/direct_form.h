// Filtering by the difference equation
//   a[0] y[i] = b[0] x[i] + b[1] x[i-1] + ... - a[1] y[i-1] - a[2] y[i-2] - ...
// bState holds the bCount - 1 inputs before the block and aState the aCount - 1 outputs, oldest
// first; both are left ready for the next block. y may be x. Only the zero-phase filter allocates.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

template <class T>
StatusCode FilterFirWithState(const double* b, const T* x, int32_t n, T* bState, int32_t bCount,
                              T* y);
inline constexpr auto& FilterFirWithStateComplex = FilterFirWithState<Complex>;

// Flushes its outputs to zero, which the FIR filter does not.
template <class T>
StatusCode FilterIirWithState(const T* x, int32_t n, T* bState, const double* a, T* aState,
                              int32_t aCount, const double* b, int32_t bCount, T* y);
inline constexpr auto& FilterIirWithStateComplex = FilterIirWithState<Complex>;

// Without a, aState or a positive aCount this is the FIR filter, and a[0] does not divide.
template <class T>
StatusCode FilterDirectForm(const T* x, int32_t n, const double* a, T* aState, int32_t aCount,
                            const double* b, T* bState, int32_t bCount, T* y) {
  if (aCount < 1 || !a || !aState) return FilterFirWithState(b, x, n, bState, bCount, y);
  return FilterIirWithState(x, n, bState, a, aState, aCount, b, bCount, y);
}
inline constexpr auto& FilterDirectFormComplex = FilterDirectForm<Complex>;

// Filters forwards, then backwards, with max(aCount, bCount) zeros added at each end; n >= 0.
StatusCode FilterZeroPhase(const double* x, int32_t n, const double* a, double* aStateForward,
                           double* aStateBackward, int32_t aCount, const double* b,
                           double* bStateForward, double* bStateBackward, int32_t bCount,
                           double* y);

// The same, with histories of zeros.
StatusCode FilterZeroPhaseFromRest(const double* x, int32_t n, const double* a, int32_t aCount,
                                   const double* b, int32_t bCount, double* y);

}  // namespace quolsar
