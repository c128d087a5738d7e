// Element-wise operations on complex arrays in split form. An output may be an input array itself.
#pragma once

#include "foundation/status.h"

namespace quolsar {

StatusCode ComplexArrayAdd(const double* xr, const double* xi, const double* yr, const double* yi,
                           int32_t n, double* zr, double* zi);
StatusCode ComplexArraySubtract(const double* xr, const double* xi, const double* yr,
                                const double* yi, int32_t n, double* zr, double* zi);
StatusCode ComplexArrayMultiply(const double* xr, const double* xi, const double* yr,
                                const double* yi, int32_t n, double* zr, double* zi);
StatusCode ComplexArrayDivide(const double* xr, const double* xi, const double* yr,
                              const double* yi, int32_t n, double* zr, double* zi);

// A null first or second output puts that result into the first or second input.
StatusCode EvaluateComplexLinear(double* xr, double* xi, int32_t n, double ar, double ai, double br,
                                 double bi, double* zr, double* zi);
StatusCode ComplexArrayToPolar(double* re, double* im, int32_t n, double* magnitude, double* phase);
StatusCode PolarArrayToComplex(double* magnitude, double* phase, int32_t n, double* re, double* im);

}  // namespace quolsar
