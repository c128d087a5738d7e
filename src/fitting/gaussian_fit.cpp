// A start read off the peak of the data, then Gauss-Newton steps that are halved until they help.
#include "fitting/gaussian_fit.h"

#include "fitting/gauss_newton.h"
#include "fitting/residuals.h"
#include "fitting/robust_curve_fit.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"

namespace quolsar {
namespace {

// Points below this fraction of the peak are too noisy to tell its width.
constexpr double kFlankFraction = 0.1;
// A flat top is taken for a peak this much higher that has been clipped.
constexpr double kClippedPeakRatio = 1.2;

constexpr double kBisquareRefitTolerance = 1e-8;
constexpr int32_t kBisquareRefitLimit = 300;

struct Point {
  double x;
  double y;
};

// A point of weight 0 has no say in the start either.
template <class Visit>
void ForEachWeightedPoint(const FitSamples& samples, Visit visit) {
  for (int32_t i = 0; i < samples.n; ++i) {
    if (WeightAt(samples.w, i) != 0) visit(Point{samples.x[i], samples.y[i]});
  }
}

Point FindPeak(const FitSamples& samples) {
  Point peak{kNan, kNan};
  ForEachWeightedPoint(samples, [&](Point point) {
    if (IsNan(peak.y) || std::abs(point.y) > std::abs(peak.y)) peak = point;
  });
  return peak;
}

// The nearest point of the peak's sign on one side (-1 or +1); NaN if there is none.
Point FindNeighbour(const FitSamples& samples, Point peak, double side) {
  Point nearest{kNan, kNan};
  ForEachWeightedPoint(samples, [&](Point point) {
    const bool sameSign = peak.y > 0 ? point.y > 0 : point.y < 0;
    const bool isNearer = IsNan(nearest.x) || side * point.x < side * nearest.x;
    if (sameSign && side * point.x > side * peak.x && isNearer) nearest = point;
  });
  return nearest;
}

// The parabola through the logarithms, with x counted from the peak so that no offset cancels.
CurveParameters EstimateGaussianFromThreePoints(Point left, Point peak, Point right) {
  const double toLeft = left.x - peak.x, toRight = right.x - peak.x;
  const double leftDrop = std::log(left.y / peak.y), rightDrop = std::log(right.y / peak.y);
  const double ratio = leftDrop / rightDrop * toRight / toLeft;
  const double offset = 0.5 * (toRight * ratio - toLeft) / (ratio - 1);
  const double s = SquareRoot(0.5 * (2 * offset - toLeft) * toLeft / leftDrop);
  return {left.y / std::exp(-0.5 * Square((toLeft - offset) / s)), peak.x + offset, s};
}

// The width is the geometric mean of the top's length and the spacing of its points.
CurveParameters EstimateFlatTop(const FitSamples& samples, Point peak) {
  double first = peak.x, last = peak.x;
  int32_t count = 0;
  ForEachWeightedPoint(samples, [&](Point point) {
    if (point.y != peak.y) return;
    first = std::min(first, point.x);
    last = std::max(last, point.x);
    ++count;
  });
  const double width = (last - first) / SquareRoot(std::max(count - 1, 1));
  return {kClippedPeakRatio * peak.y, (first + last) / 2, width};
}

struct Start {
  CurveParameters parameters;
  bool isFinal;  // a lone point above the noise leaves nothing to refine
};

// On the curve, (x - c)² = s² · ln((a / y)²); summing both sides over the flanks gives s.
StatusCode EstimateStart(const FitSamples& samples, Start* start) {
  const Point peak = FindPeak(samples);
  double drops = 0, distances = 0;
  int32_t count = 0;
  ForEachWeightedPoint(samples, [&](Point point) {
    if (!(std::abs(point.y) > kFlankFraction * std::abs(peak.y))) return;
    drops += std::log(Square(peak.y / point.y));
    distances += Square(point.x - peak.x);
    ++count;
  });

  if (count == 1) {
    const Point left = FindNeighbour(samples, peak, -1), right = FindNeighbour(samples, peak, 1);
    const double heights[] = {left.y, peak.y, right.y};
    if (ContainsNonFinite(heights, 3)) return status::WidthNotPositive;
    *start = {EstimateGaussianFromThreePoints(left, peak, right), true};
  } else if (drops == 0) {
    *start = {EstimateFlatTop(samples, peak), false};
  } else {
    *start = {{peak.y, peak.x, SquareRoot(distances / drops)}, false};
  }
  return status::Success;
}

CurveParameters Advance(CurveParameters from, const CurveParameters& step, double fraction) {
  for (int32_t j = 0; j < kMostCurveParameters; ++j) from[j] += fraction * step[j];
  return from;
}

// Every trial counts as an iteration, taken or not.
StatusCode Descend(const FitSamples& samples, const IterationControl& control,
                   CurveParameters& current) {
  GaussNewton linearized(kGaussianModel, samples);
  if (!linearized) return status::OutOfMemory;
  const double floor = FloorForData(Residue::MeanSquare, samples, control);

  CurveParameters step = {};
  double mse = linearized.MoveTo(current), previous = 2 * mse;
  int32_t iterations = 0;
  while (iterations <= control.limit && IsWorthIterating(previous, mse, control.tolerance, floor)) {
    RETURN_IF_ERROR(linearized.FindStep(step));
    previous = mse;
    for (double fraction = 1; iterations <= control.limit; fraction /= 2) {
      ++iterations;
      const CurveParameters trial = Advance(current, step, fraction);
      const double trialMse = linearized.MoveTo(trial);
      if (trialMse < mse) current = trial;
      if (trialMse <= mse) {
        mse = trialMse;
        break;
      }
    }
  }
  control.ReportIterations(iterations);
  return status::Success;
}

}  // namespace

StatusCode FitGaussianLeastSquares(FitSamples samples, const double* guess,
                                   const IterationControl& control, CurveFit& fit) {
  RETURN_IF_ERROR(CheckSamples(kGaussianModel, samples));
  if (ContainsNonFinite(samples.x, samples.n)) return status::NonFiniteInput;

  Start start;
  if (guess && !ContainsNonFinite(guess, 3)) {
    start = {{guess[0], guess[1], guess[2]}, false};
  } else {
    RETURN_IF_ERROR(EstimateStart(samples, &start));
  }
  if (start.parameters[2] == 0) return status::WidthNotPositive;

  fit.parameters = start.parameters;
  control.ReportIterations(0);
  if (!start.isFinal) RETURN_IF_ERROR(Descend(samples, control, fit.parameters));
  fit.parameters[2] = std::abs(fit.parameters[2]);
  return CompleteFit(kGaussianModel, samples, Residue::MeanSquare, fit);
}

StatusCode FitGaussianLar(FitSamples samples, const double* guess, const IterationControl& control,
                          CurveFit& fit) {
  const IterationControl first(control.tolerance, 10 * control.limit, control.floor);
  const IterationControl later(control.tolerance, 5 * control.limit, control.floor);
  CurveFit start;
  RETURN_IF_ERROR(FitGaussianLeastSquares(samples, guess, first, start));
  const auto refit = [&](const FitSamples& data, CurveFit& next) {
    return FitGaussianLeastSquares(data, next.parameters.values, later, next);
  };
  return ReweightForAbsoluteResidual(kGaussianModel, samples, control, start.parameters, refit,
                                     fit);
}

StatusCode FitGaussianBisquare(FitSamples samples, const double* guess,
                               const IterationControl& control, CurveFit& fit) {
  const IterationControl first(IterationControl::kUsualTolerance, kGaussianIterationLimit,
                               control.floor);
  const IterationControl later(kBisquareRefitTolerance, kBisquareRefitLimit, control.floor);
  CurveFit start;
  RETURN_IF_ERROR(FitGaussianLeastSquares(samples, guess, first, start));
  const auto refit = [&](const FitSamples& data, CurveFit& next) {
    return FitGaussianLeastSquares(data, nullptr, later, next);
  };
  return ReweightByBisquare(kGaussianModel, samples, control, start.parameters, refit, fit);
}

}  // namespace quolsar
