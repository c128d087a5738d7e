// The Gauss-Newton step of a named curve.
#pragma once

#include "fitting/curve_fit.h"
#include "fitting/linear_least_squares.h"

namespace quolsar {

// A curve linearised about the parameters last given. False if the memory cannot be had.
class GaussNewton {
 public:
  GaussNewton(const CurveModel& model, const FitSamples& samples)
      : model_(model),
        samples_(samples),
        residuals_(samples.n),
        jacobian_(samples.n, model.ParameterCount()) {}
  explicit operator bool() const { return residuals_ && jacobian_; }

  // Returns the mean squared error there.
  double MoveTo(const CurveParameters& parameters) {
    double* values = residuals_.data();
    model_.Evaluate(parameters, samples_.x, samples_.n, values, jacobian_.data());
    const double mse = MeasureResidue(Residue::MeanSquare, samples_, values);
    for (int32_t i = 0; i < samples_.n; ++i) residuals_[i] = samples_.y[i] - values[i];
    return mse;
  }

  StatusCode FindStep(CurveParameters& step) const {
    const DesignMatrix design{jacobian_.data(), samples_.n, model_.ParameterCount(), samples_.w};
    return FitGeneralLinearLeastSquares(design, residuals_.data(), LinearFitAlgorithm::Svd,
                                        {step.values});
  }

 private:
  CurveModel model_;
  FitSamples samples_;
  WorkArray<double> residuals_;
  WorkArray<double> jacobian_;
};

}  // namespace quolsar
