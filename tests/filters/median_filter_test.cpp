// The running median.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "support/arrays.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

// Takes x by value and filters it in place, so each comparison also covers input and output
// sharing one array.
Reals Filtered(Reals x, int32_t leftRank, int32_t rightRank) {
  EXPECT_EQ(QvmFunc407(x.data(), Count(x), leftRank, rightRank, x.data()), 0);
  return x;
}

Reals BySortingEachWindow(const Reals& x, int32_t leftRank, int32_t rightRank) {
  Reals y;
  for (int i = 0; i < Count(x); ++i) {
    Reals w;
    for (int k = i - leftRank; k <= i + rightRank; ++k)
      w.push_back(k >= 0 && k < Count(x) ? x[k] : 0);
    // NaNs go to the front and count as the smallest values; sorting starts behind them because
    // `<` gives no valid order with NaN.
    std::sort(std::partition(w.begin(), w.end(), [](double v) { return std::isnan(v); }), w.end());
    // An odd window uses its middle value twice, an even one its two middle values: size 4 takes
    // indices 1 and 2.
    y.push_back((w[(w.size() - 1) / 2] + w[w.size() / 2]) / 2);
  }
  return y;
}

TEST(MedianFilter, EqualsSortingEachWindow) {
  const Reals noise = RandomReals(260);
  Reals ties = noise, spoilt = noise;
  for (double& value : ties) value = std::round(3 * value);
  // The spoilt data has lone NaNs, a run of 105 that can fill whole windows, and neighbouring
  // infinities of opposite sign.
  for (const int i : {0, 9, 10, 11, 40, 43, 259}) spoilt[i] = kNan;
  std::fill_n(&spoilt[60], 105, kNan);
  spoilt[20] = spoilt[42] = kInfinity;
  spoilt[21] = -kInfinity;

  for (const Reals& x : {noise, ties, spoilt}) {
    for (const int32_t left : {0, 1, 2, 7, 110, 300}) {
      for (const int32_t right : {0, 1, 8, 101}) {
        SCOPED_TRACE(testing::Message() << "ranks " << left << ", " << right);
        const Reals y = Filtered(x, left, right);
        EXPECT_TRUE(Near(y, BySortingEachWindow(x, left, right), 0));
        EXPECT_TRUE(Identical(y, OnScalarPath([&] { return Filtered(x, left, right); })));
      }
    }
  }
}

TEST(MedianFilter, NegativeRightRankMeansTheLeftRank) {
  // Places beyond the ends count as 0, so the windows are {0, 3, 1}, {3, 1, 2} and {1, 2, 0}.
  EXPECT_EQ(Filtered({3, 1, 2}, 1, -1), (Reals{1, 2, 1}));
}

TEST(MedianFilter, MeanOfTheMiddlePairDoesNotOverflow) {
  // The sum 2e308 exceeds the range of double, though the mean does not.
  EXPECT_EQ(Filtered({1e308, 1e308}, 0, 1), (Reals{1e308, 5e307}));
}

TEST(MedianFilter, RefusesBadCountsInOrder) {
  const double x[3] = {};
  Reals y(3, kUntouched);
  // A negative left rank is reported before the negative count. Further down, a right rank of -1
  // takes over the left rank 3 and is refused like an explicit 3.
  EXPECT_EQ(QvmFunc407(x, -1, -1, 0, y.data()), -20032);
  EXPECT_EQ(QvmFunc407(x, -1, 0, 0, y.data()), -20004);
  EXPECT_EQ(QvmFunc407(x, 3, 0, 3, y.data()), -20008);
  EXPECT_EQ(QvmFunc407(x, 3, 3, -1, y.data()), -20008);
  EXPECT_EQ(QvmFunc407(x, 3, INT_MAX, 1, y.data()), -20001);
  EXPECT_EQ(QvmFunc407(x, 0, 5, 5, y.data()), 0);
  EXPECT_EQ(y, Reals(3, kUntouched));
}

}  // namespace
}  // namespace quolsar
