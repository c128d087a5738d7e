// Identity, diagonal, Toeplitz, Vandermonde and companion matrices.
#include "linalg/special_matrices.h"

#include <algorithm>

#include "foundation/binary_scaling.h"

namespace quolsar {
namespace {

// Fills a caller's row-major array with one of five patterned matrices, for real or complex
// elements. SpecialMatrix picks the builder from the kind, and CompanionMatrix can also be called
// directly. Each builder checks the size before it writes, so a refused size leaves out untouched.
template <class T>
StatusCode IdentityMatrix(int32_t n, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  SetIdentity(out, n);
  return status::Success;
}

template <class T>
StatusCode DiagonalMatrix(const T* x, int32_t n, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  std::fill_n(out, n * n, T{});
  for (int32_t k = 0; k < n; ++k) out[k * n + k] = x[k];
  return status::Success;
}

template <class T>
StatusCode ToeplitzMatrix(const T* column, int32_t rows, const T* row, int32_t cols, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(rows, cols));
  for (int32_t i = 0; i < rows; ++i) {
    // The diagonal comes from column[0], so row[0] is not read. Column {1, 2, 3} with row {9, 5}
    // gives the rows 1 5, 2 1 and 3 2.
    for (int32_t j = 0; j < cols; ++j) out[i * cols + j] = j <= i ? column[i - j] : row[j - i];
  }
  return status::Success;
}

template <class T>
StatusCode VandermondeMatrix(const T* x, int32_t n, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  for (int32_t i = 0; i < n; ++i) {
    T* row = out + i * n;
    row[n - 1] = T{1};
    // Powers rise from right to left: x[i] = 2 with n = 3 gives 4 2 1.
    for (int32_t j = n - 1; j > 0; --j) row[j - 1] = row[j] * x[i];
  }
  return status::Success;
}

double NegatedReciprocal(double x) { return -1 / x; }
Complex NegatedReciprocal(Complex z) { return -Conjugate(z) / SquaredMagnitude(z); }

}  // namespace

template <class T>
StatusCode CompanionMatrix(const T* x, int32_t nx, T* out) {
  if (nx < 2) return status::FewerThanTwoSamples;
  const int32_t n = nx - 1;
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));

  std::fill_n(out, n * n, T{});
  for (int32_t i = 1; i < n; ++i) out[i * n + i - 1] = T{1};

  // Squaring the leading coefficient in NegatedReciprocal could leave the range of a double. The
  // same shift goes to every coefficient, so it cancels in the quotients.
  const int shift = IsOutOfRange(SquaredMagnitude(x[0])) ? -LargestExponent(x, 1) : 0;
  const T factor = NegatedReciprocal(TimesPowerOfTwo(x[0], shift));
  // The coefficients {2, -6, 4} give factor -0.5 and the top row 3 -2.
  for (int32_t j = 0; j < n; ++j) out[j] = TimesPowerOfTwo(x[j + 1], shift) * factor;
  return status::Success;
}
QVM_INSTANTIATE_TWINS(CompanionMatrix);

template <class T>
StatusCode SpecialMatrix(SpecialMatrixKind kind, int32_t n, const T* x, int32_t nx, const T* y,
                         int32_t ny, T* out) {
  switch (kind) {
    case SpecialMatrixKind::Identity:
      return IdentityMatrix(n, out);
    case SpecialMatrixKind::Diagonal:
      return DiagonalMatrix(x, nx, out);
    case SpecialMatrixKind::Toeplitz:
      return ToeplitzMatrix(x, nx, y, ny, out);
    case SpecialMatrixKind::Vandermonde:
      return VandermondeMatrix(x, nx, out);
    case SpecialMatrixKind::Companion:
      return CompanionMatrix(x, nx, out);
  }
  // Reached when an integer that matches no enumerator was cast to the kind.
  return status::InvalidSelection;
}
QVM_INSTANTIATE_TWINS(SpecialMatrix);

}  // namespace quolsar
