// Brings a matrix into the tall, column-wise form that the SVD core takes, and the results back.
#include "linalg/svd.h"

#include <quolsar/linalg.h>

#include <algorithm>

#include "linalg/matrix_basics.h"
#include "linalg/qr.h"
#include "linalg/svd_core.h"

namespace quolsar {
namespace {

// The columns of A, or of Aᴴ if A is wide.
template <class T>
MatrixBlock<T> CopyTallForm(const T* a, int32_t m, int32_t n, T* copy) {
  if (m >= n) {
    // MatrixBlock keeps one column to a row, so the row-major input has to be transposed.
    TransposeInto(a, m, n, copy);
  } else {
    // The columns of Aᴴ are the conjugated rows of A, which already lie one after another, so
    // nothing has to move.
    std::transform(a, a + m * n, copy, [](T x) { return Conjugate(x); });
  }
  return {copy, std::min(m, n), std::max(m, n)};
}

// Extends k orthonormal columns to a whole basis. Their QR factor Q repeats them up to sign.
template <class T>
StatusCode CompleteBasis(const T* vectors, int32_t rows, int32_t k, T* basis) {
  WorkArray<T> triangle(rows, k);
  if (!triangle) return status::OutOfMemory;
  RETURN_IF_ERROR(QrInto(vectors, rows, k, false, basis, triangle.data()));
  // Puts the given vectors back over the first k columns, which undoes the sign changes. The other
  // rows - k columns are orthogonal to them either way.
  for (int32_t r = 0; r < rows; ++r) std::copy_n(vectors + r * k, k, basis + r * rows);
  return status::Success;
}

template <class T>
StatusCode Decompose(const T* a, int32_t m, int32_t n, T* u, double* s, T* v, bool full) {
  const int32_t rows = std::max(m, n), k = std::min(m, n);
  // A full basis can be too large even where a itself is not: a 100000 × 1 matrix asks for 100000
  // × 100000 elements. With k below 1 this check is skipped and CheckFiniteMatrix receives the
  // sides.
  if (full && k >= 1) RETURN_IF_ERROR(CheckMatrixSize<T>(rows, rows));
  RETURN_IF_ERROR(CheckFiniteMatrix(a, m, n));
  // For a wide matrix the core works on Aᴴ = V diag(s) Uᴴ, so its long vectors are V and its
  // square ones U.
  T* tall = m >= n ? u : v;
  T* square = m >= n ? v : u;
  if (!full || m == n) return SvdCoreEntry(a, m, n, tall, s, square);

  WorkArray<T> economy(m, n);
  if (!economy) return status::OutOfMemory;
  RETURN_IF_ERROR(SvdCoreEntry(a, m, n, economy.data(), s, square));
  return CompleteBasis(economy.data(), rows, k, tall);
}

}  // namespace

template <class T>
StatusCode SvdCoreEntry(const T* a, int32_t m, int32_t n, T* tall, double* s, T* square) {
  const int32_t k = std::min(m, n);
  WorkArray<T> copy(m, n), unwanted(square ? 0 : k, k);
  if (!copy || !unwanted) return status::OutOfMemory;
  const MatrixBlock<T> columns = CopyTallForm(a, m, n, copy.data());
  // SvdCore forms no vectors when its right argument is null, so scratch space stands in for a
  // square that is not wanted.
  const MatrixBlock<T> right(square ? square : unwanted.data(), k, k);

  RETURN_IF_ERROR(SvdCore(columns, s, right.data));
  // The core leaves one vector to a row; callers expect one to a column.
  TransposeSquare(right);
  if (tall) TransposeInto(columns.data, k, columns.cols, tall);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(SvdCoreEntry);

template <class T>
StatusCode SingularValues(const T* a, int32_t m, int32_t n, double* s) {
  RETURN_IF_ERROR(CheckFiniteMatrix(a, m, n));
  // The core spoils its input, and a must stay as it is.
  WorkArray<T> copy(m, n);
  if (!copy) return status::OutOfMemory;
  return SvdValuesCore(CopyTallForm(a, m, n, copy.data()), s);
}
QVM_INSTANTIATE_TWINS(SingularValues);

template <class T>
StatusCode Svd(T* a, int32_t m, int32_t n, T* u, double* s, T* v, bool full) {
  // U fits into a in economy form: it is m × n for a tall matrix and m × m for a wide one.
  if (!u && (!kIsComplex<T> || m < n)) u = a;
  return Decompose(a, m, n, u, s, v, full);
}
QVM_INSTANTIATE_TWINS(Svd);

template <class T>
StatusCode SvdByOption(const T* a, int32_t m, int32_t n, int32_t option, T* u, double* s, T* v) {
  // Tested before the option, which is therefore ignored when only the values are wanted.
  if (!u || !v) return SingularValues(a, m, n, s);
  if (option != QvmFullSvd && option != QvmEconomySvd) return status::InvalidSelection;
  return Decompose(a, m, n, u, s, v, option == QvmFullSvd);
}
QVM_INSTANTIATE_TWINS(SvdByOption);

}  // namespace quolsar
