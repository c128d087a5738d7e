// Operations on arrays of doubles.
#include "foundation/real_arrays.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>

#include "foundation/constants.h"
#include "foundation/lanes.h"
#include "foundation/numeric_guards.h"
#include "foundation/statistics.h"

namespace quolsar {
namespace {

// Works on whole arrays of doubles, mostly through a few shared loops: this one for a single
// input, Zip for two, and DivideEach for scaling by a common divisor. The count is checked before
// elements are touched, and a null output is resolved to the input where in-place work is offered.
// The normalising routines first scan the array for its statistics, then make a second pass that
// writes the results. Matrix variants flatten their sides into one length and reuse the array
// routines.
template <class Operation>
StatusCode Map(double* x, int32_t n, double* out, Operation operation) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  std::transform(x, x + n, OutputOrInput(out, x), operation);
  return status::Success;
}

// out[i] = centre(x[i]) / divisor, by the reciprocal where it is a normal number. That of a divisor
// above 2^1022 is subnormal, and of one below 2^-1024 infinite: too coarse to multiply by, either
// would carry a value of the divisor's size past ±1.
template <class Centre>
StatusCode DivideEach(double* x, int32_t n, double* out, double divisor, Centre centre) {
  // For a divisor of 2^-1074 the reciprocal is infinite, so multiplying would turn an equal value
  // into infinity, while dividing gives exactly 1.
  const double factor = 1 / divisor;
  if (std::isnormal(factor)) {
    return Map(x, n, out, [=](double value) { return centre(value) * factor; });
  }
  return Map(x, n, out, [=](double value) { return centre(value) / divisor; });
}

// Element i is read from both inputs before out[i] is written, so out may be x or y itself. The
// loop ignores the lane type and leaves vectorising to the compiler.
template <class Operation>
StatusCode Zip(const double* x, const double* y, int32_t n, double* out, Operation operation) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  RunWidest([=]<class>() QVM_INLINE_LAMBDA {
    for (int32_t i = 0; i < n; ++i) out[i] = operation(x[i], y[i]);
  });
  return status::Success;
}

// The source and the target may overlap.
void MoveValues(const double* source, int32_t n, double* target) {
  std::memmove(target, source, static_cast<size_t>(n) * sizeof(double));
}

// Returns the end of the NaNs. Those already in front keep their bits.
double* GatherNansInFront(double* begin, double* end) {
  double* firstNumber = std::find_if_not(begin, end, IsNan);
  // Before each step, everything ahead of firstNumber is NaN and everything from there up to value
  // is a number. A NaN found later trades places with the first number, so {1, 2, NaN} becomes
  // {NaN, 2, 1}: the numbers may change order, which is harmless only because the caller sorts
  // them next.
  for (double* value = firstNumber; value != end; ++value) {
    if (!IsNan(*value)) continue;
    *value = *firstNumber;
    *firstNumber++ = kNan;
  }
  return firstNumber;
}

}  // namespace

StatusCode ZeroArray(double* x, int32_t n) { return FillArray(x, n, 0); }

StatusCode FillArray(double* x, int32_t n, double value) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  std::fill_n(x, n, value);
  return status::Success;
}

StatusCode CopyArray(const double* x, int32_t n, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  MoveValues(x, n, out);
  return status::Success;
}

StatusCode CopySubset(const double* x, int32_t n, int32_t index, int32_t length, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (index < 0 || index >= n) return status::IndexOutOfRange;
  // Written as a subtraction because index + length could overflow. With n = 10 and index = 7, a
  // length of 4 exceeds the 3 values left. A length below 1 passes here and is refused by
  // CopyArray.
  if (length > n - index) return status::IndexAndLengthOutOfRange;
  return CopyArray(x + index, length, out);
}

StatusCode AddArrays(const double* x, const double* y, int32_t n, double* out) {
  return Zip(x, y, n, out, std::plus{});
}

StatusCode SubtractArrays(const double* x, const double* y, int32_t n, double* out) {
  return Zip(x, y, n, out, std::minus{});
}

StatusCode MultiplyArrays(const double* x, const double* y, int32_t n, double* out) {
  return Zip(x, y, n, out, std::multiplies{});
}

StatusCode DivideArrays(const double* x, const double* y, int32_t n, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  for (int32_t i = 0; i < n; ++i) {
    // Negative zero compares equal to 0 and is refused too; a NaN divisor is not, and gives a NaN
    // quotient.
    if (y[i] == 0) return status::DivideByZero;
    out[i] = x[i] / y[i];
  }
  return status::Success;
}

