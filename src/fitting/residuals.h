// Measures of the distance between data y and a fit f. A weight enters as its magnitude, and a null
// w stands for weights of 1. A count below 1 is refused with nothing written.
#pragma once

#include <cmath>
#include <cstddef>

#include "foundation/status.h"

namespace quolsar {

inline double WeightAt(const double* w, ptrdiff_t i) { return w ? std::abs(w[i]) : 1; }

// The sum of |w| (y - f)², in index order.
double WeightedSquaredError(const double* y, const double* f, const double* w, int32_t n);

StatusCode WeightedMeanSquaredError(const double* y, const double* f, const double* w, int32_t n,
                                    double* out);
StatusCode WeightedMeanAbsoluteResidual(const double* y, const double* f, const double* w,
                                        int32_t n, double* out);

// Over the shorter of the two arrays, with a warning if their lengths differ.
StatusCode MeanSquaredDifference(const double* a, int32_t na, const double* b, int32_t nb,
                                 double* out);

}  // namespace quolsar
