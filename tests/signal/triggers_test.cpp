// Level triggers and threshold runs.
#include <quolsar/quolsar.h>

#include "support/arrays.h"
#include "support/thread_state.h"

namespace quolsar {
namespace {

using Indices = std::vector<int32_t>;

constexpr int32_t kNone = -1;

// Where a trigger at level 0.5 fires.
int32_t Trigger(const Reals& x, double hysteresis, int32_t slope, int32_t reset) {
  // Both start at -1, so a call that leaves either unwritten is noticed. When nothing fires, the
  // index must be 0.
  int32_t index = -1, found = -1;
  EXPECT_EQ(QvmFunc419(x.data(), Count(x), 0.5, hysteresis, slope, reset, &index, &found), 0);
  EXPECT_TRUE(found == 1 || (found == 0 && index == 0));
  return found ? index : kNone;
}

Indices RunsIn(const Reals& x, double threshold, int32_t width) {
  // Two runs need a sample between them, so each takes at least width + 1 samples; the 2 covers a
  // run cut off at either end.
  Indices indices(Count(x) / (width + 1) + 2);
  int32_t count = 0;
  EXPECT_EQ(QvmFunc237(x.data(), Count(x), threshold, width, indices.data(), &count), 0);
  indices.resize(count);
  return indices;
}

// At level 0.
Indices RunsInBlock(const Reals& x, int32_t width, int32_t reset = 0, int32_t lastBlock = 0) {
  Indices indices(Count(x) / (width + 1) + 2);
  int32_t count = 0;
  EXPECT_EQ(QvmFunc493(x.data(), Count(x), 0, width, reset, lastBlock, indices.data(), &count), 0);
  indices.resize(count);
  return indices;
}

TEST(Trigger, ArmsBeyondTheHysteresisAndFiresAtTheLevel) {
  // Arming needs a sample below 0.5 - 0.25, and 0.25 itself is not enough, so the 1 after it does
  // not fire. The 0 arms, 0.45 is short of the level, and 0.5 fires at index 4.
  EXPECT_EQ(Trigger({0.25, 1, 0, 0.45, 0.5}, 0.25, QvmPolarityRising, 1), 4);
  EXPECT_EQ(Trigger({0.25, 1, 0, 0.45, 0.5}, -0.25, QvmPolarityRising, 1), 4);
  EXPECT_EQ(Trigger({0.75, 0, 1, 0.55, 0.5}, 0.25, QvmPolarityFalling, 1), 4);
  // 2 is no slope: the trigger never fires, yet the status is 0.
  EXPECT_EQ(Trigger({0, 1, 0, 1}, 0.25, 2, 1), kNone);
}

TEST(Trigger, StaysArmedAcrossBlocksButIgnoresWhatFollowsAFiring) {
  EXPECT_EQ(Trigger({0}, 0.1, QvmPolarityRising, 1), kNone);
  EXPECT_EQ(Trigger({}, 0.1, QvmPolarityRising, 0), kNone);
  EXPECT_EQ(Trigger({1, 0}, 0.1, QvmPolarityRising, 0), 0);
  // The 0 after the firing in the last block did not arm the trigger. The 0 at the end of this
  // block does, but the reset in the next call takes that back.
  EXPECT_EQ(Trigger({1, 0}, 0.1, QvmPolarityRising, 0), kNone);
  EXPECT_EQ(Trigger({1}, 0.1, QvmPolarityRising, 1), kNone);
  int32_t unused;
  EXPECT_EQ(QvmFunc419(nullptr, -1, 0, 0, 1, 0, &unused, &unused), -20004);
}

TEST(Trigger, ChannelsKeepTheirOwnSettingsAndStates) {
  const double level[] = {0.5, 5, 0.5}, hysteresis[] = {0.1, 1, 2};
  const int32_t slope[] = {QvmPolarityRising, QvmPolarityFalling, QvmPolarityRising};
  Indices index(3, -1), found(3, -1);
  const auto detect = [&](const Reals& x, int32_t channels, int32_t reset) {
    return QvmFunc420(x.data(), channels, 2, level, hysteresis, slope, reset, index.data(),
                      found.data());
  };
  // The channels lie one after another, two samples each. The first fires at its sample 1, the
  // second is only armed by 7, above 5 + 1, and the third would need a sample below -1.5.
  ASSERT_EQ(detect({0, 1, 7, 7, 0, 1}, 3, 1), 0);
  EXPECT_EQ(index, (Indices{1, 0, 0}));
  EXPECT_EQ(found, (Indices{1, 0, 0}));
  // A new channel count needs a reset. Neither refused call harms the state: the second channel is
  // still armed afterwards and fires at 5.
  EXPECT_EQ(detect({0, 0}, 1, 0), -20058);
  EXPECT_EQ(detect({0, 0}, 0, 1), -20003);
  ASSERT_EQ(detect({1, 1, 6, 5, 0, 1}, 3, 0), 0);
  EXPECT_EQ(index, (Indices{0, 1, 0}));
  EXPECT_EQ(found, (Indices{0, 1, 0}));
  EXPECT_EQ(detect({0, 0}, 1, 1), 0);
}

TEST(ThresholdRuns, NeedTheirWidthAndIncludeNans) {
  // A value equal to the threshold counts, and the NaN does not break the run, so the runs are 1
  // to 3 and 5 to 6.
  const Reals x = {0, 1, kNan, 1, 0, 1, 1};
  EXPECT_EQ(RunsIn(x, 1, 2), (Indices{1, 5}));
  EXPECT_EQ(RunsIn(x, 1, 3), Indices{1});

  int32_t count = -1;
  // The count also serves as the array of indices, so the last check shows that neither was
  // written.
  EXPECT_EQ(QvmFunc237(x.data(), 0, 1, 0, &count, &count), -20003);
  EXPECT_EQ(QvmFunc237(x.data(), 7, 1, 7, &count, &count), -20013);
  EXPECT_EQ(QvmFunc493(x.data(), -1, 1, 0, 0, 0, &count, &count), -20003);
  EXPECT_EQ(QvmFunc493(x.data(), 7, 1, (1 << 30) + 1, 0, 0, &count, &count), -20013);
  EXPECT_EQ(count, -1);
}

TEST(ThresholdRuns, StreamsGiveTheSameHoweverTheyAreCut) {
  const Reals x = RandomReals(300);
  for (const int32_t width : {1, 2, 4}) {
    for (const int length : {1, 3, 50}) {
      Indices joined;
      for (int i = 0; i < 300; i += length) {
        for (const int32_t start : RunsInBlock({&x[i], &x[i] + length}, width, i == 0)) {
          joined.push_back(start);
          // A run is reported as soon as it is wide enough: with width 4 and length 3, a run from
          // 2 completes at sample 5, in block 1.
          EXPECT_EQ((start + width - 1) / length, i / length) << "reported with the wrong block";
        }
      }
      EXPECT_EQ(joined, RunsIn(x, 0, width));
    }
  }
}

TEST(ThresholdRuns, TheLastBlockEndsTheStream) {
  EXPECT_EQ(RunsInBlock({-1, 1}, 2, 1, 1), Indices{});
  // If the stream had gone on, the open run would have been completed by the first sample here and
  // reported as 1. Instead the indices start again at 0.
  EXPECT_EQ(RunsInBlock({1, -1, 1, 1}, 2), Indices{2});
}

TEST(Trigger, AndRunsKeepAStateOnEachThread) {
  EXPECT_EQ(Trigger({0}, 0.1, QvmPolarityRising, 1), kNone);
  EXPECT_EQ(RunsInBlock({-1, 1, 1}, 3, 1), Indices{});
  std::thread([] {
    EXPECT_EQ(Trigger({0, 1}, 0.1, QvmPolarityRising, 1), 1);
    EXPECT_EQ(RunsInBlock({1, 1, 1, 1}, 3, 1), Indices{0});
  }).join();
  EXPECT_EQ(Trigger({1}, 0.1, QvmPolarityRising, 0), 0);
  // The run from index 1 had two samples before the other thread ran, and the first one here
  // completes it.
  EXPECT_EQ(RunsInBlock({1, -1}, 3), Indices{1});
}

TEST(ThresholdRuns, IndicesWrap) {
  SKIP_IF_STATE_IS_OUT_OF_REACH();
  // The next sample has the index INT32_MAX, and the one after it wraps to INT32_MIN. That is
  // where the run starts, and the second block completes it.
  GetThreadState()->streamingRun = {.samplesConsumed = INT32_MAX};
  EXPECT_EQ(RunsInBlock({-1, 1}, 2), Indices{});
  EXPECT_EQ(RunsInBlock({1}, 2), Indices{INT32_MIN});
}

}  // namespace
}  // namespace quolsar
