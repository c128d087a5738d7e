// Direct-form filtering with histories, and zero-phase filtering.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "support/arrays.h"
#include "support/heap_probe.h"
#include "support/scalar_path.h"

namespace quolsar {
namespace {

// Compares the direct-form filters, real and complex, with and without a denominator, with the
// difference equation summed term by term. InBlocks sends a signal through in pieces while the
// caller's histories carry over, so the place of the cuts must not change a single bit. Hand-made
// inputs then pin the order of the histories, the flushing of tiny values and the refusals.
// Zero-phase filtering is checked last, against two passes of the same reference.
struct Filter {
  Reals b;
  Reals a;  // empty for an FIR filter
};

// A stable denominator, whose first coefficient outweighs the others together.
Filter RandomFilter(int32_t bCount, int32_t aCount) {
  Filter filter{RandomReals(bCount, 2), RandomReals(aCount, 3)};
  if (aCount > 0) filter.a[0] = aCount + 1;
  return filter;
}

Reals ByDifferenceEquation(const Filter& filter, const Reals& x) {
  Reals y(x.size());
  for (int i = 0; i < Count(x); ++i) {
    long double sum = 0;
    // Stopping at k <= i leaves out terms from before the first sample, which amounts to starting
    // with zero histories.
    for (int k = 0; k < Count(filter.b) && k <= i; ++k) sum += filter.b[k] * x[i - k];
    for (int k = 1; k < Count(filter.a) && k <= i; ++k) sum -= filter.a[k] * y[i - k];
    y[i] = filter.a.empty() ? sum : sum / filter.a[0];
  }
  return y;
}

// In place, through the export that suits the filter and the samples.
template <class T>
std::vector<T> InBlocks(const Filter& filter, std::vector<T> x, int32_t blockLength) {
  const auto& [b, a] = filter;
  // A single denominator coefficient needs no history, but a null pointer there would select the
  // path without recursion, so aState gets at least one element.
  std::vector<T> bState(b.size() - 1), aState(std::max(Count(a) - 1, 1));
  for (int32_t start = 0; start < Count(x); start += blockLength) {
    T* block = &x[start];
    const int32_t n = std::min(blockLength, Count(x) - start);
    const auto run = [&](auto fir, auto iir, const Reals& top, const Reals& bottom) {
      return bottom.empty() ? fir(block, n, top.data(), bState.data(), Count(top), block)
                            : iir(block, n, bottom.data(), aState.data(), Count(bottom), top.data(),
                                  bState.data(), Count(top), block);
    };
    // The exports differ in their sample type, so the branch not taken must not be compiled.
    if constexpr (std::is_same_v<T, Complex>) {
      EXPECT_EQ(run(QvmFunc353, QvmFunc354, b, a), 0);
    } else {
      EXPECT_EQ(run(QvmFunc352, QvmFunc92, b, a), 0);
    }
  }
  return x;
}

TEST(DirectForm, FollowsTheDifferenceEquationHoweverTheStreamIsCut) {
  const Reals re = RandomReals(1100, 4), im = RandomReals(1100, 5);
  const Complexes z = Interleave(re, im);
  // The filter of 600 taps outlasts the short blocks, so its history has to survive many calls.
  for (const auto& [bCount, aCount] :
       {std::pair{1, 0}, {2, 0}, {31, 0}, {600, 0}, {1, 1}, {1, 2}, {4, 1}, {3, 3}, {5, 12}}) {
    SCOPED_TRACE(testing::Message() << bCount << " over " << aCount);
    const Filter filter = RandomFilter(bCount, aCount);
    const Reals whole = InBlocks(filter, re, 1100);
    EXPECT_TRUE(Near(whole, ByDifferenceEquation(filter, re), 1e-14));
    EXPECT_TRUE(Identical(whole, OnScalarPath([&] { return InBlocks(filter, re, 1100); })));

    // A complex stream has to match two real ones, bit for bit, for its real and imaginary parts.
    const Complexes both = Interleave(whole, InBlocks(filter, im, 1100));
    for (const int32_t blockLength : {1, 7, 993}) {
      EXPECT_TRUE(Identical(InBlocks(filter, re, blockLength), whole));
      EXPECT_TRUE(Identical(InBlocks(filter, z, blockLength), both));
    }
  }
}

TEST(DirectForm, HistoriesAreOldestFirstAndNothingIsAllocated) {
  const Reals x{5}, a{1, -1, -10}, b{1, 100, 1000, 10000};
  Reals aState{7, 8}, bState{1, 2, 3}, y(1);
  const HeapProbe heap;
  ASSERT_EQ(
      QvmFunc92(x.data(), 1, a.data(), aState.data(), 3, b.data(), bState.data(), 4, y.data()), 0);
  // The numerator gives 5 * 1 + 3 * 100 + 2 * 1000 + 1 * 10000 = 12305. The denominator's
  // coefficients are subtracted, so the past outputs 8 and 7 add 8 + 70 = 78.
  EXPECT_EQ(y[0], 12305 + 78);
  EXPECT_EQ(bState, (Reals{2, 3, 5}));
  EXPECT_EQ(aState, (Reals{8, y[0]}));
  EXPECT_EQ(heap.requests, 0);
}

TEST(DirectForm, OnlyTheRecursivePathDividesAndFlushes) {
  const Reals x{6, 2 * kSmallestNormal, 1e-310, kNan};
  const double a = 2, b = 1;
  double unused;
  const auto filter = [&](const double* denominator, double* aState, int32_t aCount) {
    Reals y(4);
    EXPECT_EQ(QvmFunc92(x.data(), 4, denominator, aState, aCount, &b, nullptr, 1, y.data()), 0);
    return y;
  };
  // Halving twice the smallest normal number gives exactly that number, which is flushed to zero
  // as well, while NaN passes through.
  EXPECT_TRUE(Identical(filter(&a, &unused, 1), {3, 0, 0, kNan}));
  // Without a history, a denominator or a positive count for it, the samples are neither divided
  // by 2 nor flushed, so 1e-310 survives.
  EXPECT_TRUE(Identical(filter(&a, nullptr, 1), x));
  EXPECT_TRUE(Identical(filter(nullptr, &unused, 1), x));
  EXPECT_TRUE(Identical(filter(&a, &unused, 0), x));
  // The two parts are flushed separately: the tiny real part goes and the imaginary 1 stays.
  EXPECT_TRUE(Identical(InBlocks({{1}, {1}}, Complexes{{1e-310, 1}}, 1), Complexes{{0, 1}}));
}

TEST(DirectForm, BadCountsWriteNothing) {
  const double in[] = {1, 1};
  // One array holds the output and both histories, so a single comparison at the end covers them
  // all.
  Reals out(3, kUntouched);
  EXPECT_EQ(QvmFunc352(in, 0, in, &out[1], 2, &out[0]), -20003);
  EXPECT_EQ(QvmFunc352(in, 1, in, &out[1], 0, &out[0]), -20003);
  EXPECT_EQ(QvmFunc92(in, 0, in, &out[2], 2, in, &out[1], 2, &out[0]), -20003);
  EXPECT_EQ(QvmFunc92(in, 1, in, &out[2], 2, in, &out[1], 0, &out[0]), -20003);
  EXPECT_EQ(QvmFunc385(in, -1, in, 1, in, 2, &out[0]), -20003);
  EXPECT_EQ(QvmFunc385(in, 1, in, 1, in, 0, &out[0]), -20003);
  EXPECT_EQ(QvmFunc385(in, 1, in, INT_MAX, in, 2, &out[0]), -20001);
  // Zero-phase filtering accepts an empty signal, which the two filters above refuse.
  EXPECT_EQ(QvmFunc385(in, 0, in, 1, in, 2, &out[0]), 0);
  EXPECT_EQ(out, Reals(3, kUntouched));
}

TEST(ZeroPhase, FiltersThePaddedSignalForwardsThenBackwards) {
  const Reals x = RandomReals(40);
  for (const auto& [bCount, aCount] : {std::pair{1, 1}, {6, 1}, {3, 5}, {6, 0}, {6, -3}}) {
    const Filter filter = RandomFilter(bCount, std::max(aCount, 0));
    // The longer coefficient list sets the number of zeros on either side. For 3 over 5 that is 5,
    // so 50 samples are filtered and those from 5 to 44 compared.
    const int32_t padding = std::max(aCount, bCount);
    Reals expected(40 + 2 * padding);
    std::copy(x.begin(), x.end(), &expected[padding]);
    // Reversing after both passes makes the second run backwards in time and leaves the result in
    // its original order.
    for (int pass = 0; pass < 2; ++pass) {
      expected = ByDifferenceEquation(filter, expected);
      std::reverse(expected.begin(), expected.end());
    }

    Reals y = x;
    ASSERT_EQ(QvmFunc385(y.data(), 40, filter.a.data(), aCount, filter.b.data(), bCount, y.data()),
              0);
    EXPECT_TRUE(Near(y, Reals(&expected[padding], &expected[padding + 40]), 1e-14))
        << bCount << " over " << aCount;
  }
}

}  // namespace
}  // namespace quolsar
