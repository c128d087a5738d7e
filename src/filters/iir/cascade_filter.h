// Filters one block of a stream through a cascade, in direct form II. Nothing is allocated.
#pragma once

#include "filters/iir/cascade.h"
#include "foundation/complex.h"

namespace quolsar {

// y may be x. A pending reset is carried out and cleared even if n is then refused.
StatusCode FilterIirCascade(const double* x, int32_t n, IirCascade* cascade, double* y);
// The delays are those of `state`; the cascade's own are left alone.
StatusCode FilterIirCascadeComplex(const Complex* x, int32_t n, IirCascade* cascade,
                                   ComplexIirState* state, Complex* y);

}  // namespace quolsar
