// The exports declared in <quolsar/fitting.h>.
#include <quolsar/fitting.h>

#include "fitting/bands.h"
#include "fitting/cubic_spline.h"
#include "fitting/exponential_fit.h"
#include "fitting/fit_by_method.h"
#include "fitting/goodness_of_fit.h"
#include "fitting/levenberg_marquardt.h"
#include "fitting/line_fit.h"
#include "fitting/linear_least_squares.h"
#include "fitting/newton_cotes.h"
#include "fitting/point_interpolation.h"
#include "fitting/point_removal.h"
#include "fitting/polynomial_fit.h"
#include "fitting/smoothing_spline.h"
#include "foundation/status.h"
#include "platform/floating_point.h"

using namespace quolsar;

// --- General linear and polynomial least squares

QvmStatus QVM_CALL QvmFunc239(const double* h, int32_t n, int32_t k, const double* y, double* coef,
                              int32_t algorithm) {
  // fp is declared first and destroyed only after the return expression has been evaluated, so
  // whatever state it holds covers the entire fit. Keep it a named local: an unnamed temporary
  // would be gone at the end of its own statement.
  platform::FloatingPointDefaults fp;
  // coef is the single output offered here. A caller who also needs the fitted values, the
  // covariance or the error has to use QvmFunc86.
  return FitGeneralLinearLeastSquares({h, n, k, nullptr}, y, LinearFitAlgorithm{algorithm}, {coef});
}

QvmStatus QVM_CALL QvmFunc86(const double* h, int32_t n, int32_t k, const double* y,
                             const double* sigma, int32_t algorithm, double* bestFit, double* coef,
                             double* covariance, double* mse) {
  platform::FloatingPointDefaults fp;
  // The output list runs coef, bestFit, mse, covariance, while the export's parameters run
  // bestFit, coef, covariance, mse. All four are double pointers, so a swap here would still
  // compile and show up only as results in the wrong arrays.
  return FitGeneralLinearWithSigmas(h, n, k, y, sigma, LinearFitAlgorithm{algorithm},
                                    {coef, bestFit, mse, covariance});
}

QvmStatus QVM_CALL QvmFunc137(const double* x, const double* y, int32_t n, int32_t order,
                              double* bestFit, double* coef, double* mse) {
  platform::FloatingPointDefaults fp;
  // Three choices are settled for the caller: nullptr means no weights, the solver is SVD, and the
  // empty braces name no fixed coefficients. QvmFunc298 opens up the last two and QvmFunc361 all
  // three.
  return FitPolynomial({x, y, nullptr, n}, order, LinearFitAlgorithm::Svd, {}, bestFit, coef, mse);
}

QvmStatus QVM_CALL QvmFunc298(const double* x, const double* y, int32_t n, int32_t order,
                              const int32_t* fixedOrders, const double* fixedValues,
                              int32_t fixedCount, int32_t algorithm, double* bestFit, double* coef,
                              double* mse) {
  platform::FloatingPointDefaults fp;
  // Both end values are accepted. A number outside them returns InvalidSelection before
  // FitPolynomial runs, so bestFit, coef and mse stay as the caller left them. The test treats the
  // accepted constants as one unbroken run, so an algorithm numbered beyond either end needs the
  // bounds moved too.
  if (algorithm < QvmPolynomialBySvd || algorithm > QvmPolynomialByNormalCholesky) {
    return status::InvalidSelection;
  }
  // fixedOrders and fixedValues share the single length fixedCount and are read as pairs. With a
  // fixedCount of 2, both arrays need two entries, and entry 1 of one belongs with entry 1 of the
  // other.
  return FitPolynomial({x, y, nullptr, n}, order, PolynomialAlgorithm(algorithm),
                       {fixedOrders, fixedValues, fixedCount}, bestFit, coef, mse);
}

QvmStatus QVM_CALL QvmFunc361(const double* x, const double* y, const double* w, int32_t n,
                              int32_t order, const int32_t* fixedOrders, const double* fixedValues,
                              int32_t fixedCount, int32_t algorithm, double* bestFit, double* coef,
                              double* mse) {
  platform::FloatingPointDefaults fp;
  // w takes the place that QvmFunc137 and QvmFunc298 fill with nullptr, which is what makes this
  // the weighted form.
  return FitPolynomial({x, y, w, n}, order, PolynomialAlgorithm(algorithm),
                       {fixedOrders, fixedValues, fixedCount}, bestFit, coef, mse);
}

