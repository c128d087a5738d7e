// The forms of the functions that tools/make_special_tables.py fits. Calling one evaluates it.
#pragma once

#include "special/polynomial.h"

namespace quolsar {

// Highest power first.
template <int kNumeratorDegree, int kDenominatorDegree>
struct Rational {
  double numerator[kNumeratorDegree + 1];
  double denominator[kDenominatorDegree + 1];

  constexpr double operator()(double x) const {
    return EvaluatePolynomial(x, numerator) / EvaluatePolynomial(x, denominator);
  }
};

// Highest power first; the denominator starts with 1.
template <int kNumeratorDegree, int kDenominatorDegree>
struct MonicRational {
  double numerator[kNumeratorDegree + 1];
  double denominator[kDenominatorDegree + 1];

  constexpr double operator()(double x) const {
    return EvaluatePolynomial(x, numerator) / EvaluateMonicPolynomial(x, denominator);
  }
};

// Lowest power first.
template <int kNumeratorDegree, int kDenominatorDegree>
struct AscendingRational {
  double numerator[kNumeratorDegree + 1];
  double denominator[kDenominatorDegree + 1];

  constexpr double operator()(double x) const {
    return EvaluatePolynomialAscending(x, numerator) / EvaluatePolynomialAscending(x, denominator);
  }
};

// A series in T_k(y/2), highest order first; the last coefficient is twice the constant term.
template <int kLength>
struct ChebyshevSeries {
  double coefficients[kLength];

  // Clenshaw's recurrence.
  constexpr double operator()(double y) const {
    double b0 = 0, b1 = 0, b2 = 0;
    for (const double coefficient : coefficients) {
      b2 = b1;
      b1 = b0;
      b0 = y * b1 - b2 + coefficient;
    }
    return 0.5 * (b0 - b2);
  }
};

}  // namespace quolsar
