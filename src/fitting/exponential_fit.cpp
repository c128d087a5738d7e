// A power law is an exponential in ln x, so one set of routines fits both.
#include "fitting/exponential_fit.h"

#include "fitting/gauss_newton.h"
#include "fitting/residuals.h"
#include "fitting/robust_curve_fit.h"
#include "foundation/binary_scaling.h"

namespace quolsar {
namespace {

constexpr int32_t kBisquareRefitLimit = 50;

// What b multiplies in the exponent.
double Abscissa(const CurveModel& model, double x) {
  return model.shape == CurveShape::Power ? std::log(x) : x;
}

// A line through ln|y|, over the points with the majority's sign. The weights y² undo the
// stretching of errors by the logarithm; y is scaled to keep them within range.
StatusCode EstimateFromLogarithms(const CurveModel& model, const FitSamples& samples,
                                  CurveParameters& parameters) {
  const auto [x, y, w, n] = samples;
  const WorkArray<double> design(n, 2), logarithms(n), weights(n);
  if (!design || !logarithms || !weights) return status::OutOfMemory;

  const int32_t sign = GetMajoritySign(y, n);
  const int exponent = LargestExponent(y, n);
  int32_t rows = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (!(sign * y[i] > 0)) continue;
    design[2 * rows] = 1;
    design[2 * rows + 1] = Abscissa(model, x[i]);
    logarithms[rows] = std::log(sign * y[i]);
    weights[rows++] = WeightAt(w, i) * Square(TimesPowerOfTwo(y[i], -exponent));
  }

  double line[2];
  RETURN_IF_ERROR(FitGeneralLinearLeastSquares({design.data(), rows, 2, weights.data()},
                                               logarithms.data(), LinearFitAlgorithm::Svd, {line}));
  parameters = {sign * std::exp(line[0]), line[1]};
  return status::Success;
}

// 0, unless the abscissas are farther from it than from one another: then the end of their range at
// which a curve with this b is highest, and so best known.
double ChooseOrigin(const CurveModel& model, const FitSamples& samples, double b) {
  const auto [least, greatest] = std::minmax_element(samples.x, samples.x + samples.n);
  const double first = Abscissa(model, *least), last = Abscissa(model, *greatest);
  if (std::abs(first + last) / 2 <= last - first) return 0;
  return b < 0 ? first : last;
}

// The step is linear in the curve's height at `origin`. Far from the data, a is such a steep
// function of b that a step linear in a itself would throw the curve off them.
CurveParameters AdvanceAbout(double origin, const CurveParameters& from,
                             const CurveParameters& step) {
  const double turn = step[1] * origin;
  return {(from[0] + step[0] + from[0] * turn) * std::exp(-turn), from[1] + step[1]};
}

// Undamped steps, which may go uphill for the first tenth of the limit. Keeps the best pair seen.
StatusCode Refine(const CurveModel& model, const FitSamples& samples,
                  const IterationControl& control, CurveParameters& best) {
  GaussNewton linearized(model, samples);
  if (!linearized) return status::OutOfMemory;
  const double floor = FloorForData(Residue::MeanSquare, samples, control);
  const double origin = ChooseOrigin(model, samples, best[1]);

  CurveParameters current = best, step = {};
  double mse = linearized.MoveTo(current), leastMse = mse, previous = 2 * mse;
  int32_t iterations = 0;
  while (iterations <= control.limit && IsWorthIterating(previous, mse, control.tolerance, floor)) {
    RETURN_IF_ERROR(linearized.FindStep(step));
    current = AdvanceAbout(origin, current, step);
    previous = mse;
    mse = linearized.MoveTo(current);
    ++iterations;
    if (!std::isfinite(mse) || (iterations > control.limit / 10 && mse > previous)) break;
    if (mse < leastMse) {
      leastMse = mse;
      best = current;
    }
  }
  control.ReportIterations(iterations);
  return status::Success;
}

StatusCode FitLeastSquares(const CurveModel& model, FitSamples samples, StartMode mode,
                           const double* guess, const IterationControl& control, CurveFit& fit) {
  RETURN_IF_ERROR(CheckSamples(model, samples));
  if (model.shape == CurveShape::Power && ContainsNonPositive(samples.x, samples.n)) {
    return status::NumberNotPositive;
  }

  if (mode == StartMode::Refine && guess && !ContainsNonFinite(guess, 2)) {
    fit.parameters = {guess[0], guess[1]};
  } else {
    RETURN_IF_ERROR(EstimateFromLogarithms(model, samples, fit.parameters));
  }
  control.ReportIterations(0);
  if (mode == StartMode::Refine) RETURN_IF_ERROR(Refine(model, samples, control, fit.parameters));
  return CompleteFit(model, samples, Residue::MeanSquare, fit);
}

StatusCode FitLar(const CurveModel& model, const FitSamples& samples, StartMode mode,
                  const double* guess, const IterationControl& control, CurveFit& fit) {
  const IterationControl inner(control.tolerance, control.limit, control.floor);
  CurveFit start;
  RETURN_IF_ERROR(FitLeastSquares(model, samples, mode, guess, inner, start));
  const auto refit = [&](const FitSamples& data, CurveFit& next) {
    return FitLeastSquares(model, data, mode, next.parameters.values, inner, next);
  };
  return ReweightForAbsoluteResidual(model, samples, control, start.parameters, refit, fit);
}

StatusCode FitBisquare(const CurveModel& model, const FitSamples& samples, StartMode mode,
                       const double* guess, const IterationControl& control, CurveFit& fit) {
  constexpr double kTolerance = IterationControl::kUsualTolerance;
  const IterationControl first(kTolerance, kExponentialIterationLimit, control.floor);
  const IterationControl later(kTolerance, kBisquareRefitLimit, control.floor);
  CurveFit start;
  RETURN_IF_ERROR(FitLeastSquares(model, samples, mode, guess, first, start));
  const auto refit = [&](const FitSamples& data, CurveFit& next) {
    return FitLeastSquares(model, data, mode, nullptr, later, next);
  };
  return ReweightByBisquare(model, samples, control, start.parameters, refit, fit);
}

}  // namespace

StatusCode FitExponentialLeastSquares(const FitSamples& samples, StartMode mode,
                                      const double* guess, const IterationControl& control,
                                      CurveFit& fit) {
  return FitLeastSquares(kExponentialModel, samples, mode, guess, control, fit);
}

StatusCode FitExponentialLar(const FitSamples& samples, StartMode mode, const double* guess,
                             const IterationControl& control, CurveFit& fit) {
  return FitLar(kExponentialModel, samples, mode, guess, control, fit);
}

StatusCode FitExponentialBisquare(const FitSamples& samples, StartMode mode, const double* guess,
                                  const IterationControl& control, CurveFit& fit) {
  return FitBisquare(kExponentialModel, samples, mode, guess, control, fit);
}

StatusCode FitPowerLeastSquares(const FitSamples& samples, const double* guess,
                                const IterationControl& control, CurveFit& fit) {
  return FitLeastSquares(kPowerModel, samples, StartMode::Refine, guess, control, fit);
}

StatusCode FitPowerLar(const FitSamples& samples, const double* guess,
                       const IterationControl& control, CurveFit& fit) {
  return FitLar(kPowerModel, samples, StartMode::Refine, guess, control, fit);
}

StatusCode FitPowerBisquare(const FitSamples& samples, const double* guess,
                            const IterationControl& control, CurveFit& fit) {
  return FitBisquare(kPowerModel, samples, StartMode::Refine, guess, control, fit);
}

}  // namespace quolsar
