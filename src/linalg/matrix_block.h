// A matrix view that knows its size, for routines that work on ever smaller parts of a matrix.
#pragma once

#include <algorithm>
#include <utility>

#include "linalg/matrix.h"

namespace quolsar {

template <class T>
struct MatrixBlock : MatrixView<T> {
  int32_t rows;
  int32_t cols;

  MatrixBlock(T* elements, int32_t m, int32_t n) : MatrixView<T>{elements, n}, rows(m), cols(n) {}

  // The m × n part that starts at (row, col).
  MatrixBlock Part(int32_t row, int32_t col, int32_t m, int32_t n) const {
    MatrixBlock part(m > 0 && n > 0 ? (*this)[row] + col : this->data, m, n);
    part.stride = n > 0 ? this->stride : 0;
    return part;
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
