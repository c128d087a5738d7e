// What follows from the singular values: pseudo-inverse, least squares, rank, norms and condition.
// Those that compare singular values give status::Overflow if the largest exceeds every double.
#pragma once

#include <quolsar/linalg.h>

#include "linalg/matrix.h"

namespace quolsar {

enum class NormType : int32_t {
  TwoNorm = QvmMatrixTwoNorm,
  OneNorm = QvmMatrixOneNorm,
  Frobenius = QvmMatrixFrobeniusNorm,
  InfinityNorm = QvmMatrixInfinityNorm,
};

// Selects the default cut-off in any of the three routines below.
inline constexpr double kDefaultTolerance = -1;

// out is n × m; a null one stands for a. Singular values count when above `tolerance`, or, if that
// is negative, above max(m, n) · s[0] · epsilon.
template <class T>
StatusCode PseudoInverse(T* a, int32_t m, int32_t n, double tolerance, T* out);
inline constexpr auto& RealPseudoInverse = PseudoInverse<double>;
inline constexpr auto& ComplexPseudoInverse = PseudoInverse<Complex>;

// The same tolerance. The rank is -1 after an error.
template <class T>
StatusCode MatrixRank(const T* a, int32_t m, int32_t n, double tolerance, int32_t* rank);
inline constexpr auto& RealMatrixRank = MatrixRank<double>;
inline constexpr auto& ComplexMatrixRank = MatrixRank<Complex>;

// The shortest x (n × nrhs) that minimises |a x - b|; x may be b. Singular values count when above
// factor · max(m, n) · s[0], a factor that is not positive standing for epsilon. Warns if any does
// not.
template <class T>
StatusCode LeastSquaresSolve(const T* a, int32_t m, int32_t n, const T* b, int32_t nrhs, T* x,
                             double factor);
inline constexpr auto& RealLeastSquaresSolve = LeastSquaresSolve<double>;
inline constexpr auto& ComplexLeastSquaresSolve = LeastSquaresSolve<Complex>;

// For these two, a side below 1 leaves the result untouched; any other error leaves NaN.
template <class T>
StatusCode MatrixNorm(const T* a, int32_t m, int32_t n, NormType type, double* norm);
inline constexpr auto& RealMatrixNorm = MatrixNorm<double>;
inline constexpr auto& ComplexMatrixNorm = MatrixNorm<Complex>;

template <class T>
StatusCode ConditionNumber(const T* a, int32_t m, int32_t n, NormType type, double* condition);
inline constexpr auto& RealConditionNumber = ConditionNumber<double>;
inline constexpr auto& ComplexConditionNumber = ConditionNumber<Complex>;

}  // namespace quolsar