// --- Line, exponential, power, logarithm and Gaussian fits

namespace {

// Copies the leading fitted parameters to the caller, one per pointer. The comma fold runs left to
// right, so the argument order decides the mapping: for (fit, a, c, s), parameters[0] goes to *a,
// parameters[1] to *c and parameters[2] to *s. The pointers are dereferenced unchecked, so none
// may be null, and fit must hold at least as many parameters as there are outputs.
StatusCode WriteParameters(const CurveFit& fit, auto*... outputs) {
  int32_t j = 0;
  ((*outputs = fit.parameters[j++]), ...);
  // Returning a status lets an export end with this call directly, once the fit itself has
  // succeeded.
  return status::Success;
}

}  // namespace

QvmStatus QVM_CALL QvmFunc117(const double* x, const double* y, int32_t n, double* bestFit,
                              double* slope, double* intercept, double* mse) {
  platform::FloatingPointDefaults fp;
  // fit carries data both ways: the caller's bestFit and mse pointers go in, and the fitted
  // parameters come back inside it for WriteParameters to hand out.
  CurveFit fit{.bestFit = bestFit, .residue = mse};
  // A failure has to return here, before WriteParameters, or slope and intercept would be filled
  // from a fit that was never completed.
  RETURN_IF_ERROR(FitLinearLeastSquares({x, y, nullptr, n}, fit));
  return WriteParameters(fit, slope, intercept);
}

QvmStatus QVM_CALL QvmFunc288(const double* x, const double* y, const double* w, int32_t n,
                              int32_t method, double tolerance, double* bestFit, double* slope,
                              double* intercept, double* residue) {
  platform::FloatingPointDefaults fp;
  CurveFit fit{.bestFit = bestFit, .residue = residue};
  // The nullptr before fit is where QvmFunc287 passes its starting guess; a line fit takes none
  // from the caller. Together with the model constant, it is what sets this call apart from the
  // Gaussian one.
  RETURN_IF_ERROR(
      FitByMethod(kLineModel, {x, y, w, n}, FitMethod{method}, tolerance, nullptr, fit));
  return WriteParameters(fit, slope, intercept);
}

QvmStatus QVM_CALL QvmFunc73(const double* x, const double* y, int32_t n, double* bestFit,
                             double* a, double* b, double* mse) {
  platform::FloatingPointDefaults fp;
  CurveFit fit{.bestFit = bestFit, .residue = mse};
  // StartOnly, a null pointer and a default IterationControl leave the caller no say in method or
  // tolerance, and the data go in unweighted. QvmFunc286 fits the same curve with weights, method
  // and tolerance exposed.
  RETURN_IF_ERROR(FitExponentialLeastSquares({x, y, nullptr, n}, StartMode::StartOnly, nullptr,
                                             IterationControl(), fit));
  return WriteParameters(fit, a, b);
}

QvmStatus QVM_CALL QvmFunc286(const double* x, const double* y, const double* w, int32_t n,
                              int32_t method, double tolerance, double* bestFit, double* a,
                              double* b, double* residue) {
  platform::FloatingPointDefaults fp;
  CurveFit fit{.bestFit = bestFit, .residue = residue};
  RETURN_IF_ERROR(
      FitByMethod(kExponentialModel, {x, y, w, n}, FitMethod{method}, tolerance, nullptr, fit));
  return WriteParameters(fit, a, b);
}

QvmStatus QVM_CALL QvmFunc290(const double* x, const double* y, const double* w, int32_t n,
                              int32_t method, double tolerance, double* bestFit, double* a,
                              double* b, double* residue) {
  platform::FloatingPointDefaults fp;
  CurveFit fit{.bestFit = bestFit, .residue = residue};
  // Apart from kPowerModel, this body matches QvmFunc286, so a change to how one handles its
  // arguments usually belongs in both.
  RETURN_IF_ERROR(
      FitByMethod(kPowerModel, {x, y, w, n}, FitMethod{method}, tolerance, nullptr, fit));
  return WriteParameters(fit, a, b);
}

