// Iteratively reweighted least squares on a design matrix.
#include "fitting/robust_linear_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fitting/residuals.h"
#include "fitting/robust_weights.h"
#include "foundation/numeric_guards.h"

namespace quolsar {
namespace {

// One problem, solved again and again with other weights.
struct Refitter {
  Refitter(const DesignMatrix& problem, const double* observations, LinearFitAlgorithm solver)
      : design(problem), y(observations), algorithm(solver), fitted(problem.n) {}

  StatusCode Solve(const double* weights, double* coef, double* covariance) {
    return FitGeneralLinearLeastSquares({design.h, design.n, design.k, weights}, y, algorithm,
                                        {coef, fitted.data(), &residue, covariance});
  }

  // The residue is replaced by one taken with the design's own weights, not those of the solve, so
  // that values from different passes can be compared.
  StatusCode SolveForAbsoluteResidual(const double* weights, double* coef, double* covariance) {
    RETURN_IF_ERROR(Solve(weights, coef, covariance));
    return WeightedMeanAbsoluteResidual(y, fitted.data(), design.w, design.n, &residue);
  }

  StatusCode SolveForFiniteError(const double* weights, const LinearFit& fit) {
    RETURN_IF_ERROR(Solve(weights, fit.coef, fit.covariance));
    return ContainsNonFinite(&residue, 1) ? status::NoFeasibleSolution : status::Success;
  }

  void WriteTo(const LinearFit& fit) const {
    if (fit.bestFit) std::copy(fitted.begin(), fitted.end(), fit.bestFit);
    if (fit.mse) *fit.mse = residue;
  }

  DesignMatrix design;
  const double* y;
  LinearFitAlgorithm algorithm;
  WorkArray<double> fitted;
  double residue = 0;
};

bool IsFinite(const DesignMatrix& design, const double* y) {
  // The element count is widened before the product: n = 70000 and k = 40000 give 2.8e9, more than
  // an int32_t holds.
  return !ContainsNonFinite(y, design.n) &&
         !ContainsNonFinite(design.h, int64_t{design.n} * design.k) &&
         !(design.w && ContainsNonFinite(design.w, design.n));
}

}  // namespace

StatusCode FitRobustLinearModelLar(const DesignMatrix& design, const double* y,
                                   LinearFitAlgorithm algorithm, const IterationControl& control,
                                   const LinearFit& fit) {
  const int32_t n = design.n;
  if (n < design.k) return status::TooFewPointsForOrder;
  Refitter refitter(design, y, algorithm);
  WorkArray<double> weights(n), previousWeights(n);
  if (!refitter.fitted || !weights || !previousWeights) return status::OutOfMemory;

  RETURN_IF_ERROR(refitter.SolveForAbsoluteResidual(design.w, fit.coef, nullptr));
  const double start = refitter.residue;
  double previous = start;
  int32_t iteration = 0;
  for (; !HasResidualConverged(iteration, control, previous, refitter.residue); ++iteration) {
    previous = refitter.residue;
    // Keeps the weights that gave `previous`, while the new ones go into the other buffer. On the
    // first pass neither buffer has been filled.
    std::swap(weights, previousWeights);
    RETURN_IF_ERROR(
        ComputeAbsoluteResidualWeights(y, refitter.fitted.data(), design.w, n, weights.data()));
    RETURN_IF_ERROR(refitter.SolveForAbsoluteResidual(weights.data(), fit.coef, nullptr));
  }
  control.ReportIterations(iteration);

  // The starting solve and the last two compete, ties going to the earlier. For residues of 5, 3
  // and 3.2 the second test fails and previousWeights wins. After a single pass previous equals
  // start, so previousWeights, still unfilled, is not chosen.
  const double* best = design.w;
  if (previous < start) best = previousWeights.data();
  if (refitter.residue < std::min(start, previous)) best = weights.data();
  // Solved again because the coefficients and fitted belong to the last pass, which need not be
  // the best; only this solve asks for the covariance.
  RETURN_IF_ERROR(refitter.SolveForAbsoluteResidual(best, fit.coef, fit.covariance));
  refitter.WriteTo(fit);
  return status::Success;
}

StatusCode FitRobustLinearModelBisquare(const DesignMatrix& design, const double* y,
                                        LinearFitAlgorithm algorithm,
                                        const IterationControl& control, const LinearFit& fit,
                                        double* lastWeights) {
  const int32_t n = design.n, k = design.k;
  if (n < k) return status::TooFewPointsForOrder;
  if (!IsFinite(design, y)) return status::NonFiniteInput;
  Refitter refitter(design, y, algorithm);
  WorkArray<double> weights(n), nextWeights(n), leverages(n), previous(k);
  if (!refitter.fitted || !weights || !nextWeights || !leverages || !previous) {
    return status::OutOfMemory;
  }

  RETURN_IF_ERROR(refitter.SolveForFiniteError(design.w, fit));
  RETURN_IF_ERROR(ComputeFitVariances(design, leverages.data(), nullptr));
  // If the loop stops before any refit, these are the weights that lastWeights receives.
  for (int32_t i = 0; i < n; ++i) weights[i] = WeightAt(design.w, i);
  int32_t iteration = 0;
  for (; !HasCoefficientsConverged(iteration, control, k, fit.coef, previous.data()); ++iteration) {
    std::copy_n(fit.coef, k, previous.data());
    BisquareOutcome outcome;
    // Written to the spare buffer, so that weights still describes the last solve if there turns
    // out to be no scale.
    RETURN_IF_ERROR(ComputeBisquareWeights(y, refitter.fitted.data(), design.w, leverages.data(), n,
                                           nextWeights.data(), &outcome));
    if (!outcome.hasScale) break;
    // In general k coefficients can meet k points exactly, leaving no scatter, so at least k + 1
    // are needed. On this return the coefficients of the last solve are already written, the best
    // fit and the mse not.
    if (outcome.pointsKept <= k) return status::NoFeasibleSolution;
    std::swap(weights, nextWeights);
    RETURN_IF_ERROR(refitter.SolveForFiniteError(weights.data(), fit));
  }
  control.ReportIterations(iteration);

  // lastWeights may be design.w itself, which each pass reads, so it is written only after the
  // loop.
  if (lastWeights) std::copy(weights.begin(), weights.end(), lastWeights);
  refitter.WriteTo(fit);
  return status::Success;
}

bool HasCoefficientsConverged(int32_t iteration, const IterationControl& control, int32_t count,
                              const double* current, const double* previous) {
  // This must come first, as the caller has not filled previous yet. It also means that a limit of
  // 0 still allows one refit.
  if (iteration == 0) return false;
  if (iteration >= control.limit) return true;
  for (int32_t j = 0; j < count; ++j) {
    // One coefficient that still moves is enough to go on. With a tolerance of 0.001, 50 to 50.04
    // counts as settled, as 0.04 <= 0.05004.
    if (std::abs(current[j] - previous[j]) > std::abs(current[j]) * control.tolerance) return false;
  }
  return true;
}

bool HasResidualConverged(int32_t iteration, const IterationControl& control, double previous,
                          double current) {
  if (iteration == 0) return false;
  // The change is taken without its sign, so a small rise ends the loop as a small fall does. With
  // a tolerance of 0.01, 2 to 1.985 ends it, as 0.015 <= 0.02.
  return iteration >= control.limit ||
         std::abs(previous - current) <= previous * control.tolerance ||
         previous <= control.floor || current <= control.floor;
}

}  // namespace quolsar
