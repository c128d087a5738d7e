// The running median, from a window that is kept sorted with its NaNs in front.
#include "filters/median_filter.h"

#include <algorithm>
#include <numeric>

#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"

namespace quolsar {
namespace {

double MedianOfSorted(const double* window, int32_t middle, bool odd) {
  return odd ? window[middle] : std::midpoint(window[middle - 1], window[middle]);
}

// How many values of the window sort before `value`. The bisection has no branch on the data: on
// noise, every other one would be mispredicted.
int32_t CountBefore(double value, const double* window, int32_t width) {
  if (IsNan(value)) return 0;

  const auto isBefore = [&](int32_t k) { return !(window[k] >= value); };
  int32_t first = 0;
  for (; width > 1; width -= width / 2) first += isBefore(first + width / 2) ? width / 2 : 0;
  return first + isBefore(first);
}

// Only the values between the two positions move.
void ReplaceInSortedWindow(double outgoing, double incoming, double* window, int32_t width) {
  const int32_t vacated = CountBefore(outgoing, window, width);
  const int32_t place = CountBefore(incoming, window, width);
  if (place > vacated) {
    std::copy(window + vacated + 1, window + place, window + vacated);
    window[place - 1] = incoming;
  } else {
    std::copy_backward(window + place, window + vacated, window + vacated + 1);
    window[place] = incoming;
  }
}

// A delay line: returns the value that was pushed `length` calls ago.
double PushMedianHistory(int32_t* position, double* history, int32_t length, double value) {
  if (length == 0) return value;
  const double oldest = std::exchange(history[*position], value);
  if (++*position == length) *position = 0;
  return oldest;
}

}  // namespace

StatusCode FilterMedian(const double* x, int32_t n, int32_t leftRank, int32_t rightRank,
                        double* y) {
  if (leftRank < 0) return status::FilterRankOutOfRange;
  if (n < 0) return status::SamplesNegative;
  if (n == 0) return status::Success;
  if (rightRank < 0) rightRank = leftRank;
  if (rightRank >= n) return status::WrongArraySize;
  if (leftRank == 0 && rightRank == 0) return CopyArray(x, n, y);

  WorkArray<double> window(int64_t{leftRank} + rightRank + 1);
  if (!window) return status::OutOfMemory;
  WorkArray<double> history(leftRank);  // the inputs that y may have overwritten
  if (!history) return status::OutOfMemory;

  const int32_t width = window.size();
  std::fill(history.begin(), history.end(), 0.0);
  std::copy_n(x, rightRank + 1, std::fill_n(window.data(), leftRank, 0.0));
  RETURN_IF_ERROR(SortArray(window.data(), width, false, nullptr));

  int32_t position = 0;
  for (int32_t i = 0; i < n; ++i) {
    const double outgoing = PushMedianHistory(&position, history.data(), leftRank, x[i]);
    const double incoming = i + 1 < n - rightRank ? x[i + 1 + rightRank] : 0;
    y[i] = MedianOfSorted(window.data(), width / 2, width % 2 != 0);
    ReplaceInSortedWindow(outgoing, incoming, window.data(), width);
  }
  return status::Success;
}

}  // namespace quolsar
