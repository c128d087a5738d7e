// The factorisation P·A = L·U with partial pivoting, with its substitutions, solve and inverse.
// A null output means "in place".
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

inline Complex ComplexDivideSmith(Complex divisor, Complex dividend) { return dividend / divisor; }

// n row numbers: step k exchanged rows k and pivots[k].
using PivotSequence = int32_t[];

// Replaces a by U and, below the diagonal, the multipliers of L; parity is 1 after an odd number of
// exchanges. A column without a pivot is a warning. Only the complex form refuses non-finite input.
template <class T>
StatusCode Lu(T* a, int32_t n, PivotSequence pivots, int32_t* parity);
inline constexpr auto& RealLu = Lu<double>;
inline constexpr auto& ComplexLu = Lu<Complex>;

// Solves L·x = P·b.
template <class T>
StatusCode ForwardSubstitution(const T* lu, T* b, int32_t n, T* x, const PivotSequence pivots);
inline constexpr auto& RealForwardSubstitution = ForwardSubstitution<double>;

// Solves U·x = b. A zero on the diagonal ends it, with x partly solved.
template <class T>
StatusCode BackSubstitution(const T* u, T* b, int32_t n, T* x);
inline constexpr auto& RealBackSubstitution = BackSubstitution<double>;

template <class T>
StatusCode LuBackSolve(const T* lu, const PivotSequence pivots, T* b, int32_t n, T* x);
inline constexpr auto& RealLuBackSolve = LuBackSolve<double>;
inline constexpr auto& ComplexLuBackSolve = LuBackSolve<Complex>;

StatusCode RealLuSolve(const double* a, int32_t n, double* b, double* x);

// For factors that have every pivot.
template <class T>
StatusCode InverseFromLu(T* lu, const PivotSequence pivots, int32_t n, T* out);
inline constexpr auto& RealInverseFromLu = InverseFromLu<double>;
inline constexpr auto& ComplexInverseFromLu = InverseFromLu<Complex>;

// A singular matrix leaves its factors in the output.
template <class T>
StatusCode GeneralInverse(T* a, int32_t n, T* out);
inline constexpr auto& RealGeneralInverse = GeneralInverse<double>;
inline constexpr auto& ComplexGeneralInverse = GeneralInverse<Complex>;

}  // namespace quolsar
