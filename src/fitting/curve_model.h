// The five curves that can be fitted by name, with their derivatives.
#pragma once

#include <cmath>
#include <cstdint>

namespace quolsar {

// The base that stands for e. The true e is a base like any other.
inline constexpr double kNaturalBase = 2.71828;

// lnBase is read only for bases other than the natural one and 10.
inline double LogInBase(double x, double base, double lnBase) {
  if (base == kNaturalBase) return std::log(x);
  return base == 10 ? std::log10(x) : std::log(x) / lnBase;
}

inline double PowerOfBase(double base, double t) {
  return base == kNaturalBase ? std::exp(t) : std::pow(base, t);
}

inline constexpr int32_t kMostCurveParameters = 3;

// In the order in which the formulas below name them.
struct CurveParameters {
  double values[kMostCurveParameters];

  double& operator[](int32_t j) { return values[j]; }
  double operator[](int32_t j) const { return values[j]; }
};

enum class CurveShape {
  Line,         // slope · x + intercept
  Exponential,  // a · exp(b · x)
  Power,        // a · x^b
  Logarithm,    // a · log(s · x), in the model's base
  Gaussian,     // a · exp(-(x - c)² / (2 s²))
};

struct CurveModel {
  CurveShape shape;
  double base = kNaturalBase;

  constexpr int32_t ParameterCount() const { return shape == CurveShape::Gaussian ? 3 : 2; }
  double LnBase() const { return base == kNaturalBase ? 1 : std::log(base); }

  // The n values of the curve and, unless `jacobian` is null, a row of derivatives for each.
  void Evaluate(const CurveParameters& parameters, const double* x, int32_t n, double* values,
                double* jacobian = nullptr) const;
};

inline constexpr CurveModel kLineModel{CurveShape::Line};
inline constexpr CurveModel kExponentialModel{CurveShape::Exponential};
inline constexpr CurveModel kPowerModel{CurveShape::Power};
inline constexpr CurveModel kGaussianModel{CurveShape::Gaussian};

}  // namespace quolsar
