// Weighted sums of squared and of absolute residuals.
#include "fitting/residuals.h"

#include <algorithm>

#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {

// Sums weighted residuals and turns the sums into means. The squared sum is shared: the mean
// squared error divides it by n, and the comparison of two arrays calls that mean without weights.
// The divisor is the number of points, not the sum of the weights, so residuals 1 and 3 with
// weights 2 and 2 give 20 / 2 = 10.
double WeightedSquaredError(const double* y, const double* f, const double* w, int32_t n) {
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += WeightAt(w, i) * Square(y[i] - f[i]);
  return sum;
}

StatusCode WeightedMeanSquaredError(const double* y, const double* f, const double* w, int32_t n,
                                    double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  *out = WeightedSquaredError(y, f, w, n) / n;
  return status::Success;
}

StatusCode WeightedMeanAbsoluteResidual(const double* y, const double* f, const double* w,
                                        int32_t n, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += WeightAt(w, i) * std::abs(f[i] - y[i]);
  *out = sum / n;
  return status::Success;
}

StatusCode MeanSquaredDifference(const double* a, int32_t na, const double* b, int32_t nb,
                                 double* out) {
  // Only the common leading part is compared: sizes 5 and 3 use three pairs and divide by 3. The
  // result is already written when the size warning is returned.
  RETURN_IF_ERROR(WeightedMeanSquaredError(a, b, nullptr, std::min(na, nb), out));
  return na == nb ? status::Success : status::WarningSizeMismatch;
}

}  // namespace quolsar
