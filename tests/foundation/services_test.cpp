// Status texts, work memory, guards, the record sort, locks and per-thread state.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <string_view>
#include <thread>

#include "foundation/lock.h"
#include "foundation/numeric_guards.h"
#include "foundation/sort_elements.h"
#include "foundation/thread_state.h"
#include "foundation/work_memory.h"
#include "support/arrays.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

// Walks a range wider than the codes in use, so a text given to a new code is noticed as well as
// one that is changed or lost.
TEST(Status, EveryKnownCodeKeepsItsText) {
  int known = 0;
  // Unsigned, so the sum wraps modulo 2^32 by definition, and a negative code converts the same
  // way. Multiplying by 31 at each step makes the sum depend on order: two codes that swapped
  // texts would change it, though the count stayed at 138.
  uint32_t checksum = 0;
  for (int32_t code = -21000; code <= 21000; ++code) {
    const std::string_view text = QvmFunc240(code);
    if (text == "Unknown error number") continue;
    ++known;
    checksum = checksum * 31 + code;
    for (const char letter : text) checksum = checksum * 31 + letter;
  }
  EXPECT_EQ(known, 138);
  EXPECT_EQ(checksum, 0x36f897d0u) << "hosts compare these texts: none may change";
  EXPECT_STREQ(QvmFunc240(0), "The call was successful.");
  EXPECT_STREQ(QvmFunc240(-20166), "Unknown error number");
}

// A negative status is an error and a positive one a warning. An error in second place still beats
// a warning in first, as 20003 with -20999 gives -20999; between two of a kind the first stays.
TEST(Status, MergingPrefersTheFirstErrorThenTheFirstWarning) {
  EXPECT_EQ(MergeStatus(-20001, -20999), -20001);
  EXPECT_EQ(MergeStatus(20003, -20999), -20999);
  EXPECT_EQ(MergeStatus(20003, 20001), 20003);
  EXPECT_EQ(MergeStatus(0, 20001), 20001);
}

TEST(WorkMemory, ImpossibleSizesNeverReachTheHeap) {
  const HeapProbe probe;
  EXPECT_FALSE(WorkArray<double>(-1));
  // 2^31 elements is one more than an int32_t can count, though the bytes would fit a 64-bit size.
  EXPECT_FALSE(WorkArray<char>(int64_t{1} << 31));
  // The product is 2^32, which would wrap to 0 in 32 bits and pass for an empty array.
  EXPECT_FALSE(WorkArray<double>(65536, 65536));
  // The product is 4, so each dimension has to be checked before they are multiplied.
  EXPECT_FALSE(WorkArray<double>(-2, -2));
  EXPECT_EQ(ByteCount(4, SIZE_MAX / 2), kImpossibleSize);
  EXPECT_EQ(probe.requests, 0);
  // Comes after the count of requests, since an empty array is valid and may take a block.
  EXPECT_TRUE(WorkArray<double>(0));
}

TEST(WorkMemory, ResizingKeepsTheContentsOrGivesTheBlockBack) {
  HeapProbe probe;
  // The probe counts requests across the whole test: the three Resize calls make one each, so the
  // third fails, and the aligned allocation below is the fourth.
  probe.failingRequest = 3;
  WorkArray<double> array;
  ASSERT_EQ(array.Resize(1), 0);
  array[0] = 7;
  ASSERT_EQ(array.Resize(10000), 0);
  EXPECT_EQ(array[0], 7);
  // A failed Resize doesn't keep the old 10000 elements: the array becomes empty and its block is
  // freed, so callers must not go on using it.
  EXPECT_EQ(array.Resize(20000), -20001);
  EXPECT_FALSE(array);
  EXPECT_EQ(probe.liveBlocks, 0);

  // Starts as a non-null pointer, so the null found afterwards must have been written by the
  // failing call.
  void* block = &probe;
  probe.failingRequest = 4;
  EXPECT_EQ(AllocAlignedWork(&block, 8, kWorkAlignment), -20001);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(FreeAlignedWork(block), 0);
}

