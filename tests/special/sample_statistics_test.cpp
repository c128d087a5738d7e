// The median, the modes, the complex RMS and the contingency test.
#include "special/sample_statistics.h"

#include <quolsar/quolsar.h>

#include <algorithm>
#include <cmath>

#include "support/arrays.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

// Runs small samples with results known by hand through the exports and compares values and status
// codes, most of them exactly. Two helpers wrap the successful calls, while the failing ones are
// made directly so that the status and the outputs left behind can both be seen. Outputs start at
// kUntouched wherever a test must tell a written result from none.
double MedianOf(const Reals& x) {
  double median = kUntouched;
  EXPECT_EQ(QvmFunc123(x.data(), Count(x), &median), 0);
  return median;
}

// The count passes in the capacity and comes back as the number of modes, so the array is cut to
// it before the comparison.
Reals ModesOf(const Reals& x, int32_t intervals) {
  Reals modes(x.size());
  int32_t count = Count(modes);
  EXPECT_EQ(QvmFunc340(x.data(), Count(x), intervals, modes.data(), &count), 0);
  modes.resize(count);
  return modes;
}

TEST(SelectKthSmallest, SplitsAnyOrderAtEveryRank) {
  for (const int32_t n : {1, 2, 3, 4, 7, 64, 101}) {
    const Reals random = RandomReals(n);
    std::vector<Reals> orders(5);
    for (int32_t i = 0; i < n; ++i) {
      // Random order, heavy ties (rounding leaves only whole numbers from -2 to 2), descending,
      // rising then falling (0, 1, 2, 1 for n = 4) and constant.
      const double values[] = {random[i], std::round(2 * random[i]), -1.0 * i,
                               1.0 * std::min(i, n - i), 7};
      for (int order = 0; order < 5; ++order) orders[order].push_back(values[order]);
    }
    for (const Reals& x : orders) {
      Reals sorted = x;
      std::sort(sorted.begin(), sorted.end());
      for (int32_t k = 0; k < n; ++k) {
        Reals a = x;
        SelectKthSmallest(n, a.data(), k);
        // Sorting each side of k separately gives the fully sorted array only if a[k] already has
        // its final value and nothing lies on the wrong side of it.
        std::sort(a.begin(), a.begin() + k);
        std::sort(a.begin() + k + 1, a.end());
        ASSERT_EQ(a, sorted) << "rank " << k;
      }
    }
  }
}

TEST(Median, IsTheMiddleValueOrTheMeanOfTwo) {
  EXPECT_EQ(MedianOf({5}), 5);
  EXPECT_EQ(MedianOf({3, 1, 2}), 2);
  EXPECT_EQ(MedianOf({4, 1, 3, 2}), 2.5);
  EXPECT_EQ(MedianOf({kInfinity, 1, -kInfinity}), 1);
  // The sum of the two middle values would overflow to infinity, so the mean must be formed
  // without it.
  EXPECT_EQ(MedianOf({1.5e308, 1.5e308}), 1.5e308);
}

TEST(Median, FailsWithNanExceptWithoutSamples) {
  const Reals x = {1, 2, kNan};
  Reals medians(3, kUntouched);
  EXPECT_EQ(QvmFunc123(x.data(), 0, &medians[0]), -20003);
  HeapProbe probe;
  probe.largestGranted = 0;
  // With every heap request refused, the NaN is still what gets reported; the two clean samples
  // below then run out of memory.
  EXPECT_EQ(QvmFunc123(x.data(), 3, &medians[1]), -20104);
  EXPECT_EQ(QvmFunc123(x.data(), 2, &medians[2]), -20001);
  EXPECT_TRUE(Identical(medians, {kUntouched, kNan, kNan}));
}

