// Means, moments, the histogram and the mode.
#include <quolsar/quolsar.h>

#include <cmath>
#include <numeric>

#include "support/arrays.h"

namespace quolsar {
namespace {

// Divides by the number of samples, not one less, so {1, 2, 3} about 2 with order 2 gives 2/3.
// About 0, order 1 is the mean. Summing in long double leaves room to judge double results; x must
// not be empty.
long double MomentAbout(long double centre, const Reals& x, int order) {
  long double sum = 0;
  for (const double value : x) sum += std::pow(value - centre, order);
  return sum / Count(x);
}

struct Histogram {
  std::vector<int32_t> counts;
  Reals centres;
};

Histogram HistogramOf(const Reals& x, double low, double high, int32_t bins) {
  // Counts start at -1, which no bin can hold, so a bin that the call failed to write stands out
  // from an empty one.
  Histogram result{std::vector<int32_t>(bins, -1), Reals(bins)};
  EXPECT_EQ(
      QvmFunc90(x.data(), Count(x), low, high, result.counts.data(), result.centres.data(), bins),
      0);
  return result;
}

TEST(Statistics, MatchTheirDefinitions) {
  const Reals x = RandomNormals(501);
  const long double trueMean = MomentAbout(0, x, 1);
  double mean, variance, sd, rms;

  ASSERT_EQ(QvmFunc122(x.data(), 501, &mean), 0);
  EXPECT_TRUE(Near(mean, trueMean, 1e-13));
  ASSERT_EQ(QvmFunc184(x.data(), 501, &mean, &variance), 0);
  EXPECT_TRUE(Near(variance, MomentAbout(trueMean, x, 2), 1e-13));
  ASSERT_EQ(QvmFunc166(x.data(), 501, &mean, &sd), 0);
  EXPECT_TRUE(Near(sd, std::sqrt(MomentAbout(trueMean, x, 2)), 1e-13));
  ASSERT_EQ(QvmFunc150(x.data(), 501, &rms), 0);
  EXPECT_TRUE(Near(rms, std::sqrt(MomentAbout(0, x, 2)), 1e-13));

  for (int order = 2; order <= 12; ++order) {
    double moment;
    ASSERT_EQ(QvmFunc125(x.data(), 501, order, &moment), 0);
    EXPECT_TRUE(Near(moment, MomentAbout(trueMean, x, order), 1e-13)) << "order " << order;
  }
}

TEST(Statistics, VarianceSurvivesALargeOffset) {
  Reals x = RandomNormals(1001);
  // The squares are now near 1e16, where neighbouring doubles lie 2 apart, so a variance near 1
  // would be lost in a difference of such squares.
  for (double& value : x) value += 1e8;
  // Taken from the shifted values, because adding 1e8 has already rounded them.
  const long double trueVariance = MomentAbout(MomentAbout(0, x, 1), x, 2);
  double mean, variance, sd;

  ASSERT_EQ(QvmFunc184(x.data(), Count(x), &mean, &variance), 0);
  EXPECT_TRUE(Near(variance, trueVariance, 1e-7));
  ASSERT_EQ(QvmFunc166(x.data(), Count(x), &mean, &sd), 0);
  EXPECT_TRUE(Near(sd, std::sqrt(trueVariance), 1e-7));

  // The mean is 1e8 + 2 and the deviations are -1, 0 and 1, all exact, so the variance can be
  // compared without a tolerance.
  const double steps[] = {1e8 + 1, 1e8 + 2, 1e8 + 3};
  ASSERT_EQ(QvmFunc184(steps, 3, &mean, &variance), 0);
  EXPECT_EQ(variance, 2.0 / 3) << "the mean of squares less the squared mean gives 0";
}

TEST(Statistics, ErrorsComeInOrderAndWriteNothing) {
  const double x[] = {1, 2};
  double a = kUntouched, b = kUntouched;
  int32_t count = -1;

  EXPECT_EQ(QvmFunc122(x, 0, &a), -20003);
  EXPECT_EQ(QvmFunc184(x, 0, &a, &b), -20003);
  EXPECT_EQ(QvmFunc166(x, -1, &a, &b), -20003);
  EXPECT_EQ(QvmFunc150(x, 0, &a), -20003);
  // Both the count and the order are bad here, and the count is reported; the next call, with a
  // good count, gets the error for the order.
  EXPECT_EQ(QvmFunc125(x, 0, 0, &a), -20003);
  EXPECT_EQ(QvmFunc125(x, 2, 0, &a), -20021);
  // The reversed range is reported although there are no samples either.
  EXPECT_EQ(QvmFunc90(x, 0, 1, 0, &count, &a, 1), -20101);
  EXPECT_EQ(QvmFunc90(x, 2, 0, 1, &count, &a, 0), -20003);
  // Both the number of bins and the range are bad: the bins come first.
  EXPECT_EQ(QvmFunc124(x, 2, 1, 0, 0, &a), -20003);
  EXPECT_EQ(QvmFunc124(x, 2, 1, 0, 4, &a), -20101);
  EXPECT_TRUE(Identical(Reals{a, b}, {kUntouched, kUntouched}));
  EXPECT_EQ(count, -1);
}

TEST(Histogram, CountsExactlyTheSamplesInItsRange) {
  // Bins are 0.25 wide and hold their lower edge, so 0.25 joins 0.3 in the second. The last bin
  // also holds its upper edge, 1. The other four values, NaN and infinity among them, are left
  // out.
  const Histogram quarters = HistogramOf({0, 0.25, 0.3, 1, 1.5, -0.1, kNan, kInfinity}, 0, 1, 4);
  EXPECT_EQ(quarters.counts, (std::vector{1, 2, 0, 1}));
  EXPECT_TRUE(Identical(quarters.centres, {0.125, 0.375, 0.625, 0.875}));

  // The sample is below 1, yet adding 1 to it rounds to 2, and 2 / 0.2 gives index 10, one past
  // the last bin. Treating only samples equal to the upper limit specially would miss it.
  EXPECT_EQ(HistogramOf({std::nextafter(1.0, 0.0)}, -1, 1, 10).counts.back(), 1);

  const Histogram point = HistogramOf({1, 2, 3}, 2, 2, 2);
  EXPECT_EQ(point.counts, (std::vector{0, 3}));
  EXPECT_TRUE(Identical(point.centres, {2, 2}));
}

TEST(Histogram, AgreesWithNumpy) {
  Reals x(5000);
  // Whole-number arithmetic that stays within int gives the same spread of values on every
  // platform, from -3 upwards, so counts made elsewhere can be compared exactly.
  for (int i = 0; i < 5000; ++i) x[i] = (i * 7919 % 5003) * (i * 104729 % 4999) / 1e6 - 3;
  const auto [min, max] = std::minmax_element(x.begin(), x.end());

  // numpy.histogram(x, 12)
  const std::vector expected = {1441, 868, 654, 515, 402, 327, 264, 199, 145, 101, 60, 24};
  // With the extremes as limits no sample falls outside, so the counts must add up to 5000.
  const Histogram histogram = HistogramOf(x, *min, *max, 12);
  EXPECT_EQ(histogram.counts, expected);
  EXPECT_EQ(std::reduce(histogram.counts.begin(), histogram.counts.end()), 5000);
}

TEST(Histogram, HandlesTheWidestAndNarrowestRanges) {
  // For 1e308 the width of the range, 2e308, overflows a double. For 1e-310 the bins are 5e-311
  // wide, and the reciprocal of that overflows.
  for (const double unit : {1e308, 1e-310}) {
    const Histogram histogram = HistogramOf({-unit, -0.1 * unit, 0.1 * unit, unit}, -unit, unit, 4);
    EXPECT_EQ(histogram.counts, (std::vector{1, 1, 1, 1})) << unit;
    EXPECT_TRUE(Near(histogram.centres[3], 0.75 * unit, 1e-12));
  }
}

TEST(Mode, IsTheCentreOfTheFirstFullestBin) {
  const double x[] = {1, 2, 2, 3, 3};
  double mode;
  // The bins hold 0, 1, 2 and 2 samples; the tie goes to the earlier, from 2 to 3, with centre
  // 2.5.
  ASSERT_EQ(QvmFunc124(x, 5, 0, 4, 4, &mode), 0);
  EXPECT_EQ(mode, 2.5);
  // No sample lies in this range, so all bins tie at 0 and the first one's centre is returned,
  // without an error.
  ASSERT_EQ(QvmFunc124(x, 5, 10, 14, 4, &mode), 0);
  EXPECT_EQ(mode, 10.5);
}

}  // namespace
}  // namespace quolsar
