// Element-wise and whole-array operations on doubles. An output may be an input array itself. None
// of these allocates, and n < 1 is refused with nothing written.
#pragma once

#include "foundation/status.h"
#include "foundation/work_memory.h"

namespace quolsar {

// The length of a matrix taken as one array; 0, which every routine here refuses, when a side is
// below 1 or the product is not a valid count.
constexpr int32_t MatrixLength(int32_t rows, int32_t cols) {
  const int64_t length = int64_t{rows} * cols;
  return rows >= 1 && IsValidCount(length) ? static_cast<int32_t>(length) : 0;
}

// Where a result goes when a null output means "in place".
template <class T>
constexpr T* OutputOrInput(T* out, T* in) {
  return out ? out : in;
}

// The sum of x[i]·y[i], from 0 in index order; nothing is conjugated.
template <class T>
T SumOfProducts(const T* x, const T* y, ptrdiff_t n) {
  T sum{};
  for (ptrdiff_t i = 0; i < n; ++i) sum += x[i] * y[i];
  return sum;
}

// The first `count` powers of x, from x^0, by repeated multiplication.
template <class T>
void FillPowers(T x, int32_t count, T* powers) {
  T power{1};
  for (int32_t k = 0; k < count; ++k, power *= x) powers[k] = power;
}

StatusCode ZeroArray(double* x, int32_t n);
StatusCode FillArray(double* x, int32_t n, double value);
// The ranges may overlap in any way.
StatusCode CopyArray(const double* x, int32_t n, double* out);
StatusCode CopySubset(const double* x, int32_t n, int32_t index, int32_t length, double* out);

StatusCode AddArrays(const double* x, const double* y, int32_t n, double* out);
StatusCode SubtractArrays(const double* x, const double* y, int32_t n, double* out);
StatusCode MultiplyArrays(const double* x, const double* y, int32_t n, double* out);
// Stops at the first zero divisor, with the quotients before it written.
StatusCode DivideArrays(const double* x, const double* y, int32_t n, double* out);

StatusCode ComputeSum(const double* x, int32_t n, double* sum);
StatusCode ComputeProduct(const double* x, int32_t n, double* product);

// The first occurrence of each extreme. NaNs are passed over; all NaN gives NaN at index -1.
StatusCode FindMaxMin(const double* x, int32_t n, double* max, int32_t* maxIndex, double* min,
                      int32_t* minIndex);
StatusCode FindMaxMin2D(const double* x, int32_t rows, int32_t cols, double* max, int32_t* maxRow,
                        int32_t* maxCol, double* min, int32_t* minRow, int32_t* minCol);

// The largest magnitude, passing over NaNs; 0 for n < 1.
double LargestMagnitude(const double* x, ptrdiff_t n);

// From here on, a null `out` puts the result into x.
StatusCode AbsArray(double* x, int32_t n, double* out);
StatusCode NegateArray(double* x, int32_t n, double* out);
StatusCode EvaluateLinear(double* x, int32_t n, double a, double b, double* out);
// The coefficients are in ascending order of power.
StatusCode EvaluatePolynomialArray(double* x, int32_t n, const double* coefficients, int32_t count,
                                   double* out);
StatusCode ClipArray(double* x, int32_t n, double upper, double lower, double* out);
StatusCode ShiftArray(double* x, int32_t n, int32_t shift, double* out);
StatusCode ReverseArray(double* x, int32_t n, double* out);
// NaNs come first in both directions.
StatusCode SortArray(double* x, int32_t n, uint32_t descending, double* out);

StatusCode NormalizeArray(double* x, int32_t n, double* out, double* mean, double* sd);
StatusCode NormalizeMatrix(double* x, int32_t rows, int32_t cols, double* out, double* mean,
                           double* sd);
StatusCode NormalizeByMaxAbs(double* x, int32_t n, double* out, double* maxAbs);
StatusCode ScaleToUnitRange(double* x, int32_t n, double* out, double* offset, double* scale);

}  // namespace quolsar
