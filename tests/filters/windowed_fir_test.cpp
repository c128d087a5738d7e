// FIR design by windows, and filtering with such a design.
#include <quolsar/quolsar.h>

#include "filters/fir_response.h"

namespace quolsar {
namespace {

constexpr double kFs = 1000, kLow = 120, kHigh = 310;
constexpr int kTaps = 21;

// Type 0 is lowpass, 1 highpass, 2 bandpass and 3 bandstop.
Reals IdealTaps(int type, int tapCount) {
  Reals h;
  for (int i = 0; i < tapCount; ++i) {
    // The time from the middle of the filter: -10 to 10 for 21 taps. An even count gives halves
    // and never meets t = 0.
    const double t = i - (tapCount - 1) / 2.0;
    const auto below = [t](double f) {
      // At t = 0 the sine quotient is 0 / 0 and its limit is used: 2 * 120 / 1000 = 0.24 for the
      // lower edge.
      return t == 0 ? 2 * f / kFs : std::sin(kTwoPi * f / kFs * t) / (kPi * t);
    };
    const double band = type < 2 ? below(kLow) : below(kHigh) - below(kLow);
    // The odd types subtract the passed band from a unit impulse at t = 0. That needs a middle
    // tap, hence an odd count.
    h.push_back(type % 2 ? (t == 0) - band : band);
  }
  return h;
}

Reals WindowedTaps(int type, int window, double parameter) {
  Reals h = IdealTaps(type, kTaps);
  EXPECT_EQ(QvmFunc281(h.data(), kTaps, window, parameter), 0);
  return h;
}

TEST(WindowedFir, IdealTapsAreTheTruncatedSinc) {
  for (int type = 0; type < 4; ++type) {
    for (const int n : {1, 2, 3, 20, 201}) {
      // Even counts are refused for the odd types, as the order test below shows.
      if (type % 2 == 1 && n % 2 == 0) continue;
      Reals h(n);
      // For lowpass and highpass the upper edge must be ignored, so it is given a value far above
      // half the sampling rate.
      ASSERT_EQ(QvmFunc79(type, kFs, kLow, type < 2 ? 1e9 : kHigh, n, h.data()), 0);
      EXPECT_TRUE(Near(h, IdealTaps(type, n), 1e-12)) << type << ' ' << n;
    }
  }
}

TEST(WindowedFir, EachDesignAppliesItsWindow) {
  Reals h(kTaps);
  // The design call is written as the first argument, so it has filled `h` before this body
  // compares it.
  const auto expect = [&](QvmStatus status, int type, int window, double parameter = 0) {
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Near(h, WindowedTaps(type, window, parameter), 1e-14)) << type << ' ' << window;
  };
  // The window type that each selector stands for; 0, 4 and 6 all give type 2.
  const int windowOf[] = {2, 0, 30, 1, 2, 5, 2};
  for (int selector = 0; selector < 7; ++selector) {
    expect(QvmFunc189(kFs, kLow, kTaps, h.data(), selector), 0, windowOf[selector]);
    expect(QvmFunc188(kFs, kLow, kTaps, h.data(), selector), 1, windowOf[selector]);
    expect(QvmFunc186(kFs, kLow, kHigh, kTaps, h.data(), selector), 2, windowOf[selector]);
    expect(QvmFunc187(kFs, kLow, kHigh, kTaps, h.data(), selector), 3, windowOf[selector]);
  }
  // In this family the last argument is the Kaiser parameter: -1 takes 4.5, 0 leaves the taps
  // unwindowed, and 7 and 2 are used as given.
  expect(QvmFunc112(kFs, kLow, kTaps, h.data(), -1), 0, QvmWindowKaiser, 4.5);
  expect(QvmFunc111(kFs, kLow, kTaps, h.data(), 0), 1, QvmWindowRectangular);
  expect(QvmFunc109(kFs, kLow, kHigh, kTaps, h.data(), 7), 2, QvmWindowKaiser, 7);
  expect(QvmFunc110(kFs, kLow, kHigh, kTaps, h.data(), 2), 3, QvmWindowKaiser, 2);
  expect(QvmFunc335(2, kFs, kLow, kHigh, kTaps, 61, 50, h.data()), 2, 61, 50);

