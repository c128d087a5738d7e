// Polynomial fits, with some of the coefficients fixed if need be.
#pragma once

#include "fitting/fit_method.h"
#include "fitting/iteration_control.h"
#include "fitting/linear_least_squares.h"
#include "fitting/samples.h"

namespace quolsar {

// The coefficient of x^powers[i] is values[i]. The last entry for a power holds.
struct FixedCoefficients {
  const int32_t* powers = nullptr;
  const double* values = nullptr;
  int32_t count = 0;
};

// coef receives order + 1 values, lowest power first. Orders above 25 are fitted as 25, with a
// warning. Least squares without fixed coefficients writes no best fit unless mse is given.
StatusCode FitPolynomial(const FitSamples& samples, int32_t order, LinearFitAlgorithm algorithm,
                         const FixedCoefficients& fixed, double* bestFit, double* coef, double* mse,
                         FitMethod method = FitMethod::LeastSquares,
                         const IterationControl& control = IterationControl());

// The polynomial exports number the normal equations 2 and 3; other codes keep their meaning.
constexpr LinearFitAlgorithm PolynomialAlgorithm(int32_t code) {
  if (code == QvmPolynomialByNormalLu) return LinearFitAlgorithm::NormalLu;
  if (code == QvmPolynomialByNormalCholesky) return LinearFitAlgorithm::NormalCholesky;
  return LinearFitAlgorithm{code};
}

}  // namespace quolsar
