// Decimation of arrays and streams, the running integral and the derivatives.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <thread>

#include "support/arrays.h"

namespace quolsar {
namespace {

// Checks decimation against a plain reference, and the running integral and derivatives against
// formulas worked out for a cubic. The reference sees the whole signal at once, while the stream
// routines get it in pieces whose joined output must be the same. A stream keeps its settings and
// its open group between calls on one thread, so the order of calls within a test matters and each
// sequence opens with a reset.
template <class T>
std::vector<T> DecimateByDefinition(const std::vector<T>& x, int factor, bool averaging,
                                    int start) {
  std::vector<T> out;
  // Without averaging a group is complete with its first sample, so 1 to 10 by 3 gives 1, 4, 7,
  // 10; with averaging the lone 10 is dropped and the result is 2, 5, 8.
  const int taken = averaging ? factor : 1;
  for (int i = start; i + taken <= Count(x); i += factor) {
    T sum{};
    for (int k = 0; k < taken; ++k) sum += x[i + k];
    out.push_back(sum / taken);
  }
  return out;
}

// Works on its own copy of the block, which the routine overwrites and count then shortens. T
// comes first so that calls can name it and pass a braced list.
template <class T, class Export>
std::vector<T> NextBlock(Export decimate, std::vector<T> block, int factor, int averaging,
                         int start, int reset) {
  int32_t count = 0;
  EXPECT_EQ(decimate(block.data(), Count(block), factor, averaging, start, reset, &count), 0);
  block.resize(count);
  return block;
}

template <class T, class Export>
void ExpectCutsMakeNoDifference(Export decimate) {
  const std::vector<T> x = RandomValues<T>(100);
  for (const int averaging : {0, 1}) {
    for (const int factor : {1, 2, 7}) {
      for (const int start : {0, 5, 23}) {
        for (const int longest : {1, 6, 100}) {
          // An empty block with a reset stores factor and start before any sample arrives. The
          // calls below pass -1 for both, which must not matter without a reset.
          std::vector<T> joined = NextBlock<T>(decimate, {}, factor, averaging, start, 1);
          for (int i = 0, k = 0, n; i < 100; i += n, ++k) {
            // Lengths fall from longest to 0 and start again, as in 6, 5, 4, 3, 2, 1, 0, 6, so
            // empty blocks occur too.
            n = std::min(longest - k % (longest + 1), 100 - i);
            const auto out = NextBlock<T>(decimate, {&x[i], &x[i] + n}, -1, averaging, -1, 0);
            joined.insert(joined.end(), out.begin(), out.end());
          }
          ASSERT_TRUE(Identical(joined, DecimateByDefinition(x, factor, averaging, start)))
              << "factor " << factor << ", start " << start << ", blocks of up to " << longest;
        }
      }
    }
  }
}

TEST(Decimation, ArraysDropTheIncompleteGroup) {
  Reals x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, out(4, kUntouched);
  ASSERT_EQ(QvmFunc53(x.data(), 10, 3, 0, out.data()), 0);
  EXPECT_EQ(out, (Reals{1, 4, 7, kUntouched}));
  ASSERT_EQ(QvmFunc53(x.data(), 10, 3, -1, nullptr), 0);
  EXPECT_EQ(x, (Reals{2, 5, 8, 4, 5, 6, 7, 8, 9, 10}));

  Complexes z = {{1, 10}, {3, 20}, {5, 0}};
  ASSERT_EQ(QvmFunc360(z.data(), 3, 2, 1, nullptr), 0);
  EXPECT_EQ(z, (Complexes{{2, 15}, {3, 20}, {5, 0}}));

  EXPECT_EQ(QvmFunc53(x.data(), 0, 0, 0, nullptr), -20003);
  EXPECT_EQ(QvmFunc53(x.data(), 10, 0, 0, nullptr), -20022);
  EXPECT_EQ(QvmFunc53(x.data(), 10, 11, 0, nullptr), -20022);
}

TEST(Decimation, StreamsGiveTheSameHoweverTheyAreCut) {
  ExpectCutsMakeNoDifference<double>(QvmFunc417);
  ExpectCutsMakeNoDifference<Complex>(QvmFunc418);
}

TEST(Decimation, SwitchingAveragingOffDropsTheOpenGroup) {
  EXPECT_EQ(NextBlock<double>(QvmFunc417, {1, 2, 3, 4, 5}, 3, 1, 0, 1), Reals{2});
  // 4 and 5 are waiting when averaging stops. Their mean with 6 would be 5, but only 7, which
  // opens the next group, comes out. Below, 8 and 9 pass as the rest of that group, and 10, 11 and
  // 12 average to 11.
  EXPECT_EQ(NextBlock<double>(QvmFunc417, {6, 7}, 3, 0, 0, 0), Reals{7});
  EXPECT_EQ(NextBlock<double>(QvmFunc417, {8, 9, 10, 11, 12}, 3, 1, 0, 0), Reals{11});
}

TEST(Decimation, EachThreadHasItsOwnStream) {
  EXPECT_EQ(NextBlock<double>(QvmFunc417, {1, 2, 3}, 2, 1, 0, 1), Reals{1.5});
  std::thread([] {
    EXPECT_EQ(NextBlock<double>(QvmFunc417, {10, 20}, 5, 0, 1, 1), Reals{20});
  }).join();
  // The 3 left over above still waits, and the stored factor 2 outlasts the 9 given here: (3 + 5)
  // / 2 = 4.
  EXPECT_EQ(NextBlock<double>(QvmFunc417, {5}, 9, 1, 0, 0), Reals{4});
}

TEST(Decimation, ABadLengthSparesTheStreamButBadSettingsStay) {
  double x = 1;
  int32_t count = -1;
  EXPECT_EQ(NextBlock<double>(QvmFunc417, {1}, 2, 1, 0, 1), Reals{});
  EXPECT_EQ(QvmFunc417(&x, -1, 5, 1, 0, 1, &count), -20003);
  EXPECT_EQ(NextBlock<double>(QvmFunc417, {3}, 2, 1, 0, 0), Reals{2});

  EXPECT_EQ(QvmFunc417(&x, 1, 0, 0, -1, 1, &count), -20140);
  EXPECT_EQ(QvmFunc417(&x, 1, 1, 0, -1, 1, &count), -20059);
  // Start is valid here, but without a reset the -1 stored by the refused call above still counts.
  EXPECT_EQ(QvmFunc417(&x, 1, 1, 0, 0, 0, &count), -20059);
  EXPECT_EQ(count, -1);
}

TEST(Calculus, EachFormulaOnACubic) {
  constexpr double dt = 0.5;
  const auto cubic = [](double k) { return (k * dt) * (k * dt) * (k * dt); };
  for (const int32_t n : {1, 2, 3, 9}) {
    Reals x(n), exact(n), central(n), forward(n), backward(n), integral(n);
    for (int k = 0; k < n; ++k) {
      const double t = k * dt;
      x[k] = cubic(k);
      exact[k] = 3 * t * t;
      central[k] = exact[k] + dt * dt;
      forward[k] = central[k] + 3 * t * dt;
      backward[k] = central[k] - 3 * t * dt;
      // This is dt / 6 * (left + 4 * middle + right) for a cubic, whose outer samples add up to
      // 2t^3 + 6t * dt^2.
      integral[k] = (k > 0 ? integral[k - 1] : 0) + dt * (x[k] + t * dt * dt);
    }
    // Both arrays run in order of time, so before + 1 passes the nearest earlier sample alone.
    const double before[] = {cubic(-2), cubic(-1)}, after[] = {cubic(n), cubic(n + 1)};
    const auto expect = [&](const Reals& expected, auto routine, auto... arguments) {
      Reals out(n), inPlace = x;
      ASSERT_EQ(routine(x.data(), n, dt, arguments..., out.data()), 0);
      // In place, a sample must not be overwritten while a neighbour's result still needs it.
      ASSERT_EQ(routine(inPlace.data(), n, dt, arguments..., nullptr), 0);
      EXPECT_TRUE(Near(out, expected, 1e-15)) << "n = " << n;
      EXPECT_EQ(inPlace, out);
    };
    expect(integral, QvmFunc95, before[1], after[0]);
    expect(central, QvmFunc56, before[1], after[0]);
    expect(central, QvmFunc367, before + 1, 1, after, 2, QvmDerivativeCentral);
    expect(exact, QvmFunc367, before, 2, after, 2, QvmDerivativeFourthOrder);
    expect(forward, QvmFunc367, nullptr, 0, after, 1, QvmDerivativeForward);
    expect(backward, QvmFunc367, before + 1, 1, nullptr, 0, QvmDerivativeBackward);
  }
}

TEST(Calculus, ErrorsComeInOrder) {
  double x[2] = {};
  EXPECT_EQ(QvmFunc95(x, 0, 0, 0, 0, x), -20003);
  EXPECT_EQ(QvmFunc95(x, 1, 0, 0, 0, x), -20016);
  EXPECT_EQ(QvmFunc56(x, 1, -1, 0, 0, x), -20016);
  EXPECT_EQ(QvmFunc367(x, 0, 0, x, 0, x, 0, -1, x), -20061);
  EXPECT_EQ(QvmFunc367(x, 0, 0, x, 2, x, 1, 1, x), -20006);
  EXPECT_EQ(QvmFunc367(x, 1, 0, x, 1, x, 0, 0, x), -20003);
  EXPECT_EQ(QvmFunc367(x, 1, 0, x, 1, x, 0, 2, x), -20003);
  EXPECT_EQ(QvmFunc367(x, 1, 0, x, 0, x, 1, 3, x), -20003);
}

}  // namespace
}  // namespace quolsar
