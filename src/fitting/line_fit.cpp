// The line in closed form, by weighted medians, and by bisquare reweighting.
#include "fitting/line_fit.h"

#include "fitting/residuals.h"
#include "fitting/robust_curve_fit.h"
#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"

namespace quolsar {
namespace {

int32_t FirstWeightedPoint(const FitSamples& samples) {
  int32_t i = 0;
  while (WeightAt(samples.w, i) == 0) ++i;
  return i;
}

bool HasAnotherAbscissa(const FitSamples& samples, double x) {
  for (int32_t i = 0; i < samples.n; ++i) {
    if (samples.x[i] != x && WeightAt(samples.w, i) != 0) return true;
  }
  return false;
}

// Sums about the means, themselves summed about one point: raw sums of x² lose a time stamp's
// seconds. `unit` keeps the squares within range.
CurveParameters RegressionLine(const FitSamples& samples, int32_t origin) {
  const auto [x, y, w, n] = samples;
  const double heaviest = w ? LargestMagnitude(w, n) : 1;
  double total = 0, xMean = 0, yMean = 0;
  for (int32_t i = 0; i < n; ++i) {
    const double weight = w ? WeightAt(w, i) / heaviest : 1;
    total += weight;
    xMean += weight * (x[i] - x[origin]);
    yMean += weight * (y[i] - y[origin]);
  }
  xMean /= total;
  yMean /= total;

  const double unit = std::ldexp(1.0, -std::max(LargestExponent(x, n), -1000));
  double xx = 0, xy = 0;
  for (int32_t i = 0; i < n; ++i) {
    const double weight = w ? WeightAt(w, i) / heaviest : 1;
    const double dx = (x[i] - x[origin] - xMean) * unit;
    xx += weight * dx * dx;
    xy += weight * dx * (y[i] - y[origin] - yMean);
  }
  const double slope = xy / xx * unit;
  return {slope, (y[origin] + yMean) - slope * (x[origin] + xMean)};
}

StatusCode FitThroughTwoPoints(const FitSamples& samples, const IterationControl& control,
                               CurveFit& fit) {
  const double *x = samples.x, *y = samples.y;
  if (x[0] == x[1]) return status::SingularMatrix;
  // From the slope, since y1·x0 - x1·y0 cancels when both coordinates have an offset.
  const double slope = (y[0] - y[1]) / (x[0] - x[1]);
  const int32_t nearer = std::abs(x[1]) < std::abs(x[0]);
  fit.parameters = {slope, y[nearer] - slope * x[nearer]};
  control.ReportIterations(0);
  return CompleteFit(kLineModel, samples, Residue::MeanSquare, fit);
}

struct WeightedKey {
  double key;
  double weight;
  int32_t point;
};

// No key may be NaN. Equal keys come in the order of their points.
void SortKeysWithCompanion(WeightedKey* keys, int32_t count) {
  std::sort(keys, keys + count, [](const WeightedKey& a, const WeightedKey& b) {
    return a.key < b.key || (a.key == b.key && a.point < b.point);
  });
}

// The first of keyOf(0 .. n-1), in ascending order, at which the weights reach half of their total
// and the bias; null if no point has both a key and a weight.
template <class KeyOf>
const WeightedKey* FindWeightedMedian(const WorkArray<WeightedKey>& keys, KeyOf keyOf,
                                      double bias = 0) {
  double total = bias;
  int32_t count = 0;
  for (int32_t i = 0; i < keys.size(); ++i) {
    const WeightedKey entry = keyOf(i);
    if (IsNan(entry.key) || !(entry.weight > 0)) continue;
    keys[count++] = entry;
    total += entry.weight;
  }
  if (count == 0) return nullptr;

  SortKeysWithCompanion(keys.data(), count);
  int32_t median = 0;
  for (double sum = keys[0].weight; sum < total / 2 && median < count - 1;) {
    sum += keys[++median].weight;
  }
  return &keys[median];
}

// +1 above the line, -1 below it, and 0 on it to within rounding.
int32_t SideOfLine(const CurveParameters& line, double x, double y) {
  const double rise = line[0] * x, residual = y - (rise + line[1]);
  const double rounding = 8 * kEpsilon * (std::abs(rise) + std::abs(line[1]));
  return (residual > rounding) - (residual < -rounding);
}

// Wesolowsky's descent (1981). The best line through one data point passes through a second, which
// becomes the next pivot. Improving slope and intercept in turn would stall short of the minimum.
class PivotingDescent {
 public:
  explicit PivotingDescent(const FitSamples& samples) : samples_(samples), keys_(samples.n) {}
  explicit operator bool() const { return static_cast<bool>(keys_); }

