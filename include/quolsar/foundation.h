/** @file
 *  Basic statistics, and operations on real arrays, complex numbers and complex arrays.
 *
 *  On the 32-bit DLL an array of more than 2^31 - 1 bytes (2^28 doubles or more) gives -20001, or
 *  the code of a check that comes first, before any element of it is read or written, since the
 *  difference of two pointers into it would overflow. A 64-bit build never meets this bound. */
#ifndef QUOLSAR_FOUNDATION_H
#define QUOLSAR_FOUNDATION_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Basic statistics
 *  Variances and moments are population figures: the divisor is n. Sums are plain and run in
 *  index order, so a NaN, an infinity or a square that overflows shows in the result. An error
 *  leaves the outputs untouched.
 *  @{ */

/** Arithmetic mean of n samples.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc122(const double* x, int32_t n, double* mean);

/** Mean and variance of n samples.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc184(const double* x, int32_t n, double* mean, double* variance);

/** Mean and standard deviation of n samples.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc166(const double* x, int32_t n, double* mean, double* sd);

/** Root mean square (RMS) of n samples.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc150(const double* x, int32_t n, double* rms);

/** Central moment of n samples, as for skewness and kurtosis: the mean of (x[i] - mean)^order.
 *  @return 0; -20003 if n < 1; -20021 if order < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc125(const double* x, int32_t n, int32_t order, double* moment);

/** Histogram of n samples in equal bins over [low, high]. Sample x goes into bin
 *  floor((x - low) · (bins / (high - low))), each step rounded in double, or the last bin if that
 *  is `bins`, as for x = high; samples outside the range, and NaNs, are not counted. So a bin holds
 *  its lower edge only to rounding: a sample on an inner edge may fall on either side of it, as
 *  0.3 falls into bin 1 of 6 over [0.1, 0.7]. With low = high all n samples go into the last bin,
 *  whatever their values. Otherwise a limit that is not finite is not refused, but makes the
 *  results meaningless.
 *  @param[out] counts   `bins` counts
 *  @param[out] centres  `bins` bin centres
 *  @return 0; -20101 if low > high; -20003 if n < 1 or bins < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc90(const double* x, int32_t n, double low, double high,
                                     int32_t* counts, double* centres, int32_t bins);

/** Mode of n samples: the centre of the first fullest bin of their histogram. The histogram is
 *  that of QvmFunc90(); if it is empty, the mode is the centre of bin 0.
 *  @return 0; -20003 if bins < 1; -20001 without memory; -20101 if low > high; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc124(const double* x, int32_t n, double low, double high,
                                      int32_t bins, double* mode);

/** @} */

/** @name Filling, copying and ordering arrays
 *  An error leaves the outputs untouched.
 *  @{ */

/** Fills an array with zeros.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc29(double* x, int32_t n);

/** Fills an array with a constant.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc155(double* x, int32_t n, double value);

/** Copies an array.
 *  @param[out] out  n values; may overlap x in any way
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc34(const double* x, int32_t n, double* out);

/** Copies a part of an array: out[i] = x[index + i]. The part may end at the last of the n
 *  values.
 *  @param[out] out  `length` values; may overlap x in any way
 *  @return 0; -20003 if n < 1; -20017 unless 0 <= index < n; -20003 if length < 1; -20018 if
 *          index + length > n */
QVM_API QvmStatus QVM_CALL QvmFunc169(const double* x, int32_t n, int32_t index, int32_t length,
                                      double* out);

/** Shifts an array and fills the vacated places with zeros: out[i] = x[i - shift].
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1; -20102 if |shift| > n */
QVM_API QvmStatus QVM_CALL QvmFunc156(double* x, int32_t n, int32_t shift, double* out);

/** Reverses an array.
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc149(double* x, int32_t n, double* out);

/** Sorts an array, ascending or descending. NaNs come first in both directions.
 *  @param descending  0 for ascending order, anything else for descending
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc160(double* x, int32_t n, uint32_t descending, double* out);

/** @} */

/** @name Arithmetic on real arrays and matrices
 *  An error leaves the outputs untouched, except where a division meets a zero.
 *  @{ */

/** Adds two arrays: out[i] = x[i] + y[i].
 *  @param[out] out  n values; may be x or y
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc3(const double* x, const double* y, int32_t n, double* out);

/** Adds two matrices.
 *  @param[out] out  rows·cols values; may be x or y
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc4(const double* x, const double* y, int32_t rows, int32_t cols,
                                    double* out);

/** Subtracts two arrays: out[i] = x[i] - y[i].
 *  @param[out] out  n values; may be x or y
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc167(const double* x, const double* y, int32_t n, double* out);

/** Subtracts matrix y from matrix x.
 *  @param[out] out  rows·cols values; may be x or y
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc168(const double* x, const double* y, int32_t rows, int32_t cols,
                                      double* out);

/** Multiplies two arrays: out[i] = x[i] · y[i].
 *  @param[out] out  n values; may be x or y
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc126(const double* x, const double* y, int32_t n, double* out);

/** Multiplies two matrices element by element.
 *  @param[out] out  rows·cols values; may be x or y
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc127(const double* x, const double* y, int32_t rows, int32_t cols,
                                      double* out);

/** Divides two arrays: out[i] = x[i] / y[i].
 *  @param[out] out  n values; may be x or y
 *  @return 0; -20003 if n < 1; -20060 at the first y[i] = 0, with the quotients before it
 *          written */
QVM_API QvmStatus QVM_CALL QvmFunc57(const double* x, const double* y, int32_t n, double* out);

/** Divides matrix x by matrix y element by element.
 *  @param[out] out  rows·cols values; may be x or y
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1; -20060 at the first zero in
 *          y, with the quotients before it written */
QVM_API QvmStatus QVM_CALL QvmFunc58(const double* x, const double* y, int32_t rows, int32_t cols,
                                     double* out);

/** Absolute values of an array.
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc1(double* x, int32_t n, double* out);

/** Negates an array.
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc128(double* x, int32_t n, double* out);

/** Applies gain and offset to an array: out[i] = x[i]·a + b.
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc115(double* x, int32_t n, double a, double b, double* out);

/** Applies gain and offset to a matrix: x·a + b for each element.
 *  @param[out] out  rows·cols values; may be x, and null means x
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc116(double* x, int32_t rows, int32_t cols, double a, double b,
                                      double* out);

/** Evaluates a polynomial at each element of an array. The terms are added from the constant
 *  up, not by Horner's scheme.
 *  @param coefficients  `count` values, lowest power first
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 or count < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc135(double* x, int32_t n, const double* coefficients,
                                      int32_t count, double* out);

/** Evaluates a polynomial at each element of a matrix, as QvmFunc135() does.
 *  @param[out] out  rows·cols values; may be x, and null means x
 *  @return 0; -20003 if rows < 1, cols < 1, rows·cols > 2^31 - 1 or count < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc136(double* x, int32_t rows, int32_t cols,
                                      const double* coefficients, int32_t count, double* out);

/** Clips an array to [lower, upper]. Note that the upper limit comes first. NaNs pass
 *  unchanged.
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1; -20019 if upper < lower */
QVM_API QvmStatus QVM_CALL QvmFunc30(double* x, int32_t n, double upper, double lower, double* out);

/** Sum of an array, in index order.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc170(const double* x, int32_t n, double* sum);

/** Sum of the elements of a matrix, in index order.
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc171(const double* x, int32_t rows, int32_t cols, double* sum);

/** Product of an array, in index order.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc140(const double* x, int32_t n, double* product);

/** @} */

/** @name Extremes and normalisation
 *  The normalisations multiply by a reciprocal, so a result may be one rounding away from the
 *  quotient. An error leaves the outputs untouched.
 *  @{ */

/** Maximum and minimum of an array, and where each first occurs. NaNs are passed over; if there
 *  is nothing else, both extremes are NaN and both indices -1.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc120(const double* x, int32_t n, double* max, int32_t* maxIndex,
                                      double* min, int32_t* minIndex);

/** Maximum and minimum of a matrix, with their rows and columns. NaNs are treated as in
 *  QvmFunc120().
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc121(const double* x, int32_t rows, int32_t cols, double* max,
                                      int32_t* maxRow, int32_t* maxCol, double* min,
                                      int32_t* minRow, int32_t* minCol);

/** Normalises an array to mean 0 and standard deviation 1: out[i] = (x[i] - mean) / sd.
 *  Constant data give meaningless results with status 0: NaN, or all 1 or all -1 where the mean
 *  has been rounded and sd is that rounding error.
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc132(double* x, int32_t n, double* out, double* mean, double* sd);

/** Normalises a whole matrix to mean 0 and standard deviation 1, as QvmFunc132() does.
 *  @param[out] out  rows·cols values; may be x, and null means x
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc133(double* x, int32_t rows, int32_t cols, double* out,
                                      double* mean, double* sd);

/** Divides an array by its largest absolute value. NaNs are passed over in finding it; if it is
 *  0, the array is copied. For finite data every result lies in [-1, 1]; an infinite value makes
 *  maxAbs infinite and gives NaN for each infinite value and a zero of its own sign for each finite
 *  one, with status 0. The values are multiplied by the reciprocal, so that {49} gives
 *  0.9999999999999999, except where the reciprocal is not a normal number (a largest value above
 *  2^1022 or below 2^-1024): there they are divided.
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc143(double* x, int32_t n, double* out, double* maxAbs);

/** Divides a matrix by its largest absolute value, as QvmFunc143() does.
 *  @param[out] out  rows·cols values; may be x, and null means x
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc144(double* x, int32_t rows, int32_t cols, double* out,
                                      double* maxAbs);

/** Scales an array onto [-1, 1], its smallest value min to -1 and its largest max to +1:
 *  out[i] = (2·x[i] - max - min) / (max - min), formed as the rounded differences
 *  ((x[i] - min) - (max - x[i])) / (max - min) and so within 3.4e-16 of it at any spread, one of a
 *  few units of the last place or a subnormal one included. For finite data every result lies in
 *  [-1, 1], and min and max come within one unit of the last place of ∓1 (1.1e-16). The
 *  differences are multiplied by the reciprocal of max - min, except where it is not a normal
 *  number (a spread above 2^1022 or below 5.6e-309): there they are divided, and min and max give
 *  ∓1 exactly. NaNs are passed over in finding min and max; an infinite value makes every result
 *  NaN, with status 0.
 *
 *  offset and scale are (max + min) / 2 and (max - min) / 2, correctly rounded (so a spread of
 *  4.9e-324, the least subnormal, gives scale 0): offset + scale·out[i] gives x[i] back within 1.5
 *  units of the last place of the larger of |min| and |max|, but may overflow to ±infinity where
 *  x[i] is ±DBL_MAX. (x[i] - offset) / scale, by contrast, carries the rounding of offset, which is
 *  comparable to scale where the spread is a few units of the last place: {1, 1 + 3·2^-52} would
 *  give {-1.33, 0.67}. Constant data give scale 1, the constant as offset and
 *  out[i] = x[i] - offset. If all values are NaN, so are offset and scale, and out is not written.
 *  Infinite data give an infinite or NaN offset or scale.
 *  @param[out] out  n values; may be x, and null means x
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc153(double* x, int32_t n, double* out, double* offset,
                                      double* scale);

/** Scales a whole matrix onto [-1, 1], as QvmFunc153() does.
 *  @param[out] out  rows·cols values; may be x, and null means x
 *  @return 0; -20003 if rows < 1, cols < 1 or rows·cols > 2^31 - 1 */
QVM_API QvmStatus QVM_CALL QvmFunc154(double* x, int32_t rows, int32_t cols, double* out,
                                      double* offset, double* scale);

/** @} */

/** @name Complex numbers
 *  The operands are x = xr + i·xi and y = yr + i·yi; the result is z = zr + i·zi. Phases are
 *  radians from -π to π. Magnitudes are formed without overflow or underflow. An error leaves
 *  the outputs untouched.
 *  @{ */

/** Complex sum x + y.
 *  @return 0 */
QVM_API QvmStatus QVM_CALL QvmFunc38(double xr, double xi, double yr, double yi, double* zr,
                                     double* zi);

/** Complex difference x - y.
 *  @return 0 */
QVM_API QvmStatus QVM_CALL QvmFunc51(double xr, double xi, double yr, double yi, double* zr,
                                     double* zi);

/** Complex product x · y.
 *  @return 0 */
QVM_API QvmStatus QVM_CALL QvmFunc46(double xr, double xi, double yr, double yi, double* zr,
                                     double* zi);

/** Complex quotient x / y. A zero divisor gives NaN.
 *  @return 0, also for y = 0 */
QVM_API QvmStatus QVM_CALL QvmFunc40(double xr, double xi, double yr, double yi, double* zr,
                                     double* zi);

/** Complex reciprocal 1 / x.
 *  @return 0; -20060 if x = 0 */
QVM_API QvmStatus QVM_CALL QvmFunc49(double xr, double xi, double* zr, double* zi);

/** Principal complex square root. It goes through the polar form, so the root of a negative
 *  real number has a real part of about 1e-16 of its magnitude.
 *  @return 0 */
QVM_API QvmStatus QVM_CALL QvmFunc50(double xr, double xi, double* zr, double* zi);

/** Complex exponential e^x.
 *  @return 0 */
QVM_API QvmStatus QVM_CALL QvmFunc42(double xr, double xi, double* zr, double* zi);

/** Principal complex natural logarithm.
 *  @return 0; -20060 if x = 0 */
QVM_API QvmStatus QVM_CALL QvmFunc44(double xr, double xi, double* zr, double* zi);

/** Principal complex logarithm to base 10.
 *  @return 0; -20060 if x = 0 */
QVM_API QvmStatus QVM_CALL QvmFunc45(double xr, double xi, double* zr, double* zi);

/** Principal value of a complex number to a real power, x^a. Zero to a positive power is 0, and
 *  to a NaN power NaN.
 *  @return 0; -20060 if x = 0 and a <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc48(double xr, double xi, double a, double* zr, double* zi);

/** Magnitude and phase of a complex number (rectangular to polar). Zero has phase 0.
 *  @return 0 */
QVM_API QvmStatus QVM_CALL QvmFunc172(double xr, double xi, double* magnitude, double* phase);

/** Complex number from magnitude and phase (polar to rectangular).
 *  @return 0 */
QVM_API QvmStatus QVM_CALL QvmFunc174(double magnitude, double phase, double* zr, double* zi);

/** @} */

/** @name Complex arrays in split form
 *  Each complex array is two arrays of n doubles: real parts and imaginary parts. An error
 *  leaves the outputs untouched.
 *  @{ */

/** Adds two complex arrays.
 *  @param[out] zr,zi  n values each; zr may be xr or yr, zi may be xi or yi
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc39(const double* xr, const double* xi, const double* yr,
                                     const double* yi, int32_t n, double* zr, double* zi);

/** Subtracts complex array y from complex array x.
 *  @param[out] zr,zi  n values each; zr may be xr or yr, zi may be xi or yi
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc52(const double* xr, const double* xi, const double* yr,
                                     const double* yi, int32_t n, double* zr, double* zi);

/** Multiplies two complex arrays element by element.
 *  @param[out] zr,zi  n values each; zr may be xr or yr, zi may be xi or yi
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc47(const double* xr, const double* xi, const double* yr,
                                     const double* yi, int32_t n, double* zr, double* zi);

/** Divides complex array x by complex array y element by element. A zero divisor gives NaN
 *  there, with status 0.
 *  @param[out] zr,zi  n values each; zr may be xr or yr, zi may be xi or yi
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc41(const double* xr, const double* xi, const double* yr,
                                     const double* yi, int32_t n, double* zr, double* zi);

/** Applies complex gain and offset to a complex array: z[i] = a·x[i] + b.
 *  @param[out] zr,zi  n values each; may be xr and xi, and null means those
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc43(double* xr, double* xi, int32_t n, double ar, double ai,
                                     double br, double bi, double* zr, double* zi);

/** Magnitudes and phases of a complex array (rectangular to polar), in radians.
 *  @param[out] magnitude,phase  n values each; may be re and im, and null means those
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc173(double* re, double* im, int32_t n, double* magnitude,
                                      double* phase);

/** Complex array from magnitudes and phases in radians (polar to rectangular).
 *  @param[out] re,im  n values each; may be magnitude and phase, and null means those
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc232(double* magnitude, double* phase, int32_t n, double* re,
                                      double* im);

/** @} */

QVM_END_DECLARATIONS

#endif
