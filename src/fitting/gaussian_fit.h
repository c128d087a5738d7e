// Fits of a · exp(-(x - c)² / (2 s²)), with s returned positive. A guess is (a, c, s) or null, and
// counts if it is finite.
#pragma once

#include "fitting/curve_fit.h"

namespace quolsar {

// The iteration limit that the export gives the least-squares fit.
inline constexpr int32_t kGaussianIterationLimit = 500;

StatusCode FitGaussianLeastSquares(FitSamples samples, const double* guess,
                                   const IterationControl& control, CurveFit& fit);
StatusCode FitGaussianLar(FitSamples samples, const double* guess, const IterationControl& control,
                          CurveFit& fit);
StatusCode FitGaussianBisquare(FitSamples samples, const double* guess,
                               const IterationControl& control, CurveFit& fit);

}  // namespace quolsar