// Adds from left to right in plain double, so order matters: {1e16, 1, -1e16} gives 0, but {1e16,
// -1e16, 1} gives 1. A NaN carries through to the sum.
StatusCode ComputeSum(const double* x, int32_t n, double* sum) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  *sum = std::accumulate(x, x + n, 0.0);
  return status::Success;
}

StatusCode ComputeProduct(const double* x, int32_t n, double* product) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  *product = std::accumulate(x, x + n, 1.0, std::multiplies{});
  return status::Success;
}

StatusCode FindMaxMin(const double* x, int32_t n, double* max, int32_t* maxIndex, double* min,
                      int32_t* minIndex) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));

  // The search must start from a number: comparisons with NaN are false, so a NaN taken as the
  // first extreme would never be replaced. For the same reason later NaNs need no test.
  const double* first = std::find_if_not(x, x + n, IsNan);
  if (first == x + n) {
    *max = *min = kNan;
    *maxIndex = *minIndex = -1;
    return status::Success;
  }

  const double* largest = first;
  const double* smallest = first;
  for (const double* value = first + 1; value != x + n; ++value) {
    // Strict comparison keeps the earliest of equal values: {NaN, 4, 1, 4} gives the maximum at
    // index 1.
    if (*value > *largest) largest = value;
    if (*value < *smallest) smallest = value;
  }
  *max = *largest;
  *maxIndex = static_cast<int32_t>(largest - x);
  *min = *smallest;
  *minIndex = static_cast<int32_t>(smallest - x);
  return status::Success;
}

StatusCode FindMaxMin2D(const double* x, int32_t rows, int32_t cols, double* max, int32_t* maxRow,
                        int32_t* maxCol, double* min, int32_t* minRow, int32_t* minCol) {
  int32_t maxIndex, minIndex;
  // Invalid sides become length 0, which is refused here, so cols is at least 1 in the divisions
  // below.
  RETURN_IF_ERROR(FindMaxMin(x, MatrixLength(rows, cols), max, &maxIndex, min, &minIndex));

  // With 5 columns, flat index 7 is row 1, column 2. An index of -1 must not be divided, as it
  // would give row 0 for most widths.
  const bool found = maxIndex >= 0;
  *maxRow = found ? maxIndex / cols : -1;
  *maxCol = found ? maxIndex % cols : -1;
  *minRow = found ? minIndex / cols : -1;
  *minCol = found ? minIndex % cols : -1;
  return status::Success;
}

double LargestMagnitude(const double* x, ptrdiff_t n) {
  double largest = 0;
  // The argument order matters: std::max returns its first argument when the comparison is false,
  // so a NaN element leaves the running maximum alone.
  for (ptrdiff_t i = 0; i < n; ++i) largest = std::max(largest, std::abs(x[i]));
  return largest;
}

StatusCode AbsArray(double* x, int32_t n, double* out) {
  return Map(x, n, out, [](double value) { return std::abs(value); });
}

StatusCode NegateArray(double* x, int32_t n, double* out) { return Map(x, n, out, std::negate{}); }

StatusCode EvaluateLinear(double* x, int32_t n, double a, double b, double* out) {
  return Map(x, n, out, [=](double value) { return value * a + b; });
}

StatusCode EvaluatePolynomialArray(double* x, int32_t n, const double* coefficients, int32_t count,
                                   double* out) {
  if (count < 1) return status::SamplesNotPositive;
  if (!FitsInBlock<double>(count)) return status::OutOfMemory;
  // Coefficients {1, 2, 3} at x = 2 give 1 + 2·2 + 3·4 = 17. They are read again for each element,
  // so out must not overlap them.
  return Map(x, n, out, [=](double value) {
    double sum = coefficients[0];
    double power = 1;
    for (int32_t k = 1; k < count; ++k) {
      power *= value;
      sum += coefficients[k] * power;
    }
    return sum;
  });
}

StatusCode ClipArray(double* x, int32_t n, double upper, double lower, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (upper < lower) return status::UpperBelowLower;
  // A NaN value fails both comparisons and passes through unchanged.
  return Map(x, n, out, [=](double value) {
    if (value > upper) return upper;
    return value < lower ? lower : value;
  });
}

StatusCode ShiftArray(double* x, int32_t n, int32_t shift, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (shift > n || shift < -n) return status::ShiftOutOfRange;

  out = OutputOrInput(out, x);
  // The range check above comes first, so the most negative int32_t, whose absolute value does not
  // fit, cannot get here.
  const int32_t vacated = std::abs(shift);
  const int32_t kept = n - vacated;
  if (shift >= 0) {
    // The move comes before the fill, since in place the vacated slots still hold values to be
    // moved. {1, 2, 3, 4} shifted by 1 gives {0, 1, 2, 3}, and by -1 gives {2, 3, 4, 0}.
    MoveValues(x, kept, out + vacated);
    std::fill_n(out, vacated, 0.0);
  } else {
    MoveValues(x + vacated, kept, out);
    std::fill_n(out + kept, vacated, 0.0);
  }
  return status::Success;
}