QvmStatus QVM_CALL QvmFunc289(const double* x, const double* y, const double* w, int32_t n,
                              double base, int32_t method, double tolerance, double* bestFit,
                              double* a, double* s, double* residue) {
  platform::FloatingPointDefaults fp;
  // A base of zero or below is replaced by kNaturalBase, so callers can pass 0 to ask for the
  // default. NaN takes the default as well, because NaN > 0 is false. A base of 10 is kept as it
  // is.
  const CurveModel model{CurveShape::Logarithm, base > 0 ? base : kNaturalBase};
  CurveFit fit{.bestFit = bestFit, .residue = residue};
  RETURN_IF_ERROR(FitByMethod(model, {x, y, w, n}, FitMethod{method}, tolerance, nullptr, fit));
  // Two values come back because the base is part of the model and not a fitted parameter.
  return WriteParameters(fit, a, s);
}

QvmStatus QVM_CALL QvmFunc287(const double* x, const double* y, const double* w, int32_t n,
                              int32_t method, double tolerance, const double* guess,
                              double* bestFit, double* a, double* c, double* s, double* residue) {
  platform::FloatingPointDefaults fp;
  CurveFit fit{.bestFit = bestFit, .residue = residue};
  // guess is forwarded as received. Among the FitByMethod exports this is the one that lets the
  // caller supply a starting point.
  RETURN_IF_ERROR(
      FitByMethod(kGaussianModel, {x, y, w, n}, FitMethod{method}, tolerance, guess, fit));
  return WriteParameters(fit, a, c, s);
}

// --- Confidence and prediction bands

QvmStatus QVM_CALL QvmFunc293(const double* x, const double* y, const double* w, int32_t n,
                              int32_t type, double level, double slope, double intercept,
                              double* upper, double* lower, double* dSlope, double* dIntercept) {
  platform::FloatingPointDefaults fp;
  // Both band functions are handed over and type decides between them, with confidence placed
  // before prediction. In the request, {slope, intercept} and {dSlope, dIntercept} must keep the
  // same order, so that each delta belongs to its own parameter. The slope and intercept are
  // inputs here, normally taken from an earlier line fit.
  return ComputeBandByType(
      CurveShape::Line, IntervalType{type}, ComputeLinearConfidenceBand,
      ComputeLinearPredictionBand,
      {{x, y, w, n}, {slope, intercept}, level, upper, lower, {dSlope, dIntercept}});
}

QvmStatus QVM_CALL QvmFunc291(const double* x, const double* y, const double* w, int32_t n,
                              int32_t type, double level, double a, double b, double* upper,
                              double* lower, double* dA, double* dB) {
  platform::FloatingPointDefaults fp;
  return ComputeBandByType(CurveShape::Exponential, IntervalType{type},
                           ComputeExponentialConfidenceBand, ComputeExponentialPredictionBand,
                           {{x, y, w, n}, {a, b}, level, upper, lower, {dA, dB}});
}

QvmStatus QVM_CALL QvmFunc295(const double* x, const double* y, const double* w, int32_t n,
                              int32_t type, double level, double a, double b, double* upper,
                              double* lower, double* dA, double* dB) {
  platform::FloatingPointDefaults fp;
  return ComputeBandByType(CurveShape::Power, IntervalType{type}, ComputePowerConfidenceBand,
                           ComputePowerPredictionBand,
                           {{x, y, w, n}, {a, b}, level, upper, lower, {dA, dB}});
}

QvmStatus QVM_CALL QvmFunc294(const double* x, const double* y, const double* w, int32_t n,
                              double base, int32_t type, double level, double a, double s,
                              double* upper, double* lower, double* dA, double* dS) {
  platform::FloatingPointDefaults fp;
  // This mirrors the rule in QvmFunc289 for zero and negative bases. The bands must use the same
  // base as the fit that produced a and s, since s is meaningful only relative to that base.
  if (base <= 0) base = kNaturalBase;
  // The base goes in as an extra last member of the request. The other band exports omit it
  // because their curves have none.
  return ComputeBandByType(CurveShape::Logarithm, IntervalType{type},
                           ComputeLogarithmConfidenceBand, ComputeLogarithmPredictionBand,
                           {{x, y, w, n}, {a, s}, level, upper, lower, {dA, dS}, base});
}

