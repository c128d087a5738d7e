// Linear systems and inverses by the method that suits the type of the matrix.
#pragma once

#include "linalg/matrix.h"
#include "linalg/matrix_type.h"

namespace quolsar {

// A null `out` stands for a.
template <class T>
StatusCode InverseByType(T* a, int32_t n, MatrixType type, T* out);

// a is m × n, b is m × nrhs and x is n × nrhs. A null x stands for b, unless the type is General.
template <class T>
StatusCode SolveByType(const T* a, int32_t m, int32_t n, MatrixType type, T* b, int32_t nrhs, T* x);

}  // namespace quolsar
