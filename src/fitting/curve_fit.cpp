// The steps that begin and end every fit of a named curve.
#include "fitting/curve_fit.h"

#include "fitting/residuals.h"
#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {

// The test is for equality with 0, so a NaN weight keeps the array, and CheckSamples can then
// refuse it. Only the pointer in the caller's samples changes, not the weights.
bool DropWeightsIfAllZero(FitSamples& samples) {
  const bool allZero = samples.w && std::count(samples.w, samples.w + samples.n, 0.0) == samples.n;
  if (allZero) samples.w = nullptr;
  return allZero;
}

StatusCode CheckSamples(const CurveModel& model, FitSamples& samples) {
  const int32_t n = samples.n, needed = model.ParameterCount();
  if (n < needed) return needed == 2 ? status::FewerThanTwoSamples : status::FewerThanThreeSamples;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // This has to come before the count below, which would otherwise refuse weights that are all 0.
  DropWeightsIfAllZero(samples);
  const double* w = samples.w;
  if (!w) return status::Success;
  if (std::any_of(w, w + n, IsNan)) return status::NonFiniteInput;
  // For a Gaussian with weights 1, 0, 0, 2, 0, 5 - 3 = 2 points count, fewer than the 3 needed.
  return n - std::count(w, w + n, 0.0) < needed ? status::NumberIsZero : status::Success;
}

int32_t GetCommonSign(const double* x, int32_t n) {
  const int32_t sign = (x[0] > 0) - (x[0] < 0);
  for (int32_t i = 1; i < n; ++i) {
    // A first value of 0 or NaN gives sign 0, which makes this product 0 or NaN. The result is 0
    // either way.
    if (sign * x[i] <= 0) return 0;
  }
  return sign;
}

int32_t GetMajoritySign(const double* x, int32_t n) {
  int32_t balance = 0;
  for (int32_t i = 0; i < n; ++i) balance += (x[i] > 0) - (x[i] < 0);
  // A tie gives +1, never 0, because EstimateFromLogarithms multiplies by the sign and keeps only
  // positive products.
  return balance < 0 ? -1 : 1;
}

double MeasureResidue(Residue residue, const FitSamples& samples, const double* fitted) {
  const auto measure =
      residue == Residue::MeanSquare ? WeightedMeanSquaredError : WeightedMeanAbsoluteResidual;
  double value = 0;
  measure(samples.y, fitted, samples.w, samples.n, &value);
  return value;
}

double FloorForData(Residue residue, const FitSamples& samples, const IterationControl& control) {
  double sum = 0;
  for (int32_t i = 0; i < samples.n; ++i) {
    const double y = samples.y[i];
    sum += WeightAt(samples.w, i) * (residue == Residue::MeanSquare ? y * y : std::abs(y));
  }
  // With weights of 1 and y = 0.1, 0.1, the mean square is 0.01 and so is the factor on the floor.
  // A NaN sum leaves the floor as it is, since std::min then returns its first argument.
  return control.floor * std::min(1.0, sum / samples.n);
}

StatusCode CompleteFit(const CurveModel& model, const FitSamples& samples, Residue residue,
                       const CurveFit& fit) {
  const bool mustBeFinite = model.shape != CurveShape::Line;
  if (!fit.bestFit && !fit.residue && !mustBeFinite) return status::Success;
  WorkArray<double> ownValues;
  // A curve other than a line is evaluated even if the caller wants neither output, because its
  // values must be checked.
  if (!fit.bestFit) RETURN_IF_ERROR(ownValues.Resize(samples.n));
  double* values = fit.bestFit ? fit.bestFit : ownValues.data();

  model.Evaluate(fit.parameters, samples.x, samples.n, values);
  if (mustBeFinite &&
      !(AreFinite(fit.parameters.values, model.ParameterCount()) && AreFinite(values, samples.n))) {
    // By now the caller's bestFit has been overwritten, but the residue has not.
    return status::NoFeasibleSolution;
  }
  if (fit.residue) *fit.residue = MeasureResidue(residue, samples, values);
  return status::Success;
}

}  // namespace quolsar
