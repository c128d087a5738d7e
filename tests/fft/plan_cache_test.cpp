// Factorisation, the choice of lengths, and the life of a plan.
#include "fft/plan_cache.h"

#include <quolsar/fft.h>

#include <thread>

#include "fft/drivers.h"
#include "fft/factorize.h"
#include "foundation/work_memory.h"
#include "support/arrays.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

using Ints = std::vector<int32_t>;

// Follows plans from the factors of their length to their last release. QvmFunc260 hands out a
// plan from a shared cache and QvmFunc261 gives it back, with refCount telling how many holders
// remain. A factor such as 53 makes its plan hold a reference to a sub-plan, here of 52 points, so
// releasing one plan can release others. Tests must return what they take, because a leftover plan
// would upset the counts of references and blocks in later ones.
TEST(FftPlan, FactorsAreTakenGreedilyAndSorted) {
  const std::pair<int32_t, Ints> cases[] = {
      {1, {}},
      {12, {3, 4}},
      {60, {2, 3, 10}},
      {360, {2, 10, 18}},
      {4096, {4, 32, 32}},
      {736, {23, 32}},
      {23 * 47 * 53 * 53, {23, 47, 53, 53}},
      {46337 * 46337, {46337, 46337}},
      {kMaxCount, {kMaxCount}},
      {244'140'625 * 7, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7}},
  };
  for (const auto& [n, factors] : cases) {
    FftPlan plan{};
    FactorizeFftSize(&plan, n);
    EXPECT_EQ(Ints(plan.factors, plan.factors + plan.factorCount), factors);
    for (int32_t i = 0; i < plan.factorCount; ++i) {
      const int32_t r = plan.factors[i];
      // Among the primes up to 47, just 23 and 47 have no kernel of their own.
      EXPECT_EQ(plan.kinds[i], r > 47               ? FactorKind::RaderPrime
                               : r == 23 || r == 47 ? FactorKind::GenericRadix
                                                    : FactorKind::KernelRadix);
    }
  }
}

TEST(FftPlan, TheNextSizeHasKernelsForAllItsFactors) {
  // The result is the smallest usable size that is not below n, or 0 if none fits. From 1021 the
  // search passes 1022 = 2 * 7 * 73, as 73 has no kernel, and stops at 1023 = 3 * 11 * 31.
  const std::pair<int64_t, int32_t> cases[] = {{-5, 1},
                                               {1, 1},
                                               {22, 22},
                                               {23, 24},
                                               {47, 48},
                                               {53, 54},
                                               {1021, 1023},
                                               {4097, 4100},
                                               {2'147'481'599, 2'147'481'600},
                                               {2'147'481'601, 0},
                                               {int64_t{1} << 32, 0}};
  for (const auto& [n, size] : cases) EXPECT_EQ(NextFftSize(n), size) << n;
}

TEST(FftPlan, RaderStagesUseTheSmallestPrimitiveRoot) {
  for (const auto& [p, root] : {std::pair{53, 2}, {71, 7}, {191, 19}, {409, 21}, {5881, 31}}) {
    EXPECT_EQ(ScopedFftPlan(p)->stages[0]->powers[2], root) << p;
  }
}

TEST(FftPlan, PlansAndSubPlansAreSharedUntilTheirLastRelease) {
  const HeapProbe probe;
  QvmFftPlan* first = QvmFunc260(8);
  QvmFftPlan* square = QvmFunc260(53 * 53);
  QvmFftPlan* last = QvmFunc260(9);
  // Building the square has already built the plan of 52 points, so the next two requests must
  // allocate nothing.
  const int requests = probe.requests;
  QvmFftPlan* subPlan = QvmFunc260(52);
  EXPECT_EQ(QvmFunc260(53 * 53), square);
  EXPECT_EQ(probe.requests, requests);
  // One reference is the test's own, and the two stages of 53 hold one each.
  EXPECT_EQ(subPlan->refCount, 3);

  // Out of the middle of the list, then its tail, then its head.
  EXPECT_NE(QvmFunc261(square), 0);
  // The square was requested twice, so its first release must leave its hold on the sub-plan
  // alone.
  EXPECT_EQ(subPlan->refCount, 3);
  QvmFunc261(square);
  EXPECT_EQ(subPlan->refCount, 1);
  QvmFunc261(first);
  QvmFunc261(last);
  EXPECT_EQ(QvmFunc260(52), subPlan);
  QvmFunc261(subPlan);
  QvmFunc261(subPlan);
  EXPECT_EQ(probe.liveBlocks, 0);
}

TEST(FftPlan, ThereIsNoneBelowOnePoint) {
  EXPECT_EQ(QvmFunc260(0), nullptr);
  EXPECT_EQ(QvmFunc260(-1), nullptr);
  EXPECT_NE(QvmFunc261(nullptr), 0);
}

TEST(FftPlan, AFailedBuildLeavesTheCacheAsItWas) {
  const ScopedFftPlan subPlan(52);
  // Refuses the first allocation, then the second, and so on, until a build gets through without
  // meeting a refusal.
  for (int request = 1;; ++request) {
    HeapProbe probe;
    probe.failingRequest = request;
    QvmFftPlan* plan = QvmFunc260(2 * 23 * 53 * 107);
    EXPECT_EQ(plan == nullptr, probe.refusals > 0) << request;
    QvmFunc261(plan);
    // The probe is younger than subPlan, whose blocks therefore do not count here.
    EXPECT_EQ(probe.liveBlocks, 0) << request;
    EXPECT_EQ(subPlan->refCount, 1) << request;
    if (probe.refusals == 0) break;
  }
}

TEST(FftPlan, ThreadsShareBuildAndFreePlansAndSubPlans) {
  const Ints lengths = {52, 53, 106, 107, 214};  // each needs one before it
  const Complexes x = RandomComplexes(lengths.back());
  const auto transform = [&](int32_t n) {
    Complexes y(n);
    // The temporary plan lives until the transform returns and is then released, so the threads
    // keep building and freeing plans.
    ComplexFft(ScopedFftPlan(n).get(), x.data(), y.data(), n);
    return y;
  };
  std::vector<Complexes> expected;
  for (const int32_t n : lengths) expected.push_back(transform(n));

  std::vector<std::thread> threads;
  for (size_t first = 0; first < 4; ++first) {
    threads.emplace_back([&, first] {
      for (size_t i = first; i < first + 200; ++i) {
        const size_t which = i % lengths.size();
        EXPECT_EQ(transform(lengths[which]), expected[which]);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // A count of 1 is this temporary's own, so no thread and no other plan has kept a reference.
  for (const int32_t n : lengths) EXPECT_EQ(ScopedFftPlan(n)->refCount, 1) << n;
}

}  // namespace
}  // namespace quolsar
