// Fits of a general linear model that resist outliers. Unlike the least-squares fit, they write the
// best fit and the mse each on its own.
#pragma once

#include "fitting/iteration_control.h"
#include "fitting/linear_least_squares.h"

namespace quolsar {

// The mse is the weighted mean absolute residual.
StatusCode FitRobustLinearModelLar(const DesignMatrix& design, const double* y,
                                   LinearFitAlgorithm algorithm, const IterationControl& control,
                                   const LinearFit& fit);

// The mse and the covariance are those of the last solve. `lastWeights`, which may be null or the
// design's own weights, receives the weights of that solve.
StatusCode FitRobustLinearModelBisquare(const DesignMatrix& design, const double* y,
                                        LinearFitAlgorithm algorithm,
                                        const IterationControl& control, const LinearFit& fit,
                                        double* lastWeights);

// Both are false on iteration 0 and true at the limit.
bool HasCoefficientsConverged(int32_t iteration, const IterationControl& control, int32_t count,
                              const double* current, const double* previous);
bool HasResidualConverged(int32_t iteration, const IterationControl& control, double previous,
                          double current);

}  // namespace quolsar
