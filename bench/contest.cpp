// The benchmark program: runs the contests of one group, or of all.
#include "contest.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace quolsar::bench {
namespace {

// The two sides take turns and each keeps its best round, so a passing load hits neither alone.
constexpr int kRounds = 7;
// Passed to MinTime, so a contest takes roughly 7 * 2 * 0.04 = 0.56 s of measured time.
constexpr double kSecondsPerRound = 0.04;

// Set by Run and read by main for the exit status, so the contests after a mismatch still run.
bool answersDiffered = false;

// The static sits inside the function because Group constructors in other files call it during
// static initialization, whose order across files is not fixed.
std::multimap<std::string, void (*)()>& Groups() {
  static std::multimap<std::string, void (*)()> groups;
  return groups;
}

struct TimeRecorder : benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    // Time per iteration in the unit the benchmark was registered with, so the field holds
    // microseconds only because of Unit below.
    microseconds = runs.front().GetAdjustedCPUTime();
  }
  double microseconds = 0;
};

double MicrosecondsPerCall(const std::function<void()>& call) {
  const auto repeat = [&](benchmark::State& state) {
    while (state.KeepRunning()) call();
  };
  benchmark::RegisterBenchmark("call", repeat)
      ->MinTime(kSecondsPerRound)
      ->Unit(benchmark::kMicrosecond);
  TimeRecorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  // Otherwise the next call would run this benchmark again too, through a reference to `call` that
  // may have expired.
  benchmark::ClearRegisteredBenchmarks();
  return recorder.microseconds;
}

}  // namespace

void Run(const Contest& contest) {
  contest.ours();
  contest.theirs();
  // Written as a negation so that a NaN difference is also a mismatch.
  if (const double difference = contest.difference(); !(difference <= contest.tolerance)) {
    std::printf("%-44s differs from %s by %g\n", contest.name.c_str(), contest.peer.c_str(),
                difference);
    answersDiffered = true;
    return;
  }

  double ours = HUGE_VAL, theirs = HUGE_VAL;
  for (int round = 0; round < kRounds; ++round) {
    ours = std::min(ours, MicrosecondsPerCall(contest.ours));
    theirs = std::min(theirs, MicrosecondsPerCall(contest.theirs));
  }
  // Below 1 we are faster: 30 us against 20 us gives 1.50, which misses a bar of 1. A missed bar
  // is printed but leaves the exit status alone.
  const double ratio = ours / theirs;
  std::printf("%-44s %12.2f  %-14s %12.2f %7.2f", contest.name.c_str(), ours, contest.peer.c_str(),
              theirs, ratio);
  if (contest.bar > 0) std::printf(" %5.1f%s", contest.bar, ratio > contest.bar ? "  missed" : "");
  std::printf("\n");
  std::fflush(stdout);
}

// The contest is a copy, so the changes stay here. `difference` is kept, so `eigen` must write its
// answer where GSL's side did.
void RunAgainstBoth(Contest contest, const std::function<void()>& eigen) {
  contest.peer = "GSL";
  Run(contest);
  contest.peer = "Eigen";
  contest.bar = 0;
  contest.theirs = eigen;
  Run(contest);
}

Group::Group(const char* name, void (*contests)()) { Groups().emplace(name, contests); }

std::vector<double> RandomValues(size_t n, unsigned seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(-1, 1);
  std::vector<double> values(n);
  for (double& value : values) value = uniform(generator);
  return values;
}

double RelativeDifference(const std::vector<double>& ours, const std::vector<double>& theirs) {
  if (ours.size() != theirs.size()) return HUGE_VAL;
  double difference = 0, largest = 0;
  for (size_t i = 0; i < ours.size(); ++i) {
    // std::max would drop a NaN, so it is caught here. Equal infinities also end up here.
    if (std::isnan(ours[i] - theirs[i])) return HUGE_VAL;
    difference = std::max(difference, std::abs(ours[i] - theirs[i]));
    largest = std::max(largest, std::abs(theirs[i]));
  }
  // Answers {1, 2.1} against {1, 2} give 0.1 / 2 = 0.05. If `theirs` is all zeros the result is
  // NaN or infinite, and Run reports a mismatch.
  return difference / largest;
}

}  // namespace quolsar::bench

int main(int argc, char** argv) {
  using namespace quolsar::bench;
  // Removes the benchmark library's own flags from argv, so that argv[1] is then the group name.
  benchmark::Initialize(&argc, argv);
  if (argc > 1 && !Groups().contains(argv[1])) {
    std::fprintf(stderr, "There is no group '%s'.\n", argv[1]);
    return EXIT_FAILURE;
  }

  std::printf("%-44s %12s  %-14s %12s %7s %5s\n", "", "ours (us)", "peer", "peer (us)", "ratio",
              "bar");
  for (const auto& [name, contests] : Groups()) {
    if (argc == 1 || name == argv[1]) contests();
  }
  return answersDiffered ? EXIT_FAILURE : EXIT_SUCCESS;
}
