// The singular value decomposition of a matrix that is at least as tall as it is wide, by the
// method of Golub, Kahan and Reinsch.
//
// Matrices are held by columns here, so that rotations and column sums run over adjacent elements:
// row j of `columns` is column j of the matrix. The elements must be finite. The singular values go
// to s in descending order, and only on success.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// A singular value is given one sweep fewer than this.
inline constexpr int32_t SvdIterationLimit = 100;

// The columns become the left vectors; `right` receives the right ones, also one to a row. With a
// null `right` no vectors are formed, and the columns are spoilt.
template <class T>
StatusCode SvdCore(MatrixBlock<T> columns, double* s, T* right);
inline constexpr auto& RealSvdCore = SvdCore<double>;
inline constexpr auto& ComplexSvdCore = SvdCore<Complex>;

template <class T>
StatusCode SvdValuesCore(MatrixBlock<T> columns, double* s) {
  return SvdCore<T>(columns, s, nullptr);
}
inline constexpr auto& RealSvdValuesCore = SvdValuesCore<double>;
inline constexpr auto& ComplexSvdValuesCore = SvdValuesCore<Complex>;

}  // namespace quolsar
