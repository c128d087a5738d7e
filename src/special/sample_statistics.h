// The median and the modes of a sample, and the RMS of a complex one.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// Writes NaN with NanInput and OutOfMemory, and nothing for n < 1.
StatusCode Median(const double* x, int32_t n, double* median);

// Rearranges n values, none of them NaN, so that a[k] has no larger value before it and no smaller
// one after it. Always succeeds.
StatusCode SelectKthSmallest(int32_t n, double* a, int32_t k);

// The most frequent values (intervals <= 0), or the centres of the fullest of `intervals` bins, in
// ascending order. The caller gives the list back with FreeWork; it is null when *count is 0.
StatusCode FindModes(const double* x, int32_t n, int32_t intervals, double** modes, int32_t* count);

StatusCode ComplexRms(const Complex* z, int32_t n, double* rms);

}  // namespace quolsar