TEST(Modes, AreTheMostFrequentValuesOrTheFullestBins) {
  // With intervals of 0 or less, equal values are counted: 1 and 1 + kEpsilon count as one, 0 and
  // 1e-300 do not, and NaN is ignored. Otherwise the midpoints of the fullest bins are given: 0..6
  // in 3 bins has width 2 and counts 2, 1, 2, hence 1 and 5. Nothing that occurs once is a mode.
  const struct {
    Reals x;
    int32_t intervals;
    Reals modes;
  } cases[] = {
      {{3, 2, 1, 3, 2}, 0, {2, 3}},
      {{1, 1, 2, 2, 5, 5, 5}, -1, {5}},
      {{1, 2, 3}, 0, {}},
      {{5}, 0, {}},
      {{7, 7}, 0, {7}},
      {{1 + kEpsilon, 1, 0, 1e-300}, 0, {1}},
      {{kNan, 4, kNan, kNan, 4}, 0, {4}},
      {{-kInfinity, 1, 1, 2}, 0, {1}},
      {{kInfinity, 1, kInfinity}, 0, {kInfinity}},
      {{0, 1, 1, 4}, 2, {1}},
      {{0, 1, 3, kNan, 5, 6}, 3, {1, 5}},
      {{0, 1, 2, 3}, 4, {}},
      {{7, 7}, 3, {7}},
      {{kNan, kNan}, 3, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ModesOf(c.x, c.intervals), c.modes) << testing::PrintToString(c.x);
}

TEST(Modes, AreCountedBeyondTheCapacityAndNotAtAllOnAnError) {
  const Reals x = {1, 2, 2, 3, 3, kInfinity};
  const struct {
    int32_t n, intervals, capacity, status, count;
    // Two modes with room for one store just the first but still report 2. Infinity is refused
    // only in the binned case, where the range would have no finite width.
    double first;
  } cases[] = {{5, 0, 1, 0, 2, 2},
               {5, 0, -1, 0, 2, kUntouched},
               {0, 0, 2, -20003, 0, kUntouched},
               {6, 2, 2, -20068, 0, kUntouched}};
  for (const auto& c : cases) {
    Reals modes(2, kUntouched);
    int32_t count = c.capacity;
    EXPECT_EQ(QvmFunc340(x.data(), c.n, c.intervals, modes.data(), &count), c.status);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(modes, (Reals{c.first, kUntouched}));
  }
}

TEST(ComplexRms, AveragesTheSquaredMagnitudes) {
  const Complexes z = {{3, 4}, {-5, 0}, {0, 5}};
  double rms;
  EXPECT_EQ(QvmFunc369(z.data(), 3, &rms), 0);
  EXPECT_EQ(rms, 5);
  EXPECT_EQ(QvmFunc369(z.data(), 0, &rms), -20003);
  EXPECT_TRUE(std::isnan(rms));
}

TEST(Contingency, GivesTheStatisticAndItsUpperTail) {
  // Rows total 60 each and columns 30, 40, 50, so 15, 20, 25 are expected: 2 * 25/15 + 0 + 2 *
  // 25/25 = 16/3.
  const int32_t counts[] = {10, 20, 30, 20, 20, 20};
  double chi2, p;
  ASSERT_EQ(QvmFunc31(2, 3, counts, &chi2, &p), 0);
  EXPECT_TRUE(Near(chi2, 16.0 / 3, 1e-15));
  EXPECT_TRUE(Near(p, std::exp(-chi2 / 2), 1e-14));  // two degrees of freedom

  // An empty row makes its expected counts 0, and 0/0 gives NaN with a status of success.
  const int32_t emptyRow[] = {0, 0, 3, 4};
  ASSERT_EQ(QvmFunc31(2, 2, emptyRow, &chi2, &p), 0);
  EXPECT_TRUE(Identical({chi2, p}, {kNan, kNan}));
}

TEST(Contingency, RefusesBadTables) {
  const int32_t counts[] = {1, 2, 3, -1};
  double out = kUntouched;
  EXPECT_EQ(QvmFunc31(-1, 1, counts, &out, &out), -20056);
  EXPECT_EQ(QvmFunc31(1, 4, counts, &out, &out), -20055);
  // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits.
  EXPECT_EQ(QvmFunc31(65536, 65536, counts, &out, &out), -20001);
  EXPECT_EQ(QvmFunc31(2, 2, counts, &out, &out), -20056);
  EXPECT_EQ(out, kUntouched);
}

}  // namespace
}  // namespace quolsar
