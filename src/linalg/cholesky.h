// The Cholesky factorisation A = L·Lᴴ of a positive-definite matrix, with its solve and inverse.
// A null output means "in place". A refused matrix leaves the outputs as they were.
#pragma once

#include "linalg/packed_triangle.h"

namespace quolsar {

// Replaces a packed lower triangle by L; a refusal leaves it partly or wholly factored. The real
// form also refuses a diagonal of L below sqrt(epsilon) times the largest element of L.
template <class T>
StatusCode PackedCholesky(T* packed, int32_t n);
inline constexpr auto& RealPackedCholesky = PackedCholesky<double>;
inline constexpr auto& ComplexPackedCholesky = PackedCholesky<Complex>;

// From the packed L, the packed lower triangle of the inverse of L·Lᴴ.
template <class T>
StatusCode PackedCholeskyInverse(T* factor, int32_t n, T* out);
inline constexpr auto& RealPackedCholeskyInverse = PackedCholeskyInverse<double>;
inline constexpr auto& ComplexPackedCholeskyInverse = PackedCholeskyInverse<Complex>;

// Reads the upper triangle of a, and replaces a by L or, for `upper`, by Lᴴ. The diagonal is made
// real first, whatever follows.
template <class T>
StatusCode CholeskyFactor(T* a, int32_t n, bool upper);
inline constexpr auto& RealCholeskyFactor = CholeskyFactor<double>;
inline constexpr auto& ComplexCholeskyFactor = CholeskyFactor<Complex>;

// Copies a to r, then factors r into Lᴴ.
template <class T>
StatusCode UpperCholeskyFactor(T* a, int32_t n, T* r);

// Solves A·X = B for n × nrhs matrices, from the lower triangle of a or the upper one.
template <class T>
StatusCode CholeskySolve(const T* a, int32_t n, bool upperGiven, T* b, int32_t nrhs, T* x);
inline constexpr auto& RealCholeskySolve = CholeskySolve<double>;
inline constexpr auto& ComplexCholeskySolve = CholeskySolve<Complex>;

// Reads the lower triangle, and writes both.
template <class T>
StatusCode PositiveDefiniteInverse(T* a, int32_t n, T* out);
inline constexpr auto& RealPositiveDefiniteInverse = PositiveDefiniteInverse<double>;
inline constexpr auto& ComplexPositiveDefiniteInverse = PositiveDefiniteInverse<Complex>;

// Takes the block `factor` and fills it with the packed L of the matrix that one triangle of a
// describes.
template <class T>
StatusCode FactorPositiveDefinite(const T* a, int32_t n, bool upperGiven, WorkArray<T>& factor);

}  // namespace quolsar
