// Identity, diagonal, Toeplitz, Vandermonde and companion matrices.
#pragma once

#include <quolsar/linalg.h>

#include "linalg/matrix.h"

namespace quolsar {

enum class SpecialMatrixKind : int32_t {
  Identity = QvmIdentityMatrix,
  Diagonal = QvmDiagonalMatrix,
  Toeplitz = QvmToeplitzMatrix,
  Vandermonde = QvmVandermondeMatrix,
  Companion = QvmCompanionMatrix,
};

// Only the identity reads n, and only the Toeplitz matrix y.
template <class T>
StatusCode SpecialMatrix(SpecialMatrixKind kind, int32_t n, const T* x, int32_t nx, const T* y,
                         int32_t ny, T* out);
inline constexpr auto& RealSpecialMatrix = SpecialMatrix<double>;
inline constexpr auto& ComplexSpecialMatrix = SpecialMatrix<Complex>;

// From nx coefficients, highest power first; out has nx - 1 rows and columns.
template <class T>
StatusCode CompanionMatrix(const T* x, int32_t nx, T* out);
inline constexpr auto& RealCompanionMatrix = CompanionMatrix<double>;
inline constexpr auto& ComplexCompanionMatrix = CompanionMatrix<Complex>;

}  // namespace quolsar
