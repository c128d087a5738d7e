// Eigenvalues and eigenvectors of a symmetric or Hermitian matrix, and the positive-definite tests.
#pragma once

#include "linalg/eigen_job.h"

namespace quolsar {

// The lower triangle defines the matrix. w is ascending; column j of v (n × n) is the unit
// eigenvector of w[j], and a null v stands for a.
template <class T>
StatusCode SelfAdjointEigen(T* a, int32_t n, EigenJob job, double* w, T* v);
inline constexpr auto& RealSymmetricEigen = SelfAdjointEigen<double>;
inline constexpr auto& HermitianEigen = SelfAdjointEigen<Complex>;

// 1 if a equals its conjugate transpose exactly and every eigenvalue exceeds epsilon times the
// largest; else 0.
template <class T>
StatusCode PositiveDefiniteTest(const T* a, int32_t n, int32_t* isPositiveDefinite);
inline constexpr auto& RealPositiveDefiniteTest = PositiveDefiniteTest<double>;
inline constexpr auto& ComplexPositiveDefiniteTest = PositiveDefiniteTest<Complex>;

}  // namespace quolsar
