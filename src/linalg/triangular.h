// Solves with, and inverses of, triangular matrices. A null output means "in place"; `uplo` is
// Lower or Upper. A diagonal that is tiny beside the largest element makes the matrix singular.
#pragma once

#include "linalg/packed_triangle.h"

namespace quolsar {

// Replaces x (n × nrhs) by the solution of triangle · solution = x. No checks.
template <class T>
void SubstituteThroughTriangle(PackedTriangle<const T> triangle, T* x, int32_t nrhs);

// b and x are n × nrhs.
template <class T>
StatusCode PackedTriangularSolve(const T* packed, int32_t n, T* b, int32_t nrhs,
                                 PackedTriangleMode uplo, T* x);
inline constexpr auto& RealPackedTriangularSolve = PackedTriangularSolve<double>;
inline constexpr auto& ComplexPackedTriangularSolve = PackedTriangularSolve<Complex>;

template <class T>
StatusCode PackedTriangularInverse(T* packed, int32_t n, PackedTriangleMode uplo, T* out);
inline constexpr auto& RealPackedTriangularInverse = PackedTriangularInverse<double>;
inline constexpr auto& ComplexPackedTriangularInverse = PackedTriangularInverse<Complex>;

// Reads one triangle of a (n × n), and writes zeros into the other; nothing after an error.
template <class T>
StatusCode TriangularInverse(T* a, int32_t n, PackedTriangleMode uplo, T* out);
inline constexpr auto& RealTriangularInverse = TriangularInverse<double>;
inline constexpr auto& ComplexTriangularInverse = TriangularInverse<Complex>;

}  // namespace quolsar
