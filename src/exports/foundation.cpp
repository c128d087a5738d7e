// The exports declared in <quolsar/foundation.h> and <quolsar/status.h>.
#include <quolsar/foundation.h>

#include "foundation/complex_arrays.h"
#include "foundation/complex_scalar.h"
#include "foundation/real_arrays.h"
#include "foundation/statistics.h"
#include "foundation/status.h"
#include "platform/floating_point.h"

using namespace quolsar;

// --- Status texts

const char* QVM_CALL QvmFunc240(QvmStatus code) {
  // fp must outlive the call in the return statement. As a named local it does, since locals are
  // destroyed after the return value has been computed.
  platform::FloatingPointDefaults fp;
  // This export returns text and not a status, so it cannot be checked for errors in the way the
  // others are. The text is const, and callers must not write to it.
  return FindStatusMessage(code);
}

// --- Basic statistics

QvmStatus QVM_CALL QvmFunc122(const double* x, int32_t n, double* mean) {
  platform::FloatingPointDefaults fp;
  return ComputeMean(x, n, mean);
}

QvmStatus QVM_CALL QvmFunc184(const double* x, int32_t n, double* mean, double* variance) {
  platform::FloatingPointDefaults fp;
  // The last output is the variance, in squared units of x. QvmFunc166 has the same parameter
  // types but yields the standard deviation, so confusing the two compiles: a variance of 4
  // corresponds to a deviation of 2.
  return ComputeMeanAndVariance(x, n, mean, variance);
}

QvmStatus QVM_CALL QvmFunc166(const double* x, int32_t n, double* mean, double* sd) {
  platform::FloatingPointDefaults fp;
  return ComputeMeanAndStdDev(x, n, mean, sd);
}

QvmStatus QVM_CALL QvmFunc150(const double* x, int32_t n, double* rms) {
  platform::FloatingPointDefaults fp;
  return ComputeRms(x, n, rms);
}

QvmStatus QVM_CALL QvmFunc125(const double* x, int32_t n, int32_t order, double* moment) {
  platform::FloatingPointDefaults fp;
  return ComputeCentralMoment(x, n, order, moment);
}

QvmStatus QVM_CALL QvmFunc90(const double* x, int32_t n, double low, double high, int32_t* counts,
                             double* centres, int32_t bins) {
  platform::FloatingPointDefaults fp;
  // bins is the only size given for both counts and centres, so the caller has to allocate the two
  // arrays to match it before the call.
  return ComputeHistogram(x, n, low, high, counts, centres, bins);
}

QvmStatus QVM_CALL QvmFunc124(const double* x, int32_t n, double low, double high, int32_t bins,
                              double* mode) {
  platform::FloatingPointDefaults fp;
  // low, high and bins are needed because the mode of continuous data is taken from a histogram,
  // so the result depends on how finely the range is divided.
  return ComputeMode(x, n, low, high, bins, mode);
}

// --- Filling, copying and ordering arrays

QvmStatus QVM_CALL QvmFunc29(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ZeroArray(x, n);
}

QvmStatus QVM_CALL QvmFunc155(double* x, int32_t n, double value) {
  platform::FloatingPointDefaults fp;
  return FillArray(x, n, value);
}

QvmStatus QVM_CALL QvmFunc34(const double* x, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  return CopyArray(x, n, out);
}

QvmStatus QVM_CALL QvmFunc169(const double* x, int32_t n, int32_t index, int32_t length,
                              double* out) {
  platform::FloatingPointDefaults fp;
  // n describes the source and length the part to copy, so out has to be sized for length and not
  // for n.
  return CopySubset(x, n, index, length, out);
}

QvmStatus QVM_CALL QvmFunc156(double* x, int32_t n, int32_t shift, double* out) {
  platform::FloatingPointDefaults fp;
  // x is declared writable here, unlike in QvmFunc34 and QvmFunc169, so callers should not rely on
  // the signature to keep their input unchanged.
  return ShiftArray(x, n, shift, out);
}

QvmStatus QVM_CALL QvmFunc149(double* x, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  return ReverseArray(x, n, out);
}

