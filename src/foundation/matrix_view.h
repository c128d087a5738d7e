// Views that index an array as a matrix.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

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

// A view that knows its size, for routines that work on parts of a matrix.
template <class T>
struct MatrixBlock : MatrixView<T> {
  int32_t rows;
  int32_t cols;

  MatrixBlock(T* elements, int32_t m, int32_t n, ptrdiff_t rowStride)
      : MatrixView<T>{elements, rowStride}, rows(m), cols(n) {}
  MatrixBlock(T* elements, int32_t m, int32_t n) : MatrixBlock(elements, m, n, n) {}

  int32_t Count() const { return rows * cols; }

  // The m × n part that starts at (row, col).
  MatrixBlock Part(int32_t row, int32_t col, int32_t m, int32_t n) const {
    return {m > 0 && n > 0 ? (*this)[row] + col : this->data, m, n, n > 0 ? this->stride : 0};
  }

  // Everything below and to the right of (row, col), that element included.
  MatrixBlock From(int32_t row, int32_t col) const {
    return Part(row, col, rows - row, cols - col);
  }

  // Stands in for vectors that are not wanted: whatever is done to its rows does nothing.
  MatrixBlock WithoutColumns() const { return Part(0, 0, rows, 0); }

  void SwapRows(int32_t i, int32_t j) const {
    if (i != j) std::swap_ranges((*this)[i], (*this)[i] + cols, (*this)[j]);
  }

  void SwapColumns(int32_t i, int32_t j) const {
    for (int32_t r = 0; r < rows; ++r) std::swap((*this)[r][i], (*this)[r][j]);
  }
};

template <class T>
void TransposeSquare(MatrixBlock<T> a) {
  for (int32_t i = 1; i < a.rows; ++i) {
    for (int32_t j = 0; j < i; ++j) std::swap(a[i][j], a[j][i]);
  }
}

}  // namespace quolsar
