// Fits of a · log(s · x) in a positive base; s has the sign that all x must share.
#pragma once

#include "fitting/curve_fit.h"

namespace quolsar {

StatusCode FitLogarithmLeastSquares(FitSamples samples, double base, CurveFit& fit);
StatusCode FitLogarithmLar(const FitSamples& samples, double base, const IterationControl& control,
                           CurveFit& fit);
StatusCode FitLogarithmBisquare(const FitSamples& samples, double base,
                                const IterationControl& control, CurveFit& fit);

}  // namespace quolsar
