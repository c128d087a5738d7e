// The decomposition A = Q·H·Qᴴ with H zero below its first subdiagonal.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// A must be triangular already outside rows and columns ilo to ihi, counted from 0. A null h puts
// H into a; a null q is not formed.
template <class T>
StatusCode Hessenberg(T* a, int32_t n, int32_t ilo, int32_t ihi, T* h, T* q);
inline constexpr auto& RealHessenberg = Hessenberg<double>;
inline constexpr auto& ComplexHessenberg = Hessenberg<Complex>;

}  // namespace quolsar
