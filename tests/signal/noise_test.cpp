// The random generators: their sequences, their seeding and their distributions.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <thread>

#include "signal/generate.h"
#include "support/arrays.h"
#include "support/thread_state.h"

namespace quolsar {
namespace {

using Integers = std::vector<int32_t>;

// By the Chinese remainder theorem the three small generators are one large one.
Reals SingleGeneratorDeviates(int32_t n, uint64_t x, uint64_t y, uint64_t z) {
  constexpr uint64_t kModulus = 27817185604309, kMultiplier = 16555425264690;
  // state / kModulus is x / 30269 + y / 30307 + z / 30323 without its whole part.
  uint64_t state = (x * 30307 * 30323 + y * 30269 * 30323 + z * 30269 * 30307) % kModulus;
  Reals deviates(n);
  for (double& deviate : deviates) {
    uint64_t product = 0;
    // The multiplier is taken in pieces of 16 bits. Both factors can need 45 bits, so their full
    // product would overflow, while each sum here stays below 2^62.
    for (int shift = 32; shift >= 0; shift -= 16) {
      product = ((product << 16) + state * (kMultiplier >> shift & 0xffff)) % kModulus;
    }
    state = product;
    deviate = static_cast<double>(state) / kModulus;
  }
  return deviates;
}

constexpr int32_t kDraws = 20'000;
// With 20000 draws from the right law the distance exceeds 0.014 in about 0.08 percent of samples,
// as 0.014 * sqrt(20000) is 1.98. A change to kDraws therefore calls for a new limit.
constexpr double kLargestDistance = 0.014;

// Takes exactly kDraws samples. The empirical distribution jumps from i / kDraws to (i + 1) /
// kDraws at sample i, so both ends of the jump are compared.
double KolmogorovDistance(Reals samples, const std::function<double(double)>& distribution) {
  std::sort(samples.begin(), samples.end());
  double distance = 0;
  for (int32_t i = 0; i < kDraws; ++i) {
    const double expected = distribution(samples[i]) * kDraws;
    distance = std::max({distance, expected - i, i + 1 - expected});
  }
  return distance / kDraws;
}

// Compares the share of counts up to k with the summed probability, once after each k.
// KolmogorovDistance would not do, since many draws share a count and it would take that jump for
// an error. Probability above the greatest count shows as the difference left at the last k. Needs
// kDraws counts.
template <class T>
double DistanceOfCounts(std::vector<T> counts, const std::function<double(int)>& logProbability) {
  std::sort(counts.begin(), counts.end());
  double distance = 0, expected = 0;
  for (int k = 0; k <= counts.back(); ++k) {
    expected += std::exp(logProbability(k));
    const auto atMost = std::upper_bound(counts.begin(), counts.end(), k) - counts.begin();
    distance = std::max(distance, std::abs(static_cast<double>(atMost) / kDraws - expected));
  }
  return distance;
}

// Logarithms keep powers such as 500^k and the factorial from overflowing; mean must be above 0.
double LogPoisson(int k, double mean) { return k * std::log(mean) - mean - std::lgamma(k + 1); }

TEST_ON_NEW_THREAD(Noise, UniformDeviatesFollowTheEquivalentSingleGenerator) {
  EXPECT_TRUE(
      Near(Generate(QvmFunc182, 1000, 0), SingleGeneratorDeviates(1000, 1234, 2345, 3456), 1e-14));
  EXPECT_TRUE(
      Near(Generate(QvmFunc182, 1000, 7), SingleGeneratorDeviates(1000, 7, 8185, 7), 1e-14));
}

TEST_ON_NEW_THREAD(Noise, EachThreadAndEachExportHasItsOwnSequence) {
  const Reals first = Generate(QvmFunc182, 5, 0);
  EXPECT_NE(Generate(QvmFunc182, 5, 0), first);
  std::thread([&] { EXPECT_EQ(Generate(QvmFunc182, 5, 0), first); }).join();
  // The first deviate turns up again although QvmFunc182 has moved on by ten. 3 is the half width,
  // so 0.5 maps to 0.
  EXPECT_EQ(Generate(QvmFunc185, 1, 3.0, 0)[0], (first[0] - 0.5) * 6);
}

TEST_ON_NEW_THREAD(Noise, ZeroAndNegativeSeedsContinueTheSequence) {
  const Reals whole = Generate(QvmFunc185, 3, 1.0, 7);
  EXPECT_EQ(Generate(QvmFunc185, 1, 1.0, 7)[0], whole[0]);
  EXPECT_EQ(Generate(QvmFunc185, 1, 1.0, 0)[0], whole[1]);
  EXPECT_EQ(Generate(QvmFunc185, 1, 1.0, -1)[0], whole[2]);
}

TEST_ON_NEW_THREAD(Noise, ANegativeSeedStartsFromTheClock) {
  // The negative seed has to be the first call on this thread, since a later one would just
  // continue the sequence. A fresh thread then supplies the default sequence for comparison.
  const Reals fromClock = Generate(QvmFunc182, 5, -1);
  std::thread([&] { EXPECT_NE(Generate(QvmFunc182, 5, 0), fromClock); }).join();
  const Reals fromDefaults = Generate(QvmFunc388, 5, 1, 0, 1);
  EXPECT_NE(Generate(QvmFunc388, 5, 1, -1, 1), fromDefaults);
}

TEST_ON_NEW_THREAD(Noise, WithAResetArgumentOnlyAResetReadsTheSeed) {
  const Reals fromDefaults = Generate(QvmFunc388, 2, 3, 0, 0);
  const Reals seeded = Generate(QvmFunc388, 2, 3, 7, 1);
  EXPECT_NE(seeded, fromDefaults);
  EXPECT_EQ(Generate(QvmFunc388, 1, 3, 7, 1)[0], seeded[0]);
  // Without a reset 99 is ignored, and the sequence begun with 7 goes on.
  EXPECT_EQ(Generate(QvmFunc388, 1, 3, 99, 0)[0], seeded[1]);
  EXPECT_EQ(Generate(QvmFunc388, 2, 3, 0, 1), fromDefaults);
}

TEST_ON_NEW_THREAD(Noise, LargeSeedsWrapAndNoneCollapses) {
  const Reals fromDefaults = Generate(QvmFunc182, 5, 0);
  // A multiplicative generator never leaves the state 0, so no seed may end there. These four must
  // give the default sequence.
  for (const int32_t seed : {47333376, 94666752, 142000128, 189333504}) {
    EXPECT_EQ(Generate(QvmFunc182, 5, seed), fromDefaults);
  }
  // 171 * 2^24 wraps to a negative number, and the other two words are 0.
  const double first = 1 + (171LL * (1 << 24) - (1LL << 32)) % 30269 / 30269.0;
  // The remainder keeps the sign of its dividend and is -30232, so adding 1 brings the deviate
  // back into range: 37 / 30269, about 0.00122.
  EXPECT_NEAR(Generate(QvmFunc182, 1, 1 << 24)[0], first, 1e-15);
}

TEST_ON_NEW_THREAD(Noise, GaussianPairsComeFromThePolarMethodAndKeepTheirSpare) {
  const Reals u = Generate(QvmFunc182, 100, 7);
  Reals expected;
  for (int i = 0; i < 100; i += 2) {
    const double a = 2 * u[i] - 1, b = 2 * u[i + 1] - 1, r = a * a + b * b;
    if (r >= 1) continue;
    // The value from b is delivered first and the one from a is the spare; a rejected pair has
    // still used up two deviates.
    for (const double side : {b, a}) expected.push_back(side * std::sqrt(-2 * std::log(r) / r));
  }
  EXPECT_TRUE(Near(Generate(QvmFunc84, Count(expected), 1.0, 7), expected, 1e-15));

  EXPECT_DOUBLE_EQ(Generate(QvmFunc84, 1, 1.0, 7)[0], expected[0]);
  EXPECT_DOUBLE_EQ(Generate(QvmFunc84, 1, 1.0, 7)[0], expected[0]);
  // The new seed above discarded the spare, so expected[0] came twice. Without a seed the spare
  // follows, scaled by the 4 of this call and not by the 1 given when its pair was drawn.
  EXPECT_DOUBLE_EQ(Generate(QvmFunc84, 1, 4.0, 0)[0], 4 * expected[1]);
  EXPECT_DOUBLE_EQ(Generate(QvmFunc84, 1, 1.0, 0)[0], expected[2]);
}

TEST_ON_NEW_THREAD(Noise, ContinuousLawsHold) {
  const auto normal = [](double x) { return std::erfc(-x / (2 * kSqrt2)) / 2; };
  EXPECT_LT(KolmogorovDistance(Generate(QvmFunc84, kDraws, 2.0, 1), normal), kLargestDistance);

  for (const int32_t order : {1, 5, 6, 20}) {
    const auto gamma = [=](double x) {
      double tail = 0, term = std::exp(-x);
      // term runs through e^-x * x^j / j! for j from 0 to order - 1, so order 2 adds e^-x and x *
      // e^-x.
      for (int k = 1; k <= order; term *= x / k++) tail += term;
      return 1 - tail;
    };
    EXPECT_LT(KolmogorovDistance(Generate(QvmFunc388, kDraws, order, 1, 1), gamma),
              kLargestDistance)
        << order;
  }
}

TEST_ON_NEW_THREAD(Noise, DiscreteLawsHold) {
  for (const double mean : {0.3, 11.9, 12.0, 500.0}) {
    const auto law = [=](int k) { return LogPoisson(k, mean); };
    EXPECT_LT(DistanceOfCounts(Generate(QvmFunc389, kDraws, mean, 1, 1), law), kLargestDistance)
        << mean;
  }

  // No resets here, so that stale cached terms would show.
  const std::pair<int32_t, double> cases[] = {{24, 0.3},  {25, 0.3},   {25, 0.7}, {25, 0.04},
                                              {99, 0.01}, {99, 0.995}, {99, 0.5}, {2000, 0.5}};
  // From 24 to 25 n changes alone, and from 0.3 to 0.7 p does, so terms kept for either would
  // distort the counts.
  for (const auto& parameters : cases) {
    const int32_t n = parameters.first;
    const double p = parameters.second;
    const auto law = [=](int k) {
      return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) + k * std::log(p) +
             (n - k) * std::log1p(-p);
    };
    EXPECT_LT(DistanceOfCounts(Generate<int32_t>(QvmFunc390, kDraws, n, p, 1, 0), law),
              kLargestDistance)
        << n << " trials of " << p;
  }
}

// The last of 500 draws shows any change in the order or the number of deviates used. The values
// come from a separate implementation of the textbook methods.
TEST_ON_NEW_THREAD(Noise, ASeedReproducesItsSequenceWithEveryMethod) {
  const auto tail = [](const auto& draws) { return Reals(draws.end() - 5, draws.end()); };
  EXPECT_EQ(tail(Generate(QvmFunc389, 500, 11.5, 7, 1)), (Reals{11, 8, 13, 16, 14}));
  EXPECT_EQ(tail(Generate(QvmFunc389, 500, 12.0, 7, 1)), (Reals{10, 8, 11, 13, 12}));
  EXPECT_EQ(tail(Generate<int32_t>(QvmFunc390, 500, 24, 0.3, 7, 1)), (Reals{11, 7, 5, 3, 9}));
  EXPECT_EQ(tail(Generate<int32_t>(QvmFunc390, 500, 25, 0.7, 7, 1)), (Reals{19, 17, 18, 18, 19}));
  EXPECT_EQ(tail(Generate<int32_t>(QvmFunc390, 500, 25, 0.03, 7, 1)), (Reals{0, 1, 2, 0, 0}));
  EXPECT_NEAR(Generate(QvmFunc388, 500, 5, 7, 1).back(), 4.377057309873182, 1e-13);
  EXPECT_NEAR(Generate(QvmFunc388, 500, 6, 7, 1).back(), 3.659577887775132, 1e-13);
}

TEST_ON_NEW_THREAD(Noise, PeriodicNoiseIsASumOfCosinesWithDrawnPhases) {
  for (const int32_t n : {1, 2, 3, 16, 45}) {
    const Reals u = Generate(QvmFunc182, n, 7);
    Reals expected(n, 0);
    for (int k = 1; 2 * k < n; ++k) {
      // Each component takes one deviate, made into a whole number of radians from 0 to 32767. For
      // n of 1 or 2 no component lies below n / 2 and the result is 0.
      const double phase = std::floor(u[k - 1] * 32768);
      for (int i = 0; i < n; ++i) expected[i] += 3 * std::cos(kTwoPi * k * i / n + phase);
    }
    EXPECT_TRUE(Near(Generate(QvmFunc387, n, 3.0, 7), expected, 1e-11)) << "n = " << n;
  }
}

TEST_ON_NEW_THREAD(Noise, BernoulliComparesUniformDeviatesWithP) {
  Integers expected;
  for (const double u : Generate(QvmFunc182, 100, 7)) expected.push_back(u < 0.3);
  EXPECT_EQ(Generate<int32_t>(QvmFunc414, 100, 0.3, 7, 1), expected);
}

TEST_ON_NEW_THREAD(Noise, CertainOutcomesAreCertain) {
  EXPECT_EQ(Generate(QvmFunc389, 50, 0.0, 1, 1), Reals(50, 0));
  EXPECT_EQ(Generate<int32_t>(QvmFunc390, 50, 0, 0.5, 1, 1), Integers(50, 0));
  EXPECT_EQ(Generate<int32_t>(QvmFunc390, 50, INT32_MAX, 1.0, 1, 1), Integers(50, INT32_MAX));
  EXPECT_EQ(Generate<int32_t>(QvmFunc414, 50, 1.0, 1, 1), Integers(50, 1));
  // The spread of such draws, sqrt(1e300) = 1e150, is far below the gap of about 1e284 between
  // neighbouring doubles there, so each draw rounds to the mean.
  EXPECT_EQ(Generate(QvmFunc389, 50, 1e300, 1, 1), Reals(50, 1e300));
}

TEST_ON_NEW_THREAD(Noise, BadParametersAreRefusedInOrder) {
  double real = kUntouched;
  int32_t count = -1;
  EXPECT_EQ(QvmFunc84(0, 1, 1, &real), -20003);
  EXPECT_EQ(QvmFunc388(0, 0, 1, 1, &real), -20003);
  EXPECT_EQ(QvmFunc388(1, 0, 1, 1, &real), -20140);
  for (const double mean : {-1.0, kNan, 2e300}) EXPECT_EQ(QvmFunc389(1, mean, 1, 1, &real), -20061);
  EXPECT_EQ(QvmFunc390(1, -1, 2, 1, 1, &count), -20059);
  for (const double p : {-0.1, 1.1, kNan}) EXPECT_EQ(QvmFunc390(1, 30, p, 1, 1, &count), -20053);
  EXPECT_EQ(QvmFunc414(1, 1.1, 1, 1, &count), -20053);
  // 0 is refused because this thread has no earlier base to keep; in the next test it continues
  // with the stored one.
  for (const int32_t base : {-1, 0, 1}) EXPECT_EQ(QvmFunc412(1, base, 0, &real), -20061);
  EXPECT_EQ(real, kUntouched);
  EXPECT_EQ(count, -1);
}

TEST_ON_NEW_THREAD(Noise, HaltonAndSawtoothKeepTheirParameterUntilAReset) {
  // -2 works as base 2. The refused call below leaves base and index alone, so indices 3 and 4
  // follow, mirrored in binary: 0.11 is 0.75 and 0.001 is 0.125.
  EXPECT_EQ(Generate(QvmFunc412, 3, -2, 0), (Reals{0, 0.5, 0.25}));
  double unused;
  EXPECT_EQ(QvmFunc412(1, 1, 1, &unused), -20061);
  EXPECT_EQ(Generate(QvmFunc412, 2, 0, 0), (Reals{0.75, 0.125}));
  EXPECT_TRUE(Near(Generate(QvmFunc412, 5, 3, 1), {0, 1. / 3, 2. / 3, 1. / 9, 4. / 9}, 1e-15));

  EXPECT_EQ(Generate(QvmFunc413, 3, -0.375, 0), (Reals{0, 0.375, 0.75}));
  // Without a reset 0.1 is ignored and the step stays 0.375, so 1.125 wraps to 0.125.
  EXPECT_EQ(Generate(QvmFunc413, 2, 0.1, 0), (Reals{0.125, 0.5}));
  EXPECT_EQ(Generate(QvmFunc413, 2, 1.25, 1), (Reals{0, 0.25}));
}

TEST_ON_NEW_THREAD(Noise, TheHaltonIndexRunsPastThirtyOneBits) {
  SKIP_IF_STATE_IS_OUT_OF_REACH();
  // Stores the base 2 that the call with base 0 relies on.
  Generate(QvmFunc412, 1, 2, 1);
  GetThreadState()->haltonIndex = INT32_MAX;
  // 2^31 - 1 is 31 ones in binary and mirrors to 1 - 2^-31. The next index, 2^31, has its single
  // one in the 32nd place.
  EXPECT_EQ(Generate(QvmFunc412, 2, 0, 0), (Reals{1 - 0x1p-31, 0x1p-32}));
}

TEST_ON_NEW_THREAD(Noise, ShufflesAgreeAndReportWhereElementsStood) {
  constexpr int32_t n = 40;
  const Reals u = Generate(QvmFunc182, n, 7);
  Integers integers(n), index(n);
  std::iota(integers.begin(), integers.end(), 0);
  Integers expected = integers;
  // Works from the end with one deviate per step. A deviate below 1 puts the partner between 0 and
  // i, so an element may stay where it is. As the list began as 0 to n - 1, each entry ends up
  // naming the place its element came from.
  for (int i = n - 1; i > 0; --i) {
    std::swap(expected[i], expected[static_cast<int>(u[n - 1 - i] * (i + 1))]);
  }

  // Seed 7 in each call gives the three routines the same permutation.
  const auto check = [&](auto shuffle, const auto& original) {
    auto x = original;
    ASSERT_EQ(shuffle(x.data(), n, 7, index.data()), 0);
    ASSERT_EQ(index, expected);
    for (int k = 0; k < n; ++k) EXPECT_EQ(x[k], original[index[k]]);
  };
  check(QvmFunc396, RandomReals(n));
  check(QvmFunc397, RandomComplexes(n));
  check(QvmFunc398, integers);
}

}  // namespace
}  // namespace quolsar
