// Balancing a square matrix by LAPACK, and undoing that on its eigenvectors. A null output means
// "in place". ilo and ihi count from 0, but the row numbers in `scale` from 1.
#pragma once

#include <quolsar/linalg.h>

#include "linalg/matrix.h"

namespace quolsar {

enum class BalanceJob : int32_t {
  None = QvmBalanceNothing,
  Permute = QvmBalanceByPermuting,
  Scale = QvmBalanceByScaling,
  Both = QvmBalanceByBoth,
};

template <class T>
StatusCode Balance(BalanceJob job, T* a, int32_t n, int32_t* ilo, int32_t* ihi, double* scale,
                   T* b);
inline constexpr auto& RealBalance = Balance<double>;
inline constexpr auto& ComplexBalance = Balance<Complex>;

// v holds m eigenvectors as its columns.
template <class T>
StatusCode BalanceBackTransform(BalanceJob job, bool leftVectors, int32_t n, int32_t ilo,
                                int32_t ihi, const double* scale, int32_t m, T* v, T* out);
inline constexpr auto& RealBalanceBackTransform = BalanceBackTransform<double>;
inline constexpr auto& ComplexBalanceBackTransform = BalanceBackTransform<Complex>;

}  // namespace quolsar