QvmStatus QVM_CALL QvmFunc292(const double* x, const double* y, const double* w, int32_t n,
                              int32_t type, double level, double a, double c, double s,
                              double* upper, double* lower, double* dA, double* dC, double* dS) {
  platform::FloatingPointDefaults fp;
  // The Gaussian has three parameters, so both inner lists grow to three, and a, c, s here matches
  // the order in which QvmFunc287 returns them.
  return ComputeBandByType(CurveShape::Gaussian, IntervalType{type}, ComputeGaussianConfidenceBand,
                           ComputeGaussianPredictionBand,
                           {{x, y, w, n}, {a, c, s}, level, upper, lower, {dA, dC, dS}});
}

// --- Nonlinear fits of your own model

QvmStatus QVM_CALL QvmFunc130(const double* x, const double* y, double* bestFit, int32_t n,
                              QvmCdeclModel model, double* params, int32_t paramCount,
                              double* mse) {
  platform::FloatingPointDefaults fp;
  // The two nullptr arguments sit where QvmFunc374 supplies weight and iterations, so this form is
  // unweighted and reports no iteration count. params is writable: it brings in the starting
  // values and takes away the fitted ones.
  return FitLevenbergMarquardtCdecl(x, y, nullptr, bestFit, n, kNoIterationLimit, model, params,
                                    paramCount, mse, nullptr);
}

QvmStatus QVM_CALL QvmFunc339(const double* x, const double* y, double* bestFit, int32_t n,
                              QvmStdcallModel model, double* params, int32_t paramCount,
                              double* mse) {
  platform::FloatingPointDefaults fp;
  // The model's calling convention must match the export. In 32-bit x86 code a cdecl caller clears
  // the stack after the call, while a stdcall function clears it itself, so a model of the wrong
  // kind would leave the stack pointer off.
  return FitLevenbergMarquardtStdcall(x, y, nullptr, bestFit, n, kNoIterationLimit, model, params,
                                      paramCount, mse, nullptr);
}

QvmStatus QVM_CALL QvmFunc131(const double* x, const double* y, double* bestFit, int32_t n,
                              int32_t maxIterations, QvmCdeclModel model, double* params,
                              int32_t paramCount, double* mse) {
  platform::FloatingPointDefaults fp;
  // Differs from QvmFunc130 only in passing the caller's maxIterations in place of
  // kNoIterationLimit.
  return FitLevenbergMarquardtCdecl(x, y, nullptr, bestFit, n, maxIterations, model, params,
                                    paramCount, mse, nullptr);
}

QvmStatus QVM_CALL QvmFunc338(const double* x, const double* y, double* bestFit, int32_t n,
                              int32_t maxIterations, QvmStdcallModel model, double* params,
                              int32_t paramCount, double* mse) {
  platform::FloatingPointDefaults fp;
  return FitLevenbergMarquardtStdcall(x, y, nullptr, bestFit, n, maxIterations, model, params,
                                      paramCount, mse, nullptr);
}

QvmStatus QVM_CALL QvmFunc374(const double* x, const double* y, const double* weight,
                              double* bestFit, int32_t n, int32_t maxIterations,
                              QvmCdeclModel model, double* params, int32_t paramCount, double* mse,
                              int32_t* iterations) {
  platform::FloatingPointDefaults fp;
  // The adapter takes model and paramCount together, which is why the count is not passed again
  // beside params. It also lets the cdecl and stdcall exports share one weighted fitting routine.
  return FitWeightedLevenbergMarquardt(x, y, weight, bestFit, n, maxIterations,
                                       AdaptCdecl(model, paramCount), params, mse, iterations);
}

QvmStatus QVM_CALL QvmFunc375(const double* x, const double* y, const double* weight,
                              double* bestFit, int32_t n, int32_t maxIterations,
                              QvmStdcallModel model, double* params, int32_t paramCount,
                              double* mse, int32_t* iterations) {
  platform::FloatingPointDefaults fp;
  return FitWeightedLevenbergMarquardt(x, y, weight, bestFit, n, maxIterations,
                                       AdaptStdcall(model, paramCount), params, mse, iterations);
}

