// Chooses among the fifteen fits.
#include "fitting/fit_by_method.h"

#include "fitting/exponential_fit.h"
#include "fitting/gaussian_fit.h"
#include "fitting/line_fit.h"
#include "fitting/logarithm_fit.h"

namespace quolsar {

// Turns the method into two flags, then calls the fit that matches the model's shape and passes
// its status back unchanged. Least squares for the line and the logarithm runs without an
// iteration limit; every other fit gets one.
StatusCode FitByMethod(const CurveModel& model, const FitSamples& samples, FitMethod method,
                       double tolerance, const double* guess, CurveFit& fit) {
  // The flags below take whatever is neither of the first two methods for bisquare, so a value out
  // of range has to be stopped here.
  if (method < FitMethod::LeastSquares || method > FitMethod::Bisquare) {
    return status::InvalidSelection;
  }
  const bool isRobust = method != FitMethod::LeastSquares;
  const bool isLar = method == FitMethod::LeastAbsoluteResidual;
  // The argument counts for least squares only; a robust method gets kRobustIterationLimit
  // whatever is passed.
  const auto control = [=](int32_t leastSquaresLimit) {
    return IterationControl(tolerance, isRobust ? kRobustIterationLimit : leastSquaresLimit);
  };
  const auto choose = [=](auto* leastSquares, auto* lar, auto* bisquare) {
    return !isRobust ? leastSquares : isLar ? lar : bisquare;
  };

  switch (model.shape) {
    case CurveShape::Line:
      // Least squares has a shorter signature here, so it cannot go through choose. The 0 given to
      // control is never used, since only robust methods get that far.
      if (!isRobust) return FitLinearLeastSquares(samples, fit);
      return (isLar ? FitLinearLar : FitLinearBisquare)(samples, control(0), fit);
    case CurveShape::Logarithm:
      if (!isRobust) return FitLogarithmLeastSquares(samples, model.base, fit);
      return (isLar ? FitLogarithmLar : FitLogarithmBisquare)(samples, model.base, control(0), fit);
    case CurveShape::Exponential:
      return choose(FitExponentialLeastSquares, FitExponentialLar, FitExponentialBisquare)(
          samples, StartMode::Refine, nullptr, control(kExponentialIterationLimit), fit);
    case CurveShape::Power:
      return choose(FitPowerLeastSquares, FitPowerLar, FitPowerBisquare)(
          samples, nullptr, control(kExponentialIterationLimit), fit);
    case CurveShape::Gaussian:
      return choose(FitGaussianLeastSquares, FitGaussianLar, FitGaussianBisquare)(
          samples, guess, control(kGaussianIterationLimit), fit);
  }
  // Reached by a shape without a case, with fit left untouched.
  return status::InvalidSelection;
}

}  // namespace quolsar
