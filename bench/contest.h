// Times the library against a peer in one run, after checking that both give the same answer.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quolsar::bench {

struct Contest {
  std::string name;
  std::string peer;
  double bar = 0;  // the most that our time over the peer's should be; 0 for none
  std::function<void()> ours;
  std::function<void()> theirs;
  std::function<double()> difference;  // between the answers, after each side has run once
  double tolerance = 0;
};

// Prints one line: both times, their ratio and the bar.
void Run(const Contest& contest);

// Two lines: against GSL, with the bar, then against Eigen for comparison.
void RunAgainstBoth(Contest contest, const std::function<void()>& eigen);

// A static Group adds its contests to those that `scripts/bench name` runs.
struct Group {
  Group(const char* name, void (*contests)());
};

// Uniform in [-1, 1).
std::vector<double> RandomValues(size_t n, unsigned seed = 1);

// The largest difference, relative to the largest magnitude in `theirs`.
double RelativeDifference(const std::vector<double>& ours, const std::vector<double>& theirs);

}  // namespace quolsar::bench
