// A first GCD triple from a singular vector, and its refinement.
#include "linalg/roots/polynomial_gcd.h"

#include "foundation/constants.h"
#include "linalg/roots/polynomial_basics.h"
#include "linalg/roots/weighted_least_squares.h"
#include "linalg/svd.h"

namespace quolsar {
namespace {

// Looks for monic w, u and v with p ≈ w·u and p' ≈ w·v, given a number j of distinct roots.
// FindPolynomialGcd takes u and v from a singular vector, CompleteTriple divides p by u to get w,
// and RefinePolynomialGcd corrects all three together. Each step solves for the errors that the
// last GcdEquations::Evaluate left behind, and GcdJacobian orders its columns as SubtractStep
// reads them: w, u, v.
constexpr int32_t kGcdStepLimit = 200;

// The equations w·u = p and w·v = p', without their leading coefficients.
template <class T>
struct GcdEquations {
  GcdEquations(const T* p, const T* derivative, int32_t k)
      : count(2 * k - 1), targets(count), errors(count), product(k + 1), weights(count) {
    if (!*this) return;
    // The inner copy returns the end of what it wrote, so p' follows p. With k = 3, targets 0 to 2
    // are p[1] to p[3], and 3 to 4 are derivative[1] and derivative[2].
    std::copy_n(derivative + 1, k - 1, std::copy_n(p + 1, k, targets.data()));
    std::transform(targets.begin(), targets.end(), weights.data(), CoefficientWeight<T>);
  }
  explicit operator bool() const { return targets && errors && product && weights; }

  // Sets the errors of a triple.
  StatusCode Evaluate(GcdTriple<T> gcd, double* residual) const {
    // Although the method is const, it overwrites product and errors, so errors belong to the
    // triple evaluated last.
    T* terms = product.data();
    RETURN_IF_ERROR(MultiplyPolynomials(gcd.w(), gcd.wLength(), gcd.u(), gcd.uLength(), terms));
    std::copy_n(terms + 1, gcd.k, errors.data());
    RETURN_IF_ERROR(MultiplyPolynomials(gcd.w(), gcd.wLength(), gcd.v(), gcd.vLength(), terms));
    std::copy_n(terms + 1, gcd.k - 1, errors.data() + gcd.k);

    *residual = 0;
    for (int32_t i = 0; i < count; ++i) {
      errors[i] -= targets[i];
      *residual = std::max(*residual, weights[i] * Modulus(errors[i]));
    }
    // std::max keeps its first argument when the second is NaN, so a NaN error would otherwise
    // leave no trace in the residual.
    if (ContainsNonFinite(errors.data(), count)) *residual = kInfinity;
    return status::Success;
  }

