// Transposes, products and traces. A size error leaves the outputs untouched.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// out (n × m) = the transpose of a (m × n), which is also a's column-major image. No checks, and
// no overlap.
template <class T>
void TransposeInto(const T* a, int32_t m, int32_t n, T* out);

// A null `out`, or a itself, transposes in place through a temporary.
template <class T>
StatusCode Transpose(T* a, int32_t m, int32_t n, T* out);
inline constexpr auto& RealTranspose = Transpose<double>;
inline constexpr auto& ComplexTranspose = Transpose<Complex>;

template <class T>
StatusCode ConjugateTranspose(T* a, int32_t m, int32_t n, T* out);
inline constexpr auto& ComplexConjugateTranspose = ConjugateTranspose<Complex>;

StatusCode ConjugateComplexArray(Complex* x, int32_t n);

// c (m × n) = a (m × k) · b (k × n). Sizes may be 0; k = 0 fills c with NaN.
template <class T>
StatusCode MatrixMultiply(const T* a, const T* b, int32_t m, int32_t k, int32_t n, T* c);
inline constexpr auto& RealMatrixMultiply = MatrixMultiply<double>;
inline constexpr auto& ComplexMatrixMultiply = MatrixMultiply<Complex>;

// Sizes may be 0, and then nothing is written.
template <class T>
StatusCode MatrixVectorMultiply(const T* a, int32_t m, int32_t n, const T* x, T* y);
inline constexpr auto& RealMatrixVectorMultiply = MatrixVectorMultiply<double>;
inline constexpr auto& ComplexMatrixVectorMultiply = MatrixVectorMultiply<Complex>;

// None of these products conjugates.
template <class T>
StatusCode DotProduct(const T* x, const T* y, int32_t n, T* out);
inline constexpr auto& RealDotProduct = DotProduct<double>;
inline constexpr auto& ComplexDotProduct = DotProduct<Complex>;

template <class T>
StatusCode OuterProduct(const T* x, int32_t m, const T* y, int32_t n, T* out);
inline constexpr auto& RealOuterProduct = OuterProduct<double>;
inline constexpr auto& ComplexOuterProduct = OuterProduct<Complex>;

template <class T>
StatusCode KroneckerProduct(const T* a, int32_t m, int32_t n, const T* b, int32_t p, int32_t q,
                            T* out);
inline constexpr auto& RealKroneckerProduct = KroneckerProduct<double>;
inline constexpr auto& ComplexKroneckerProduct = KroneckerProduct<Complex>;

template <class T>
StatusCode Trace(const T* a, int32_t rows, int32_t cols, T* out);
inline constexpr auto& RealTrace = Trace<double>;
inline constexpr auto& ComplexTrace = Trace<Complex>;

}  // namespace quolsar