TEST(Guards, RefuseExactlyTheEndsOfTheRange) {
  // The lower end is this rounded figure, not the negative of the largest double, so the accepted
  // range isn't symmetric. Both ends are refused themselves, and their neighbours towards zero
  // pass.
  const double bound = -1.7976931348623e308;
  const std::pair<double, bool> cases[] = {{kNan, true},
                                           {kInfinity, true},
                                           {-kInfinity, true},
                                           {kLargestDouble, true},
                                           {bound, true},
                                           {std::nextafter(kLargestDouble, 0), false},
                                           {std::nextafter(bound, 0), false},
                                           {kSmallestNormal, false}};
  for (const auto& [value, refused] : cases) {
    const Complex z[] = {{1, 2}, {3, value}};
    EXPECT_EQ(ContainsNonFinite(Parts(z), 4), refused) << value;
    EXPECT_EQ(ContainsNonFiniteComplex(z, 2), refused) << value;
    // With a length of 3 the scan ends before the value in the fourth place, so it must not be
    // seen.
    EXPECT_FALSE(ContainsNonFinite(Parts(z), 3));
  }
}

int32_t CompareRealParts(const void* a, const void* b) {
  const double x = static_cast<const Complex*>(a)->re, y = static_cast<const Complex*>(b)->re;
  // Gives 1, 0 or -1. Returning x - y would truncate a difference such as 0.3 to 0 and report a
  // tie.
  return (x > y) - (x < y);
}

TEST(SortElements, MovesWholeRecordsIntoOrderEvenAmongManyTies) {
  for (const int32_t n : {0, 1, 2, 3, 10, 1000}) {
    Complexes records;
    // Rounding down to whole numbers makes ties. The imaginary part is the negated real part, so
    // tied records are identical: std::sort, which isn't stable, still gives the one right answer,
    // and a half-moved record would show.
    for (const double value : RandomReals(n))
      records.push_back(Complex{1, -1} * std::floor(value * 9));
    Complexes expected = records;
    std::sort(expected.begin(), expected.end(), [](Complex a, Complex b) { return a.re < b.re; });

    SortElements(records.data(), n, sizeof(Complex), CompareRealParts);
    EXPECT_TRUE(Identical(records, expected));
  }
}

TEST(SortElements, LosesNothingToAnInconsistentComparison) {
  // Neither function describes an order, since a < b and b < a hold together, so only the set of
  // values can be checked, not their sequence.
  const CompareElements comparisons[] = {[](const void*, const void*) { return -1; },
                                         [](const void*, const void*) { return 1; }};
  for (const CompareElements compare : comparisons) {
    const Reals before = RandomReals(100);
    Reals after = before;
    SortElements(after.data(), after.size(), sizeof(double), compare);
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
  }
}

// Misuses the lock on purpose, so its name keeps it from the thread sanitizer.
TEST(Lock, OnlyItsOwnerCanReleaseIt) {
  LockHandle lock = nullptr;
  EXPECT_FALSE(ScopedLock(lock));
  ASSERT_EQ(CreateLock(&lock, nullptr), 0);
  AcquireLock(lock);
  // Here 0 means refused, unlike CreateLock, where 0 is success. Joining at once finishes the
  // attempt while this thread still owns the lock.
  std::thread([&] { EXPECT_EQ(ReleaseLock(lock), 0); }).join();
  EXPECT_NE(ReleaseLock(lock), 0);
  EXPECT_NE(DestroyLock(lock), 0);
}

TEST(ThreadState, IsFreedWithAllItsBuffersAndFailsCleanly) {
  // Drops any state that an earlier test left on this thread; otherwise the first GetThreadState
  // would return it without a request, and nothing would fail.
  ReleaseThreadState();
  HeapProbe probe;
  probe.failingRequest = 1;
  EXPECT_EQ(GetThreadState(), nullptr);

  // The failure isn't remembered: the next call tries again.
  ThreadState* state = GetThreadState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(GetThreadState(), state);
  EXPECT_EQ(state->binomialCache.lastTrials, -1);
  // Release hands the block to the state, which must then free it. The count of live blocks at the
  // end would show any of these three left behind.
  state->trigger.channelArmed = WorkArray<int32_t>(4).Release();
  state->peakHistory = WorkArray<double>(4).Release();
  state->peakDetector = static_cast<PeakDetectorState*>(AllocAligned(64, kWorkAlignment));
  ReleaseThreadState();
  EXPECT_EQ(probe.liveBlocks, 0);
}

}  // namespace
}  // namespace quolsar