  int32_t count;
  WorkArray<T> targets, errors, product;
  WorkArray<double> weights;
};

// The leading coefficients have no part in a step.
template <class T>
void SubtractStep(GcdTriple<T> gcd, const T* step) {
  for (int32_t i = 1; i < gcd.wLength(); ++i) gcd.w()[i] -= *step++;
  for (int32_t i = 1; i < gcd.uLength(); ++i) gcd.u()[i] -= *step++;
  for (int32_t i = 1; i < gcd.vLength(); ++i) gcd.v()[i] -= *step++;
}

// Sets u and v, not yet monic, from the right singular vector of the smallest singular value.
template <class T>
StatusCode EstimateCofactors(MatrixBlock<T> sylvester, GcdTriple<T> gcd) {
  const int32_t n = sylvester.cols;
  const WorkArray<double> values(n);
  const WorkArray<T> vectors(n, n);
  if (!values || !vectors) return status::OutOfMemory;
  T* a = sylvester.data;
  RETURN_IF_ERROR(Svd(a, sylvester.rows, n, a, values.data(), vectors.data(), false));
  // The 2j + 1 values fill u and v in one run, as the two are adjacent in the triple. The second
  // part is really -v; making it monic removes the sign.
  CopyStrided(&vectors[n - 1], n, gcd.u(), 1, n);
  return status::Success;
}

// Sets w to the quotient p / u in the sense of least squares, then refines all three.
template <class T>
StatusCode CompleteTriple(const T* p, const T* derivative, GcdTriple<T> gcd, T* work,
                          double* residual) {
  const MatrixBlock<T> timesU(work, gcd.k + 1, gcd.wLength());
  ConvolutionMatrix(timesU, gcd.u());
  RETURN_IF_ERROR(WeightedLeastSquares(timesU, p, nullptr, gcd.w()));
  if (gcd.w()[0] == T{}) return status::NonFiniteInput;
  MakePolynomialMonic(gcd.w(), gcd.wLength());
  return RefinePolynomialGcd(p, derivative, gcd, residual);
}

}  // namespace

// The columns are k - j for w, j for u and j - 1 for v; k = 3 and j = 2 give a 5 × 4 matrix. The
// zero fill is needed because w·u does not depend on v, nor w·v on u, and no block covers those
// parts.
template <class T>
void GcdJacobian(GcdTriple<T> gcd, MatrixBlock<T> jacobian) {
  const int32_t k = gcd.k, j = gcd.j;
  for (int32_t i = 0; i < jacobian.rows; ++i) std::fill_n(jacobian[i], jacobian.cols, T{});
  ConvolutionMatrix(jacobian.Part(0, 0, k, k - j), gcd.u());
  ConvolutionMatrix(jacobian.Part(0, k - j, k, j), gcd.w());
  ConvolutionMatrix(jacobian.Part(k, 0, k - 1, k - j), gcd.v());
  ConvolutionMatrix(jacobian.Part(k, k, k - 1, j - 1), gcd.w());
}
QVM_INSTANTIATE_TWINS(GcdJacobian);

template <class T>
StatusCode RefinePolynomialGcd(const T* p, const T* derivative, GcdTriple<T> gcd,
                               double* residual) {
  const GcdEquations<T> equations(p, derivative, gcd.k);
  const int32_t unknowns = gcd.k + gcd.j - 1;
  const WorkArray<T> slopes(equations.count, unknowns), step(unknowns), factors(gcd.length());
  if (!equations || !slopes || !step || !factors) return status::OutOfMemory;
  const MatrixBlock<T> jacobian(slopes.data(), equations.count, unknowns);
  const GcdTriple<T> trial{factors.data(), gcd.k, gcd.j};
  std::copy_n(gcd.data, gcd.length(), trial.data);

  RETURN_IF_ERROR(equations.Evaluate(gcd, residual));
  for (int32_t steps = 0; steps < kGcdStepLimit; ++steps) {
    // Must be rebuilt on each pass, since the solve leaves its rows weighted.
    GcdJacobian(gcd, jacobian);
    RETURN_IF_ERROR(WeightedLeastSquares(jacobian, equations.errors.data(),
                                         equations.weights.data(), step.data()));
    SubtractStep(trial, step.data());
    double trialResidual = 0;
    RETURN_IF_ERROR(equations.Evaluate(trial, &trialResidual));
    // An equal residual ends the loop too, even if both are infinite. gcd still holds the better
    // triple, while errors now belong to the rejected trial.
    if (trialResidual >= *residual) break;
    std::copy_n(trial.data, gcd.length(), gcd.data);
    *residual = trialResidual;
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(RefinePolynomialGcd);

template <class T>
StatusCode FindPolynomialGcd(const T* p, const T* derivative, GcdTriple<T> gcd, T* work,
                             double* residual) {
  *residual = kInfinity;
  RETURN_IF_ERROR(EstimateCofactors(SylvesterMatrix(work, p, derivative, gcd.k, gcd.j), gcd));
  if (gcd.u()[0] == T{} || gcd.v()[0] == T{}) return status::Success;
  MakePolynomialMonic(gcd.u(), gcd.uLength());
  MakePolynomialMonic(gcd.v(), gcd.vLength());

  const StatusCode result = CompleteTriple(p, derivative, gcd, work, residual);
  // These two statuses mean that this j gave no usable triple, which the caller learns from the
  // infinite residual. Other failures, such as lack of memory, are passed on.
  if (result != status::NonFiniteInput && result != status::Overflow) return result;
  *residual = kInfinity;
  return status::Success;
}
QVM_INSTANTIATE_TWINS(FindPolynomialGcd);

}  // namespace quolsar
