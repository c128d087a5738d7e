// The fit of any named curve by any method, with the iteration limits that the exports use.
#pragma once

#include "fitting/curve_fit.h"
#include "fitting/fit_method.h"

namespace quolsar {

// Only the Gaussian takes a guess, which may be null.
StatusCode FitByMethod(const CurveModel& model, const FitSamples& samples, FitMethod method,
                       double tolerance, const double* guess, CurveFit& fit);

}  // namespace quolsar
