// With g the gradient of the curve by its parameters and C their covariance, the variance of a
// fitted value is gᵀ·C·g times that of the residuals; a new observation adds 1 / |w| to the factor.
#include "fitting/bands.h"

#include "fitting/curve_fit.h"
#include "fitting/design_svd.h"
#include "fitting/residuals.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "special/distributions.h"

namespace quolsar {
namespace {

// The residuals need a degree of freedom.
StatusCode CheckCount(const CurveModel& model, int32_t n) {
  if (n > model.ParameterCount()) return CheckArraySize<double>(n);
  return model.ParameterCount() == 2 ? status::FewerThanThreeSamples : status::FewerThanFourSamples;
}

StatusCode CheckRequest(const CurveModel& model, const BandRequest& request) {
  const CurveShape shape = model.shape;
  if (shape == CurveShape::Logarithm && (model.base <= 0 || model.base == 1)) {
    return status::NumberNotPositive;
  }
  RETURN_IF_ERROR(CheckCount(model, request.samples.n));
  if (ContainsNonFinite(request.parameters.values, model.ParameterCount())) {
    return status::NonFiniteInput;
  }
  if (shape == CurveShape::Gaussian && request.parameters[2] == 0) return status::WidthNotPositive;
  if (request.level <= 0 || request.level >= 1) return status::ProbabilityOutOfRange;
  if (shape == CurveShape::Power && ContainsNonPositive(request.samples.x, request.samples.n)) {
    return status::NumberNotPositive;
  }
  return status::Success;
}

// A caller who wants only the band passes null for the half-widths.
template <class HalfWidth>
void WriteHalfWidths(const BandRequest& request, int32_t k, HalfWidth halfWidth) {
  for (int32_t j = 0; j < k; ++j) {
    if (request.halfWidths[j]) *request.halfWidths[j] = halfWidth(j);
  }
}

}  // namespace

StatusCode ComputeBand(CurveShape shape, IntervalType type, const BandRequest& request) {
  const CurveModel model{shape, request.base};
  RETURN_IF_ERROR(CheckRequest(model, request));
  FitSamples samples = request.samples;
  DropWeightsIfAllZero(samples);
  const auto [x, y, w, n] = samples;
  const int32_t k = model.ParameterCount();
  const WorkArray<double> fitted(n), gradients(n, k), variances(n);
  if (!fitted || !gradients || !variances) return status::OutOfMemory;

  model.Evaluate(request.parameters, x, n, fitted.data(), gradients.data());
  double deviations[kMostCurveParameters], t;
  RETURN_IF_ERROR(ComputeFitVariances({gradients.data(), n, k, w}, variances.data(), deviations));
  RETURN_IF_ERROR(InverseStudentTCdf(1 - (1 - request.level) / 2, n - k, &t));
  const double spread = t * SquareRoot(WeightedSquaredError(y, fitted.data(), w, n) / (n - k));

  const bool predicts = type == IntervalType::Prediction;
  for (int32_t i = 0; i < n; ++i) {
    const double variance = variances[i] + (predicts ? 1 / WeightAt(w, i) : 0);
    // A point without weight has no bounds, even if the others fit exactly.
    const double halfWidth = variance == kInfinity ? kInfinity : spread * SquareRoot(variance);
    request.upper[i] = fitted[i] + halfWidth;
    request.lower[i] = fitted[i] - halfWidth;
  }
  if (predicts) return status::Success;
  WriteHalfWidths(request, k, [&](int32_t j) { return spread * deviations[j]; });
  return status::Success;
}

StatusCode ComputeBandByType(CurveShape shape, IntervalType type, BandRoutine& confidence,
                             BandRoutine& prediction, const BandRequest& request) {
  const CurveModel model{shape};
  RETURN_IF_ERROR(CheckCount(model, request.samples.n));
  if (type == IntervalType::Prediction) return prediction(request);
  if (type != IntervalType::Confidence) return status::InvalidSelection;

  const StatusCode result = confidence(request);
  if (result < 0) {
    WriteHalfWidths(request, model.ParameterCount(), [](int32_t) { return 0.0; });
  }
  return result;
}

}  // namespace quolsar
