// A running sum that knows how much of it has been lost to cancellation.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quolsar {

// A series or recurrence that would run longer than this gives NaN.
inline constexpr int32_t kMaxSeriesTerms = 1'000'000;

// A value, and the method's own estimate of its relative error.
struct Estimate {
  double value;
  double error;
};

struct SeriesSum {
  explicit SeriesSum(double firstTerm = 0) : sum(firstTerm), largestTerm(std::abs(firstTerm)) {}

  void Add(double term) {
    sum += term;
    largestTerm = std::max(largestTerm, std::abs(term));
  }

  // The factor by which cancellation has magnified the rounding errors. It is NaN or infinite for
  // a sum that is 0 or NaN, so accept a sum with `Loss() <= limit`.
  double Loss() const { return largestTerm / std::abs(sum); }

  double sum;
  double largestTerm;  // in magnitude
};

}  // namespace quolsar
