// The one-shot IIR filters, against the cascades of the same designs.
#include "iir_response.h"

namespace quolsar {
namespace {

constexpr int32_t kLength = 120;

// A one-shot filter equals the cascade of its design, run from rest, in each way of passing y.
template <class T, class... Levels>
void ExpectCascade(int32_t type, auto design, auto filter, Levels... levels) {
  for (const int32_t order : {1, 2, 5, 12}) {
    SCOPED_TRACE(testing::Message() << "type " << type << ", order " << order);
    const Cascade cascade = NewCascade(type, order);
    ASSERT_EQ(design(kFs, kLow, kHigh, levels..., cascade.get()), 0);
    std::vector<T> x = RandomValues<T>(kLength), expected(kLength), y(kLength);
    if constexpr (std::is_same_v<T, Complex>) {
      // The complex cascade runs through an explicit state, created afresh for each order so that
      // it starts from rest, and released once the expected output is written.
      QvmComplexIirState* state = QvmFunc469(type, order);
      QvmFunc466(x.data(), kLength, cascade.get(), state, expected.data());
      QvmFunc238(state);
    } else {
      QvmFunc91(x.data(), kLength, cascade.get(), expected.data());
    }

    // The call with a separate output must come first, because the call with a null y overwrites x
    // with the result. Both must then agree exactly, while the cascade only has to match within
    // rounding.
    ASSERT_EQ(filter(x.data(), order, y.data()), 0);
    EXPECT_TRUE(Near(y, expected, 1e-10));
    ASSERT_EQ(filter(x.data(), order, nullptr), 0);
    EXPECT_TRUE(Identical(x, y));
  }
}

// The four filters must be given as lowpass, highpass, bandpass, bandstop. Within each pair the
// signatures are alike, so a swap would compile and only fail in the comparison.
template <class T, class... Levels>
void ExpectFamily(auto design, auto lowpass, auto highpass, auto bandpass, auto bandstop,
                  Levels... levels) {
  // Binds the edges and levels so that ExpectCascade sees one signature: lowpass and highpass pass
  // one edge, the band filters two, and the levels follow the edges.
  const auto with = [=](auto function, auto... edges) {
    return [=](T* x, int32_t order, T* y) {
      return function(x, kLength, kFs, edges..., levels..., order, y);
    };
  };
  ExpectCascade<T>(QvmFilterLowpass, design, with(lowpass, kLow), levels...);
  ExpectCascade<T>(QvmFilterHighpass, design, with(highpass, kLow), levels...);
  ExpectCascade<T>(QvmFilterBandpass, design, with(bandpass, kLow, kHigh), levels...);
  ExpectCascade<T>(QvmFilterBandstop, design, with(bandstop, kLow, kHigh), levels...);
}

TEST(OneShotIir, RealFiltersEqualTheirCascades) {
  ExpectFamily<double>(QvmFunc18, QvmFunc21, QvmFunc20, QvmFunc16, QvmFunc17);
  ExpectFamily<double>(QvmFunc24, QvmFunc27, QvmFunc26, QvmFunc22, QvmFunc23, 0.1);
  ExpectFamily<double>(QvmFunc98, QvmFunc101, QvmFunc100, QvmFunc96, QvmFunc97, 40.0);
  ExpectFamily<double>(QvmFunc61, QvmFunc64, QvmFunc63, QvmFunc59, QvmFunc60, 1.0, 40.0);
  ExpectFamily<double>(QvmFunc471, QvmFunc399, QvmFunc400, QvmFunc401, QvmFunc402);
}

TEST(OneShotIir, ComplexFiltersEqualTheirCascades) {
  ExpectFamily<Complex>(QvmFunc18, QvmFunc450, QvmFunc451, QvmFunc452, QvmFunc453);
  ExpectFamily<Complex>(QvmFunc24, QvmFunc454, QvmFunc455, QvmFunc456, QvmFunc457, 0.1);
  ExpectFamily<Complex>(QvmFunc98, QvmFunc458, QvmFunc459, QvmFunc460, QvmFunc461, 40.0);
  ExpectFamily<Complex>(QvmFunc61, QvmFunc462, QvmFunc463, QvmFunc464, QvmFunc465, 1.0, 40.0);
  ExpectFamily<Complex>(QvmFunc471, QvmFunc403, QvmFunc404, QvmFunc405, QvmFunc406);
}

TEST(OneShotIir, TheTwoKindsCheckInDifferentOrders) {
  double x = 1, y = kUntouched;
  // QvmFunc21 reports the sample count before the order, and the order before the cutoff. With
  // ripple or attenuation, that level is reported before bad edges: QvmFunc22 gets swapped edges
  // and a ripple of 0, and names the ripple.
  EXPECT_EQ(QvmFunc21(&x, 0, kFs, kLow, 0, &y), QvmSamplesNotPositive);
  EXPECT_EQ(QvmFunc21(&x, 1, kFs, 0, 0, &y), QvmOrderNotPositive);
  EXPECT_EQ(QvmFunc20(&x, 1, kFs, 501, 2, &y), QvmCutoffOutOfRange);
  EXPECT_EQ(QvmFunc27(&x, 1, 0, kLow, 0, 2, &y), QvmBandEdgesOutOfRange);
  EXPECT_EQ(QvmFunc22(&x, 1, kFs, kHigh, kLow, 0, 2, &y), QvmRippleNotPositive);
  EXPECT_EQ(QvmFunc97(&x, 1, kFs, kLow, 501, 0, 2, &y), QvmAttenuationNotPositive);
  EXPECT_EQ(QvmFunc59(&x, 1, kFs, kHigh, kLow, 3, 3, 2, &y), QvmAttenuationNotAboveRipple);
  // Equal edges are reported before the range, although 600 is also above half the sampling
  // frequency.
  EXPECT_EQ(QvmFunc16(&x, 1, kFs, 600, 600, 2, &y), QvmBandEdgesOutOfRange);
  EXPECT_EQ(QvmFunc17(&x, 1, kFs, kLow, 501, 2, &y), QvmCutoffOutOfRange);

  // This kind looks at the sample count last: with 0 samples, a bad order or edge is still what
  // gets reported. It also refuses a cutoff of exactly 500, which QvmFunc21 accepts below.
  EXPECT_EQ(QvmFunc399(&x, 0, kFs, kLow, 0, &y), QvmOrderNotPositive);
  EXPECT_EQ(QvmFunc399(&x, 0, kFs, 500, 2, &y), QvmBandEdgesOutOfRange);
  EXPECT_EQ(QvmFunc399(&x, 0, kFs, kLow, 2, &y), QvmSamplesNotPositive);
  EXPECT_EQ(y, kUntouched);
}

TEST(OneShotIir, AnInlineLowpassAtHalfTheSamplingRatePassesEverything) {
  Reals x = RandomReals(kLength), y(kLength);
  // A subnormal value, far below what the tolerance of Near can notice, hence the separate check
  // on y[0]. Starting from rest, the first output depends on this sample alone.
  x[0] = 1e-310;
  ASSERT_EQ(QvmFunc21(x.data(), kLength, kFs, kFs / 2, 3, y.data()), 0);
  EXPECT_TRUE(Near(y, x, 1e-11));
  EXPECT_GT(y[0], 0) << "nothing is flushed";
}

}  // namespace
}  // namespace quolsar
