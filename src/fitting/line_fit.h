// Straight-line fits. The parameters are the slope and the intercept. Points of non-zero weight
// that all share one x make the problem singular.
#pragma once

#include "fitting/curve_fit.h"

namespace quolsar {

StatusCode FitLinearLeastSquares(FitSamples samples, CurveFit& fit);

// These two draw the line through two points without looking at the weights.
StatusCode FitLinearLar(const FitSamples& samples, const IterationControl& control, CurveFit& fit);
StatusCode FitLinearBisquare(const FitSamples& samples, const IterationControl& control,
                             CurveFit& fit);

}  // namespace quolsar
