// What every matrix routine shares: a view for indexing, the size test, and the twins' linkage.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "foundation/complex.h"
#include "foundation/numeric_guards.h"
#include "foundation/status.h"
#include "foundation/work_memory.h"

// Compiles the real and the complex form of a function template that a header declares.
#define QVM_INSTANTIATE_TWINS(Routine)                \
  template decltype(Routine<double>) Routine<double>; \
  template decltype(Routine<Complex>) Routine<Complex>

namespace quolsar {

template <class T>
inline constexpr bool kIsComplex = kPartCount<T> == 2;

// a[i] is row i of a row-major matrix, or column i of a column-major one. It owns nothing.
template <class T>
struct MatrixView {
  T* data;
  ptrdiff_t stride;

  T* operator[](ptrdiff_t i) const { return data + i * stride; }
};
template <class T>
MatrixView(T*, ptrdiff_t) -> MatrixView<T>;

// Refuses a side below 1, then a matrix too large to exist. One that passes can be indexed, and
// its elements counted, in 32 bits.
template <class T>
constexpr StatusCode CheckMatrixSize(int64_t rows, int64_t cols) {
  if (rows < 1 || cols < 1) return status::SamplesNotPositive;
  const bool fits = IsValidCount(rows) && IsValidCount(cols) &&
                    ByteCount(rows * cols, sizeof(T)) != kImpossibleSize;
  return fits ? status::Success : status::OutOfMemory;
}

// The same, then refuses non-finite elements.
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
