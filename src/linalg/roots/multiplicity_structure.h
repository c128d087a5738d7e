// The distinct roots of a polynomial and their multiplicities, by a chain of approximate GCDs.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// a is monic, with n >= 4 coefficients and the highest power first. Roots count as one when a
// change of about `tolerance` in the coefficients makes them so. The two arrays need room for
// n - 1 values, which is also the sum of the multiplicities.
template <class T>
StatusCode MultiplicityStructure(const T* a, int32_t n, double tolerance, Complex* roots,
                                 int32_t* multiplicities, int32_t* count);
inline constexpr auto& RealMultiplicityStructure = MultiplicityStructure<double>;
inline constexpr auto& ComplexMultiplicityStructure = MultiplicityStructure<Complex>;

// True when the roots that are not real stand in adjacent pairs of equal multiplicity.
bool CheckConjugateMultiplicities(int32_t count, const Complex* roots,
                                  const int32_t* multiplicities);

}  // namespace quolsar