StatusCode ReverseArray(double* x, int32_t n, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // std::reverse_copy needs ranges that do not overlap, so in-place reversal takes its own branch.
  if (OutputOrInput(out, x) == x) {
    std::reverse(x, x + n);
  } else {
    std::reverse_copy(x, x + n, out);
  }
  return status::Success;
}

StatusCode SortArray(double* x, int32_t n, uint32_t descending, double* out) {
  out = OutputOrInput(out, x);
  RETURN_IF_ERROR(CopyArray(x, n, out));

  // NaNs must be out of the way before std::sort, because they break the strict weak ordering it
  // requires. {2, NaN, 5} in descending order becomes {NaN, 5, 2}.
  double* numbers = GatherNansInFront(out, out + n);
  if (descending) {
    std::sort(numbers, out + n, std::greater{});
  } else {
    std::sort(numbers, out + n);
  }
  return status::Success;
}

StatusCode NormalizeArray(double* x, int32_t n, double* out, double* mean, double* sd) {
  RETURN_IF_ERROR(ComputeMeanAndStdDev(x, n, mean, sd));
  // The statistics are copied into the lambda before any output is written. With mean 5 and
  // deviation 2, the value 9 becomes 2.
  return Map(x, n, out, [centre = *mean, factor = 1 / *sd](double value) {
    return (value - centre) * factor;
  });
}

StatusCode NormalizeMatrix(double* x, int32_t rows, int32_t cols, double* out, double* mean,
                           double* sd) {
  // One mean and one deviation serve the whole matrix, not one pair for each row or column.
  return NormalizeArray(x, MatrixLength(rows, cols), out, mean, sd);
}

StatusCode NormalizeByMaxAbs(double* x, int32_t n, double* out, double* maxAbs) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));

  const double largest = LargestMagnitude(x, n);
  *maxAbs = largest;
  // A maximum of 0 means that there are only zeros and NaNs; they are copied as they are, which
  // avoids 0 / 0.
  if (largest == 0) return CopyArray(x, n, OutputOrInput(out, x));

  return DivideEach(x, n, out, largest, std::identity{});
}

// Reports the midpoint as offset and half the spread as scale, so that x is out · scale + offset
// up to rounding. {2, 4, 10} gives offset 6, scale 4 and results {-1, -0.5, 1}.
StatusCode ScaleToUnitRange(double* x, int32_t n, double* out, double* offset, double* scale) {
  double max, min;
  int32_t maxIndex, minIndex;
  RETURN_IF_ERROR(FindMaxMin(x, n, &max, &maxIndex, &min, &minIndex));
  if (maxIndex < 0) {
    *offset = *scale = kNan;
    return status::Success;
  }
  // A constant array has no spread to divide by. An array of 7s reports offset 7 and scale 1, and
  // its results are all 0.
  if (max == min) {
    *scale = 1;
    *offset = max;
    return Map(x, n, out, [=](double value) { return value - max; });
  }

  // Both halves are correctly rounded: a sum or difference below 2^-1021 is exact, above it halving
  // is, and where it overflows both halves of the ends are.
  const bool overflows = std::isinf(max - min);
  *scale = overflows ? max * 0.5 - min * 0.5 : (max - min) * 0.5;
  *offset = std::isinf(max + min) ? max * 0.5 + min * 0.5 : (max + min) * 0.5;
  // x maps to ((x - min) - (max - x)) / (max - min), which takes min to -1 and max to +1 (up to
  // the rounding of a reciprocal) and stays within them, as each difference is rounded
  // monotonically. (x - offset) / scale would not: the rounding of offset is carried into every
  // result, and it is comparable to scale where the spread is a few units of the last place.
  if (overflows) {  // halved, the spread fits; what halving loses is far below it
    // For ends of ±1.5e308 the spread of 3e308 overflows, but the halved one is 1.5e308. Numerator
    // and divisor are halved alike, so the quotient is the same.
    return DivideEach(x, n, out, max * 0.5 - min * 0.5, [=](double value) {
      return (value * 0.5 - min * 0.5) - (max * 0.5 - value * 0.5);
    });
  }
  return DivideEach(x, n, out, max - min,
                    [=](double value) { return (value - min) - (max - value); });
}

}  // namespace quolsar
