// What every matrix routine shares: a view for indexing, and how a result starts out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "foundation/complex.h"
#include "foundation/numeric_guards.h"
#include "foundation/status.h"
#include "foundation/work_memory.h"

namespace quolsar {

// a[i] is row i of a row-major matrix, or column i of a column-major one. It owns nothing.
template <class T>
struct MatrixView {
  T* data;
  ptrdiff_t stride;

  T* operator[](ptrdiff_t i) const { return data + i * stride; }
};
template <class T>
MatrixView(T*, ptrdiff_t) -> MatrixView<T>;

// Refuses what CheckMatrixSize does, then non-finite elements.
template <class T>
StatusCode CheckFiniteMatrix(const T* a, int32_t rows, int32_t cols) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(rows, cols));
  return ContainsNonFinite(a, rows * cols) ? status::NonFiniteInput : status::Success;
}

// The array that a routine works in: `out`, holding a copy of `in`, or `in` itself for a null
// `out`.
template <class T>
T* CopyToOutput(T* in, ptrdiff_t count, T* out) {
  if (!out || out == in) return in;
  std::copy_n(in, count, out);
  return out;
}

template <class T>
void SetIdentity(T* a, int32_t n) {
  std::fill_n(a, n * n, T{});
  for (int32_t i = 0; i < n; ++i) a[i * n + i] = T{1};
}

}  // namespace quolsar
