// Small operations on polynomials, whose n coefficients have the highest power first.
#pragma once

#include "fft/convolution.h"
#include "linalg/reflections.h"

namespace quolsar {

inline double Modulus(double x) { return std::abs(x); }
inline double Modulus(Complex z) { return ScaledHypot(z.re, z.im); }

// Makes the error of a coefficient relative if that is above 1 in size, and else absolute.
template <class T>
double CoefficientWeight(T coefficient) {
  return 1 / std::max(Modulus(coefficient), 1.0);
}

// A leading coefficient of 0 leaves the polynomial as it is.
template <class T>
void MakePolynomialMonic(T* a, int32_t n) {
  if (a[0] == T{} || a[0] == T{1}) return;
  DivideRow(a + 1, n - 1, a[0]);
  a[0] = T{1};
}
inline constexpr auto& MakeRealPolynomialMonic = MakePolynomialMonic<double>;
inline constexpr auto& MakeComplexPolynomialMonic = MakePolynomialMonic<Complex>;

// Multiplies by x - root, which adds the coefficient a[n].
template <class T>
void MultiplyByRootFactor(T* a, int32_t n, T root) {
  a[n] = T{};
  for (int32_t i = n; i > 0; --i) a[i] -= root * a[i - 1];
}

inline StatusCode MultiplyPolynomials(const double* a, int32_t na, const double* b, int32_t nb,
                                      double* product) {
  return ConvolveReal(a, na, b, nb, ConvolutionMethod::Direct, product);
}
inline StatusCode MultiplyPolynomials(const Complex* a, int32_t na, const Complex* b, int32_t nb,
                                      Complex* product) {
  return ConvolveComplex(a, na, b, nb, product, ConvolutionMethod::Direct);
}

// The n - 1 eigenvalues of the companion matrix, which is built in `work`.
template <class T>
StatusCode PolynomialCompanionRoots(const T* a, int32_t n, T* work, Complex* roots);
inline constexpr auto& RealPolynomialCompanionRoots = PolynomialCompanionRoots<double>;
inline constexpr auto& ComplexPolynomialCompanionRoots = PolynomialCompanionRoots<Complex>;

}  // namespace quolsar
