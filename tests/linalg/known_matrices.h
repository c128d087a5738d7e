// Matrices whose eigenvalues and singular values are known in closed form.
#pragma once

#include "matrices.h"

namespace quolsar {

template <class T>
Matrix<T> FromReals(int32_t m, int32_t n, const Reals& values) {
  return MatrixOf(m, n, [&](int i, int j) { return T{values[i * n + j]}; });
}

// Symmetric, with a double eigenvalue, three close ones, a zero and a small one.
template <class T>
Matrix<T> Rosser() {
  return FromReals<T>(8, 8, {611,  196,  -192, 407,  -8,   -52,  -49,  29,    //
                             196,  899,  113,  -192, -71,  -43,  -8,   -44,   //
                             -192, 113,  899,  196,  61,   49,   8,    52,    //
                             407,  -192, 196,  611,  8,    44,   59,   -23,   //
                             -8,   -71,  61,   8,    411,  -599, 208,  208,   //
                             -52,  -43,  49,   44,   -599, 411,  208,  208,   //
                             -49,  -8,   8,    59,   208,  208,  99,   -911,  //
                             29,   -44,  52,   -23,  208,  208,  -911, 99});
}

inline Reals RosserEigenvalues() {
  const double outer = 10 * std::sqrt(10405.0), spread = 100 * std::sqrt(26.0);
  return {-outer, 0, 510 - spread, 1000, 1000, 510 + spread, 1020, outer};
}

// Of rank one: what is left of it after each reflection shrinks towards the subnormal numbers.
template <class T>
Matrix<T> AllOnes(int32_t n) {
  return {n, n, std::vector<T>(n * n, T{1})};
}

template <class T>
Matrix<T> DiagonalOfReals(const Reals& d) {
  return FromReals<T>(Count(d), Count(d), Diagonal(d).values);
}

}  // namespace quolsar
