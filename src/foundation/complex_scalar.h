// Complex scalar routines in split form: the parts come by value and leave through two pointers.
// An error leaves the outputs untouched.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

inline StatusCode WriteParts(Complex z, double* zr, double* zi) {
  *zr = z.re;
  *zi = z.im;
  return status::Success;
}

inline StatusCode ComplexAdd(double xr, double xi, double yr, double yi, double* zr, double* zi) {
  return WriteParts(Complex{xr, xi} + Complex{yr, yi}, zr, zi);
}

inline StatusCode ComplexSubtract(double xr, double xi, double yr, double yi, double* zr,
                                  double* zi) {
  return WriteParts(Complex{xr, xi} - Complex{yr, yi}, zr, zi);
}

inline StatusCode ComplexMultiply(double xr, double xi, double yr, double yi, double* zr,
                                  double* zi) {
  return WriteParts(Complex{xr, xi} * Complex{yr, yi}, zr, zi);
}

inline StatusCode ComplexDivide(double xr, double xi, double yr, double yi, double* zr,
                                double* zi) {
  return WriteParts(Complex{xr, xi} / Complex{yr, yi}, zr, zi);
}

inline StatusCode PolarToComplex(double r, double theta, double* zr, double* zi) {
  return WriteParts(FromPolar(r, theta), zr, zi);
}

// Zero, whatever the signs of its parts, has phase 0.
StatusCode ComplexToPolar(double xr, double xi, double* magnitude, double* phase);
StatusCode ComplexSqrt(double xr, double xi, double* zr, double* zi);
StatusCode ComplexExp(double xr, double xi, double* zr, double* zi);

// These refuse x = 0; the power only when a <= 0.
StatusCode ComplexReciprocal(double xr, double xi, double* zr, double* zi);
StatusCode ComplexLog(double xr, double xi, double* zr, double* zi);
StatusCode ComplexLog10(double xr, double xi, double* zr, double* zi);
StatusCode ComplexPower(double xr, double xi, double a, Complex* out);

// The values of ComplexPower for one x other than 0, whose modulus and phase are found only once.
class PowersOf {
 public:
  explicit PowersOf(Complex x);

  Complex operator()(double a) const {
    return FromPolar(base_ == 1 ? 1 : std::pow(base_, a * exponent_), phase_ * a);
  }
  double LogOfMagnitude() const { return std::log(base_) * exponent_; }

 private:
  double phase_;
  double base_;  // |x| = base^exponent
  double exponent_;
};

}  // namespace quolsar
