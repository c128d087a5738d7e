// The Cholesky factorisation, with its solve and inverse.
#include "linalg/cholesky.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "linalg/row_operations.h"
#include "linalg/triangular.h"

namespace quolsar {
namespace {

// Replaces x (n × nrhs) by the solution of Lᴴ · solution = x, from the last row up to `firstRow`.
template <class T>
void SubstituteThroughAdjoint(PackedTriangle<const T> lower, int32_t firstRow, T* x, int32_t nrhs) {
  // Each row of x is one equation's right-hand sides, so all nrhs columns are solved together.
  const MatrixView rows{x, nrhs};
  for (int32_t i = lower.n - 1; i >= firstRow; --i) {
    // Column i of L from its diagonal down is, conjugated, row i of Lᴴ. The rows below i already
    // hold their solution, which is why the loop runs upwards.
    const T* column = lower.Column(i);
    SubtractMultiples(rows[i], nrhs, lower.n - 1 - i, [=, below = i + 1](int32_t k) {
      return RowMultiple<T>{Conjugate(column[below + k]), rows[below + k]};
    });
    DivideRow(rows[i], nrhs, RealPart(column[i]));
  }
}

}  // namespace

// Works column by column: column j first loses its share of every finished column, then is divided
// by the root of its diagonal. For the rows (4, 2) and (2, 5), column 0 becomes (2, 1), and the
// last element gives 5 - 1·1 = 4, whose root is 2.
template <class T>
StatusCode PackedCholesky(T* packed, int32_t n) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  const PackedTriangle<T> lower{packed, n};
  double smallestDiagonal = kInfinity;
  for (int32_t j = 0; j < n; ++j) {
    T* column = lower.Column(j) + j;
    // Finished column f contributes its part from row j down, times the conjugate of its element
    // in row j.
    SubtractMultiples(column, n - j, j, [=](int32_t finished) {
      const T* fromRowJ = PackedTriangle<T>{packed, n}.Column(finished) + j;
      return RowMultiple<T>{Conjugate(*fromRowJ), fromRowJ};
    });
    // Written as a negation so that a NaN is refused too. The rows (1, 2) and (2, 1) stop here at
    // j = 1, with 1 - 2·2 = -3.
    if (!(RealPart(column[0]) > 0)) return status::NotPositiveDefinite;

    const double diagonal = std::sqrt(RealPart(column[0]));
    column[0] = T{diagonal};
    DivideRow(column + 1, n - j - 1, diagonal);
    smallestDiagonal = std::min(smallestDiagonal, diagonal);
  }

