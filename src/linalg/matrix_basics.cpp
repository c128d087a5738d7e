// Transposes, products and traces.
#include "linalg/matrix_basics.h"

#include <algorithm>

#include "foundation/constants.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"
#include "linalg/lapack.h"
#include "linalg/row_operations.h"

namespace quolsar {
namespace {

// A transpose reads this many rows side by side, so that each write fills whole cache lines.
constexpr int32_t kTransposeBand = 8;

// The BLAS gets a tall real product in blocks of rows, unless the product is thin as well.
template <class T>
int32_t RowsPerProductCall(int32_t m, int32_t k, int32_t n) {
  // Applies to real products with k >= 257 and n >= 3: with m = 4000, k = 300 and n = 10 the calls
  // get 1530, 1530 and 940 rows. Every other product goes over in a single call of m rows.
  constexpr int32_t kBlockRows = 1530;
  return !kIsComplex<T> && k >= 257 && n >= 3 ? kBlockRows : m;
}

}  // namespace

template <class T>
void TransposeInto(const T* a, int32_t m, int32_t n, T* out) {
  // The body sets `rows` before the loop header adds it to `top`, and the last band may be short:
  // 20 rows go as 8, 8 and 4.
  for (int32_t top = 0, rows; top < m; top += rows) {
    rows = std::min(kTransposeBand, m - top);
    // Column j of the band becomes `rows` adjacent elements of output row j, starting at position
    // `top`.
    for (int32_t j = 0; j < n; ++j) CopyStrided(a + top * n + j, n, out + j * m + top, 1, rows);
  }
}
QVM_INSTANTIATE_TWINS(TransposeInto);

template <class T>
StatusCode Transpose(T* a, int32_t m, int32_t n, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(m, n));
  // A real vector and its transpose hold the same elements in the same order, so a copy is enough,
  // and in place there is nothing to do.
  if (!kIsComplex<T> && (m == 1 || n == 1)) {
    CopyToOutput(a, m * n, out);
  } else if (out && out != a) {
    TransposeInto(a, m, n, out);
  } else {
    // TransposeInto allows no overlap, so the in-place case reads from a copy and writes back over
    // a.
    const WorkArray<T> copy(m, n);
    if (!copy) return status::OutOfMemory;
    TransposeInto(CopyToOutput(a, m * n, copy.data()), m, n, a);
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(Transpose);

template <class T>
StatusCode ConjugateTranspose(T* a, int32_t m, int32_t n, T* out) {
  RETURN_IF_ERROR(Transpose(a, m, n, out));
  // Transpose may have written to `out` or over a; OutputOrInput picks the same array. For real
  // data the plain transpose is already the result.
  if constexpr (kIsComplex<T>) ConjugateComplexArray(OutputOrInput(out, a), m * n);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(ConjugateTranspose);

StatusCode ConjugateComplexArray(Complex* x, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  for (int32_t i = 0; i < n; ++i) x[i].im = -x[i].im;
  return status::Success;
}

template <class T>
StatusCode MatrixMultiply(const T* a, const T* b, int32_t m, int32_t k, int32_t n, T* c) {
  if (m < 0 || k < 0 || n < 0) return status::SamplesNegative;
  if (m == 0 || n == 0) return status::Success;
  RETURN_IF_ERROR(CheckMatrixSize<T>(m, n));
  // An empty sum would normally be 0, but this case yields NaN. The fill runs over the real
  // numbers inside c, so a complex element gets NaN in both parts.
  if (k == 0) {
    std::fill(Parts(c), Parts(c + m * n), kNan);
    return status::Success;
  }
  // One check covers both inputs, a with m rows and b with n columns, because the larger of the
  // two stands for both.
  RETURN_IF_ERROR(CheckMatrixSize<T>(std::max(m, n), k));

  std::fill_n(c, m * n, T{});
  for (int32_t top = 0, rows; top < m; top += rows) {
    rows = std::min(RowsPerProductCall<T>(m, k, n), m - top);
    // A row of c depends on the same row of a and on the whole of b, so the blocks are
    // independent: a and c advance by `top` rows while b stays put.
    blas::RowMajorGemm(blas::AsGiven, blas::AsGiven, rows, n, k, a + top * k, k, b, n, c + top * n);
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(MatrixMultiply);

// y must not overlap x or a: it is written after every group of rows, while later groups still
// read both.
template <class T>
StatusCode MatrixVectorMultiply(const T* a, int32_t m, int32_t n, const T* x, T* y) {
  if (m < 0 || n < 0) return status::SamplesNegative;
  if (m == 0 || n == 0) return status::Success;
  RETURN_IF_ERROR(CheckMatrixSize<T>(m, n));

  // One sum waits on its own additions; several side by side keep the processor busy.
  constexpr int32_t kRowsAtOnce = 4;
  int32_t i = 0;
  // With m = 10, two passes handle rows 0 to 7, and the loop below finishes rows 8 and 9.
  for (; m - i >= kRowsAtOnce; i += kRowsAtOnce) {
    const MatrixView rows{a + i * n, n};
    T sums[kRowsAtOnce] = {};
    for (int32_t j = 0; j < n; ++j) {
      for (int32_t r = 0; r < kRowsAtOnce; ++r) sums[r] += rows[r][j] * x[j];
    }
    std::copy_n(sums, kRowsAtOnce, y + i);
  }
  for (; i < m; ++i) y[i] = SumOfProducts(a + i * n, x, n);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(MatrixVectorMultiply);

template <class T>
StatusCode DotProduct(const T* x, const T* y, int32_t n, T* out) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  *out = SumOfProducts(x, y, n);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(DotProduct);

template <class T>
StatusCode OuterProduct(const T* x, int32_t m, const T* y, int32_t n, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(m, n));
  for (int32_t i = 0; i < m; ++i) MultiplyRow(y, n, x[i], out + i * n);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(OuterProduct);

// Row i·p + r of the product is the outer product of row i of a and row r of b.
template <class T>
StatusCode KroneckerProduct(const T* a, int32_t m, int32_t n, const T* b, int32_t p, int32_t q,
                            T* out) {
  // Signs are checked one by one, since two negative sizes would multiply to a plausible one: m =
  // -2 and p = -3 give 6 rows.
  if (std::min({m, n, p, q}) < 1) return status::SamplesNotPositive;
  // The products are formed in 64 bits, so that 70000 · 70000 reaches the check as 4900000000
  // instead of overflowing.
  RETURN_IF_ERROR(CheckMatrixSize<T>(int64_t{m} * p, int64_t{n} * q));
  const MatrixView product{out, n * q};
  for (int32_t i = 0; i < m; ++i) {
    // The outer product has n · q elements, just one row of the result; a[i][j] · b[r][s] lands in
    // column j · q + s.
    for (int32_t r = 0; r < p; ++r) OuterProduct(a + i * n, n, b + r * q, q, product[i * p + r]);
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(KroneckerProduct);

template <class T>
StatusCode Trace(const T* a, int32_t rows, int32_t cols, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(rows, cols));
  T sum{};
  // The diagonal ends with the shorter side, and its elements lie cols + 1 apart: a 3 × 5 matrix
  // adds elements 0, 6 and 12.
  for (int32_t k = 0; k < std::min(rows, cols); ++k) sum += a[k * cols + k];
  *out = sum;
  return status::Success;
}
QVM_INSTANTIATE_TWINS(Trace);

}  // namespace quolsar
