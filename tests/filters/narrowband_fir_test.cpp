// Narrowband (interpolated) FIR design and filtering.
#include <quolsar/quolsar.h>

#include <climits>
#include <memory>

#include "filters/fir_response.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

using definitions::Convolution;

using Record = std::unique_ptr<QvmNarrowbandFir, decltype(&QvmFunc492)>;

Record NewRecord() { return {QvmFunc491(), QvmFunc492}; }

// Filters a single 1, so the output is the whole response of both stages. Its length is (model
// taps - 1) * factor + suppressor taps: 3 taps at factor 2 with 3 suppressor taps give 7. Without
// a suppressor the count is raised to 1, which leaves the length of the model alone.
Reals ImpulseResponse(const QvmNarrowbandFir& fir) {
  const double impulse = 1;
  Reals h((fir.modelTapCount - 1) * fir.interpolationFactor + std::max(fir.suppressorTapCount, 1));
  EXPECT_EQ(QvmFunc410(&impulse, 1, fir.filterType, fir.interpolationFactor, fir.modelTapCount,
                       fir.modelTaps, fir.suppressorTapCount, fir.suppressorTaps, h.data()),
            0);
  return h;
}

TEST(NarrowbandFir, SlowEveryTypeMeetsItsRipples) {
  const struct {
    int type, storedType;
    bool isStaged;
    double f1, f2, fc;
  } cases[] = {
      {0, 0, true, 0.02, 0.03, kNan}, {0, 0, false, 0.2, 0.3, 0},    {1, 1, true, 0.48, 0.47, 0},
      {1, 1, true, 0.47, 0.46, 0},    {1, 1, false, 0.3, 0.2, 0},    {0, 4, true, 0.47, 0.48, 0},
      {0, 4, true, 0.46, 0.47, 0},    {0, 4, false, 0.26, 0.36, 0},  {1, 5, true, 0.03, 0.02, 0},
      {1, 5, false, 0.24, 0.14, 0},   {2, 2, true, 0.02, 0.04, 0.2}, {2, 2, true, 0.02, 0.04, 0.04},
      {2, 2, true, 0.02, 0.04, 0.46}, {2, 2, false, 0.1, 0.3, 0.24}, {3, 3, true, 0.04, 0.02, 0.2},
      {3, 3, false, 0.3, 0.1, 0.24}};
  const Record fir = NewRecord();
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // The table holds fractions of the sampling frequency; scaling them by 8 along with it catches
    // a design that forgets to normalize. The NaN centre in the first row shows that a lowpass
    // ignores it.
    ASSERT_EQ(QvmFunc409(8, 8 * c.f1, 8 * c.f2, 8 * c.fc, 0.01, 60, c.type, fir.get()), 0);
    EXPECT_EQ(fir->filterType, c.storedType);
    EXPECT_EQ(fir->interpolationFactor > 1, c.isStaged);
    EXPECT_EQ(fir->suppressorTaps != nullptr, c.isStaged);

    const Reals h = ImpulseResponse(*fir);
    const auto expectBand = [&](double low, double high, bool passes) {
      // The limits are the requested 0.01 ripple and 60 dB, a deviation of 0.001, each with a
      // fifth to spare.
      EXPECT_LT(BandError(h, low, high, {passes ? 1. : 0., 0}), passes ? 0.012 : 0.0012) << low;
    };
    const double inner = std::min(c.f1, c.f2), outer = std::max(c.f1, c.f2);
    if (c.type < 2) {
      expectBand(0, inner, c.type == 0);
      expectBand(outer, 0.5, c.type == 1);
    } else {
      // For the band types f1 and f2 are full widths around fc. Widths 0.02 and 0.04 at 0.2 pass
      // 0.19 to 0.21 and stop below 0.18 and above 0.22.
      expectBand(0, c.fc - outer / 2, c.type == 3);
      expectBand(c.fc - inner / 2, c.fc + inner / 2, c.type == 2);
      expectBand(c.fc + outer / 2, 0.5, c.type == 3);
    }
  }
}

TEST(NarrowbandFir, StopbandNarrowerThanTheGridIsAttenuated) {
  const Record fir = NewRecord();
  ASSERT_EQ(QvmFunc409(1, 0.41, 0.495, 0, 0.1, 80, QvmFilterLowpass, fir.get()), 0);
  EXPECT_LT(BandError(ImpulseResponse(*fir), 0.495, 0.5, {}), 1e-4);

  ASSERT_EQ(QvmFunc409(1, 0.1, 0.0016, 0.2228, 0.02, 95, QvmFilterBandstop, fir.get()), 0);
  // A stop width of 0.0016 around 0.2228 leaves just 0.222 to 0.2236 to attenuate.
  EXPECT_LT(BandError(ImpulseResponse(*fir), 0.222, 0.2236, {}), std::pow(10, -95.0 / 20));
}

TEST(NarrowbandFir, FilteringConvolvesWithBothStages) {
  const Reals model = {1, 2, 3}, suppressor = {1, -1, 5};
  const auto expect = [&](const Reals& h, int type, int factor) {
    ExpectFiltersWith<double>(h, QvmFunc410, type, factor, 3, model.data(), 3, suppressor.data());
    ExpectFiltersWith<Complex>(h, QvmFunc411, type, factor, 3, model.data(), 3, suppressor.data());
  };
  // At factor 1 the suppressor has no effect. Types 3 and 5 add the input delayed to the centre of
  // the response, which turns the middle 2 into 3, and -2 into -1 at factor 2.
  expect({1, 2, 3}, 0, 1);
  expect({1, 3, 3}, 3, 1);
  expect({1, -1, 7, -2, 13, -3, 15}, 2, 2);
  expect({1, -1, 7, -1, 13, -3, 15}, 5, 2);

  // Three taps spaced 600 apart span 1201 places. The full output has 2500 + 2 + 1200 = 3702
  // samples.
  Reals spread(1201), x = RandomReals(2500), y(3702);
  for (size_t j = 0; j < 3; ++j) spread[600 * j] = model[j];
  ASSERT_EQ(QvmFunc410(x.data(), 2500, 0, 600, 3, model.data(), 3, suppressor.data(), y.data()), 0);
  EXPECT_TRUE(Near(y, Convolution(Convolution(x, suppressor), spread), 1e-14));
}

