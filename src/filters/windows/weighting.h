// What the windows share: the loops that apply weights, and cosines by rotation.
#pragma once

#include <cstdint>

#include "foundation/angle_step.h"
#include "foundation/complex.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"

namespace quolsar {

// Multiplies x[k] and x[period - k] by weight(k), for k = 1, 2, ... in turn while the two are
// distinct samples. x[0] and the middle sample of an even period are left to the caller.
template <class T, class Weight>
void WeighMirroredPairs(T* x, int32_t period, Weight weight) {
  for (int32_t k = 1; k < period - k; ++k) {
    const double w = weight(k);
    x[k] *= w;
    x[period - k] *= w;
  }
}

// For a parameter that is NaN: also the samples whose weight the formula fixes at 1 get NaN.
template <class T>
void WeighByNan(T* x, int32_t n) {
  for (int32_t k = 0; k < n; ++k) x[k] *= kNan;
}

// y[k] = x[k] (w[k] scale); y may be x.
template <class T>
void WeighSamples(const T* x, const double* w, int32_t n, T* y, double scale = 1) {
  for (int32_t k = 0; k < n; ++k) y[k] = x[k] * (w[k] * scale);
}

// After k steps, the amplitude times the cosine and the sine of k angles.
class Phasor {
 public:
  Phasor(double amplitude, double angle) : cosine_(amplitude), step_(StepBy(angle)) {}

  void Advance() { step_.Advance(&cosine_, &sine_); }

  double cosine() const { return cosine_; }
  double sine() const { return sine_; }

 private:
  double cosine_;
  double sine_ = 0;
  AngleStep<double> step_;
};

}  // namespace quolsar