  if constexpr (!kIsComplex<T>) {
    // The largest element is known only once all of L is, so this test has to follow the loop.
    const double largest = LargestMagnitude(packed, PackedLength(n));
    if (smallestDiagonal < std::sqrt(kEpsilon) * largest) return status::NotPositiveDefinite;
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(PackedCholesky);

// Only `factor` is written, so callers can still refuse without having touched a.
template <class T>
StatusCode FactorPositiveDefinite(const T* a, int32_t n, bool upperGiven, WorkArray<T>& factor) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  factor = WorkArray<T>(PackedLength(n));
  if (!factor) return status::OutOfMemory;

  if (upperGiven) {
    const PackedTriangle<T> lower{factor.data(), n};
    for (int32_t i = 0; i < n; ++i) {
      // Row i of the upper triangle, conjugated, is column i of the lower one, and both run on
      // from the diagonal without gaps.
      ConjugateCopyStrided(a + i * n + i, 1, &lower.Diagonal(i), 1, n - i);
    }
  } else {
    PackTriangle(a, n, PackedTriangleMode::Symmetric, factor.data());
  }
  return PackedCholesky(factor.data(), n);
}
QVM_INSTANTIATE_TWINS(FactorPositiveDefinite);

// Rows j and below of column j of the inverse need only columns j and beyond of L, so the inverse
// can take the factor's place.
template <class T>
StatusCode PackedCholeskyInverse(T* factor, int32_t n, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  const WorkArray<T> x(n);
  if (!x) return status::OutOfMemory;

  const PackedTriangle<T> lower{CopyToOutput(factor, PackedLength(n), out), n};
  for (int32_t j = 0; j < n; ++j) {
    // Column j of the identity. Forward substitution would leave zeros above row j, so those rows
    // are never set or read.
    std::fill(x.begin() + j, x.end(), T{});
    x[j] = T{1};
    // Solves L·y = x by columns: once x[i] is final, its multiple of column i leaves the rows
    // below. With L of rows (2, 0) and (1, 2), column 0 gives y = (0.5, -0.25), and the adjoint
    // pass turns that into (0.3125, -0.125).
    for (int32_t i = j; i < n; ++i) {
      x[i] /= RealPart(lower.Diagonal(i));
      SubtractMultiple(x.data() + i + 1, n - i - 1, x[i], lower.Column(i) + i + 1);
    }
    SubstituteThroughAdjoint<T>({lower.data, n}, j, x.data(), 1);
    // The inverse is Hermitian, so an imaginary part on its diagonal can only be rounding.
    x[j] = T{RealPart(x[j])};
    std::copy(x.begin() + j, x.end(), &lower.Diagonal(j));
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(PackedCholeskyInverse);

template <class T>
StatusCode CholeskyFactor(T* a, int32_t n, bool upper) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  const MatrixView rows{a, n};
  for (int32_t i = 0; i < n; ++i) rows[i][i] = T{RealPart(rows[i][i])};

  WorkArray<T> factor;
  // The factor is built in its own block, so a refusal costs a nothing beyond the imaginary parts
  // of its diagonal.
  RETURN_IF_ERROR(FactorPositiveDefinite(a, n, true, factor));
  if (!upper) return UnpackTriangle(factor.data(), n, PackedTriangleMode::Lower, a);

  const PackedTriangle<T> lower{factor.data(), n};
  for (int32_t i = 0; i < n; ++i) {
    // Row i of Lᴴ is zero before the diagonal, where a still holds its old elements.
    std::fill_n(rows[i], i, T{});
    ConjugateCopyStrided(&lower.Diagonal(i), 1, rows[i] + i, 1, n - i);
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(CholeskyFactor);

template <class T>
StatusCode UpperCholeskyFactor(T* a, int32_t n, T* r) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  return CholeskyFactor(CopyToOutput(a, n * n, r), n, true);
}
QVM_INSTANTIATE_TWINS(UpperCholeskyFactor);

template <class T>
StatusCode CholeskySolve(const T* a, int32_t n, bool upperGiven, T* b, int32_t nrhs, T* x) {
  if (n < 1 || nrhs < 0) return status::SamplesNotPositive;
  // One check covers both a and b, and comes before the products n * n and n * nrhs are formed.
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, std::max(n, nrhs)));
  // All of a is examined, so a NaN in the triangle that is not used is refused as well.
  if (ContainsNonFinite(a, n * n) || ContainsNonFinite(b, n * nrhs)) return status::NonFiniteInput;

  WorkArray<T> factor;
  RETURN_IF_ERROR(FactorPositiveDefinite(a, n, upperGiven, factor));
  // Copied only after the factorisation has succeeded, so a refused matrix leaves x and b alone.
  x = CopyToOutput(b, n * nrhs, x);
  // First L·Y = B, then Lᴴ·X = Y, both in x.
  SubstituteThroughTriangle<T>({factor.data(), n}, x, nrhs);
  SubstituteThroughAdjoint<T>({factor.data(), n}, 0, x, nrhs);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(CholeskySolve);

template <class T>
StatusCode PositiveDefiniteInverse(T* a, int32_t n, T* out) {
  WorkArray<T> packed;
  RETURN_IF_ERROR(FactorPositiveDefinite(a, n, false, packed));
  // The null output puts the inverse in the factor's own block; the caller's memory is written
  // only by the last step.
  RETURN_IF_ERROR(PackedCholeskyInverse<T>(packed.data(), n, nullptr));
  return UnpackTriangle(packed.data(), n, PackedTriangleMode::Symmetric, OutputOrInput(out, a));
}
QVM_INSTANTIATE_TWINS(PositiveDefiniteInverse);

}  // namespace quolsar
