// Descriptive statistics of one array. All are population figures (the divisor is n), all sums run
// in index order, and an error leaves the outputs untouched.
#pragma once

#include <algorithm>

#include "foundation/status.h"

namespace quolsar {

StatusCode ComputeMean(const double* x, int32_t n, double* mean);
StatusCode ComputeMeanAndVariance(const double* x, int32_t n, double* mean, double* variance);
StatusCode ComputeMeanAndStdDev(const double* x, int32_t n, double* mean, double* sd);
StatusCode ComputeRms(const double* x, int32_t n, double* rms);
StatusCode ComputeCentralMoment(const double* x, int32_t n, int32_t order, double* moment);

// Rounding can carry a sample just below the top of the range past the last bin. NaN gives bin 0.
inline int32_t ClampToBin(double position, int32_t bins) {
  return position > 0 ? static_cast<int32_t>(std::min(position, bins - 1.0)) : 0;
}

// Counts exactly the samples in [low, high]; with low = high, all n go into the last bin.
StatusCode ComputeHistogram(const double* x, int32_t n, double low, double high, int32_t* counts,
                            double* centres, int32_t bins);

// The centre of the first fullest bin of that histogram.
StatusCode ComputeMode(const double* x, int32_t n, double low, double high, int32_t bins,
                       double* mode);

}  // namespace quolsar
