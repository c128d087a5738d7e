// Drives every row of the call table: ordinary, without memory, hostile, and from many threads.
// One export alone: --gtest_filter='Export161.*'.
//
// Against the DLL under Wine only the hostile drivers run, over every row at once
// (AllExports.SurviveHostileArgumentsInTheDll): each hostile value, the pairs of hostile counts,
// and 100 of the 300 random draws. Refusing each heap request in turn, and counting the blocks left
// behind, need the heap routines wrapped at link time and the thread's records dropped between
// calls; they run on Linux alone, as do the ordinary calls on both instruction sets.
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "foundation/thread_state.h"
#include "robustness/call.h"
#include "support/arrays.h"
#include "support/scalar_path.h"

namespace quolsar::robustness {
namespace {

// Of the processor's time, which a busy machine does not stretch. The slowest hostile call takes
// about 4 s under emulation.
constexpr unsigned kSecondsForOneCall = 60;
constexpr size_t kMostOrdinaryCalls = 100;
constexpr size_t kMostStartingPoints = 8;
#ifdef _WIN32
// Under emulation the arithmetic is 20 to 100 times slower, so the DLL gets the first third.
constexpr int kRandomCalls = 100;
#else
constexpr int kRandomCalls = 300;
#endif

// How many calls reached an export.
std::atomic<int64_t> callsMade = 0;

void ReportFatalCall(const char* what, const char* call);

#ifdef _WIN32
double ProcessorSeconds(HANDLE thread) {
  FILETIME created, ended, kernel, user;
  if (!GetThreadTimes(thread, &created, &ended, &kernel, &user)) return 0;
  const auto seconds = [](FILETIME time) {
    return (double(time.dwHighDateTime) * 0x1p32 + time.dwLowDateTime) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
}

// Windows has no processor-time alarm: a timer looks at the calling thread's time each second.
struct Watch {
  HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentThreadId());
  HANDLE timer = nullptr;
  double limit = 0;
  const Call* call = nullptr;
  ~Watch() { CloseHandle(thread); }
};

void CALLBACK LookAtTheTime(void* watch, BOOLEAN) {
  const auto& w = *static_cast<const Watch*>(watch);
  if (ProcessorSeconds(w.thread) <= w.limit) return;
  ReportFatalCall("Timed out in ", w.call ? w.call->description().c_str() : "no call");
}

void SetAlarm(unsigned seconds, const Call* call = nullptr) {
  thread_local Watch watch;
  // Waits for a look in progress, which may read the call.
  if (watch.timer)
    DeleteTimerQueueTimer(nullptr, std::exchange(watch.timer, nullptr), INVALID_HANDLE_VALUE);
  if (seconds > 0) {
    watch.limit = ProcessorSeconds(watch.thread) + seconds;
    watch.call = call;
    CreateTimerQueueTimer(&watch.timer, nullptr, LookAtTheTime, &watch, 1000, 1000, 0);
  }
}
#else
// Of the whole process, whose row tests call on one thread.
void SetAlarm(unsigned seconds, const Call* = nullptr) {
  const itimerval limit = {.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_usec = 0}};
  setitimer(ITIMER_PROF, &limit, nullptr);
}
#endif

std::string Attempt(int number, Call& call, HeapProbe& probe) {
  SetAlarm(kSecondsForOneCall, &call);
  std::string complaint = call.Run(number, probe);
  SetAlarm(0);
  callsMade += call.callsMade();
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

#ifndef _WIN32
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
  // This would wait for ever on a lock that was left behind, and spend no time on it.
  alarm(kSecondsForOneCall);
  std::thread([] {
    GetThreadState();
    QvmFunc261(nullptr);
  }).join();
  alarm(0);
}
#endif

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

#ifdef _WIN32
// The DLL has its own C runtime, and a size_t of 32 bits: a count times a size that wraps there
// passes unseen on Linux. The rows run on up to eight threads at once.
TEST(AllExports, SurviveHostileArgumentsInTheDll) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<int> numbers;
  for (const auto& [number, row] : Table()) numbers.push_back(number);
  std::atomic<size_t> next = 0;
  const auto sweep = [&] {
    for (size_t i; (i = next++) < numbers.size();) {
      for (const auto check :
           {SurvivesEachHostileArgument, SurvivesPairsOfHostileCounts, SurvivesRandomArguments}) {
        ASSERT_NO_FATAL_FAILURE(check(numbers[i])) << "QvmFunc" << numbers[i];
      }
    }
  };
  {
    std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (std::jthread& thread : threads) thread = std::jthread(sweep);
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%lld hostile calls of %zu exports in %.0f s\n",
              static_cast<long long>(callsMade.load()), numbers.size(), seconds.count());
}

