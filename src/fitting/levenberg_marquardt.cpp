// Damped Gauss-Newton steps, with derivatives by central differences.
#include "fitting/levenberg_marquardt.h"

#include <algorithm>
#include <cmath>

#include "fitting/residuals.h"
#include "fitting/single_solves.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"
#include "linalg/svd.h"

namespace quolsar {
namespace {

constexpr double kInitialDamping = 1e-3;
constexpr double kLeastDamping = 1e-20;  // at 0 it could never grow again

// Near the cube root of epsilon, where truncation and rounding balance in a central difference.
constexpr double kRelativeStep = 3e-6;
constexpr double kTinyParameter = 0x1p-26;  // the square root of epsilon
constexpr double kLostInRounding = 1e-12;   // a relative change with at most four digits left

// A fall in chi-square is small below either of these.
constexpr double kSmallAbsoluteGain = 1e-3;
constexpr double kSmallRelativeGain = 1e-5;
// A run cut off by its limit has converged if its last step changed chi-square by less than this.
constexpr double kSettledAtLimit = 1e-6;
// An ill-posed fit can alternate rejections and tiny gains for hours. Without a limit of the
// caller's it is given up here, far beyond what a fit that converges needs.
constexpr int32_t kStepsOfACreepingFit = 20'000;

struct FitProblem {
  const double* x;
  const double* y;
  const double* variances;  // null for all 1
  int32_t n;
  CallerModel model;

  double Weighted(double term, int32_t i) const { return variances ? term / variances[i] : term; }
};

// The arrays of one fit of m parameters, laid out in one block.
struct FitState {
  static WorkArray<double> TakeBlock(int32_t m) { return {2 * int64_t{m} + 6, m}; }

  FitState(double* block, ptrdiff_t m)
      : alpha(block),
        damped(alpha + m * m),
        beta(damped + m * m),
        trial(beta + m),
        gradient(trial + m),
        scales(gradient + m),
        delta(scales + m),
        singularValues(delta + m) {}

