// The IIR cascade records, and filtering a stream through them.
#include <climits>

#include "iir_response.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

using ComplexState = std::unique_ptr<QvmComplexIirState, decltype(&QvmFunc470)>;

// Tests the records that hold an IIR filter as a chain of sections, together with the streams
// filtered through them. Designed makes a record and fills in its coefficients, and Filtered runs
// samples through it in place, leaving the delays in the record for the next call.
// FilteredByDefinition is the plain reference for both outputs and delays. Complex streams keep
// their delays in a separate state, whose shape has to match the record. A requested reset stays
// pending until a later filtering call carries it out.
ComplexState NewState(int32_t type, int32_t order) { return {QvmFunc469(type, order), QvmFunc470}; }

Cascade Designed(int32_t type, int32_t order) {
  Cascade cascade = NewCascade(type, order);
  EXPECT_EQ(QvmFunc24(kFs, kLow, kHigh, 1, cascade.get()), 0);
  return cascade;
}

Reals Filtered(QvmIirCascade* cascade, Reals x) {
  EXPECT_EQ(QvmFunc91(x.data(), Count(x), cascade, x.data()), 0);
  return x;
}

// Direct form II, one sample at a time through every section.
Reals FilteredByDefinition(const QvmIirCascade& c, Reals x, Reals* delays) {
  // Two orders share a section, and m is the number of delays in it. A bandpass of order 3 has 2
  // sections and 8 feedback coefficients, so m = 4 and a section has 5 feedforward coefficients.
  const int32_t sections = (c.order + 1) / 2, m = c.feedbackCount / sections;
  for (double& v : x) {
    for (int32_t s = 0; s < sections; ++s) {
      double* past = delays->data() + s * m;
      double w = v;
      for (int32_t k = 0; k < m; ++k) w -= c.feedback[s * m + k] * past[k];
      v = c.feedforward[s * (m + 1)] * w;
      for (int32_t k = 0; k < m; ++k) v += c.feedforward[s * (m + 1) + k + 1] * past[k];
      // The delays run from newest to oldest. They are moved from the back because the ranges
      // overlap, and only after both sums have used the old values.
      std::copy_backward(past, past + m - 1, past + m);
      past[0] = w;
    }
  }
  return x;
}

TEST(Cascade, IsCreatedZeroedWithTheCountsOfItsTypeAndOrder) {
  HeapProbe probe;
  // Fresh memory is filled with a nonzero byte, so the zeros found below must have been written by
  // the creation itself.
  probe.fillByte = 0x55;
  const Cascade band = NewCascade(QvmFilterBandpass, 3);
  EXPECT_TRUE(Identical(Feedback(*band), Reals(8)));
  EXPECT_TRUE(Identical(Feedforward(*band), Reals(10)));
  EXPECT_TRUE(Identical(Reals(band->state, band->state + band->stateCount), Reals(8)));
  EXPECT_EQ(band->resetPending, 0);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(band->feedback) % 8, 0u);
  EXPECT_EQ(NewCascade(QvmFilterLowpass, 1)->feedforwardCount, 3);

  // The large orders would overflow the counts: INT_MAX does so in order + 1, and 2^30 means 2^29
  // sections, which at four coefficients each come to 2^31.
  for (const auto& [type, order] : {std::pair{4, 2}, {-1, 2}, {0, 0}, {0, INT_MAX}, {2, 1 << 30}}) {
    EXPECT_FALSE(NewCascade(type, order)) << type << " " << order;
    EXPECT_FALSE(NewState(type, order)) << type << " " << order;
  }
}

