// State levels, pulses, cycles and edges of waveforms built from their answers.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <cmath>

#include "signal/state_levels.h"
#include "support/arrays.h"

namespace quolsar {
namespace {

// Levels -1 and 3, period 100. The first pulse rises over 20.25 .. 30.25 and falls over
// 55.5 .. 75.5.
Reals TrapezoidTrain(int32_t n) {
  Reals x(n);
  for (int32_t i = 0; i < n; ++i) {
    // The modulo repeats one period, so sample 125 equals sample 25.
    const double t = i % 100;
    // The smaller of the two ramps wins, so a single clamp shapes both edges and both flat parts.
    // At t = 25 the rise gives 0.475 and the sample is 0.9; at t = 65 the fall gives 0.525 and the
    // sample is 1.1. The middle level of 1 is therefore crossed at 25.25 and 65.5, between
    // samples.
    x[i] = -1 + 4 * std::clamp(std::min((t - 20.25) / 10, (75.5 - t) / 20), 0.0, 1.0);
  }
  return x;
}

Reals Runs(std::initializer_list<std::pair<int, double>> runs) {
  Reals x;
  for (const auto& [length, value] : runs) x.insert(x.end(), length, value);
  return x;
}

// The defaults set the reference levels at 10, 50 and 90 percent of the amplitude. With percent =
// 0 the same three fields are absolute levels. Tests set fields by designated initialisers, which
// must follow the order of declaration here.
struct Settings {
  int32_t polarity = QvmPolarityRising;
  int32_t number = 1;
  double high = 90, mid = 50, low = 10;
  int32_t percent = 1;
  int32_t method = QvmLevelsPeak;
  int32_t bins = 100;
};

// Each of these gives the results in the order of the export's arguments.

Reals Levels(const Reals& x, int32_t method, int32_t bins, QvmStatus expected = 0) {
  // Every output starts at kUntouched, so a test can tell an export that wrote zeros from one that
  // returned before writing.
  Reals r(3, kUntouched);
  EXPECT_EQ(QvmFunc363(x.data(), Count(x), method, bins, &r[0], &r[1], &r[2]), expected);
  return r;
}

// Gives period, width, duty cycle, centre, then the low, mid and high reference levels. The levels
// go in from high to low but come back from low to high.
Reals Pulse(const Reals& x, Settings s, QvmStatus expected = 0) {
  Reals r(7, kUntouched);
  EXPECT_EQ(QvmFunc364(x.data(), Count(x), s.polarity, s.number, s.high, s.mid, s.low, s.percent,
                       s.method, s.bins, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6]),
            expected);
  return r;
}

// Gives mean, RMS, start and end of the cycle, then the low, mid and high levels. The polarity in
// the settings is not passed on, so setting it has no effect here.
Reals Cycle(const Reals& x, Settings s, QvmStatus expected = 0) {
  Reals r(7, kUntouched);
  EXPECT_EQ(QvmFunc365(x.data(), Count(x), s.number, s.high, s.mid, s.low, s.percent, s.method,
                       s.bins, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6]),
            expected);
  return r;
}

// Gives slew rate, duration, start, end, the low, mid and high levels, then four aberrations:
// below and above the level before the edge, and below and above the level after it.
Reals Edge(const Reals& x, Settings s, QvmStatus expected = 0) {
  Reals r(11, kUntouched);
  EXPECT_EQ(QvmFunc366(x.data(), Count(x), s.polarity, s.number, s.high, s.mid, s.low, s.percent,
                       s.method, s.bins, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
                       &r[8], &r[9], &r[10]),
            expected);
  return r;
}

Reals Aberrations(const Reals& x, Settings s) {
  const Reals results = Edge(x, s);
  return {results.begin() + 7, results.end()};
}

Reals SinglePulse(const Reals& x, QvmStatus expected = 0) {
  Reals r(9, kUntouched);
  // The times start at -1 because a failing call is expected to set them to 0.
  int32_t t[4] = {-1, -1, -1, -1};
  EXPECT_EQ(QvmFunc142(x.data(), Count(x), &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
                       &t[0], &t[1], &t[2], &t[3], &r[8]),
            expected);
  // The four integer times go in front of the slew rate, the last real, so that the results keep
  // the order of the arguments. The slew rate moves from index 8 to 12.
  r.insert(r.begin() + 8, t, t + 4);
  return r;
}

Reals SinglePulseTimes(const Reals& x, QvmStatus expected = 0) {
  const Reals results = SinglePulse(x, expected);
  return {results.begin() + 8, results.begin() + 12};
}