QvmStatus QVM_CALL QvmFunc160(double* x, int32_t n, uint32_t descending, double* out) {
  platform::FloatingPointDefaults fp;
  // descending is a plain integer flag, not a bool, which keeps the exported signature usable from
  // C and other languages.
  return SortArray(x, n, descending, out);
}

// --- Arithmetic on real arrays and matrices

QvmStatus QVM_CALL QvmFunc3(const double* x, const double* y, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  return AddArrays(x, y, n, out);
}

QvmStatus QVM_CALL QvmFunc4(const double* x, const double* y, int32_t rows, int32_t cols,
                            double* out) {
  platform::FloatingPointDefaults fp;
  // Addition works element by element, so the matrix can be treated as one flat array and
  // MatrixLength supplies the count that AddArrays expects. This requires the rows to lie in one
  // unbroken block with no padding. The other matrix exports that call MatrixLength depend on the
  // same layout.
  return AddArrays(x, y, MatrixLength(rows, cols), out);
}

QvmStatus QVM_CALL QvmFunc167(const double* x, const double* y, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  // Unlike addition, subtraction depends on operand order, so x and y must be forwarded in the
  // order received. The same holds for the division exports.
  return SubtractArrays(x, y, n, out);
}

QvmStatus QVM_CALL QvmFunc168(const double* x, const double* y, int32_t rows, int32_t cols,
                              double* out) {
  platform::FloatingPointDefaults fp;
  return SubtractArrays(x, y, MatrixLength(rows, cols), out);
}

QvmStatus QVM_CALL QvmFunc126(const double* x, const double* y, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  return MultiplyArrays(x, y, n, out);
}

QvmStatus QVM_CALL QvmFunc127(const double* x, const double* y, int32_t rows, int32_t cols,
                              double* out) {
  platform::FloatingPointDefaults fp;
  return MultiplyArrays(x, y, MatrixLength(rows, cols), out);
}

QvmStatus QVM_CALL QvmFunc57(const double* x, const double* y, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  return DivideArrays(x, y, n, out);
}

QvmStatus QVM_CALL QvmFunc58(const double* x, const double* y, int32_t rows, int32_t cols,
                             double* out) {
  platform::FloatingPointDefaults fp;
  return DivideArrays(x, y, MatrixLength(rows, cols), out);
}

QvmStatus QVM_CALL QvmFunc1(double* x, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  return AbsArray(x, n, out);
}

QvmStatus QVM_CALL QvmFunc128(double* x, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  return NegateArray(x, n, out);
}

QvmStatus QVM_CALL QvmFunc115(double* x, int32_t n, double a, double b, double* out) {
  platform::FloatingPointDefaults fp;
  // a and b are neighbouring doubles with different roles, so they must reach EvaluateLinear in
  // this order.
  return EvaluateLinear(x, n, a, b, out);
}

QvmStatus QVM_CALL QvmFunc116(double* x, int32_t rows, int32_t cols, double a, double b,
                              double* out) {
  platform::FloatingPointDefaults fp;
  return EvaluateLinear(x, MatrixLength(rows, cols), a, b, out);
}

QvmStatus QVM_CALL QvmFunc135(double* x, int32_t n, const double* coefficients, int32_t count,
                              double* out) {
  platform::FloatingPointDefaults fp;
  // Two lengths are involved: n counts the points in x and out, while count is the size of
  // coefficients. They are independent, and both are int32_t, so swapping them would compile.
  return EvaluatePolynomialArray(x, n, coefficients, count, out);
}

QvmStatus QVM_CALL QvmFunc136(double* x, int32_t rows, int32_t cols, const double* coefficients,
                              int32_t count, double* out) {
  platform::FloatingPointDefaults fp;
  return EvaluatePolynomialArray(x, MatrixLength(rows, cols), coefficients, count, out);
}

QvmStatus QVM_CALL QvmFunc30(double* x, int32_t n, double upper, double lower, double* out) {
  platform::FloatingPointDefaults fp;
  // The upper limit comes before the lower one, the reverse of the low, high order used by
  // QvmFunc90 and QvmFunc124.
  return ClipArray(x, n, upper, lower, out);
}

