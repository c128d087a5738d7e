// Drives every row of the call table: ordinary, without memory, hostile, and from many threads.
// One export alone: --gtest_filter='Export161.*'.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <random>
#include <thread>

#include "foundation/thread_state.h"
#include "robustness/call.h"
#include "support/arrays.h"
#include "support/scalar_path.h"

namespace quolsar::robustness {
namespace {

constexpr unsigned kSecondsForOneCall = 60;
constexpr size_t kMostOrdinaryCalls = 100;
constexpr size_t kMostStartingPoints = 8;
constexpr int kRandomCalls = 300;

std::string Attempt(int number, Call& call, HeapProbe& probe) {
  alarm(kSecondsForOneCall);
  std::string complaint = call.Run(number, probe);
  alarm(0);
  return complaint;
}

std::string Attempt(int number, Call call) {
  HeapProbe probe;
  return Attempt(number, call, probe);
}

std::vector<Draw> DrawsOf(int number, const Picks& picks) {
  Call call(picks);
  HeapProbe probe;
  Attempt(number, call, probe);
  return call.draws();
}

Reals ResultsOf(int number, const Picks& picks, int fillByte = -1) {
  Call call(picks);
  HeapProbe probe;
  probe.fillByte = fillByte;
  call.Run(number, probe);
  return call.Results();
}

// The first, and others at random.
std::vector<Picks> Sample(std::vector<Picks> all, size_t most) {
  std::shuffle(all.begin() + 1, all.end(), std::mt19937());
  all.resize(std::min(all.size(), most));
  return all;
}

// The combinations of valid options, counted off like an odometer: which draws a row makes may
// depend on its earlier picks.
std::vector<Picks> OrdinaryCalls(int number, size_t most = kMostOrdinaryCalls) {
  std::vector<Picks> all;
  Picks picks;
  do {
    const std::vector<Draw> draws = DrawsOf(number, picks);
    picks.resize(draws.size());
    all.push_back(picks);
    while (!picks.empty() && ++picks.back() == draws[picks.size() - 1].ordinary) picks.pop_back();
  } while (!picks.empty());
  return Sample(all, most);
}

// Whatever a new block holds, and whichever instruction set runs.
void OrdinaryCallsSucceedAndRepeat(int number) {
  for (const Picks& picks : OrdinaryCalls(number)) {
    Call call(picks);
    HeapProbe probe;
    probe.fillByte = 0;
    ASSERT_EQ(Attempt(number, call, probe), "");
    ASSERT_EQ(call.firstError(), 0) << call.description();
    ASSERT_TRUE(Identical(ResultsOf(number, picks, 0xFF), call.Results())) << call.description();
    ASSERT_TRUE(Identical(OnScalarPath([&] { return ResultsOf(number, picks); }), call.Results()))
        << call.description();
  }
}

void EachRefusedHeapRequestIsReported(int number) {
  for (const Picks& picks : OrdinaryCalls(number)) {
    // An iteration makes the same requests over and over, so later ones are only sampled.
    for (int request = 1;; request += 1 + request / 200) {
      Call call(picks);
      HeapProbe probe;
      probe.failingRequest = request;
      ASSERT_EQ(Attempt(number, call, probe), "") << "request " << request;
      if (probe.refusals == 0) break;
    }
  }
  // This would wait for ever on a lock that was left behind.
  alarm(kSecondsForOneCall);
  std::thread([] {
    GetThreadState();
    QvmFunc261(nullptr);
  }).join();
  alarm(0);
}

void SurvivesEachHostileArgument(int number) {
  for (const Picks& ordinary : OrdinaryCalls(number, kMostStartingPoints)) {
    const std::vector<Draw> draws = DrawsOf(number, ordinary);
    for (size_t i = 0; i < draws.size(); ++i) {
      Picks picks = ordinary;
      for (picks[i] = draws[i].ordinary; picks[i] < draws[i].options; ++picks[i]) {
        ASSERT_EQ(Attempt(number, Call(picks)), "");
      }
    }
  }
}

void SurvivesPairsOfHostileCounts(int number) {
  constexpr int kOptions = 8;  // -1 to 3, and the three whose products wrap
  const std::vector<Draw> draws = DrawsOf(number, {});
  for (size_t i = 0; i < draws.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (!draws[i].isInt || !draws[j].isInt) continue;
      for (int pair = 0; pair < kOptions * kOptions; ++pair) {
        Picks picks(draws.size());
        picks[i] = 1 + pair / kOptions;
        picks[j] = 1 + pair % kOptions;
        ASSERT_EQ(Attempt(number, Call(picks)), "");
      }
    }
  }
}

void SurvivesRandomArguments(int number) {
  std::mt19937 generator(number);
  std::vector<uint8_t> bytes(512);
  for (int i = 0; i < kRandomCalls; ++i) {
    std::generate(bytes.begin(), bytes.end(), std::ref(generator));
    ASSERT_EQ(Attempt(number, Call(bytes)), "");
  }
}

struct RowTest : testing::Test {
  explicit RowTest(int exportNumber) : number(exportNumber) {}
  void TestBody() override {
    for (const auto check :
         {OrdinaryCallsSucceedAndRepeat, EachRefusedHeapRequestIsReported,
          SurvivesEachHostileArgument, SurvivesPairsOfHostileCounts, SurvivesRandomArguments}) {
      ASSERT_NO_FATAL_FAILURE(check(number));
    }
  }
  int number;
};

TEST(AllExports, HaveARow) {
  for (int number = 1; number <= 493; ++number) {
    EXPECT_EQ(Table().contains(number), number != 199 && number != 244) << number;
  }
}

TEST(AllExports, EightThreadsGetTheSingleThreadedResults) {
  struct Case {
    int number;
    Picks picks;
    Reals results;
  };
  std::vector<Case> cases;
  for (const auto& [number, row] : Table()) {
    for (const Picks& picks : OrdinaryCalls(number, 4)) {
      cases.push_back({number, picks, ResultsOf(number, picks)});
    }
  }

  const auto runShuffled = [](std::vector<Case> order, unsigned seed) {
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    for (const Case& each : order) {
      EXPECT_TRUE(Identical(ResultsOf(each.number, each.picks), each.results)) << each.number;
    }
  };
  // Threads go in pairs through the same order, so that they meet in the same routines too.
  std::vector<std::jthread> threads;
  for (unsigned i = 0; i < 8; ++i) threads.emplace_back(runShuffled, cases, i / 2);
}

void ReportFatalCall(const char* what) {
  for (const char* text : {what, CurrentCall() ? CurrentCall() : "no call", "\n"}) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) break;
  }
  _exit(EXIT_FAILURE);
}

// LAPACK's error handler ends the process with status 0, which would pass for success.
void WatchForFatalCalls() {
  std::signal(SIGALRM, [](int) { ReportFatalCall("Timed out in "); });
  std::signal(SIGABRT, [](int) { ReportFatalCall("Aborted in "); });
  std::atexit([] {
    if (CurrentCall()) ReportFatalCall("Exited in ");
  });
}

}  // namespace
}  // namespace quolsar::robustness

int main(int argc, char** argv) {
  using namespace quolsar::robustness;
  testing::InitGoogleTest(&argc, argv);
  WatchForFatalCalls();
  for (const auto& entry : Table()) {
    const int number = entry.first;
    testing::RegisterTest(("Export" + std::to_string(number)).c_str(), "IsUnbreakable", nullptr,
                          nullptr, __FILE__, __LINE__, [=] { return new RowTest(number); });
  }
  return RUN_ALL_TESTS();
}
