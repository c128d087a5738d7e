// Chooses among the least-squares, LU, Cholesky and triangular routines.
#include "linalg/linear_systems.h"

#include "linalg/cholesky.h"
#include "linalg/lu.h"
#include "linalg/svd_measures.h"
#include "linalg/triangular.h"

namespace quolsar {
namespace {

// Whatever is not LowerTriangular counts as upper, so this is meant for the two triangular types.
PackedTriangleMode TriangleOf(MatrixType type) {
  return type == MatrixType::LowerTriangular ? PackedTriangleMode::Lower
                                             : PackedTriangleMode::Upper;
}

template <class T>
StatusCode SolveTriangular(const T* a, int32_t n, PackedTriangleMode uplo, T* b, int32_t nrhs,
                           T* x) {
  // The size is checked before PackedLength(n) decides how much memory to ask for.
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  WorkArray<T> packed(PackedLength(n));
  if (!packed) return status::OutOfMemory;
  // Just the triangle named by uplo is packed and solved with; a itself is not changed.
  RETURN_IF_ERROR(PackTriangle(a, n, uplo, packed.data()));
  return PackedTriangularSolve(packed.data(), n, b, nrhs, uplo, x);
}

}  // namespace

template <class T>
StatusCode InverseByType(T* a, int32_t n, MatrixType type, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  switch (type) {
    case MatrixType::General:
      return GeneralInverse(a, n, out);
    case MatrixType::PositiveDefinite:
      return PositiveDefiniteInverse(a, n, out);
    case MatrixType::LowerTriangular:
    case MatrixType::UpperTriangular:
      return TriangularInverse(a, n, TriangleOf(type), out);
  }
  // Reached if type holds a number that is none of the enumerators, for instance one cast from an
  // integer.
  return status::InvalidSelection;
}
QVM_INSTANTIATE_TWINS(InverseByType);

template <class T>
StatusCode SolveByType(const T* a, int32_t m, int32_t n, MatrixType type, T* b, int32_t nrhs,
                       T* x) {
  if (nrhs < 0) return status::SamplesNotPositive;
  switch (type) {
    case MatrixType::General:
      // The one case that accepts m ≠ n: a 5 × 3 system gets the x of 3 rows that fits best in the
      // least-squares sense.
      return LeastSquaresSolve(a, m, n, b, nrhs, x, kDefaultTolerance);
    case MatrixType::PositiveDefinite:
      // The remaining methods need a square matrix, so the shape is tested before m is dropped
      // from the call.
      return m == n ? CholeskySolve(a, n, false, b, nrhs, x) : status::MatrixNotSquare;
    case MatrixType::LowerTriangular:
    case MatrixType::UpperTriangular:
      return m == n ? SolveTriangular(a, n, TriangleOf(type), b, nrhs, x) : status::MatrixNotSquare;
  }
  return status::InvalidSelection;
}
QVM_INSTANTIATE_TWINS(SolveByType);

}  // namespace quolsar