TEST(Cascade, FilteringInBlocksGivesTheBitsOfTheDefinitionAndAllocatesNothing) {
  const Reals x = RandomReals(100);
  for (const int32_t type : {QvmFilterLowpass, QvmFilterBandstop}) {
    for (int32_t order = 1; order <= 19; order += 2) {
      const Cascade cascade = Designed(type, order);
      Reals y(100), delays(cascade->stateCount);
      const HeapProbe probe;
      // The blocks of 30, 1 and 69 samples depend on the delays the record carries from one call
      // to the next.
      for (const auto& [start, n] : {std::pair{0, 30}, {30, 1}, {31, 69}}) {
        ASSERT_EQ(QvmFunc91(&x[start], n, cascade.get(), &y[start]), 0);
      }
      EXPECT_EQ(probe.requests, 0);
      // The comparison is bit for bit, so the order of the sums in the reference matters as much
      // as their value.
      EXPECT_TRUE(Identical(y, FilteredByDefinition(*cascade, x, &delays))) << order;
      // This also fixes the layout of the stored delays: section after section, the newest first.
      EXPECT_TRUE(Identical(Reals(cascade->state, cascade->state + Count(delays)), delays));
    }
  }
}

TEST(Cascade, ComplexFilteringTreatsEachPartAsARealStreamAndAllocatesNothing) {
  const Reals re = RandomReals(60, 1), im = RandomReals(60, 2);
  for (const int32_t type : {QvmFilterHighpass, QvmFilterBandpass}) {
    // The two parts get fresh records, so that the second does not start from the delays of the
    // first.
    const Reals yRe = Filtered(Designed(type, 11).get(), re);
    const Reals yIm = Filtered(Designed(type, 11).get(), im);
    Complexes z, expected;
    for (int32_t i = 0; i < 60; ++i) {
      z.push_back({re[i], im[i]});
      expected.push_back({yRe[i], yIm[i]});
    }

    const Cascade cascade = Designed(type, 11);
    const ComplexState state = NewState(type, 11);
    // Both sets of delays are spoiled before the reset. Complex filtering has to clear its own
    // state and leave the delays inside the cascade as they are.
    state->values[1] = {5, 6};
    cascade->state[0] = kUntouched;
    QvmFunc235(cascade.get());
    const HeapProbe probe;
    ASSERT_EQ(QvmFunc466(&z[0], 25, cascade.get(), state.get(), &z[0]), 0);
    ASSERT_EQ(QvmFunc466(&z[25], 35, cascade.get(), state.get(), &z[25]), 0);
    EXPECT_EQ(probe.requests, 0);
    EXPECT_TRUE(Identical(z, expected));
    EXPECT_EQ(cascade->state[0], kUntouched);
  }
}

TEST(Cascade, ResetSurvivesABadRecordAndADesignButNotAnEmptyBlock) {
  const Cascade cascade = Designed(QvmFilterLowpass, 4);
  const Reals x = RandomReals(20), first = Filtered(cascade.get(), x);
  EXPECT_EQ(QvmFunc235(cascade.get()), cascade.get());
  // A lowpass has no use for the upper edge, so 0 does for it, and the design must neither drop
  // the pending reset nor change the later output.
  ASSERT_EQ(QvmFunc24(kFs, kLow, 0, 1, cascade.get()), 0);

  double sample = 1;
  for (const auto field : {&QvmIirCascade::order, &QvmIirCascade::feedbackCount,
                           &QvmIirCascade::feedforwardCount, &QvmIirCascade::stateCount}) {
    for (const int32_t value : {0, -1, 5, INT_MAX}) {
      // The copy shares its arrays with the original, so a reset carried out through a spoiled
      // copy would show in the original's delays, which are checked after the loop.
      QvmIirCascade spoiled = *cascade;
      spoiled.*field = value;
      EXPECT_EQ(QvmFunc91(&sample, 1, &spoiled, &sample), QvmInvalidIirRecord);
      EXPECT_EQ(spoiled.resetPending, 1);
    }
  }
  EXPECT_NE(cascade->state[0], 0);

  // A call without samples is refused, yet it still carries out the reset, so the next run starts
  // from zero and repeats the first output.
  EXPECT_EQ(QvmFunc91(&sample, 0, cascade.get(), &sample), QvmSamplesNotPositive);
  EXPECT_EQ(cascade->resetPending, 0);
  EXPECT_TRUE(Identical(Filtered(cascade.get(), x), first));
}

