// a · log(s · x) = a · log|x| + a · log|s|, a straight line in log|x|.
#include "fitting/logarithm_fit.h"

#include "fitting/line_fit.h"
#include "fitting/robust_curve_fit.h"

namespace quolsar {
namespace {

// Shared by both robust fits, which differ only in `reweight`. An unweighted-by-residual least
// squares fit gives the starting parameters, and its failure ends the fit before any reweighting.
template <class Reweight>
StatusCode FitRobustly(Reweight reweight, const FitSamples& samples, double base,
                       const IterationControl& control, CurveFit& fit) {
  // Takes its samples as an argument, so each call can bring other weights, while the base stays
  // fixed.
  const auto refit = [=](const FitSamples& data, CurveFit& next) {
    return FitLogarithmLeastSquares(data, base, next);
  };
  CurveFit start;
  RETURN_IF_ERROR(refit(samples, start));
  return reweight({CurveShape::Logarithm, base}, samples, control, start.parameters, refit, fit);
}

}  // namespace

StatusCode FitLogarithmLeastSquares(FitSamples samples, double base, CurveFit& fit) {
  const CurveModel model{CurveShape::Logarithm, base};
  RETURN_IF_ERROR(CheckSamples(model, samples));
  // Every power of 1 is 1, so no logarithm exists in that base.
  if (base == 1) return status::NumberNotPositive;
  const int32_t n = samples.n, sign = GetCommonSign(samples.x, n);
  if (sign == 0) return status::MixedSigns;

  const WorkArray<double> logarithms(n);
  if (!logarithms) return status::OutOfMemory;
  const double lnBase = model.LnBase();
  // The common sign makes the argument positive, so all-negative x fit too.
  for (int32_t i = 0; i < n; ++i) logarithms[i] = LogInBase(sign * samples.x[i], base, lnBase);
  CurveFit line;
  RETURN_IF_ERROR(FitLinearLeastSquares({logarithms.data(), samples.y, samples.w, n}, line));

  const double a = line.parameters[0], intercept = line.parameters[1];
  // The intercept is a · log|s|, so |s| is base^(intercept / a). In base 2, the points (-1, 6) and
  // (-2, 9) give a = 3, intercept 6 and s = -2^2 = -4. A zero slope would divide by 0, so |s| is
  // then 1.
  fit.parameters = {a, sign * (a == 0 ? 1 : PowerOfBase(base, intercept / a))};
  // Takes the given samples, not their logarithms, since the model applies the logarithm itself.
  return CompleteFit(model, samples, Residue::MeanSquare, fit);
}

StatusCode FitLogarithmLar(const FitSamples& samples, double base, const IterationControl& control,
                           CurveFit& fit) {
  return FitRobustly(ReweightForAbsoluteResidual, samples, base, control, fit);
}

StatusCode FitLogarithmBisquare(const FitSamples& samples, double base,
                                const IterationControl& control, CurveFit& fit) {
  return FitRobustly(ReweightByBisquare, samples, base, control, fit);
}

}  // namespace quolsar
