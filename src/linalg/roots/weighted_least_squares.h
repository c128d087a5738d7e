// Weighted least squares by QR, for the nearly singular systems of the approximate GCD.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// Solve R·x = b and Rᴴ·x = b in place, R being upper triangular. A zero on its diagonal stands for
// epsilon times the largest element there.
template <class T>
void RegularizedBackSubstitution(MatrixBlock<T> r, T* b);
inline constexpr auto& RealRegularizedBackSubstitution = RegularizedBackSubstitution<double>;
inline constexpr auto& ComplexRegularizedBackSubstitution = RegularizedBackSubstitution<Complex>;

template <class T>
void RegularizedTransposeSubstitution(MatrixBlock<T> r, T* b);
inline constexpr auto& RealRegularizedTransposeSubstitution =
    RegularizedTransposeSubstitution<double>;
inline constexpr auto& ComplexRegularizedTransposeSubstitution =
    RegularizedTransposeSubstitution<Complex>;

// The x that minimises |weights · (a x - b)|, for a contiguous a that is not wide, and whose rows
// are left weighted. Null weights are the CoefficientWeight of each b[i].
template <class T>
StatusCode WeightedLeastSquares(MatrixBlock<T> a, const T* b, const double* weights, T* x);
inline constexpr auto& RealWeightedLeastSquares = WeightedLeastSquares<double>;
inline constexpr auto& ComplexWeightedLeastSquares = WeightedLeastSquares<Complex>;

}  // namespace quolsar
