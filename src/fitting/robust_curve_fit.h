// The iterations that take the least-squares fit of a named curve to one that resists outliers.
// With weights that are all 0 they leave it as it is.
#pragma once

#include "fitting/curve_fit.h"

namespace quolsar {

// A reference to a callable that replaces a fit, whose best fit is given, by a better one for these
// samples. It must not outlive the callable.
class Refit {
 public:
  template <class Callable>
  Refit(const Callable& callable)
      : callable_(&callable), call_([](const void* self, const FitSamples& samples, CurveFit& fit) {
          return (*static_cast<const Callable*>(self))(samples, fit);
        }) {}

  StatusCode operator()(const FitSamples& samples, CurveFit& fit) const {
    return call_(callable_, samples, fit);
  }

 private:
  const void* callable_;
  StatusCode (*call_)(const void*, const FitSamples&, CurveFit&);
};

// Takes steps for as long as the mean absolute residual falls, and keeps the best.
StatusCode MinimizeAbsoluteResidual(const CurveModel& model, FitSamples samples,
                                    const IterationControl& control, const CurveParameters& start,
                                    Refit step, CurveFit& fit);

// The same, each step being a least-squares fit with new weights.
StatusCode ReweightForAbsoluteResidual(const CurveModel& model, const FitSamples& samples,
                                       const IterationControl& control,
                                       const CurveParameters& start, Refit leastSquares,
                                       CurveFit& fit);

// Refits with bisquare weights until any one parameter settles, or too few points are left.
StatusCode ReweightByBisquare(const CurveModel& model, FitSamples samples,
                              const IterationControl& control, const CurveParameters& start,
                              Refit leastSquares, CurveFit& fit);

}  // namespace quolsar
