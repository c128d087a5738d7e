// The scalar complex routines, applied over split arrays. They take their arguments by value, so
// every part of an element is read before either result is written.
#include "foundation/complex_arrays.h"

#include "foundation/complex_scalar.h"
#include "foundation/real_arrays.h"

namespace quolsar {
namespace {

// Runs a scalar complex routine at each index of split arrays. Two-operand arithmetic goes through
// this loop, with the routine fixed as a template argument; one-operand work goes through Map,
// which takes a callable and also resolves null outputs. Both check the count before the first
// element, so a refused count writes nothing. The scalar routines passed in here report success
// for every input, which is why the loops ignore their status; one that can fail would need its
// status tested inside the loop.
template <auto Operation>
StatusCode Zip(const double* xr, const double* xi, const double* yr, const double* yi, int32_t n,
               double* zr, double* zi) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  for (int32_t i = 0; i < n; ++i) Operation(xr[i], xi[i], yr[i], yi[i], &zr[i], &zi[i]);
  return status::Success;
}

template <class Operation>
StatusCode Map(double* first, double* second, int32_t n, double* firstOut, double* secondOut,
               Operation operation) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // Each output falls back on its own input independently, so one result may replace its input
  // while the other goes to a separate array.
  firstOut = OutputOrInput(firstOut, first);
  secondOut = OutputOrInput(secondOut, second);
  for (int32_t i = 0; i < n; ++i) operation(first[i], second[i], &firstOut[i], &secondOut[i]);
  return status::Success;
}

}  // namespace

StatusCode ComplexArrayAdd(const double* xr, const double* xi, const double* yr, const double* yi,
                           int32_t n, double* zr, double* zi) {
  return Zip<ComplexAdd>(xr, xi, yr, yi, n, zr, zi);
}

StatusCode ComplexArraySubtract(const double* xr, const double* xi, const double* yr,
                                const double* yi, int32_t n, double* zr, double* zi) {
  return Zip<ComplexSubtract>(xr, xi, yr, yi, n, zr, zi);
}

StatusCode ComplexArrayMultiply(const double* xr, const double* xi, const double* yr,
                                const double* yi, int32_t n, double* zr, double* zi) {
  return Zip<ComplexMultiply>(xr, xi, yr, yi, n, zr, zi);
}

// No divisor is tested here: a zero one gets whatever the Complex quotient yields, and the call
// still succeeds.
StatusCode ComplexArrayDivide(const double* xr, const double* xi, const double* yr,
                              const double* yi, int32_t n, double* zr, double* zi) {
  return Zip<ComplexDivide>(xr, xi, yr, yi, n, zr, zi);
}

// Computes a·x + b. With a = i, b = 1 and x = 3 + 4i, the product is -4 + 3i and the result -3 +
// 3i.
StatusCode EvaluateComplexLinear(double* xr, double* xi, int32_t n, double ar, double ai, double br,
                                 double bi, double* zr, double* zi) {
  return Map(xr, xi, n, zr, zi, [=](double re, double im, double* outRe, double* outIm) {
    WriteParts(Complex{ar, ai} * Complex{re, im} + Complex{br, bi}, outRe, outIm);
  });
}

StatusCode ComplexArrayToPolar(double* re, double* im, int32_t n, double* magnitude,
                               double* phase) {
  return Map(re, im, n, magnitude, phase, ComplexToPolar);
}

StatusCode PolarArrayToComplex(double* magnitude, double* phase, int32_t n, double* re,
                               double* im) {
  return Map(magnitude, phase, n, re, im, PolarToComplex);
}

}  // namespace quolsar
