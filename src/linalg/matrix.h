// What every matrix routine shares: the check of its input, and how a result starts out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "foundation/complex.h"
#include "foundation/matrix_view.h"
#include "foundation/numeric_guards.h"
#include "foundation/status.h"
#include "foundation/work_memory.h"

namespace quolsar {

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