  // The window is refused only after the taps are computed, so the ideal taps remain in the output
  // despite the error.
  EXPECT_EQ(QvmFunc335(3, kFs, kLow, kHigh, kTaps, 10, 0, h.data()), -20061);
  EXPECT_TRUE(Near(h, IdealTaps(3, kTaps), 1e-14));
}

TEST(WindowedFir, ChecksComeInOrderAndWriteNothing) {
  // Most cases break several rules, and the status names the first one tested. The third has no
  // taps and an edge above half the rate, and the tap count wins; the fourth has that edge and an
  // even count, and the edge wins.
  const struct {
    int type;
    double fs, low, high;
    int taps, status;
  } cases[] = {{4, 1, 0.1, 0.2, 0, -20061},  {-1, 1, 0.1, 0.2, 5, -20061},
               {0, 1, 0.6, 0.2, 0, -20021},  {1, 1, 0.6, 0.2, 4, -20020},
               {2, 1, -0.1, 0.6, 5, -20020}, {0, 0, 0.1, 0.2, 5, -20020},
               {1, 1, 0, 0.2, 4, -20023},    {3, 1, 0.2, 0.2, 4, -20023},
               {1, 1, 0.1, 0.2, 4, -20033},  {3, 1, 0.1, 0.5, 4, -20033}};
  Reals h(5, kUntouched);
  for (const auto& c : cases) {
    EXPECT_EQ(QvmFunc79(c.type, c.fs, c.low, c.high, c.taps, h.data()), c.status) << &c - cases;
  }
  const double x = 1;
  // When filtering, an empty signal is reported before the zero taps, and the zero taps before
  // type 9. The plain design tests the type before the taps.
  EXPECT_EQ(QvmFunc480(&x, 0, 0, 9, 1, 0.1, 0.2, 1, 0, h.data()), -20003);
  EXPECT_EQ(QvmFunc480(&x, 1, 0, 9, 1, 0.1, 0.2, 1, 0, h.data()), -20021);
  EXPECT_EQ(QvmFunc482(&x, 1, 4, 1, 0.1, 1, 0, h.data()), -20033);
  // Unlike the design above, filtering with an unknown window leaves its output untouched.
  EXPECT_EQ(QvmFunc481(&x, 1, 5, 1, 0.1, 10, 0, h.data()), -20061);
  EXPECT_EQ(h, Reals(5, kUntouched));
}

template <class T>
void ExpectFamily(auto any, auto lowpass, auto highpass, auto bandpass, auto bandstop) {
  // The general export takes the type after the tap count; the others imply it, and lowpass and
  // highpass take a single edge.
  ExpectFiltersWith<T>(WindowedTaps(3, 61, 50), any, kTaps, 3, kFs, kLow, kHigh, 61, 50);
  ExpectFiltersWith<T>(WindowedTaps(0, 60, 3), lowpass, kTaps, kFs, kLow, 60, 3);
  ExpectFiltersWith<T>(WindowedTaps(1, 60, 3), highpass, kTaps, kFs, kLow, 60, 3);
  ExpectFiltersWith<T>(WindowedTaps(2, 60, 3), bandpass, kTaps, kFs, kLow, kHigh, 60, 3);
  ExpectFiltersWith<T>(WindowedTaps(3, 60, 3), bandstop, kTaps, kFs, kLow, kHigh, 60, 3);
}

TEST(WindowedFir, FilteringIsTheFullConvolution) {
  ExpectFamily<double>(QvmFunc480, QvmFunc481, QvmFunc482, QvmFunc483, QvmFunc484);
  ExpectFamily<Complex>(QvmFunc485, QvmFunc486, QvmFunc487, QvmFunc488, QvmFunc489);
}

}  // namespace
}  // namespace quolsar