  void Step(CurveParameters& line) {
    // The first turn only brings the line onto two points, and may gain nothing by itself.
    if (pivot_ < 0) TurnAbout(FindCentralPoint(line), line);
    if (pivot_ < 0) return;
    const CurveParameters before = line;
    TurnAbout(pivot_, line);
    // With more than two points on the line, as is common in whole numbers, another may do better.
    for (const int32_t direction : {1, -1}) {
      if (SideOf(before, pivot_) != 0) return;
      TurnAbout(FindBestPivotOn(before, direction), line);
    }
  }

 private:
  int32_t SideOf(const CurveParameters& line, int32_t i) const {
    return SideOfLine(line, samples_.x[i], samples_.y[i]);
  }

  int32_t FindCentralPoint(const CurveParameters& line) const {
    const WeightedKey* central = FindWeightedMedian(keys_, [&](int32_t i) {
      return WeightedKey{samples_.y[i] - line[0] * samples_.x[i], WeightAt(samples_.w, i), i};
    });
    return central ? central->point : -1;
  }

  // The point on the line about which a turn in one direction lowers the residue fastest: the
  // median of those points, shifted by the net pull of all the others.
  int32_t FindBestPivotOn(const CurveParameters& line, int32_t direction) const {
    double pull = 0;
    for (int32_t i = 0; i < samples_.n; ++i) pull += SideOf(line, i) * WeightAt(samples_.w, i);
    const auto onLine = [&](int32_t i) {
      return WeightedKey{samples_.x[i], SideOf(line, i) == 0 ? WeightAt(samples_.w, i) : 0, i};
    };
    const WeightedKey* best = FindWeightedMedian(keys_, onLine, direction * pull);
    return best ? best->point : -1;
  }

  // Makes `line` the best one through a point; -1 is no point.
  void TurnAbout(int32_t point, CurveParameters& line) {
    if (point < 0) return;
    const double *x = samples_.x, *y = samples_.y;
    const WeightedKey* slope = FindWeightedMedian(keys_, [&](int32_t i) {
      const double run = x[i] - x[point];
      return WeightedKey{(y[i] - y[point]) / run, WeightAt(samples_.w, i) * std::abs(run), i};
    });
    if (!slope) return;
    line = {slope->key, y[point] - slope->key * x[point]};
    pivot_ = slope->point;
  }

  FitSamples samples_;
  WorkArray<WeightedKey> keys_;
  int32_t pivot_ = -1;
};

}  // namespace

StatusCode FitLinearLeastSquares(FitSamples samples, CurveFit& fit) {
  RETURN_IF_ERROR(CheckSamples(kLineModel, samples));
  const int32_t origin = FirstWeightedPoint(samples);
  if (!HasAnotherAbscissa(samples, samples.x[origin])) return status::SingularMatrix;
  fit.parameters = RegressionLine(samples, origin);
  return CompleteFit(kLineModel, samples, Residue::MeanSquare, fit);
}

StatusCode FitLinearLar(const FitSamples& samples, const IterationControl& control, CurveFit& fit) {
  if (samples.n == 2) {
    RETURN_IF_ERROR(FitThroughTwoPoints(samples, control, fit));
    if (fit.residue) *fit.residue = 0;
    return status::Success;
  }
  CurveFit start;
  RETURN_IF_ERROR(FitLinearLeastSquares(samples, start));
  if (std::count(samples.x, samples.x + samples.n, 0.0) > 1) return status::TooFewCategories;

  PivotingDescent descent(samples);
  if (!descent) return status::OutOfMemory;
  const auto step = [&](const FitSamples& data, CurveFit& trial) {
    descent.Step(trial.parameters);
    return CompleteFit(kLineModel, data, Residue::MeanAbsolute, trial);
  };
  return MinimizeAbsoluteResidual(kLineModel, samples, control, start.parameters, step, fit);
}

StatusCode FitLinearBisquare(const FitSamples& samples, const IterationControl& control,
                             CurveFit& fit) {
  if (samples.n == 2) return FitThroughTwoPoints(samples, control, fit);
  CurveFit start;
  RETURN_IF_ERROR(FitLinearLeastSquares(samples, start));
  const auto refit = [](const FitSamples& data, CurveFit& next) {
    return FitLinearLeastSquares(data, next);
  };
  return ReweightByBisquare(kLineModel, samples, control, start.parameters, refit, fit);
}

}  // namespace quolsar