QvmStatus QVM_CALL QvmFunc170(const double* x, int32_t n, double* sum) {
  platform::FloatingPointDefaults fp;
  return ComputeSum(x, n, sum);
}

QvmStatus QVM_CALL QvmFunc171(const double* x, int32_t rows, int32_t cols, double* sum) {
  platform::FloatingPointDefaults fp;
  return ComputeSum(x, MatrixLength(rows, cols), sum);
}

QvmStatus QVM_CALL QvmFunc140(const double* x, int32_t n, double* product) {
  platform::FloatingPointDefaults fp;
  return ComputeProduct(x, n, product);
}

// --- Extremes and normalisation

QvmStatus QVM_CALL QvmFunc120(const double* x, int32_t n, double* max, int32_t* maxIndex,
                              double* min, int32_t* minIndex) {
  platform::FloatingPointDefaults fp;
  // Values and positions alternate in the output list: max, maxIndex, min, minIndex. The differing
  // pointer types let the compiler catch a value swapped with an index, but not max swapped with
  // min.
  return FindMaxMin(x, n, max, maxIndex, min, minIndex);
}

QvmStatus QVM_CALL QvmFunc121(const double* x, int32_t rows, int32_t cols, double* max,
                              int32_t* maxRow, int32_t* maxCol, double* min, int32_t* minRow,
                              int32_t* minCol) {
  platform::FloatingPointDefaults fp;
  // The matrix is not flattened with MatrixLength here, because the positions are reported as
  // separate row and column numbers and a flat index alone would not give them without cols.
  return FindMaxMin2D(x, rows, cols, max, maxRow, maxCol, min, minRow, minCol);
}

QvmStatus QVM_CALL QvmFunc132(double* x, int32_t n, double* out, double* mean, double* sd) {
  platform::FloatingPointDefaults fp;
  // mean and sd are handed back along with the normalised data, so the caller can undo the step
  // later by multiplying by sd and adding mean.
  return NormalizeArray(x, n, out, mean, sd);
}

QvmStatus QVM_CALL QvmFunc133(double* x, int32_t rows, int32_t cols, double* out, double* mean,
                              double* sd) {
  platform::FloatingPointDefaults fp;
  return NormalizeMatrix(x, rows, cols, out, mean, sd);
}

QvmStatus QVM_CALL QvmFunc143(double* x, int32_t n, double* out, double* maxAbs) {
  platform::FloatingPointDefaults fp;
  return NormalizeByMaxAbs(x, n, out, maxAbs);
}

QvmStatus QVM_CALL QvmFunc144(double* x, int32_t rows, int32_t cols, double* out, double* maxAbs) {
  platform::FloatingPointDefaults fp;
  // The largest absolute value is a single figure for the whole matrix, so the flat array form
  // gives the same result as a row by row scan.
  return NormalizeByMaxAbs(x, MatrixLength(rows, cols), out, maxAbs);
}

QvmStatus QVM_CALL QvmFunc153(double* x, int32_t n, double* out, double* offset, double* scale) {
  platform::FloatingPointDefaults fp;
  // offset and scale are reported so that the caller can apply the same scaling to other data or
  // reverse it.
  return ScaleToUnitRange(x, n, out, offset, scale);
}

QvmStatus QVM_CALL QvmFunc154(double* x, int32_t rows, int32_t cols, double* out, double* offset,
                              double* scale) {
  platform::FloatingPointDefaults fp;
  return ScaleToUnitRange(x, MatrixLength(rows, cols), out, offset, scale);
}

// --- Complex numbers

