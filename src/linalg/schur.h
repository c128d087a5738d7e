// The Schur decomposition A = Z·T·Zᴴ, with the eigenvalues in a chosen order.
#pragma once

#include <type_traits>

#include "linalg/eigenvalue_order.h"

namespace quolsar {

// Nonzero for an eigenvalue that is to come first.
template <class T>
using EigenvalueSelection = std::conditional_t<kIsComplex<T>, int32_t (*)(const Complex&),
                                               int32_t (*)(const double& re, const double& im)>;

// w receives the n eigenvalues as they stand in T. A selection is applied before the order, and
// `selectedCount` says how many it chose. Both may be null, as may z and t.
template <class T>
StatusCode Schur(const T* a, int32_t n, EigenvalueOrder order, EigenvalueSelection<T> select,
                 int32_t* selectedCount, T* z, T* t, Complex* w);
inline constexpr auto& RealSchur = Schur<double>;
inline constexpr auto& ComplexSchur = Schur<Complex>;

}  // namespace quolsar
