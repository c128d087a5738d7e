// All roots of a polynomial, with their multiplicities. The n coefficients have the lowest power
// first, and every output array needs room for n - 1 values.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// Lists the distinct roots, with the root 0 last. A tolerance that is not positive stands for
// 1e-10. If at most two roots are not 0, they come from a formula, count as simple even when equal,
// and fill both lists alike.
//
// Otherwise the refined list is empty unless `sortAndRefine` is set. Then both lists are sorted by
// decreasing magnitude. Should the refinement fail, its list holds the eigenvalues of the companion
// matrix instead, unsorted, and the multiplicities belong to that list alone.
template <class T>
StatusCode PolynomialMultipleRoots(const T* coefficients, int32_t n, int32_t sortAndRefine,
                                   double tolerance, Complex* roots, int32_t* rootCount,
                                   Complex* refinedRoots, int32_t* multiplicities,
                                   int32_t* refinedCount);
inline constexpr auto& RealPolynomialMultipleRoots = PolynomialMultipleRoots<double>;
inline constexpr auto& ComplexPolynomialMultipleRoots = PolynomialMultipleRoots<Complex>;

// Writes each distinct root as many times as its multiplicity; nothing after an error.
template <class T>
StatusCode ListRepeatedRoots(const T* coefficients, int32_t n, Complex* roots);

}  // namespace quolsar
