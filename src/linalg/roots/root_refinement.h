// Gauss-Newton refinement of distinct roots whose multiplicities stay fixed. Held so, a multiple
// root is as well conditioned as a simple one.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// The non-leading coefficients of the monic polynomial with these roots, highest power first, and
// their derivatives by the roots (degree × count). The multiplicities add up to the degree.
StatusCode RootJacobian(const Complex* roots, const int32_t* multiplicities, int32_t count,
                        int32_t degree, Complex* coefficients, Complex* jacobian);
inline constexpr auto& RealRootJacobian = RootJacobian;
inline constexpr auto& ComplexRootJacobian = RootJacobian;

// a is monic, with n coefficients and the highest power first. status::IterationLimit means that
// the iteration did not converge, and has spoilt the roots.
template <class T>
StatusCode RefineMultipleRoots(const T* a, int32_t n, Complex* roots, const int32_t* multiplicities,
                               int32_t count);
inline constexpr auto& RefineRealMultipleRoots = RefineMultipleRoots<double>;
inline constexpr auto& RefineComplexMultipleRoots = RefineMultipleRoots<Complex>;

}  // namespace quolsar
