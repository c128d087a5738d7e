// What the tests of the Schur and QZ forms share.
#pragma once

#include "linalg/matrices.h"

namespace quolsar {

// `order` is a QvmEigenvalueOrder.
inline testing::AssertionResult AreInOrder(const Complexes& w, int32_t order) {
  const auto key = [=](Complex z) {
    return (order % 2 ? 1 : -1) * (order <= 2 ? z.re : Magnitude(z));
  };
  for (int32_t i = 1; order != 0 && i < Count(w); ++i) {
    if (!(key(w[i]) >= key(w[i - 1]) - 1e-13 * Magnitude(w[i]))) {
      return testing::AssertionFailure() << "at " << i << " in " << testing::PrintToString(w);
    }
  }
  return testing::AssertionSuccess();
}

// Whether s is triangular but for a 2 × 2 block at each complex pair of a real matrix.
template <class T>
bool HasSchurShape(const Matrix<T>& s, const Complexes& w) {
  for (int32_t i = 0; i + 1 < s.rows; ++i) {
    if ((s(i + 1, i) != T{}) != (std::is_same_v<T, double> && w[i].im > 0)) return false;
  }
  return Near(s, UpperPart(s, 1), 0);
}

}  // namespace quolsar