// The range -1 .. 3 in 100 bins gives a width of 0.04, so the outer bin centres lie 0.02 inside
// the extremes, at 2.98 and -0.98.
TEST(StateLevels, AreBinCentresOrExtremes) {
  const Reals x = TrapezoidTrain(300);
  EXPECT_TRUE(Near(Levels(x, QvmLevelsHistogram, 100), {2.98, -0.98, 3.96}, 1e-14));
  EXPECT_TRUE(Near(Levels(x, QvmLevelsAutomatic, 100), {2.98, -0.98, 3.96}, 1e-14));
  EXPECT_EQ(Levels(x, QvmLevelsPeak, 100), (Reals{3, -1, 4}));
  // Bins 0 and 2 tie in the lower half, as do 8 and 9 in the upper, and the outer bin wins each
  // tie. The largest sample, 10, counts in the last bin.
  EXPECT_EQ(Levels({0, 2, 8, 10}, QvmLevelsHistogram, 10), (Reals{9.5, 0.5, 9}));
  // Bin 5 holds three samples, the most, yet gives neither level; they come from bins 4 and 6 with
  // two each.
  EXPECT_EQ(Levels({0, 4, 4, 5, 5, 5, 6, 6, 10}, QvmLevelsHistogram, 10), (Reals{6.5, 4.5, 2}));
  EXPECT_EQ(Levels({2, kNan, 0, 10, 2}, QvmLevelsHistogram, 10), (Reals{9.5, 0.5, 9}));
}

// One sample in 20 is exactly 5 percent, which the histogram accepts without a warning while the
// automatic choice falls back to the extremes. One in 21 is below it, and the histogram warns but
// still delivers its levels.
TEST(StateLevels, FivePercentSatisfiesTheHistogramButNotTheAutomaticChoice) {
  EXPECT_EQ(Levels(Runs({{19, 0}, {1, 10}}), QvmLevelsHistogram, 10), (Reals{9.5, 0.5, 9}));
  EXPECT_EQ(Levels(Runs({{20, 0}, {1, 10}}), QvmLevelsHistogram, 10, 20021), (Reals{9.5, 0.5, 9}));
  EXPECT_EQ(Levels(Runs({{19, 0}, {1, 10}}), QvmLevelsAutomatic, 10), (Reals{10, 0, 10}));
}

// Each call removes the fault reported before it, which pins the order of the checks: bins, empty
// data, method, then data without a range. Constant data fail only where a histogram is needed;
// the extremes give amplitude 0.
TEST(StateLevels, ErrorsLeaveZerosOnceTheHistogramExists) {
  EXPECT_EQ(Levels({}, 9, 0, -20317), Reals(3, kUntouched));
  EXPECT_EQ(Levels({}, 9, 1, -20312), Reals(3, 0));
  EXPECT_EQ(Levels({2, 2}, 9, 1, -20316), Reals(3, 0));
  EXPECT_EQ(Levels({2, 2}, QvmLevelsAutomatic, 1, -20309), Reals(3, 0));
  EXPECT_EQ(Levels({2, 2}, QvmLevelsPeak, 1), (Reals{2, 2, 0}));
}

TEST(StateLevels, ExtremesAreLocatedAtTheirFirstOccurrence) {
  const double x[] = {3, kNan, 5, 5, 1, 1, kNan};
  Extremes extremes;
  int32_t maxIndex, minIndex;
  ASSERT_EQ(MaxMinWithIndices(x, 7, &extremes, &maxIndex, &minIndex), 0);
  EXPECT_EQ(maxIndex, 2);
  EXPECT_EQ(minIndex, 4);
}

TEST(Pulse, TrapezoidTrainAtEachPolarity) {
  const Reals x = TrapezoidTrain(300);
  // The second pulse crosses the middle level at 125.25 and 165.5: width 40.25, centre 145.375.
  // The next rise at 225.25 closes the period.
  const Reals positive = {100, 40.25, 0.4025, 145.375, -0.6, 1, 2.6};
  EXPECT_TRUE(Near(Pulse(x, {.number = 2}), positive, 1e-14));
  EXPECT_TRUE(Near(Pulse(x, {.polarity = QvmPolarityAny, .number = 2}), positive, 1e-14));
  // The second falling pulse is the gap from 165.5 to 225.25, which has width 59.75 and centre
  // 195.375.
  EXPECT_TRUE(Near(Pulse(x, {.polarity = QvmPolarityFalling, .number = 2}),
                   {100, 59.75, 0.5975, 195.375, -0.6, 1, 2.6}, 1e-14));
}

