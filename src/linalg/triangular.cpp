// Solves with, and inverses of, triangular matrices.
#include "linalg/triangular.h"

#include <algorithm>
#include <cmath>

#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "linalg/row_operations.h"

namespace quolsar {
namespace {

// Whether some diagonal element measures at most `ratio` of the largest element. The measure is
// the magnitude of a real element, and the squared magnitude of a complex one.
template <class T>
bool HasTinyDiagonal(PackedTriangle<const T> triangle, double ratio) {
  const auto length = static_cast<int32_t>(PackedLength(triangle.n));
  // Squares of complex elements could overflow or underflow, so the largest is first brought near
  // 1 by a power of two. Real elements are measured unscaled.
  const int exponent = kIsComplex<T> ? LargestExponent(triangle.data, length) : 0;
  // The exponent is held at -1022 or above, because 2^1022 is finite but the factor for a
  // subnormal matrix might not be.
  const double scale = std::ldexp(1.0, -std::max(exponent, std::ilogb(kSmallestNormal)));
  const auto measure = [scale](T value) {
    return kIsComplex<T> ? SquaredMagnitude(value * scale) : Magnitude(value);
  };

  double largest = 0;
  for (int32_t i = 0; i < length; ++i) largest = std::max(largest, measure(triangle.data[i]));
  for (int32_t j = 0; j < triangle.n; ++j) {
    // With <=, a triangle of zeros, where both sides are 0, counts as tiny.
    if (measure(triangle.Diagonal(j)) <= ratio * largest) return true;
  }
  return false;
}

// Each column is multiplied by the part of the inverse that is already there.
template <class T>
void InvertLower(PackedTriangle<T> triangle) {
  const int32_t n = triangle.n;
  // Runs from the last column back, because the columns right of j must already hold their
  // inverse. For rows (2, 0) and (1, 4), the last diagonal becomes 0.25, the first 0.5, and the
  // element below it 1 · 0.25 · -0.5 = -0.125.
  for (int32_t j = n - 1; j >= 0; --j) {
    T* column = triangle.Column(j);
    column[j] = T{1} / column[j];
    // Descending k lets the product form in place: a step changes only rows k and below, so the
    // elements above are still the old ones when their turn comes.
    for (int32_t k = n - 1; k > j; --k) {
      SubtractMultiple(column + k + 1, n - k - 1, -column[k], triangle.Column(k) + k + 1);
      column[k] *= triangle.Diagonal(k);
    }
    MultiplyRow(column + j + 1, n - j - 1, -column[j], column + j + 1);
  }
}

// The mirror image of InvertLower: j and k both ascend, since the leading columns are the finished
// ones and a step changes only rows up to k.
template <class T>
void InvertUpper(PackedTriangle<T> triangle) {
  for (int32_t j = 0; j < triangle.n; ++j) {
    T* column = triangle.Column(j);
    column[j] = T{1} / column[j];
    for (int32_t k = 0; k < j; ++k) {
      SubtractMultiple(column, k, -column[k], triangle.Column(k));
      column[k] *= triangle.Diagonal(k);
    }
    MultiplyRow(column, j, -column[j], column);
  }
}

}  // namespace

template <class T>
void SubstituteThroughTriangle(PackedTriangle<const T> triangle, T* x, int32_t nrhs) {
  const MatrixView rows{x, nrhs};
  const auto rowAt = [=](int32_t step) {
    return triangle.IsUpper() ? triangle.n - 1 - step : step;
  };
  // Lower runs from row 0 down and Upper from row n - 1 up, so the rows subtracted are already
  // solved; step 0 subtracts none.
  for (int32_t step = 0; step < triangle.n; ++step) {
    const int32_t i = rowAt(step);
    SubtractMultiples(rows[i], nrhs, step, [=](int32_t earlier) {
      const int32_t k = rowAt(earlier);
      return RowMultiple<T>{triangle.Column(k)[i], rows[k]};
    });
    DivideRow(rows[i], nrhs, triangle.Diagonal(i));
  }
}
QVM_INSTANTIATE_TWINS(SubstituteThroughTriangle);

template <class T>
StatusCode PackedTriangularSolve(const T* packed, int32_t n, T* b, int32_t nrhs,
                                 PackedTriangleMode uplo, T* x) {
  if (n < 1 || nrhs < 0) return status::SamplesNotPositive;
  // Taking the larger of n and nrhs lets one check cover both the triangle and the n × nrhs
  // right-hand sides.
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, std::max(n, nrhs)));
  if (ContainsNonFinite(packed, PackedLength(n)) || ContainsNonFinite(b, n * nrhs)) {
    return status::NonFiniteInput;
  }
  // The copy precedes the singularity test, so x holds b when the matrix is refused.
  x = CopyToOutput(b, n * nrhs, x);

  // On squared magnitudes this ratio refuses a complex diagonal below 1.5e-8 of the largest.
  const PackedTriangle<const T> triangle{packed, n, uplo};
  if (HasTinyDiagonal(triangle, kEpsilon)) return status::SingularMatrix;
  SubstituteThroughTriangle(triangle, x, nrhs);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(PackedTriangularSolve);

template <class T>
StatusCode PackedTriangularInverse(T* packed, int32_t n, PackedTriangleMode uplo, T* out) {
  if (uplo != PackedTriangleMode::Lower && uplo != PackedTriangleMode::Upper) {
    return status::InvalidSelection;
  }
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  out = CopyToOutput(packed, PackedLength(n), out);
  // The complex measure is a square, so its ratio is squared too, and both types are refused at
  // epsilon in magnitude.
  if (HasTinyDiagonal<T>({out, n, uplo}, kIsComplex<T> ? Square(kEpsilon) : kEpsilon)) {
    return status::SingularMatrix;
  }

  const PackedTriangle<T> triangle{out, n, uplo};
  triangle.IsUpper() ? InvertUpper(triangle) : InvertLower(triangle);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(PackedTriangularInverse);

template <class T>
StatusCode TriangularInverse(T* a, int32_t n, PackedTriangleMode uplo, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  const WorkArray<T> packed(PackedLength(n));
  if (!packed) return status::OutOfMemory;
  RETURN_IF_ERROR(PackTriangle(a, n, uplo, packed.data()));
  // The null output inverts the packed copy in place, so a singular matrix returns before out is
  // written.
  RETURN_IF_ERROR(PackedTriangularInverse<T>(packed.data(), n, uplo, nullptr));
  return UnpackTriangle(packed.data(), n, uplo, OutputOrInput(out, a));
}
QVM_INSTANTIATE_TWINS(TriangularInverse);

}  // namespace quolsar