  double* alpha;   // the curvature matrix JᵀWJ
  double* damped;  // its damped and scaled copy
  double* beta;    // JᵀW times the residuals
  double* trial;
  double* gradient;
  double* scales;
  double* delta;
  double* singularValues;
};

struct CentralDifference {
  double slope;
  bool isLostInRounding;
};

CentralDifference Differentiate(const CallerModel& model, double x, double* params, int32_t j,
                                double step) {
  const double centre = params[j];
  params[j] = centre + step;
  const double above = model(x, params);
  params[j] = (centre + step) - 2 * step;
  const double below = model(x, params);
  params[j] = centre;
  return {(above - below) / (2 * step),
          std::abs(above - below) < kLostInRounding * std::abs(above)};
}

void ComputeModelGradient(const CallerModel& model, double x, double* params, double* gradient) {
  for (int32_t j = 0; j < model.paramCount; ++j) {
    const double size = std::max(kTinyParameter, std::abs(params[j]));
    const CentralDifference narrow = Differentiate(model, x, params, j, kRelativeStep * size);
    gradient[j] = narrow.slope;

    // A parameter at 0 says nothing about its size: try it as one of size 1. If it really is tiny,
    // that step may leave the model's domain.
    if (size == kTinyParameter && narrow.isLostInRounding) {
      const double wide = Differentiate(model, x, params, j, kRelativeStep).slope;
      if (std::isfinite(wide)) gradient[j] = wide;
    }
  }
}

double ComputeChiSquare(const FitProblem& problem, const double* params) {
  double chi2 = 0;
  for (int32_t i = 0; i < problem.n; ++i) {
    chi2 += problem.Weighted(Square(problem.y[i] - problem.model(problem.x[i], params)), i);
  }
  return chi2;
}

// Fills alpha and beta, and returns chi-square. That must match ComputeChiSquare to the bit, or a
// step of zero length would not be seen to gain nothing.
double BuildCurvatureMatrix(const FitProblem& problem, double* params, const FitState& state) {
  const int32_t m = problem.model.paramCount;
  const double* g = state.gradient;
  std::fill_n(state.alpha, m * m, 0.0);
  std::fill_n(state.beta, m, 0.0);
  double chi2 = 0;

  for (int32_t i = 0; i < problem.n; ++i) {
    const double residual = problem.y[i] - problem.model(problem.x[i], params);
    chi2 += problem.Weighted(Square(residual), i);
    ComputeModelGradient(problem.model, problem.x[i], params, state.gradient);
    for (int32_t j = 0; j < m; ++j) {
      for (int32_t k = 0; k <= j; ++k) state.alpha[j * m + k] += problem.Weighted(g[j] * g[k], i);
      state.beta[j] += problem.Weighted(g[j] * residual, i);
    }
  }
  for (int32_t j = 0; j < m; ++j) {
    for (int32_t k = 0; k < j; ++k) state.alpha[k * m + j] = state.alpha[j * m + k];
  }
  return chi2;
}

// Adds the step to state.trial. The matrix is scaled to a unit diagonal first: the SVD would lose
// the parameters of small derivative beside those of large.
StatusCode SolveDampedNormalEquations(const FitState& state, int32_t m, double lambda) {
  for (int32_t j = 0; j < m; ++j) {
    const double diagonal = state.alpha[j * m + j] * (1 + lambda);
    if (!std::isfinite(diagonal)) return status::NonFiniteInput;
    // A parameter without effect gets no step, rather than the rounding noise of a singular matrix.
    state.scales[j] = diagonal > 0 ? 1 / std::sqrt(diagonal) : 0;
    for (int32_t k = 0; k < j; ++k) {
      state.damped[j * m + k] = state.damped[k * m + j] =
          state.alpha[j * m + k] * state.scales[j] * state.scales[k];
    }
    state.damped[j * m + j] = 1;
    state.delta[j] = state.beta[j] * state.scales[j];
  }

  // Where the default cut-off would drop a singular value, it goes to half the smallest one.
  double* s = state.singularValues;
  const StatusCode found = RealSingularValues(state.damped, m, m, s);
  if (found == status::OutOfMemory) return found;
  const double ratio = found >= 0 && s[0] != 0 ? s[m - 1] / s[0] / m : 0;
  const double factor = ratio < kEpsilon ? ratio / 2 : 0;

  RETURN_IF_ERROR(SolveLeastSquaresSingle(state.damped, m, m, state.delta, state.delta, factor));
  for (int32_t j = 0; j < m; ++j) state.trial[j] += state.delta[j] * state.scales[j];
  return status::Success;
}

// The absolute bound shrinks with data smaller than 1, whose every gain would be below it.
double SmallAbsoluteGain(const FitProblem& problem) {
  double sum = 0;
  for (int32_t i = 0; i < problem.n; ++i) sum += problem.Weighted(Square(problem.y[i]), i);
  return kSmallAbsoluteGain * std::min(1.0, sum / problem.n);
}

// Starts from the curvature and chi-square at params, and counts every step that it tries.
StatusCode Descend(const FitProblem& problem, const FitState& state, double chi2,
                   int32_t maxIterations, double* params, int32_t& steps) {
  const int32_t m = problem.model.paramCount;
  const double smallGain = SmallAbsoluteGain(problem);
  double lambda = kInitialDamping;
  bool hadSmallGain = false, isSettled = false;

  while (steps != maxIterations) {
    if (maxIterations < 0 && steps == kStepsOfACreepingFit) return status::IterationLimit;
    ++steps;
    std::copy_n(params, m, state.trial);
    const StatusCode solved = SolveDampedNormalEquations(state, m, lambda);
    if (solved == status::NonFiniteInput) return status::Success;  // no step is left to try
    RETURN_IF_ERROR(solved);

    double chi2New = ComputeChiSquare(problem, state.trial);
    isSettled = std::abs(chi2 - chi2New) < kSettledAtLimit * std::min(chi2New, chi2);
    if (chi2New > chi2 || std::isnan(chi2New)) {
      lambda *= 10;
      hadSmallGain = false;
      continue;
    }

    chi2New = BuildCurvatureMatrix(problem, state.trial, state);
    lambda = std::max(lambda * 0.1, kLeastDamping);
    std::copy_n(state.trial, m, params);
    const double gain = chi2 - chi2New;
    const bool isSmall = gain < smallGain || gain < kSmallRelativeGain * chi2;
    if (gain == 0 || (isSmall && hadSmallGain)) return status::Success;
    hadSmallGain = hadSmallGain || isSmall;
    chi2 = chi2New;
  }
  return isSettled ? status::Success : status::IterationLimit;
}

void WriteBestFit(const double* x, const double* y, const double* w, int32_t n,
                  const CallerModel& model, const double* params, double* bestFit, double* mse) {
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) {
    bestFit[i] = model(x[i], params);
    // A point left out of the fit may hold anything, and 0 times NaN is not 0.
    if (const double weight = WeightAt(w, i); weight != 0) {
      sum += weight * Square(bestFit[i] - y[i]);
    }
  }
  if (mse) *mse = sum / n;
}

// The points whose weight is not 0.
struct WeightedPoints {
  WorkArray<double> block;
  double* x = nullptr;
  double* y = nullptr;
  double* sigma = nullptr;
  int32_t count = 0;
};

StatusCode GatherWeightedPoints(const double* x, const double* y, const double* w, int32_t n,
                                WeightedPoints& kept) {
  kept.block = WorkArray<double>(3, n);
  if (!kept.block) return status::OutOfMemory;
  kept.x = kept.block.data();
  kept.y = kept.x + n;
  kept.sigma = kept.y + n;

  for (int32_t i = 0; i < n; ++i) {
    if (!std::isfinite(w[i])) return status::NonFiniteInput;
    if (w[i] == 0) continue;
    kept.x[kept.count] = x[i];
    kept.y[kept.count] = y[i];
    kept.sigma[kept.count++] = 1 / std::sqrt(std::abs(w[i]));
  }
  return status::Success;
}

}  // namespace

