// Peak and valley detection, in one block and in a stream.
#include <quolsar/quolsar.h>

#include <span>
#include <thread>

#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"
#include "support/arrays.h"

namespace quolsar {
namespace {

// Gathers the results of the blocks that it is fed.
struct Detector {
  // A first block that is also the last makes a whole stream of one call. Every call, even one
  // that is refused, must give null arrays exactly when the count is 0. The pointers start at a
  // local, so a null can only have come from the call.
  QvmStatus Feed(std::span<const double> x, bool first = true, bool last = true) {
    double stale = 0;
    double* arrays[3] = {&stale, &stale, &stale};
    int32_t count = -1;
    const QvmStatus result =
        QvmFunc194(x.data(), static_cast<int32_t>(x.size()), threshold, width, polarity, first,
                   last, &count, &arrays[0], &arrays[1], &arrays[2]);
    // Locations are appended with no offset for the block, so they must count from the start of
    // the stream.
    for (int32_t i = 0; i < count; ++i) {
      found.insert(found.end(), {arrays[0][i], arrays[1][i], arrays[2][i]});
    }
    for (double* array : arrays) {
      EXPECT_EQ(array == nullptr, count == 0);
      FreeWork(array);
    }
    return result;
  }

  int32_t width;
  double threshold = 0.5;
  int32_t polarity = QvmFindPeaks;
  Reals found = {};  // location, amplitude and second derivative of each
};

// The detector is taken by value, so each call starts with nothing found.
Reals Peaks(Detector detector, const Reals& x) {
  EXPECT_EQ(detector.Feed(x), 0);
  return detector.found;
}

TEST(PeakDetector, FindsTheVertexOfAParabolaAtAnyWidth) {
  for (const int32_t width : {3, 4, 5, 8, 21}) {
    for (const double location : {20.0, 20.3, 20.5, 20.9}) {
      Reals peak(41), valley(41);
      for (int32_t i = 0; i < 41; ++i) valley[i] = -(peak[i] = 7 - 0.25 * Square(i - location));
      // The second derivative of 7 - 0.25·d² is -0.5. The calls below expect nothing: the vertex
      // lies under 7.01, a parabola that opens upwards has no peak however low the threshold, and
      // 2 is neither polarity yet is no error.
      EXPECT_TRUE(Near(Peaks({width}, peak), {location, 7, -0.5}, 1e-13)) << width;
      EXPECT_TRUE(Near(Peaks({width, -0.5, QvmFindValleys}, valley), {location, -7, 0.5}, 1e-13));
      EXPECT_EQ(Peaks({width, 7.01}, peak), Reals{});
      EXPECT_EQ(Peaks({width, -100}, valley), Reals{});
      EXPECT_EQ(Peaks({width, 0.5, 2}, peak), Reals{});
    }
  }
}

TEST(PeakDetector, SlowAVeryWideWindowStillFitsTheAmplitude) {
  constexpr int32_t width = 400'001;
  Reals x(width + 3);
  for (int32_t i = 0; i < Count(x); ++i) x[i] = 1e5 - 1e-6 * Square(i - 200'001.25);
  EXPECT_TRUE(Near(Peaks({width}, x), {200'001.25, 1e5, -2e-6}, 1e-9));
}

TEST(PeakDetector, APlateauIsOnePeakEvenAcrossASeam) {
  // Both windows hold the same vertex: 0, 2, 2 has slope 1 and second difference -2 at sample 1,
  // so 1 + 1/2 = 1.5, and 2, 2, 0 gives 2 - 1/2 = 1.5. It must be reported once.
  EXPECT_EQ(Peaks({3}, {0, 2, 2, 0}), (Reals{1.5, 2.25, -2}));
  Detector detector = {3};
  ASSERT_EQ(detector.Feed(Reals{0, 0, 2, 2, 0}, true, false), 0);
  ASSERT_EQ(detector.Feed(Reals{0, 0, 0}, false, true), 0);
  EXPECT_EQ(detector.found, (Reals{2.5, 2.25, -2}));
}

TEST(PeakDetector, BlocksGiveTheResultOfOneCall) {
  constexpr int32_t n = 7200;
  Reals x(n);
  for (int32_t i = 0; i < n; ++i) x[i] = std::sin(0.55 * i);
  for (const int32_t width : {3, 5, 8}) {
    const Reals whole = Peaks({width}, x);
    // Three numbers a peak. Crests lie at about 2.86 + 11.42·k, and the first comes before 3.5,
    // the middle of the first window of 8.
    EXPECT_EQ(Count(whole), 3 * (width == 8 ? 629 : 630));
    // Each length divides 7200, or no block would be marked as the last.
    for (const int32_t length : {8, 9, 100}) {
      Detector detector = {width};
      for (int32_t i = 0; i < n; i += length) {
        ASSERT_EQ(detector.Feed(std::span(x).subspan(i, length), i == 0, i + length == n), 0);
      }
      EXPECT_EQ(detector.found, whole);
    }
  }
}

// The other thread ends with its stream open, which the thread's end gives back.
TEST(PeakDetector, EachThreadHasItsOwnStream) {
  Detector detector = {3};
  ASSERT_EQ(detector.Feed(Reals{0, 1, 3}, true, false), 0);
  std::thread([] { EXPECT_EQ(Detector{5}.Feed(Reals(8, 1), true, false), 0); }).join();
  // The peak needs the window 1, 3, 1, whose first two samples must outlast the other thread's
  // stream.
  ASSERT_EQ(detector.Feed(Reals{1, 0, 0}, false, true), 0);
  EXPECT_EQ(detector.found, (Reals{2, 3, -4}));
}

TEST(PeakDetector, AnErrorOrTheLastBlockEndsTheStream) {
  const Reals x = {0, 1, 3, 1, 0};
  for (const auto& [width, code] : {std::pair{3, QvmSuccess},
                                    {2, QvmInvalidSelection},
                                    {(1 << 30) + 1, QvmInvalidSelection},
                                    {1 << 30, QvmWidthOutOfRange},
                                    {4, QvmInvalidDimensionCount}}) {
    ASSERT_EQ(Detector{3}.Feed(x, true, false), 0);
    // Only the row that succeeds is sent as the last block, so in the others the error alone must
    // end the stream. Width 4 is refused because the stream was opened with 3.
    EXPECT_EQ(Detector{width}.Feed(x, false, code == QvmSuccess), code);
    EXPECT_EQ(Detector{3}.Feed(x, false, false), QvmStateNotInitialized);
  }
}

}  // namespace
}  // namespace quolsar
