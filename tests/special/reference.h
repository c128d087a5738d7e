// Compares a function with a table of true values from reference/.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "support/arrays.h"

namespace quolsar {

template <size_t Arity>
struct Reference {
  std::array<double, Arity> arguments;
  double value;
  double scale = 0;  // what the error is relative to, where that is more than |value|
};

// Names every row that is missed. An infinity must be met by the same.
//   EXPECT_TRUE(MatchesReference(QvmFunc312, reference::kLogGamma, 1e-15));
template <class Function, size_t Arity, size_t Rows>
testing::AssertionResult MatchesReference(Function function, const Reference<Arity> (&table)[Rows],
                                          double tolerance) {
  testing::Message misses;
  for (const Reference<Arity>& row : table) {
    const double actual = std::apply(function, row.arguments);
    const double error = std::abs(actual - row.value) / std::max(std::abs(row.value), row.scale);
    if (actual == row.value || error <= tolerance) continue;
    misses << "\n  at";
    for (const double argument : row.arguments) misses << ' ' << argument;
    misses << ": " << actual << " for " << row.value << ", error " << error;
  }
  if (misses.GetString().empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << misses;
}

}  // namespace quolsar
