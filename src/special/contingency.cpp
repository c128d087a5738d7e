// Pearson's chi-square test of independence.
#include "special/contingency.h"

#include <algorithm>

#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"
#include "special/distributions.h"

namespace quolsar {

// Tests whether the row and column categories of a table are independent. One pass over the
// counts, stored row by row, checks them and builds the marginal sums. A second compares each
// count with what those sums predict, and ChiSquareCdf turns the total into p.
StatusCode ContingencyChiSquare(int32_t rows, int32_t cols, const int32_t* counts, double* chi2,
                                double* p) {
  if (rows < 0 || cols < 0) return status::NegativeContingencyEntry;
  // A single row or column would leave zero degrees of freedom.
  if (rows < 2 || cols < 2) return status::TooFewCategories;
  // The table itself must be able to exist before any count of it is read.
  if (ByteCount(int64_t{rows} * cols, sizeof(int32_t)) == kImpossibleSize)
    return status::OutOfMemory;

  WorkArray<double> rowSums(rows), columnSums(cols);
  if (!rowSums || !columnSums) return status::OutOfMemory;
  std::fill(rowSums.begin(), rowSums.end(), 0.0);
  std::fill(columnSums.begin(), columnSums.end(), 0.0);

  double total = 0;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < cols; ++c) {
      const int32_t count = counts[r * cols + c];
      if (count < 0) return status::NegativeContingencyEntry;
      rowSums[r] += count;
      columnSums[c] += count;
    }
    total += rowSums[r];
  }

  double statistic = 0;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < cols; ++c) {
      // For the rows 10 20 and 30 40, the first cell expects 40 * 30 / 100 = 12, and the statistic
      // comes to about 0.794.
      const double expected = columnSums[c] * rowSums[r] / total;
      statistic += Square(counts[r * cols + c] - expected) / expected;
    }
  }

  // Kept local so that a failing call returns before either output is written.
  double lowerTail;
  RETURN_IF_ERROR(ChiSquareCdf(statistic, (rows - 1) * (cols - 1), &lowerTail));
  *chi2 = statistic;
  *p = 1 - lowerTail;
  return status::Success;
}

}  // namespace quolsar
