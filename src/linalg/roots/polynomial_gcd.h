// The approximate greatest common divisor of a polynomial p and its derivative. All polynomials
// here have the highest power first, and `derivative` is p' made monic.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// Monic factors with p = w·u and p' = w·v, one after another in the caller's array. If p has degree
// k and j distinct roots, 0 < j < k, then u has each of them once.
template <class T>
struct GcdTriple {
  T* data;
  int32_t k;
  int32_t j;

  int32_t wLength() const { return k - j + 1; }
  int32_t uLength() const { return j + 1; }
  int32_t vLength() const { return j; }
  int32_t length() const { return k + j + 2; }
  T* w() const { return data; }
  T* u() const { return w() + wLength(); }
  T* v() const { return u() + uLength(); }
};

// Fills c so that c·g is the product of f and g; f has c.rows - c.cols + 1 coefficients.
template <class T>
void ConvolutionMatrix(MatrixBlock<T> c, const T* f) {
  const int32_t length = c.rows - c.cols + 1;
  for (int32_t row = 0; row < c.rows; ++row) {
    for (int32_t col = 0; col < c.cols; ++col) {
      c[row][col] = row >= col && row - col < length ? f[row - col] : T{};
    }
  }
}
inline constexpr auto& RealConvolutionMatrix = ConvolutionMatrix<double>;
inline constexpr auto& ComplexConvolutionMatrix = ConvolutionMatrix<Complex>;

// Builds in `work` the (k + j) × (2j + 1) matrix that takes (u, -v) to p'·u - p·v. It is singular
// when p has at most j distinct roots.
template <class T>
MatrixBlock<T> SylvesterMatrix(T* work, const T* p, const T* derivative, int32_t k, int32_t j) {
  const MatrixBlock<T> s(work, k + j, 2 * j + 1);
  ConvolutionMatrix(s.Part(0, 0, s.rows, j + 1), derivative);
  ConvolutionMatrix(s.From(0, j + 1), p);
  return s;
}
inline constexpr auto& RealSylvesterMatrix = SylvesterMatrix<double>;
inline constexpr auto& ComplexSylvesterMatrix = SylvesterMatrix<Complex>;

// The derivatives of the non-leading coefficients of w·u and w·v (2k - 1 rows) by those of w, u and
// v (k + j - 1 columns).
template <class T>
void GcdJacobian(GcdTriple<T> gcd, MatrixBlock<T> jacobian);
inline constexpr auto& RealGcdJacobian = GcdJacobian<double>;
inline constexpr auto& ComplexGcdJacobian = GcdJacobian<Complex>;

// Takes Gauss-Newton steps for as long as they lower the residual: the largest weighted error in a
// coefficient of w·u or w·v, or infinity if one is not finite.
template <class T>
StatusCode RefinePolynomialGcd(const T* p, const T* derivative, GcdTriple<T> gcd, double* residual);
inline constexpr auto& RefineRealPolynomialGcd = RefinePolynomialGcd<double>;
inline constexpr auto& RefineComplexPolynomialGcd = RefinePolynomialGcd<Complex>;

// Finds the triple from the smallest singular vector of the Sylvester matrix, and refines it. The
// residual is infinite if that vector leads nowhere. `work` has room for the matrix.
template <class T>
StatusCode FindPolynomialGcd(const T* p, const T* derivative, GcdTriple<T> gcd, T* work,
                             double* residual);

}  // namespace quolsar
