// A QR solve, improved once through the seminormal equations.
#include "linalg/roots/weighted_least_squares.h"

#include "foundation/constants.h"
#include "linalg/qr.h"
#include "linalg/roots/polynomial_basics.h"

namespace quolsar {
namespace {

// Solves a weighted least-squares problem by QR and corrects the answer once from its own
// residual. WeightedLeastSquares weights the rows of a in place, factors them, and
// back-substitutes for x; the correction then needs only the weighted a and the triangle r. Both
// substitutions overwrite their right-hand side and take their divisors from RegularizedPivot, so
// they agree on what replaces a zero pivot.
template <class T>
T RegularizedPivot(MatrixBlock<T> r, int32_t i) {
  // Only an exact zero is replaced, and r itself is not changed. A diagonal of 4, 0, 2 gives 4 ·
  // kEpsilon for the middle pivot.
  if (r[i][i] != T{}) return r[i][i];
  double largest = 0;
  for (int32_t k = 0; k < r.rows; ++k) largest = std::max(largest, Modulus(r[k][k]));
  return T{kEpsilon * largest};
}

// y = aᴴ·x.
template <class T>
void MultiplyByAdjoint(MatrixBlock<T> a, const T* x, T* y) {
  std::fill_n(y, a.cols, T{});
  for (int32_t i = 0; i < a.rows; ++i) {
    for (int32_t j = 0; j < a.cols; ++j) y[j] += Conjugate(a[i][j]) * x[i];
  }
}

}  // namespace

template <class T>
void RegularizedBackSubstitution(MatrixBlock<T> r, T* b) {
  // Runs upwards because row i needs the solved values below it.
  for (int32_t i = r.rows - 1; i >= 0; --i) {
    b[i] = (b[i] - SumOfProducts(r[i] + i + 1, b + i + 1, r.rows - 1 - i)) / RegularizedPivot(r, i);
  }
}
QVM_INSTANTIATE_TWINS(RegularizedBackSubstitution);

template <class T>
void RegularizedTransposeSubstitution(MatrixBlock<T> r, T* b) {
  for (int32_t i = 0; i < r.rows; ++i) {
    // Column i of r, conjugated, is row i of Rᴴ; only its first i elements meet values already
    // solved.
    const T sum = ConjugateDotStrided(r[0] + i, r.stride, b, 1, i);
    b[i] = (b[i] - sum) / Conjugate(RegularizedPivot(r, i));
  }
}
QVM_INSTANTIATE_TWINS(RegularizedTransposeSubstitution);

template <class T>
StatusCode WeightedLeastSquares(MatrixBlock<T> a, const T* b, const double* weights, T* x) {
  const int32_t m = a.rows, n = a.cols;
  const WorkArray<T> orthogonal(m, n), triangle(n, n), target(m), correction(n);
  if (!orthogonal || !triangle || !target || !correction) return status::OutOfMemory;
  const MatrixBlock<T> q(orthogonal.data(), m, n), r(triangle.data(), n, n);

  for (int32_t i = 0; i < m; ++i) {
    const double weight = weights ? weights[i] : CoefficientWeight(b[i]);
    MultiplyRow(a[i], n, weight, a[i]);
    target[i] = b[i] * weight;
  }
  RETURN_IF_ERROR(Qr(a.data, m, n, true, q.data, r.data));
  MultiplyByAdjoint(q, target.data(), x);
  RegularizedBackSubstitution(r, x);

  // Rᴴ·R·correction = Aᴴ·(b - A·x).
  for (int32_t i = 0; i < m; ++i) target[i] -= SumOfProducts(a[i], x, n);
  // a must still hold the weighted rows here, to match the weighted residual in target.
  MultiplyByAdjoint(a, target.data(), correction.data());
  RegularizedTransposeSubstitution(r, correction.data());
  RegularizedBackSubstitution(r, correction.data());
  for (int32_t j = 0; j < n; ++j) x[j] += correction[j];
  return status::Success;
}
QVM_INSTANTIATE_TWINS(WeightedLeastSquares);

}  // namespace quolsar
