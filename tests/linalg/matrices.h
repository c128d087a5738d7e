// A plain matrix type with the reference arithmetic that the linear-algebra tests check against.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "support/arrays.h"

namespace quolsar {

// Elements are stored row by row, as the routines under test expect them, with (i, j) at i · cols
// + j. Indices are not checked.
template <class T>
struct Matrix {
  // Filling with kUntouched makes an output element that a routine forgot to write stand out in a
  // comparison.
  Matrix(int32_t m, int32_t n) : rows(m), cols(n), values(m * n, T{kUntouched}) {}
  // The caller must supply m · n elements in row order; nothing checks the number.
  Matrix(int32_t m, int32_t n, std::vector<T> elements)
      : rows(m), cols(n), values(std::move(elements)) {}

  T& operator()(int32_t i, int32_t j) { return values[i * cols + j]; }
  T operator()(int32_t i, int32_t j) const { return values[i * cols + j]; }
  T* data() { return values.data(); }
  const T* data() const { return values.data(); }

  int32_t rows, cols;
  std::vector<T> values;
};

using RealAndComplex = testing::Types<double, Complex>;

// The element type is the return type of the callable, so a lambda has to return T{...} to give a
// Matrix<T>. A plain number would make a matrix of that number's type.
template <class Element>
auto MatrixOf(int32_t m, int32_t n, Element element) {
  Matrix<decltype(element(0, 0))> a(m, n);
  for (int32_t i = 0; i < m; ++i) {
    for (int32_t j = 0; j < n; ++j) a(i, j) = element(i, j);
  }
  return a;
}

// The same seed gives the same matrix again, so independent matrices of one type need different
// seeds.
template <class T>
Matrix<T> RandomMatrix(int32_t m, int32_t n, uint32_t seed = 1) {
  return {m, n, RandomValues<T>(m * n, seed)};
}

template <class T>
Matrix<T> Diagonal(const std::vector<T>& d) {
  return MatrixOf(Count(d), Count(d), [&](int i, int j) { return i == j ? d[i] : T{}; });
}

template <class T>
Matrix<T> Identity(int32_t n) {
  return Diagonal(std::vector<T>(n, T{1}));
}

// Applied before and after UpperPart, this yields the lower triangle.
template <class T>
Matrix<T> Adjoint(const Matrix<T>& a) {
  return MatrixOf(a.cols, a.rows, [&](int i, int j) { return Conjugate(a(j, i)); });
}

// With zeros in place of all that lies more than `subdiagonals` below the diagonal.
template <class T>
Matrix<T> UpperPart(const Matrix<T>& a, int subdiagonals = 0) {
  // With 0 the result is upper triangular; with 1 the elements (i + 1, i) survive too.
  return MatrixOf(a.rows, a.cols,
                  [&](int i, int j) { return i - j > subdiagonals ? T{} : a(i, j); });
}

template <class T>
Matrix<Complex> AsComplex(const Matrix<T>& a) {
  return MatrixOf(a.rows, a.cols, [&](int i, int j) { return Complex{a(i, j)}; });
}

template <class T>
Matrix<T> operator*(const Matrix<T>& a, double factor) {
  return MatrixOf(a.rows, a.cols, [&](int i, int j) { return a(i, j) * factor; });
}

template <class T>
Matrix<T> operator*(const Matrix<T>& a, const Matrix<T>& b) {
  // The columns of a must match the rows of b in number.
  return MatrixOf(a.rows, b.cols, [&](int i, int j) {
    T sum{};
    for (int32_t k = 0; k < a.cols; ++k) sum += a(i, k) * b(k, j);
    return sum;
  });
}

template <class T>
testing::AssertionResult Near(const Matrix<T>& actual, const Matrix<T>& expected,
                              double tolerance) {
  // The elements are compared as flat lists, so both matrices should have the same shape.
  return Near(actual.values, expected.values, tolerance);
}

template <class T>
testing::AssertionResult HasOrthonormalColumns(const Matrix<T>& q, double tolerance) {
  // Element (i, j) of the product is the inner product of columns i and j: 1 for a column with
  // itself, otherwise 0. There may be more rows than columns.
  return Near(Adjoint(q) * q, Identity<T>(q.cols), tolerance);
}

}  // namespace quolsar