TEST(Cascade, NullAndMismatchedRecordsAreRefused) {
  const Cascade cascade = Designed(QvmFilterLowpass, 4);
  // The order matches the cascade but the type does not: a bandpass of order 4 needs 8 delays and
  // a lowpass 4.
  const ComplexState state = NewState(QvmFilterBandpass, 4);
  double x = 1;
  Complex z{1, 1};
  EXPECT_EQ(QvmFunc235(nullptr), nullptr);
  EXPECT_EQ(QvmFunc18(kFs, kLow, kHigh, nullptr), QvmInvalidIirRecord);
  EXPECT_EQ(QvmFunc91(&x, 1, nullptr, &x), QvmInvalidIirRecord);
  EXPECT_EQ(QvmFunc236(nullptr, &x, 1, &x, 1), QvmInvalidIirRecord);
  EXPECT_EQ(QvmFunc466(&z, 1, nullptr, state.get(), &z), QvmInvalidIirRecord);
  EXPECT_EQ(QvmFunc466(&z, 1, cascade.get(), nullptr, &z), QvmInvalidIirRecord);
  EXPECT_EQ(QvmFunc466(&z, 1, cascade.get(), state.get(), &z), QvmInvalidIirRecord);
}

TEST(Cascade, FlushesStoredValuesButNotThoseBetweenSections) {
  // Plain gains: 1 in each of five sections, but for the last.
  const Cascade cascade = NewCascade(QvmFilterLowpass, 10);
  // The record starts zeroed, so setting the first of the three feedforward coefficients makes a
  // section pass its input through unchanged.
  for (int32_t s = 0; s < 5; ++s) cascade->feedforward[3 * s] = 1;
  EXPECT_TRUE(Identical(Filtered(cascade.get(), {-kSmallestNormal, 1e-310}), {0, 0}));
  EXPECT_TRUE(Identical(Reals(cascade->state, cascade->state + 10), Reals(10)));

  cascade->feedforward[12] = 0x1p100;
  // 2^-1030 is below the normal range but has to pass four sections intact for the gain of 2^100
  // in the last to give 2^-930. The NaN then stays in the delays and spoils the following sample,
  // even though the feedback coefficients are zero.
  EXPECT_TRUE(Identical(Filtered(cascade.get(), {0x1p-1030, kNan, 1}), {0x1p-930, kNan, kNan}));
}

TEST(Cascade, DirectFormHasTheSameResponseAndWritesOnlyItsLength) {
  for (const int32_t type : kFilterTypes) {
    for (const int32_t order : {1, 3, 4, 5}) {
      const Cascade cascade = Designed(type, order);
      const int32_t length = (type < QvmFilterBandpass ? order : 2 * order) + 1;
      // The arrays have one element to spare, which shows whether anything is written past the
      // coefficients.
      Reals a(length + 1, kUntouched), b = a;
      // Either array being one element short is enough for a refusal, and then neither is written.
      EXPECT_EQ(QvmFunc236(cascade.get(), &a[0], length - 1, &b[0], length), QvmInvalidIirRecord);
      EXPECT_EQ(QvmFunc236(cascade.get(), &a[0], length, &b[0], length - 1), QvmInvalidIirRecord);
      EXPECT_TRUE(a[0] == kUntouched && b[0] == kUntouched);

      ASSERT_EQ(QvmFunc236(cascade.get(), &a[0], length + 1, &b[0], length + 1), 0);
      EXPECT_TRUE(a[0] == 1 && a[length] == kUntouched && b[length] == kUntouched);
      // The response of the direct form is its numerator over its denominator on the unit circle,
      // to be set against that of the sections.
      const auto direct = [&](double f) {
        return OnUnitCircle(&b[0], length, f) / OnUnitCircle(&a[0], length, f);
      };
      EXPECT_LE(WorstError(*cascade, direct), 1e-10) << type << " " << order;
    }
  }
}

}  // namespace
}  // namespace quolsar
