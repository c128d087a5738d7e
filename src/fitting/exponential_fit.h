// Fits of a · exp(b · x) and a · x^b. A guess is (a, b) or null, and counts if it is finite.
#pragma once

#include "fitting/curve_fit.h"

namespace quolsar {

// The iteration limit that the exports give the least-squares fits.
inline constexpr int32_t kExponentialIterationLimit = 100;

// Whether the straight-line fit to the logarithm of y is the result, or only the start.
enum class StartMode : int32_t { StartOnly, Refine };

StatusCode FitExponentialLeastSquares(const FitSamples& samples, StartMode mode,
                                      const double* guess, const IterationControl& control,
                                      CurveFit& fit);
StatusCode FitExponentialLar(const FitSamples& samples, StartMode mode, const double* guess,
                             const IterationControl& control, CurveFit& fit);
StatusCode FitExponentialBisquare(const FitSamples& samples, StartMode mode, const double* guess,
                                  const IterationControl& control, CurveFit& fit);

StatusCode FitPowerLeastSquares(const FitSamples& samples, const double* guess,
                                const IterationControl& control, CurveFit& fit);
StatusCode FitPowerLar(const FitSamples& samples, const double* guess,
                       const IterationControl& control, CurveFit& fit);
StatusCode FitPowerBisquare(const FitSamples& samples, const double* guess,
                            const IterationControl& control, CurveFit& fit);

}  // namespace quolsar
