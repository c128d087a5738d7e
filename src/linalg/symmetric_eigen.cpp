// The symmetric and Hermitian eigenproblem, by way of a real tridiagonal matrix.
#include "linalg/symmetric_eigen.h"

#include <algorithm>
#include <cmath>

#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "foundation/real_arrays.h"
#include "linalg/row_operations.h"
#include "linalg/tridiagonal.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

// `a` may be the matrix itself.
template <class T>
void CopyMirroredLowerTriangle(const T* a, MatrixBlock<T> matrix) {
  for (int32_t i = 0; i < matrix.rows; ++i) {
    const T* row = a + i * matrix.cols;
    for (int32_t j = 0; j < i; ++j) matrix[j][i] = Conjugate(matrix[i][j] = row[j]);
    matrix[i][i] = T{RealPart(row[i])};
  }
}

// Selection sort; step i exchanges w[i] with w[swaps[i]], the first of the smallest that are left.
void SortAscendingWithSwaps(int32_t* swaps, int32_t n, double* w) {
  for (int32_t i = 0; i < n; ++i) {
    swaps[i] = static_cast<int32_t>(std::min_element(w + i, w + n) - w);
    SwapDoubles(w + i, w + swaps[i]);
  }
}

// From one vector to a row, in the order of the iteration, to sorted unit columns.
template <class T>
void ArrangeEigenvectors(MatrixBlock<T> vectors, const int32_t* swaps) {
  for (int32_t i = 0; i < vectors.rows; ++i) {
    vectors.SwapRows(i, swaps[i]);
    DivideRow(vectors[i], vectors.cols, EuclideanLength(vectors[i], vectors.cols));
  }
  TransposeSquare(vectors);
}

// Works in v, which may be a, if vectors are asked for.
template <class T>
StatusCode SolveSelfAdjoint(const T* a, int32_t n, EigenJob job, double* w, T* v) {
  RETURN_IF_ERROR(CheckEigenproblem(a, n, job));
  const bool wantVectors = job == EigenJob::ValuesAndVectors;
  WorkArray<T> copy(n, wantVectors ? 0 : n), scratch(2, n);
  WorkArray<double> couplings(n);
  WorkArray<int32_t> swaps(n);
  if (!copy || !scratch || !couplings || !swaps) return status::OutOfMemory;

  const MatrixBlock<T> matrix(wantVectors ? v : copy.data(), n, n);
  CopyMirroredLowerTriangle(a, matrix);
  const int exponent = ScaleToUnitSize(matrix.data, n * n);
  Tridiagonalize(matrix, job, w, couplings.data(), scratch.data());

  const MatrixBlock<T> vectors = wantVectors ? matrix : matrix.WithoutColumns();
  if constexpr (kIsComplex<T>) {
    RETURN_IF_ERROR(HermitianTridiagonalQl(w, couplings.data(), vectors));
  } else {
    RETURN_IF_ERROR(RealTridiagonalQl(w, couplings.data(), vectors));
  }
  SortAscendingWithSwaps(swaps.data(), n, w);
  ScaleByPowerOfTwo(w, n, exponent);
  if (wantVectors) ArrangeEigenvectors(vectors, swaps.data());
  return status::Success;
}

// A real diagonal is not looked at, so a NaN there passes.
template <class T>
bool IsSelfAdjoint(const T* a, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = kIsComplex<T> ? i : i + 1; j < n; ++j) {
      if (a[i * n + j] != Conjugate(a[j * n + i])) return false;
    }
  }
  return true;
}

}  // namespace

template <class T>
StatusCode SelfAdjointEigen(T* a, int32_t n, EigenJob job, double* w, T* v) {
  return SolveSelfAdjoint(a, n, job, w, OutputOrInput(v, a));
}
QVM_INSTANTIATE_TWINS(SelfAdjointEigen);

template <class T>
StatusCode PositiveDefiniteTest(const T* a, int32_t n, int32_t* isPositiveDefinite) {
  if (n < 1) return status::SamplesNotPositive;
  *isPositiveDefinite = 0;
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  if (!IsSelfAdjoint(a, n)) return status::Success;

  WorkArray<double> w(n);
  if (!w) return status::OutOfMemory;
  RETURN_IF_ERROR(SolveSelfAdjoint<T>(a, n, EigenJob::ValuesOnly, w.data(), nullptr));
  if (std::isinf(w[n - 1])) return status::Overflow;
  *isPositiveDefinite = w[0] > kEpsilon * std::max(std::abs(w[0]), std::abs(w[n - 1]));
  return status::Success;
}
QVM_INSTANTIATE_TWINS(PositiveDefiniteTest);

}  // namespace quolsar