TEST(NarrowbandFir, BadFieldsAreRefused) {
  double v = kUntouched;
  // This call has both no samples and a factor of 0, and the samples are reported. At INT_MAX, two
  // spacings between three taps no longer fit in an int.
  EXPECT_EQ(QvmFunc410(&v, 0, 0, 0, 1, &v, 1, &v, &v), -20003);
  EXPECT_EQ(QvmFunc410(&v, 1, 0, 0, 0, &v, 1, &v, &v), -20031);
  EXPECT_EQ(QvmFunc410(&v, 1, 0, 2, 0, &v, 1, &v, &v), -20003);
  EXPECT_EQ(QvmFunc410(&v, 1, 0, 2, 1, &v, 0, &v, &v), -20003);
  EXPECT_EQ(QvmFunc410(&v, 1, 0, INT_MAX, 3, &v, 1, &v, &v), -20001);
  EXPECT_EQ(v, kUntouched);
}

// The first of these took seconds to fail in the exchange.
TEST(NarrowbandFir, DeviationBelowTheRoundingOfDoubleNeedsTooManyTaps) {
  // One record serves all rows, so the final checks show that none of the failures left taps
  // behind. An attenuation of 320 dB asks for a deviation of 1e-16, less than half the spacing of
  // doubles at 1.
  const Record fir = NewRecord();
  const struct {
    double fs, f1, f2, fc, ripple, attenuationDb;
    int type;
  } cases[] = {{23.75, 1.22e-6, 0.08, 0.12, 4.4e-163, 30, QvmFilterBandpass},
               {1, 0.05, 0.1, 0, 4e-16, 40, QvmFilterLowpass},
               {1, 0.05, 0.1, 0, 0.01, 320, QvmFilterLowpass},
               {1, 0.3, 0.4, 0, 0.01, 320, QvmFilterLowpass},  // by the complement
               {1, 0.04, 0.02, 0.25, 1e-17, 40, QvmFilterBandstop},
               // 10^(-attenuation/20) underflows to a deviation of 0
               {1, 0.05, 0.1, 0, 0.01, 7000, QvmFilterLowpass},
               {1, 0.3, 0.4, 0, 0.01, 7000, QvmFilterLowpass},
               {1, 0.02, 0.04, 0.25, 0.01, 7000, QvmFilterBandpass}};
  for (const auto& c : cases) {
    EXPECT_EQ(QvmFunc409(c.fs, c.f1, c.f2, c.fc, c.ripple, c.attenuationDb, c.type, fir.get()),
              -20001)
        << &c - cases;
  }
  EXPECT_EQ(fir->modelTaps, nullptr);
  EXPECT_EQ(fir->modelTapCount, 0);
}

TEST(NarrowbandFir, FailedRedesignLeavesTheRecord) {
  const Record fir = NewRecord();
  ASSERT_EQ(QvmFunc409(1, 0.05, 0.08, 0, 0.01, 40, 0, fir.get()), 0);
  // The response depends on the stored type, factor and both sets of taps, so comparing it exactly
  // at the end detects a change that affects the filter.
  const Reals before = ImpulseResponse(*fir);
  const struct {
    int status, type;
    double f1, f2, fc, ripple = 0.01;
  } cases[] = {{-20031, 4, 0.02, 0.03, 0},         {-20031, 0, 0.03, 0.03, 0},
               {-20031, 1, 0.02, 0.03, 0},         {-20031, 0, 0.02, 0.5, 0},
               {-20031, 0, 0.02, 0.03, 0, 0},      {-20031, 0, 0.02, 0.03, 0, 1e6},
               {-20031, 0, kNan, 0.03, 0},         {-20031, 2, 0.02, 0.04, kInfinity},
               {-20023, 2, 0.02, 0.04, 0.01},      {-20001, 0, 1e-13, 2e-13, 0},
               {-20001, 2, 1e-13, 2e-13, 0.123456}};
  // The rows cover equal edges, edges in the wrong order for a highpass, an edge at half the
  // sampling frequency, and a NaN. In the -20023 row, a centre of 0.01 with a width of 0.04 would
  // reach below zero frequency.
  for (const auto& c : cases) {
    EXPECT_EQ(QvmFunc409(1, c.f1, c.f2, c.fc, c.ripple, 60, c.type, fir.get()), c.status)
        << &c - cases;
  }
  {
    // The probe lives only in this block, so the allocations of the final comparison are not
    // affected by it.
    HeapProbe probe;
    probe.failingRequest = 4;
    EXPECT_EQ(QvmFunc409(1, 0.02, 0.03, 0, 0.01, 60, 0, fir.get()), -20001);
  }
  EXPECT_EQ(ImpulseResponse(*fir), before);
  EXPECT_EQ(QvmFunc409(1, 0.02, 0.03, 0, 0.01, 60, 0, nullptr), -20031);
}

}  // namespace
}  // namespace quolsar