QvmStatus QVM_CALL QvmFunc38(double xr, double xi, double yr, double yi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  // The scalar exports take their operands by value, so the caller may pass the addresses of its
  // own real and imaginary variables as zr and zi: the inputs were already copied when the call
  // was made.
  return ComplexAdd(xr, xi, yr, yi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc51(double xr, double xi, double yr, double yi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexSubtract(xr, xi, yr, yi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc46(double xr, double xi, double yr, double yi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexMultiply(xr, xi, yr, yi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc40(double xr, double xi, double yr, double yi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  // x is the numerator and y the divisor, so the two pairs are not interchangeable as they are in
  // QvmFunc38 and QvmFunc46.
  return ComplexDivide(xr, xi, yr, yi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc49(double xr, double xi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexReciprocal(xr, xi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc50(double xr, double xi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexSqrt(xr, xi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc42(double xr, double xi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexExp(xr, xi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc44(double xr, double xi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexLog(xr, xi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc45(double xr, double xi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexLog10(xr, xi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc48(double xr, double xi, double a, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  // ComplexPower yields one Complex value where the neighbouring functions write to zr and zi
  // themselves, so the result is held here until WriteParts splits it.
  Complex power;
  // Returning on failure before WriteParts keeps this function from copying an unset power to the
  // caller. The exponent a is a single real number, so complex exponents cannot be expressed.
  RETURN_IF_ERROR(ComplexPower(xr, xi, a, &power));
  return WriteParts(power, zr, zi);
}

QvmStatus QVM_CALL QvmFunc172(double xr, double xi, double* magnitude, double* phase) {
  platform::FloatingPointDefaults fp;
  return ComplexToPolar(xr, xi, magnitude, phase);
}

QvmStatus QVM_CALL QvmFunc174(double magnitude, double phase, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  // Reverses QvmFunc172: feeding its magnitude and phase back in gives the original number, apart
  // from rounding.
  return PolarToComplex(magnitude, phase, zr, zi);
}

// --- Complex arrays in split form

QvmStatus QVM_CALL QvmFunc39(const double* xr, const double* xi, const double* yr, const double* yi,
                             int32_t n, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  // Split form keeps the real and imaginary parts in separate arrays, with element k of a number
  // at xr[k] and xi[k]. One n covers all six arrays, so each must have at least that many
  // elements.
  return ComplexArrayAdd(xr, xi, yr, yi, n, zr, zi);
}

QvmStatus QVM_CALL QvmFunc52(const double* xr, const double* xi, const double* yr, const double* yi,
                             int32_t n, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexArraySubtract(xr, xi, yr, yi, n, zr, zi);
}

QvmStatus QVM_CALL QvmFunc47(const double* xr, const double* xi, const double* yr, const double* yi,
                             int32_t n, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  // Each product needs both parts of both operands, since the real part is xr*yr - xi*yi and the
  // imaginary part xr*yi + xi*yr. For 1+2i times 3+4i that gives -5 and 10.
  return ComplexArrayMultiply(xr, xi, yr, yi, n, zr, zi);
}

QvmStatus QVM_CALL QvmFunc41(const double* xr, const double* xi, const double* yr, const double* yi,
                             int32_t n, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  return ComplexArrayDivide(xr, xi, yr, yi, n, zr, zi);
}

QvmStatus QVM_CALL QvmFunc43(double* xr, double* xi, int32_t n, double ar, double ai, double br,
                             double bi, double* zr, double* zi) {
  platform::FloatingPointDefaults fp;
  // ar, ai and br, bi are two complex constants applied to the whole array. They are passed as
  // real and imaginary pairs, so keep each pair together when changing this call.
  return EvaluateComplexLinear(xr, xi, n, ar, ai, br, bi, zr, zi);
}

QvmStatus QVM_CALL QvmFunc173(double* re, double* im, int32_t n, double* magnitude, double* phase) {
  platform::FloatingPointDefaults fp;
  return ComplexArrayToPolar(re, im, n, magnitude, phase);
}

QvmStatus QVM_CALL QvmFunc232(double* magnitude, double* phase, int32_t n, double* re, double* im) {
  platform::FloatingPointDefaults fp;
  // The counterpart of QvmFunc173 with the array roles exchanged: magnitude and phase are now the
  // inputs and re and im the outputs. All four are writable double pointers, so passing them the
  // wrong way round would not be caught by the compiler.
  return PolarArrayToComplex(magnitude, phase, n, re, im);
}
