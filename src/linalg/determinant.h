// Determinants by matrix type.
#pragma once

#include "linalg/matrix.h"
#include "linalg/matrix_type.h"

namespace quolsar {

// NaN after any error. A 2 × 2 matrix takes the closed form, whatever its type.
template <class T>
StatusCode Determinant(const T* a, int32_t n, MatrixType type, T* det);
inline constexpr auto& RealDeterminant = Determinant<double>;
inline constexpr auto& ComplexDeterminant = Determinant<Complex>;

}  // namespace quolsar