// A crossing counts once per full passage between 3 and 9, at the first arrival at 5. The rise is
// timed at 1, the fall at 6.5 and the next rise at 10.5, giving width 5.5, period 9.5 and centre
// 3.75. The dips to 4 and returns to 6 never leave the band, so they add nothing.
TEST(Pulse, ChatterInsideTheBandMakesNoCrossings) {
  const Reals x = {0, 5, 4, 6, 4, 10, 6, 4, 6, 0, 0, 10};
  EXPECT_EQ(Pulse(x, {.high = 9, .mid = 5, .low = 3, .percent = 0}),
            (Reals{9.5, 5.5, 5.5 / 9.5, 3.75, 3, 5, 9}));
}

// Where a call has two faults, the expected status shows which check comes first. Only the check
// of the bins leaves the outputs untouched.
TEST(Pulse, ErrorsAndWarnings) {
  const Reals x = TrapezoidTrain(200), zeros(7, 0);
  EXPECT_EQ(Pulse(x, {.number = 0, .bins = 0}, -20317), Reals(7, kUntouched));
  EXPECT_EQ(Pulse(x, {.number = 0, .method = 9}, -20323), zeros);
  EXPECT_EQ(Pulse(x, {.mid = 95, .method = 9}, -20316), zeros);
  EXPECT_EQ(Pulse(x, {.mid = 95}, -20313), zeros);
  EXPECT_EQ(Pulse({}, {.percent = 0}, -20312), zeros);
  // The second rise is at 125.25, but the third, which would close its period, lies beyond the 200
  // samples.
  EXPECT_EQ(Pulse(x, {.number = 2}, -20308), zeros);
  // Twice this number does not fit in an int32_t, so an index of crossings computed from it must
  // not wrap.
  EXPECT_EQ(Pulse(x, {.number = 1 << 30}, -20308), zeros);
  EXPECT_EQ(Pulse(x, {.polarity = 2}, -20308), zeros);
  EXPECT_EQ(Pulse(Reals(20, 1), {}, -20309), zeros);
  // Two ones in 62 samples are 3.2 percent, so the histogram warns, yet the period between the
  // rises at 29.5 and 60.5 is still delivered.
  EXPECT_EQ(Pulse(Runs({{30, 0}, {1, 1}, {30, 0}, {1, 1}}), {.method = 0}, 20021)[0], 31);
}

// The sine rises through 1 at 10.5, 50.5 and 90.5, so cycle 2 covers 50.5 .. 90.5. An offset of 1
// and an amplitude of 2 give an RMS of sqrt(1 + 4 / 2) = sqrt(3).
TEST(Cycle, AveragesOneWholePeriod) {
  Reals x(200);
  for (int i = 0; i < 200; ++i) x[i] = 1 + 2 * std::sin(kTwoPi * (i - 10.5) / 40);
  const Settings absolute{.number = 2, .high = 2, .mid = 1, .low = 0, .percent = 0};
  EXPECT_TRUE(Near(Cycle(x, absolute), {1, std::sqrt(3), 50.5, 90.5, 0, 1, 2}, 1e-14));
}

TEST(Cycle, RoundsItsSpanAndReportsErrors) {
  // From 0.5 to 4 rounds to samples 1 .. 4, the last; from 0.5 to 2.5 to samples 1 and 2.
  const Settings absolute{.high = 1, .mid = 0, .low = -1, .percent = 0};
  // The mean is (2 - 6 - 4 + 0) / 4 = -2. The last sample only touches the middle level and never
  // reaches the high one, yet it ends the cycle.
  EXPECT_EQ(Cycle({-2, 2, -6, -4, 0}, absolute)[0], -2);
  // Here the mean is (2 - 6) / 2 = -2; taking in sample 3 as well would give 2 / 3.
  EXPECT_EQ(Cycle({-2, 2, -6, 6}, absolute)[0], -2);
  EXPECT_EQ(Cycle({-kInfinity, 2, -2, 2}, absolute, -20319), Reals(7, 0));
  // The reference levels are written before the bins are checked, so they come back as the
  // percentages passed in while the other outputs stay untouched.
  EXPECT_EQ(Cycle({1}, {.bins = 0}, -20317),
            (Reals{kUntouched, kUntouched, kUntouched, kUntouched, 10, 50, 90}));
}

