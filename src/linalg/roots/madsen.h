// All roots of a polynomial, one at a time, by Newton's method with Madsen's step control.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// The n coefficients have the lowest power first, and may be the array of roots itself. Roots at 0
// come first. One search for a better point may fail `maxIterations` times in a row. After an
// error, the roots found so far stay written.
StatusCode MadsenPolynomialRoots(const Complex* coefficients, int32_t n, int32_t maxIterations,
                                 Complex* roots);

// The same for real coefficients with the highest power first.
StatusCode RealMadsenRoots(const double* coefficients, int32_t n, Complex* roots);

}  // namespace quolsar
