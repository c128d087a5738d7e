// One least-absolute-residual loop and one bisquare loop for all the named curves.
#include "fitting/robust_curve_fit.h"

#include "fitting/design_svd.h"
#include "fitting/residuals.h"
#include "fitting/robust_weights.h"

namespace quolsar {
namespace {

struct Candidate {
  CurveParameters parameters;
  double residue;
};

bool HasAnySettled(const CurveModel& model, const CurveParameters& previous,
                   const CurveParameters& current, double tolerance) {
  for (int32_t j = 0; j < model.ParameterCount(); ++j) {
    if (std::abs(previous[j] - current[j]) <= std::abs(previous[j]) * tolerance) return true;
  }
  return false;
}

// Also writes the values of the curve.
StatusCode ComputeLeverages(const CurveModel& model, const FitSamples& samples, const CurveFit& fit,
                            double* leverages) {
  const int32_t n = samples.n, k = model.ParameterCount();
  const WorkArray<double> jacobian(n, k);
  if (!jacobian) return status::OutOfMemory;
  model.Evaluate(fit.parameters, samples.x, n, fit.bestFit, jacobian.data());
  RETURN_IF_ERROR(ComputeFitVariances({jacobian.data(), n, k, samples.w}, leverages, nullptr));
  for (int32_t i = 0; i < n; ++i) leverages[i] *= WeightAt(samples.w, i);
  return status::Success;
}

}  // namespace

StatusCode MinimizeAbsoluteResidual(const CurveModel& model, FitSamples samples,
                                    const IterationControl& control, const CurveParameters& start,
                                    Refit step, CurveFit& fit) {
  const int32_t limit = DropWeightsIfAllZero(samples) ? 0 : control.limit;
  const WorkArray<double> fitted(samples.n);
  if (!fitted) return status::OutOfMemory;
  const double floor = FloorForData(Residue::MeanAbsolute, samples, control);

  CurveFit trial{start, fitted.data()};
  model.Evaluate(start, samples.x, samples.n, fitted.data());
  Candidate best{start, MeasureResidue(Residue::MeanAbsolute, samples, fitted.data())};
  // Twice the residue, so that the first test sees a halving, as if a step had just gone from 6 to
  // 3; no step has run yet.
  double previous = 2 * best.residue;
  int32_t iterations = 0;
  while (iterations < limit && IsWorthIterating(previous, best.residue, control.tolerance, floor)) {
    // The step overwrites both trial.parameters and fitted, which is why the best parameters are
    // kept as a copy.
    RETURN_IF_ERROR(step(samples, trial));
    ++iterations;
    const double residue = MeasureResidue(Residue::MeanAbsolute, samples, fitted.data());
    // Negated so that a NaN residue stops the loop too. The rejected step still counts: residues
    // of 5, 3 and 3.2 report 2 iterations and keep the parameters of the 3.
    if (!(residue < best.residue)) break;
    previous = best.residue;
    best = {trial.parameters, residue};
  }
  control.ReportIterations(iterations);

  // By now fitted may hold the values of a rejected step, so only the parameters are carried over.
  fit.parameters = best.parameters;
  return CompleteFit(model, samples, Residue::MeanAbsolute, fit);
}

StatusCode ReweightForAbsoluteResidual(const CurveModel& model, const FitSamples& samples,
                                       const IterationControl& control,
                                       const CurveParameters& start, Refit leastSquares,
                                       CurveFit& fit) {
  const WorkArray<double> weights(samples.n);
  if (!weights) return status::OutOfMemory;
  const auto step = [&](const FitSamples& data, CurveFit& trial) {
    // data.w holds the weights the loop was given, not those of the last pass, so the divisions by
    // residuals do not pile up from step to step.
    RETURN_IF_ERROR(
        ComputeAbsoluteResidualWeights(data.y, trial.bestFit, data.w, data.n, weights.data()));
    return leastSquares(data.WithWeights(weights.data()), trial);
  };
  return MinimizeAbsoluteResidual(model, samples, control, start, step, fit);
}

StatusCode ReweightByBisquare(const CurveModel& model, FitSamples samples,
                              const IterationControl& control, const CurveParameters& start,
                              Refit leastSquares, CurveFit& fit) {
  const int32_t n = samples.n;
  // Allows one pass even for a limit of 0, unlike the absolute-residual loop.
  const int32_t limit = DropWeightsIfAllZero(samples) ? 0 : std::max(control.limit, 1);
  const WorkArray<double> fitted(n), leverages(n), weights(n);
  if (!fitted || !leverages || !weights) return status::OutOfMemory;

  CurveFit current{start, fitted.data()};
  int32_t iterations = 0;
  while (iterations < limit) {
    // The leverages of a line do not depend on its parameters.
    if (iterations == 0 || model.shape != CurveShape::Line) {
      // The first call also fills fitted, which the residuals below read. A line skips the later
      // calls and relies on the refit to have updated fitted.
      RETURN_IF_ERROR(ComputeLeverages(model, samples, current, leverages.data()));
    }
    BisquareOutcome outcome;
    RETURN_IF_ERROR(ComputeBisquareWeights(samples.y, fitted.data(), samples.w, leverages.data(), n,
                                           weights.data(), &outcome));
    // Without a scale pointsKept is 0, so this also catches residuals that do not scatter. It must
    // come before the refit, because there are no weights to use then.
    if (outcome.pointsKept < model.ParameterCount()) break;

    const CurveParameters previous = current.parameters;
    const StatusCode refitted = leastSquares(samples.WithWeights(weights.data()), current);
    if (refitted == status::SingularMatrix) break;  // the points kept share one x
    RETURN_IF_ERROR(refitted);
    ++iterations;
    if (HasAnySettled(model, previous, current.parameters, control.tolerance)) break;
  }
  control.ReportIterations(iterations);

  fit.parameters = current.parameters;
  return CompleteFit(model, samples, Residue::MeanSquare, fit);
}

}  // namespace quolsar
