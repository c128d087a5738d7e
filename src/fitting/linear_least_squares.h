// The coefficients c that minimise the sum of |w| (y - H·c)².
#pragma once

#include <quolsar/fitting.h>

#include "fitting/design_svd.h"

namespace quolsar {

// The codes 2 and 3 also mean Qr.
enum class LinearFitAlgorithm : int32_t {
  Svd = QvmFitBySvd,
  Qr = QvmFitByQr,
  NormalLu = QvmFitByNormalLu,
  NormalCholesky = QvmFitByNormalCholesky,
  SvdTruncated = QvmFitByTruncatedSvd,
};

// Where the results go. All but coef may be null.
struct LinearFit {
  double* coef;
  double* bestFit = nullptr;
  double* mse = nullptr;
  double* covariance = nullptr;  // the inverse of Hᵀ·|W|·H
};

// Checks the sizes of the design. The best fit and the mse are written only if both are asked for.
StatusCode FitGeneralLinearLeastSquares(const DesignMatrix& design, const double* y,
                                        LinearFitAlgorithm algorithm, const LinearFit& fit);

// The same with weights 1 / sigma², or 1 where sigma is 0. A null sigma means no weights.
StatusCode FitGeneralLinearWithSigmas(const double* h, int32_t n, int32_t k, const double* y,
                                      const double* sigma, LinearFitAlgorithm algorithm,
                                      const LinearFit& fit);

}  // namespace quolsar
