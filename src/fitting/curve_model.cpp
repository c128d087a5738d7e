// The values and derivatives of the named curves.
#include "fitting/curve_model.h"

#include <cstddef>

namespace quolsar {
namespace {

// Each curve returns its value at x, and fills `gradient` unless that is null.

struct Line {
  // Evaluate fills the members by position, so their order must be that of CurveParameters. The
  // same holds for the curves below.
  double slope, intercept;

  double operator()(double x, double* gradient) const {
    if (gradient) {
      gradient[0] = x;
      gradient[1] = 1;
    }
    return x * slope + intercept;
  }
};

struct Exponential {
  double a, b;

  double operator()(double x, double* gradient) const {
    const double shape = std::exp(b * x), value = a * shape;
    if (gradient) {
      gradient[0] = shape;
      // The derivative by b is x · a · exp(b · x). With a = 2, b = 0 and x = 3, the value is 2 and
      // the gradient is 1, 6.
      gradient[1] = x * value;
    }
    return value;
  }
};

struct Power {
  double a, b;

  double operator()(double x, double* gradient) const {
    const double shape = std::pow(x, b), value = a * shape;
    if (gradient) {
      gradient[0] = shape;
      // The logarithm needs x > 0, which FitLeastSquares checks before it fits a power law.
      gradient[1] = value * std::log(x);
    }
    return value;
  }
};

struct Logarithm {
  double a, s, base, lnBase;

  double operator()(double x, double* gradient) const {
    const double shape = LogInBase(s * x, base, lnBase);
    if (gradient) {
      gradient[0] = shape;
      // x cancels out of the derivative by s. Here lnBase counts for base 10 too, though LogInBase
      // does not read it then.
      gradient[1] = a / (s * lnBase);
    }
    return a * shape;
  }
};

struct Gaussian {
  double a, c, s;

  double operator()(double x, double* gradient) const {
    const double u = (x - c) / s, shape = std::exp(-0.5 * u * u), value = a * shape;
    if (gradient) {
      gradient[0] = shape;
      gradient[1] = value * u / s;
      // The derivative by s is value · u² / s, one more factor u than the derivative by c. With a
      // = 1, c = 0, s = 2 and x = 4, u is 2, the value 0.135, and the last two derivatives 0.135
      // and 0.271.
      gradient[2] = gradient[1] * u;
    }
    return value;
  }
};

}  // namespace

void CurveModel::Evaluate(const CurveParameters& parameters, const double* x, int32_t n,
                          double* values, double* jacobian) const {
  // Row i of the jacobian starts at i · stride, so row 2 of a Gaussian starts at element 6. The
  // wide type keeps that product from overflowing 32 bits.
  const ptrdiff_t stride = ParameterCount();
  // The shape is chosen once, outside the loop, and the lambda is compiled separately for each
  // curve type.
  const auto tabulate = [=](auto curve) {
    for (int32_t i = 0; i < n; ++i) {
      values[i] = curve(x[i], jacobian ? jacobian + i * stride : nullptr);
    }
  };
  switch (shape) {
    case CurveShape::Line:
      return tabulate(Line{parameters[0], parameters[1]});
    case CurveShape::Exponential:
      return tabulate(Exponential{parameters[0], parameters[1]});
    case CurveShape::Power:
      return tabulate(Power{parameters[0], parameters[1]});
    case CurveShape::Logarithm:
      return tabulate(Logarithm{parameters[0], parameters[1], base, LnBase()});
    case CurveShape::Gaussian:
      return tabulate(Gaussian{parameters[0], parameters[1], parameters[2]});
  }
}

}  // namespace quolsar
