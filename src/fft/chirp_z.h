// The chirp-Z transform: X[k] = sum of x[j] A^-j W^jk, which is the polynomial with the
// coefficients x at the points W^k / A. A count m below 1 means n. An error leaves `out` untouched.
#pragma once

#include <quolsar/fft.h>

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

enum class ChirpZMethod : int32_t {
  Direct = QvmChirpZDirect,
  Bluestein = QvmChirpZBluestein,
};

template <class T>
StatusCode ChirpZTransform(const T* x, int32_t n, ChirpZMethod method, Complex a, Complex w,
                           Complex* out, int32_t m);
inline constexpr auto& RealChirpZTransform = ChirpZTransform<double>;
inline constexpr auto& ComplexChirpZTransform = ChirpZTransform<Complex>;

// The m coefficients of the polynomial through m consecutive ones of the n values. A null `out`
// puts them into `values`.
StatusCode InverseChirpZTransform(Complex* values, int32_t n, Complex a, Complex w, Complex* out,
                                  int32_t m);

// The monic polynomial with these n roots, lowest power first and without its leading 1. The roots
// are left in Leja order.
StatusCode ExpandPolynomialFromRoots(int32_t n, Complex* roots, Complex* coefficients);

}  // namespace quolsar
