// The linear solves that the fits need, for one right-hand side.
#pragma once

#include "linalg/cholesky.h"
#include "linalg/svd_measures.h"

namespace quolsar {

inline StatusCode SolveCholeskySingle(const double* a, int32_t k, bool upperGiven, double* b,
                                      double* x) {
  return RealCholeskySolve(a, k, upperGiven, b, 1, x);
}

inline StatusCode SolveLeastSquaresSingle(const double* a, int32_t m, int32_t n, const double* b,
                                          double* x, double toleranceFactor) {
  return RealLeastSquaresSolve(a, m, n, b, 1, x, toleranceFactor);
}

}  // namespace quolsar
