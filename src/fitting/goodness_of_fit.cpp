// The sum of squared errors, R-square and the root mean squared error.
#include "fitting/goodness_of_fit.h"

#include <cmath>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/statistics.h"
#include "foundation/work_memory.h"

namespace quolsar {

// Sums the weighted squared errors about the curve and about the plain, unweighted mean in one
// pass, then derives all three results from those sums. The outputs are written after the last
// check, so an error leaves them untouched.
StatusCode ComputeGoodnessOfFit(const double* y, int32_t n, const double* f, const double* w,
                                int32_t dof, double* sse, double* rSquare, double* rmse) {
  if (n < 2) return status::FewerThanTwoSamples;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (dof >= n) return status::DegreesOfFreedomOutOfRange;
  if (dof < 1) dof = n - 2;

  double mean;
  RETURN_IF_ERROR(ComputeMean(y, n, &mean));
  double unexplained = 0, total = 0;
  for (int32_t i = 0; i < n; ++i) {
    const double weight = w ? w[i] : 1;
    unexplained += weight * Square(y[i] - f[i]);
    total += weight * Square(y[i] - mean);
  }

  *sse = unexplained;
  *rmse = std::sqrt(unexplained / dof);
  // Without spread the ratio is undefined: y = 5, 5, 5 gives 1 if f matches exactly, and infinity
  // if f = 5, 5, 6.
  if (total != 0) {
    *rSquare = 1 - unexplained / total;
  } else {
    *rSquare = unexplained == 0 ? 1 : kInfinity;
  }
  return status::Success;
}

}  // namespace quolsar
