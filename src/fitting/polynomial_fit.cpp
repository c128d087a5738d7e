// A polynomial fit is a linear one on the Vandermonde matrix of the powers that are free.
#include "fitting/polynomial_fit.h"

#include <algorithm>

#include "fitting/residuals.h"
#include "fitting/robust_linear_model.h"
#include "foundation/real_arrays.h"
#include "special/polynomial.h"

namespace quolsar {
namespace {

// Fits a polynomial by building a matrix with one row per sample and one column per fitted power,
// then handing it to the linear solver that the fit method selects. FitPolynomial checks the sizes
// and takes one of two paths. Without fixed coefficients the solver works on y directly; otherwise
// the fixed terms are first subtracted from y, and the solved and fixed coefficients are merged
// afterwards. Either way coef is filled up to the requested order, with 0 for powers left out.
constexpr int32_t kHighestOrder = 25;

struct Solver {
  StatusCode operator()(const DesignMatrix& design, const double* y, const LinearFit& fit) const {
    switch (method) {
      case FitMethod::LeastAbsoluteResidual:
        return FitRobustLinearModelLar(design, y, algorithm, control, fit);
      case FitMethod::Bisquare:
        return FitRobustLinearModelBisquare(design, y, algorithm, control, fit, nullptr);
      default:
        return FitGeneralLinearLeastSquares(design, y, algorithm, fit);
    }
  }

  // FitPolynomial fills these by position, so their order matters.
  FitMethod method;
  LinearFitAlgorithm algorithm;
  IterationControl control;
};

StatusCode FitEveryPower(const FitSamples& samples, int32_t order, const Solver& solve,
                         const LinearFit& fit) {
  // Order 30 gives k = 26: powers 0 to 25 are solved for, and coef[26] to coef[30] are set to 0
  // below.
  const int32_t k = std::min(order, kHighestOrder) + 1;
  const WorkArray<double> vandermonde(samples.n, k);
  if (!vandermonde) return status::OutOfMemory;
  for (int32_t i = 0; i < samples.n; ++i) FillPowers(samples.x[i], k, &vandermonde[i * k]);

  RETURN_IF_ERROR(solve({vandermonde.data(), samples.n, k, samples.w}, samples.y, fit));
  std::fill(fit.coef + k, fit.coef + order + 1, 0.0);
  return status::Success;
}

// What becomes of one power. One that is neither fixed nor fitted has the coefficient 0.
struct Term {
  enum { Dropped, Fixed, Fitted } role;
  double coefficient;
};

// Returns the number of fitted terms. Above the highest order, only enough to make two are fitted.
int32_t AssignRoles(const FixedCoefficients& fixed, const WorkArray<Term>& terms) {
  std::fill(terms.begin(), terms.end(), Term{Term::Dropped, 0});
  for (int32_t i = 0; i < fixed.count; ++i) {
    const int32_t p = fixed.powers[i];
    // Powers outside 0 to order are ignored, and a later entry for the same power overwrites the
    // earlier one.
    if (p >= 0 && p < terms.size()) terms[p] = {Term::Fixed, fixed.values[i]};
  }
  int32_t fitted = 0;
  // With order 30 and only power 1 fixed, 25 terms are fitted and 26 to 30 stay dropped. With 0 to
  // 24 fixed, 25 is fitted and the loop goes on to 26 to reach two.
  for (int32_t p = 0; p < terms.size() && (p <= kHighestOrder || fitted < 2); ++p) {
    if (terms[p].role == Term::Fixed) continue;
    terms[p].role = Term::Fitted;
    ++fitted;
  }
  return fitted;
}

// Fits the k free terms to what the fixed ones leave of y.
StatusCode FitFreeTerms(const FitSamples& samples, const WorkArray<Term>& terms, int32_t k,
                        const Solver& solve) {
  const WorkArray<double> design(samples.n, k), remainder(samples.n), solution(k);
  if (!design || !remainder || !solution) return status::OutOfMemory;

  double* element = design.data();
  for (int32_t i = 0; i < samples.n; ++i) {
    remainder[i] = samples.y[i];
    double power = 1;
    // The position of a term is its exponent, so power advances for dropped and fixed terms too.
    // For order 2 with 3 fixed for power 1, the sample x = 2, y = 7 gives the row 1, 4 and the
    // remainder 7 - 6 = 1.
    for (const Term& term : terms) {
      if (term.role == Term::Fitted) *element++ = power;
      if (term.role == Term::Fixed) remainder[i] -= term.coefficient * power;
      power *= samples.x[i];
    }
  }

  // Only coefficients are requested, since a best fit or error found here would refer to the
  // remainder and not to y.
  RETURN_IF_ERROR(
      solve({design.data(), samples.n, k, samples.w}, remainder.data(), {solution.data()}));
  const double* solved = solution.data();
  for (Term& term : terms) {
    if (term.role == Term::Fitted) term.coefficient = *solved++;
  }
  return status::Success;
}

StatusCode FitAroundFixedPowers(const FitSamples& samples, int32_t order,
                                const FixedCoefficients& fixed, const Solver& solve,
                                const LinearFit& fit) {
  const WorkArray<Term> terms(int64_t{order} + 1);
  if (!terms) return status::OutOfMemory;
  // k is 0 when every power is fixed; there is nothing to solve, and the given coefficients are
  // used as they are.
  if (const int32_t k = AssignRoles(fixed, terms); k > 0) {
    RETURN_IF_ERROR(FitFreeTerms(samples, terms, k, solve));
  }
  for (int32_t p = 0; p <= order; ++p) fit.coef[p] = terms[p].coefficient;
  // No requested error is lost by this return, because FitPolynomial supplies a buffer whenever
  // mse is set.
  if (!fit.bestFit) return status::Success;

  for (int32_t i = 0; i < samples.n; ++i) {
    fit.bestFit[i] = EvaluatePolynomialAscending(samples.x[i], fit.coef, order);
  }
  if (!fit.mse) return status::Success;
  return WeightedMeanSquaredError(samples.y, fit.bestFit, samples.w, samples.n, fit.mse);
}

}  // namespace

StatusCode FitPolynomial(const FitSamples& samples, int32_t order, LinearFitAlgorithm algorithm,
                         const FixedCoefficients& fixed, double* bestFit, double* coef, double* mse,
                         FitMethod method, const IterationControl& control) {
  if (fixed.count < 0 || order < 0) return status::OrderNegative;
  // There must be at least as many samples as order + 1 less the fixed count: order 3 with one
  // fixed needs 3. The requested order counts here, so order 30 with none fixed needs 31 although
  // 26 terms are fitted.
  if (samples.n < 1 || samples.n <= order - fixed.count) return status::TooFewPointsForOrder;
  if (!FitsInBlock<double>(samples.n) || !FitsInBlock<double>(int64_t{order} + 1) ||
      !FitsInBlock<double>(fixed.count)) {
    return status::OutOfMemory;
  }

  WorkArray<double> ownBestFit;
  if (mse && !bestFit) {
    RETURN_IF_ERROR(ownBestFit.Resize(samples.n));
    bestFit = ownBestFit.data();
  }
  const Solver solve{method, algorithm, control};
  const LinearFit fit{coef, bestFit, mse};
  RETURN_IF_ERROR(fixed.count == 0 ? FitEveryPower(samples, order, solve, fit)
                                   : FitAroundFixedPowers(samples, order, fixed, solve, fit));
  return order > kHighestOrder ? status::WarningOrderTooHigh : status::Success;
}

}  // namespace quolsar