TEST(Transition, TrapezoidTrainAtEachPolarity) {
  const Reals x = TrapezoidTrain(300);
  // The rise from 120.25 to 130.25 passes 10 and 90 percent after 1 and 9 samples, and 3.2 / 8 =
  // 0.4. The falling edge below takes 16 samples for the same height, and its rate of 0.2 is
  // reported without a sign.
  EXPECT_TRUE(
      Near(Edge(x, {.number = 2}), {0.4, 8, 121.25, 129.25, -0.6, 1, 2.6, 0, 0, 0, 0}, 1e-14));
  EXPECT_TRUE(Near(Edge(x, {.polarity = QvmPolarityFalling, .number = 3}),
                   {0.2, 16, 257.5, 273.5, -0.6, 1, 2.6, 0, 0, 0, 0}, 1e-14));
}

TEST(Transition, StartsAtTheLastCrossingAfterARunt) {
  // The runt to 4 crosses the low level of 1 at 1.25 but falls back. The edge that reaches 9
  // crosses it at 4 + 1 / 10.
  EXPECT_DOUBLE_EQ(Edge({0, 0, 4, 0, 0, 10, 10, 10}, {})[2], 4.1);
}

TEST(Transition, AberrationsAreMeasuredNearTheEdgeAgainstHistogramLevels) {
  // Bins of 1 over -10 .. 110 put the levels at 0.5 and 100.5. The edge is 2 samples long, so the
  // extremes lie out of its reach.
  Reals x = Runs({{20, 0.5}, {1, 30}, {1, 70}, {20, 100.5}});
  // Only samples 14 and 17 count before the edge: 3 below and 4 above the level of 0.5, which are
  // percentages because the amplitude is 100. Samples 28 and 23 after the edge give 5 below and 7
  // above 100.5.
  x[13] = -10, x[14] = -2.5, x[17] = 4.5;
  x[23] = 107.5, x[28] = 95.5, x[29] = 110;
  EXPECT_TRUE(Near(Aberrations(x, {.bins = 120}), {3, 4, 5, 7}, 1e-14));

  // Mirroring swaps the two levels and turns every excess into a shortfall, so the numbers change
  // places within each pair.
  for (double& sample : x) sample = 101 - sample;
  EXPECT_TRUE(
      Near(Aberrations(x, {.polarity = QvmPolarityFalling, .bins = 120}), {4, 3, 7, 5}, 1e-14));
}

// The second rise lies between samples 8 and 9, its neighbours after samples 5 and 11. A window
// that reached sample 5 or 12 would find the opposite state and report 100 percent.
TEST(Transition, AberrationsStopHalfwayToTheNeighbouringEdges) {
  const Reals x = Runs({{3, 0}, {3, 1}, {3, 0}, {3, 1}, {3, 0}});
  EXPECT_EQ(Aberrations(x, {.number = 2}), Reals(4, 0));
}

// The histogram levels are bin centres and so miss the samples by half a bin. That offset must not
// show up as an aberration, whatever the rounding, so the comparison with 0 is exact.
TEST(Transition, ACleanStepHasNoAberrationAtAnyLevels) {
  const Reals levels = RandomReals(400);
  for (int i = 0; i < 400; i += 2) {
    const double low = 5 * levels[i], high = low + 1.1 + levels[i + 1];
    ASSERT_EQ(Aberrations(Runs({{3, low}, {3, high}}), {.method = 0, .bins = 10}), Reals(4, 0));
  }
}

TEST(Transition, ErrorsAndWarnings) {
  const Reals step = {0, 0, 0, 1, 1, 1}, zeros(11, 0);
  EXPECT_EQ(Edge(step, {.bins = 0}, -20317), Reals(11, kUntouched));
  EXPECT_EQ(Edge({}, {.number = 0}, -20323), zeros);
  EXPECT_EQ(Edge({1, 1}, {.mid = 95, .percent = 0}, -20313), zeros);
  EXPECT_EQ(Edge({1, 1}, {}, -20309), zeros);
  EXPECT_EQ(Edge(step, {.high = 50, .low = 50}, -20313), zeros);
  EXPECT_EQ(Edge(step, {.polarity = QvmPolarityFalling}, -20310), zeros);
  // An edge needs a definite direction: accepting either is refused here, although Pulse allows
  // it.
  EXPECT_EQ(Edge(step, {.polarity = QvmPolarityAny}, -20310), zeros);
  EXPECT_EQ(Edge(step, {.number = 1 << 30}, -20310), zeros);
  // The crossings at 2 + 1e-22 and 2 + 2e-22 both round to 2, so the edge has no duration to
  // divide by. Equal mid and low levels are accepted; equal high and low ones are not.
  EXPECT_EQ(Edge(step, {.high = 2e-20, .mid = 1e-20, .low = 1e-20}, -20326), zeros);
  // The extremes set the edge, so it starts at 29.1, but the aberrations still use the histogram,
  // and 1 sample in 31 brings its warning.
  EXPECT_DOUBLE_EQ(Edge(Runs({{30, 0}, {1, 1}}), {}, 20021)[2], 29.1);
}

