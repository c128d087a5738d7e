// Confidence and prediction bands about a fitted curve, from its linearisation.
#pragma once

#include <quolsar/fitting.h>

#include "fitting/curve_model.h"
#include "fitting/samples.h"
#include "foundation/status.h"

namespace quolsar {

enum class IntervalType : int32_t {
  Confidence = QvmConfidenceInterval,
  Prediction = QvmPredictionInterval,
};

struct BandRequest {
  FitSamples samples;
  CurveParameters parameters;
  double level;
  double* upper;
  double* lower;
  double* halfWidths[kMostCurveParameters];  // of the parameters; only a confidence band has them
  double base = kNaturalBase;                // of a logarithm
};

// Nothing is written after an error.
StatusCode ComputeBand(CurveShape shape, IntervalType type, const BandRequest& request);

template <CurveShape kShape>
StatusCode ComputeConfidenceBand(const BandRequest& request) {
  return ComputeBand(kShape, IntervalType::Confidence, request);
}

template <CurveShape kShape>
StatusCode ComputePredictionBand(const BandRequest& request) {
  return ComputeBand(kShape, IntervalType::Prediction, request);
}

inline constexpr auto& ComputeLinearConfidenceBand = ComputeConfidenceBand<CurveShape::Line>;
inline constexpr auto& ComputeLinearPredictionBand = ComputePredictionBand<CurveShape::Line>;
inline constexpr auto& ComputeExponentialConfidenceBand =
    ComputeConfidenceBand<CurveShape::Exponential>;
inline constexpr auto& ComputeExponentialPredictionBand =
    ComputePredictionBand<CurveShape::Exponential>;
inline constexpr auto& ComputePowerConfidenceBand = ComputeConfidenceBand<CurveShape::Power>;
inline constexpr auto& ComputePowerPredictionBand = ComputePredictionBand<CurveShape::Power>;
inline constexpr auto& ComputeLogarithmConfidenceBand =
    ComputeConfidenceBand<CurveShape::Logarithm>;
inline constexpr auto& ComputeLogarithmPredictionBand =
    ComputePredictionBand<CurveShape::Logarithm>;
inline constexpr auto& ComputeGaussianConfidenceBand = ComputeConfidenceBand<CurveShape::Gaussian>;
inline constexpr auto& ComputeGaussianPredictionBand = ComputePredictionBand<CurveShape::Gaussian>;

using BandRoutine = StatusCode(const BandRequest&);

// For the exports: tests the count, then the type, and zeroes the half-widths of a confidence band
// that fails.
StatusCode ComputeBandByType(CurveShape shape, IntervalType type, BandRoutine& confidence,
                             BandRoutine& prediction, const BandRequest& request);

}  // namespace quolsar
