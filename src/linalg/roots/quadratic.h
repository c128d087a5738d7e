// The two roots of c[0] + c[1]·x + c[2]·x², free of cancellation. c[0] and c[2] must not be 0.
#pragma once

#include "foundation/complex.h"

namespace quolsar {

// The larger root comes first. Real coefficients give exactly real or exactly conjugate roots.
void QuadraticRoots(const double* c, Complex* roots);
void QuadraticRoots(const Complex* c, Complex* roots);

inline void RealQuadraticRoots(const double* c, Complex* roots) { QuadraticRoots(c, roots); }
inline void ComplexQuadraticRoots(const Complex* c, Complex* roots) { QuadraticRoots(c, roots); }

}  // namespace quolsar
