// Determinants by matrix type.
#include "linalg/determinant.h"

#include <algorithm>

#include "foundation/constants.h"
#include "linalg/cholesky.h"
#include "linalg/lu.h"

namespace quolsar {
namespace {

template <class T>
T DiagonalProduct(const T* a, int32_t n) {
  T product{1};
  for (int32_t i = 0; i < n; ++i) product *= a[i * n + i];
  return product;
}

// Since A = L·Lᴴ, the determinant is the square of the product of L's real diagonal. For the
// diagonal matrix (1, 4, 9), L has 1, 2, 3, and 6² = 36.
template <class T>
StatusCode DeterminantByCholesky(const T* a, int32_t n, T* det) {
  WorkArray<T> factor;
  RETURN_IF_ERROR(FactorPositiveDefinite(a, n, false, factor));
  const PackedTriangle<T> lower{factor.data(), n};
  double product = 1;
  for (int32_t j = 0; j < n; ++j) product *= RealPart(lower.Diagonal(j));
  *det = T{Square(product)};
  return status::Success;
}

template <class T>
StatusCode DeterminantByLu(const T* a, int32_t n, T* det) {
  const WorkArray<int32_t> pivots(n);
  const WorkArray<T> lu(n, n);
  if (!pivots || !lu) return status::OutOfMemory;

  // Lu overwrites its argument, and a must stay as it is.
  std::copy_n(a, lu.size(), lu.data());
  int32_t parity = 0;
  // A singular matrix is an answer here, not an error: the determinant is zero and the status
  // Success.
  if (Lu(lu.data(), n, pivots.data(), &parity) == status::WarningSingularMatrix) {
    *det = T{};
  } else {
    // Each exchange of rows flips the sign of a determinant, hence the parity.
    const T product = DiagonalProduct(lu.data(), n);
    *det = parity ? -product : product;
  }
  return status::Success;
}

}  // namespace

template <class T>
StatusCode Determinant(const T* a, int32_t n, MatrixType type, T* det) {
  // Set before the checks, so that every early return leaves NaN behind.
  std::fill_n(Parts(det), kPartCount<T>, kNan);
  if (n < 1) return status::SamplesNotPositive;
  if (!IsValid(type)) return status::InvalidSelection;
  RETURN_IF_ERROR(CheckFiniteMatrix(a, n, n));

  if (n != 2 && type == MatrixType::General) return DeterminantByLu(a, n, det);
  if (n != 2 && type == MatrixType::PositiveDefinite) return DeterminantByCholesky(a, n, det);
  *det = n == 2 ? a[0] * a[3] - a[1] * a[2] : DiagonalProduct(a, n);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(Determinant);

}  // namespace quolsar