// The smallest value, taken by each of the counts `draws` together, that hands a call an array of
// more than 2^31 - 1 bytes; none where even 2^31 - 1 does not, as for an order or a seed.
std::optional<Oversized> Oversize(int number, const Picks& picks, std::vector<size_t> draws) {
  const auto handsOversizedArray = [&](int64_t value) {
    Call call(picks, {draws, value, false});
    HeapProbe probe;
    call.Run(number, probe);
    return call.handsOversizedArray();
  };
  if (!handsOversizedArray(kMaxCount)) return std::nullopt;
  int64_t small = 0, large = kMaxCount;
  while (large - small > 1) {
    const int64_t middle = (small + large) / 2;
    (handsOversizedArray(middle) ? large : small) = middle;
  }
  return Oversized{std::move(draws), large};
}

// Such an array cannot exist in 32 bits, so it must be refused before any array of the call is
// touched: every array that the counts make too long to be made is on memory that faults at any
// access, the second and later ones of a call too. The shorter ones, such as scalar outputs, are
// ordinary, as an error may write a documented NaN or 0 to them. Every count of every export is
// tried at its smallest such value, from each ordinary starting point; so is every pair of counts
// raised together, where that hands over such an array while neither count alone at that value
// would, as the rows and columns of a matrix or a table near the square root of its size.
TEST(AllExports, RefuseAnArrayOfMoreThan2To31Minus1BytesBeforeTouchingAnyInTheDll) {
  std::set<int> reached;
  int64_t counts = 0, pairs = 0;
  for (const auto& [number, row] : Table()) {
    for (const Picks& ordinary : OrdinaryCalls(number, kMostStartingPoints)) {
      const std::vector<Draw> draws = DrawsOf(number, ordinary);
      const auto attempt = [&](const Oversized& oversized) {
        Call call(ordinary, oversized);
        HeapProbe probe;
        EXPECT_EQ(Attempt(number, call, probe), "");
        EXPECT_TRUE(call.madeOversizedCall()) << call.description();
        reached.insert(number);
      };
      // The smallest value of each count alone, or more than any count where it has none.
      std::vector<int64_t> alone(draws.size(), int64_t{kMaxCount} + 1);
      for (size_t i = 0; i < draws.size(); ++i) {
        if (!draws[i].isInt) continue;
        const std::optional<Oversized> oversized = Oversize(number, ordinary, {i});
        if (!oversized) continue;
        alone[i] = oversized->value;
        attempt(*oversized);
        ++counts;
      }
      for (size_t i = 0; i < draws.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
          if (!draws[i].isInt || !draws[j].isInt) continue;
          const std::optional<Oversized> oversized = Oversize(number, ordinary, {j, i});
          if (!oversized || oversized->value >= std::min(alone[i], alone[j])) continue;
          attempt(*oversized);
          ++pairs;
        }
      }
    }
  }
  std::printf("%lld counts and %lld pairs of counts of %zu exports refused\n",
              static_cast<long long>(counts), static_cast<long long>(pairs), reached.size());
}
#else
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
#endif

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

void ReportFatalCall(const char* what, const char* call) {
  for (const char* text : {what, call, "\n"}) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) break;
  }
  _exit(EXIT_FAILURE);
}

void ReportFatalCall(const char* what) {
  ReportFatalCall(what, CurrentCall() ? CurrentCall() : "no call");
}

#ifdef _WIN32
LONG WINAPI ReportException(EXCEPTION_POINTERS* exception) {
  char what[64];
  std::snprintf(what, sizeof what, "Exception %#lx in ", exception->ExceptionRecord->ExceptionCode);
  ReportFatalCall(what);
  return EXCEPTION_EXECUTE_HANDLER;
}
#endif

// LAPACK's error handler ends the process with status 0, which would pass for success.
void WatchForFatalCalls() {
#ifdef _WIN32
  SetUnhandledExceptionFilter(ReportException);
#else
  std::signal(SIGPROF, [](int) { ReportFatalCall("Timed out in "); });
  std::signal(SIGALRM, [](int) { ReportFatalCall("Stuck in "); });
#endif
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
#ifndef _WIN32
  for (const auto& entry : Table()) {
    const int number = entry.first;
    testing::RegisterTest(("Export" + std::to_string(number)).c_str(), "IsUnbreakable", nullptr,
                          nullptr, __FILE__, __LINE__, [=] { return new RowTest(number); });
  }
#endif
  return RUN_ALL_TESTS();
}
