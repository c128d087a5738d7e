// Fits the roots to the coefficients, in the sense of weighted least squares.
#include "linalg/roots/root_refinement.h"

#include "linalg/matrix_basics.h"
#include "linalg/roots/polynomial_basics.h"
#include "linalg/svd_measures.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

constexpr int32_t kRefinementSteps = 20;
constexpr double kConvergedDistance = 1e-6;

// The product of (x - root)^(multiplicity - 1). Taking the roots in turn keeps it small on the way.
void ExpandRepeatedFactors(const Complex* roots, const int32_t* multiplicities, int32_t count,
                           Complex* product) {
  const int32_t highest = *std::max_element(multiplicities, multiplicities + count);
  product[0] = {1, 0};
  for (int32_t pass = 1, length = 1; pass < highest; ++pass) {
    for (int32_t k = 0; k < count; ++k) {
      if (multiplicities[k] > pass) MultiplyByRootFactor(product, length++, roots[k]);
    }
  }
}

}  // namespace

StatusCode RootJacobian(const Complex* roots, const int32_t* multiplicities, int32_t count,
                        int32_t degree, Complex* coefficients, Complex* jacobian) {
  const WorkArray<Complex> repeated(degree - count + 1), others(count), transposed(count, degree);
  if (!repeated || !others || !transposed) return status::OutOfMemory;
  const MatrixView columns{transposed.data(), degree};
  ExpandRepeatedFactors(roots, multiplicities, count, repeated.data());

  // The derivative of p by a root z of multiplicity m is -m·p / (x - z).
  for (int32_t k = 0; k < count; ++k) {
    others[0] = {1, 0};
    for (int32_t l = 0, length = 1; l < count; ++l) {
      if (l != k) MultiplyByRootFactor(others.data(), length++, roots[l]);
    }
    for (Complex& coefficient : others) coefficient *= -multiplicities[k];
    RETURN_IF_ERROR(
        MultiplyPolynomials(others.data(), count, repeated.data(), repeated.size(), columns[k]));
  }

  // So any column gives p back.
  const int32_t last = count - 1;
  for (int32_t i = 0; i < degree; ++i) {
    const Complex next = i + 1 < degree ? columns[last][i + 1] : Complex{};
    coefficients[i] = (columns[last][i] * roots[last] - next) / multiplicities[last];
  }
  return ComplexTranspose(columns.data, count, degree, jacobian);
}

template <class T>
StatusCode RefineMultipleRoots(const T* a, int32_t n, Complex* roots, const int32_t* multiplicities,
                               int32_t count) {
  const int32_t degree = n - 1;
  const WorkArray<Complex> slopes(degree, count), errors(degree), step(count);
  if (!slopes || !errors || !step) return status::OutOfMemory;
  const MatrixView jacobian{slopes.data(), count};

  bool converged = false;
  double lastLength = 0;
  for (int32_t steps = 0; steps < kRefinementSteps; ++steps) {
    RETURN_IF_ERROR(
        RootJacobian(roots, multiplicities, count, degree, errors.data(), slopes.data()));
    for (int32_t i = 0; i < degree; ++i) {
      const double weight = CoefficientWeight(a[i + 1]);
      errors[i] = (errors[i] - Complex{a[i + 1]}) * weight;
      MultiplyRow(jacobian[i], count, weight, jacobian[i]);
    }
    const StatusCode solved = ComplexLeastSquaresSolve(slopes.data(), degree, count, errors.data(),
                                                       1, step.data(), kDefaultTolerance);
    if (solved == status::NonFiniteInput) return status::IterationLimit;  // the roots ran away
    RETURN_IF_ERROR(solved);

    // If the steps go on shrinking at this rate, length² / (lastLength - length) is left to go.
    const double length = EuclideanLength(step.data(), count);
    const bool shrinks = length < lastLength;
    converged = converged || length < kConvergedDistance ||
                (shrinks && Square(length) / (lastLength - length) < kConvergedDistance);
    if (converged && steps > 0 && !shrinks) break;
    for (int32_t k = 0; k < count; ++k) roots[k] -= step[k];
    lastLength = length;
  }
  return converged ? status::Success : status::IterationLimit;
}
QVM_INSTANTIATE_TWINS(RefineMultipleRoots);

}  // namespace quolsar