double CallModelCdecl(double x, const double* params, int32_t paramCount, ModelFunction model) {
  return reinterpret_cast<QvmCdeclModel>(model)(x, params, paramCount);
}

double CallModelStdcall(double x, const double* params, int32_t paramCount, ModelFunction model) {
  return reinterpret_cast<QvmStdcallModel>(model)(x, params, paramCount);
}

StatusCode FitLevenbergMarquardt(const double* x, const double* y, const double* sigma,
                                 double* bestFit, int32_t n, int32_t maxIterations,
                                 const CallerModel& model, double* params, double* mse,
                                 int32_t* iterations) {
  const int32_t m = model.paramCount;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n < m) return status::TooFewPointsForOrder;
  if (m < 1) return status::SamplesNotPositive;

  const WorkArray<double> block = FitState::TakeBlock(m);
  if (!block) return status::OutOfMemory;
  WorkArray<double> variances;
  if (sigma) {
    RETURN_IF_ERROR(variances.Resize(n));
    std::transform(sigma, sigma + n, variances.begin(), Square);
  }

  const FitProblem problem{x, y, variances.data(), n, model};
  const FitState state(block.data(), m);
  const double chi2 = BuildCurvatureMatrix(problem, params, state);
  if (!std::isfinite(chi2) || !AreFinite(state.alpha, m * m)) return status::NonFiniteInput;

  int32_t steps = 0;
  const StatusCode result = Descend(problem, state, chi2, maxIterations, params, steps);
  if (iterations) *iterations = steps;
  if (bestFit && mse && (result == status::Success || result == status::IterationLimit)) {
    WriteBestFit(x, y, nullptr, n, model, params, bestFit, mse);
  }
  return result;
}

StatusCode FitWeightedLevenbergMarquardt(const double* x, const double* y, const double* w,
                                         double* bestFit, int32_t n, int32_t maxIterations,
                                         const CallerModel& model, double* params, double* mse,
                                         int32_t* iterations) {
  if (iterations) *iterations = 0;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  WeightedPoints kept;
  if (w) RETURN_IF_ERROR(GatherWeightedPoints(x, y, w, n, kept));

  const bool isWeighted = kept.count > 0;
  RETURN_IF_ERROR(isWeighted
                      ? FitLevenbergMarquardt(kept.x, kept.y, kept.sigma, nullptr, kept.count,
                                              maxIterations, model, params, nullptr, iterations)
                      : FitLevenbergMarquardt(x, y, nullptr, nullptr, n, maxIterations, model,
                                              params, nullptr, iterations));
  if (bestFit) WriteBestFit(x, y, isWeighted ? w : nullptr, n, model, params, bestFit, mse);
  return status::Success;
}

}  // namespace quolsar