TEST(SinglePulse, TrapezoidAndItsMirrorImage) {
  // Half a bin is 2/101. The levels move the times by less than 0.1 sample:
  // 25.25, 40.25, 7.9, 15.8.
  constexpr double kHalfBin = 2.0 / 101, kAmplitude = 4 - 2 * kHalfBin;
  // kReach is the distance from the middle level to the 10 and 90 percent levels.
  constexpr double kUpper = 3 - kHalfBin, kLower = -1 + kHalfBin, kReach = 0.4 * kAmplitude;
  Reals x = TrapezoidTrain(100);
  // Times are cut to whole samples, not rounded: a rise of 7.92 becomes 7. The slew rate uses the
  // uncut time, since 0.8 * kAmplitude / 7 would give 0.45 instead of 0.4.
  EXPECT_TRUE(Near(SinglePulse(x),
                   {kAmplitude, 1 + kReach, 1, 1 - kReach, kUpper, kLower, kHalfBin, kHalfBin, 25,
                    40, 7, 15, 0.4},
                   1e-14));

  for (double& sample : x) sample = 2 - sample;
  // A downward pulse has a negative amplitude and slew rate and swaps its top and base, but the
  // reference levels still come with the higher one first.
  EXPECT_TRUE(Near(SinglePulse(x),
                   {-kAmplitude, 1 + kReach, 1, 1 - kReach, kLower, kUpper, kHalfBin, kHalfBin, 25,
                    40, 7, 15, -0.4},
                   1e-14));
}

TEST(SinglePulse, TiesGoToTheOutermostBins) {
  // The range 0 .. 101 gives bins of width 1, each occupied one holding a single sample, so only
  // the rule for ties decides.
  const Reals results = SinglePulse({0, 20, 80, 101, 50});
  EXPECT_EQ(results[4], 100.5);
  EXPECT_EQ(results[5], 0.5);
}

TEST(SinglePulse, IncompletePulsesRunToTheEndOfTheRecord) {
  EXPECT_EQ(SinglePulseTimes(Runs({{9, 0}, {1, 1}})), (Reals{9, 0, 2, 10}));
  EXPECT_EQ(SinglePulseTimes(Runs({{4, 0}, {6, 1}})), (Reals{3, 5, 0, 2}));
  EXPECT_EQ(SinglePulseTimes(Reals(5, 1), -20116), Reals(4, 0));
  EXPECT_EQ(SinglePulseTimes({}, -20003), Reals(4, 0));
}

TEST(AcDc, SeparatesASineFromItsOffset) {
  double ac, dc;
  // Two whole periods average out exactly. With 20.37 periods a plain mean would miss the offset
  // by about 0.02, so the tolerance of 1e-4 demands that the ends of the record be weighted down.
  for (const auto& [periods, tolerance] : {std::pair{2.0, 1e-13}, {20.37, 1e-4}}) {
    Reals x(1000);
    for (int i = 0; i < 1000; ++i) x[i] = 5 + 2 * std::sin(kTwoPi * periods * i / 1000 + 1);
    ASSERT_EQ(QvmFunc2(x.data(), 1000, &ac, &dc), 0);
    EXPECT_NEAR(ac, kSqrt2, tolerance);
    EXPECT_NEAR(dc, 5, tolerance);
  }
  // A constant must leave no AC part at even the shortest lengths, although 0.1 and its weighted
  // sums are rounded.
  for (int32_t n = 1; n <= 30; ++n) {
    ASSERT_EQ(QvmFunc2(Reals(n, 0.1).data(), n, &ac, &dc), 0);
    EXPECT_NEAR(ac, 0, 1e-16);
    EXPECT_NEAR(dc, 0.1, 1e-16);
  }
  EXPECT_EQ(QvmFunc2(&ac, 0, &ac, &dc), -20003);
}

}  // namespace
}  // namespace quolsar