// --- Goodness of fit and point removal

QvmStatus QVM_CALL QvmFunc284(const double* y, const double* bestFit, const double* weight,
                              int32_t n, int32_t dof, double* sse, double* rSquare, double* rmse) {
  platform::FloatingPointDefaults fp;
  // The argument order changes on the way in: n moves up to follow y. bestFit and weight are both
  // const double pointers, so take care to keep them in this order.
  return ComputeGoodnessOfFit(y, n, bestFit, weight, dof, sse, rSquare, rmse);
}

QvmStatus QVM_CALL QvmFunc296(double* x, double* y, double* weight, int32_t* n,
                              const int32_t* indices, int32_t indexCount) {
  platform::FloatingPointDefaults fp;
  // n is a pointer because removal can shorten the data. x, y and weight are writable too, so a
  // caller who needs the original points must copy them first.
  return RemovePointsByIndex(x, y, weight, n, indices, indexCount);
}

QvmStatus QVM_CALL QvmFunc297(double* x, double* y, double* weight, int32_t* n, int32_t mode,
                              const double* range, int32_t rangeCount, int32_t* removedIndices,
                              int32_t* removedCount) {
  platform::FloatingPointDefaults fp;
  // Besides editing the points, this form reports what it took out through removedIndices and
  // removedCount, which QvmFunc296 has no need to do because its caller chose the indices.
  return RemovePointsOutsideRange(x, y, weight, n, RemovalMode{mode}, range, rangeCount,
                                  removedIndices, removedCount);
}

// --- Splines

QvmStatus QVM_CALL QvmFunc164(const double* x, const double* y, int32_t n, double slopeFirst,
                              double slopeLast, double* secondDerivatives) {
  platform::FloatingPointDefaults fp;
  // First of two steps: the second derivatives computed here are the input that QvmFunc163 needs,
  // so they can be computed once and reused for many points.
  return ComputeSplineSecondDerivatives(x, y, n, slopeFirst, slopeLast, secondDerivatives);
}

// Evaluates the spline at the single point x0. x, y and n must be the same as those given to
// QvmFunc164, because the second derivatives describe only the curve through those points.
QvmStatus QVM_CALL QvmFunc163(const double* x, const double* y, const double* secondDerivatives,
                              int32_t n, double x0, double* y0) {
  platform::FloatingPointDefaults fp;
  return EvaluateCubicSpline(x, y, secondDerivatives, n, x0, y0);
}

QvmStatus QVM_CALL QvmFunc285(const double* x, double* y, const double* weight, int32_t n,
                              double balance, const double* roughnessWeight, double* smoothed) {
  platform::FloatingPointDefaults fp;
  // The arguments are rearranged: y and n lead, x follows, and roughnessWeight now comes before
  // balance. x, weight and roughnessWeight share a pointer type, so the compiler would not catch a
  // swap among them.
  return FitSmoothingSpline(y, n, x, weight, roughnessWeight, balance, smoothed);
}

// --- Interpolation at a point

QvmStatus QVM_CALL QvmFunc138(const double* x, const double* y, int32_t n, double x0, double* y0,
                              double* dy) {
  platform::FloatingPointDefaults fp;
  return InterpolatePolynomial(x, y, n, x0, y0, dy);
}

QvmStatus QVM_CALL QvmFunc146(const double* x, const double* y, int32_t n, double x0, double* y0,
                              double* dy) {
  platform::FloatingPointDefaults fp;
  // The parameter list is the same as in QvmFunc138, so a caller can switch between polynomial and
  // rational interpolation by changing only the function. A rational function can follow a curve
  // near a pole, where a polynomial does badly.
  return InterpolateRational(x, y, n, x0, y0, dy);
}

// --- Integration of sampled data

QvmStatus QVM_CALL QvmFunc230(const double* y, int32_t n, double dt, int32_t method,
                              double* result) {
  platform::FloatingPointDefaults fp;
  // dt is one spacing for the whole array, so the samples must be evenly spaced.
  return IntegrateSamples(y, n, dt, IntegrationMethod{method}, result);
}
