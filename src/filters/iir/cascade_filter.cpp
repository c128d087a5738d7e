// The direct form II section, and the checks of a block.
#include "filters/iir/cascade_filter.h"

#include <algorithm>

#include "filters/flush_to_zero.h"
#include "filters/iir/section_series.h"
#include "foundation/lanes.h"

namespace quolsar {
namespace {

// One delay line serves both halves: inner is the input less the fed-back delays, and the output
// weighs inner and those same delays with the feedforward coefficients.
template <class T, int kOrder>
struct DirectFormTwoSection {
  double feedback[kOrder];
  double feedforward[kOrder + 1];
  T delays[kOrder];  // newest first

  QVM_INLINE T operator()(T input) {
    T inner = input;
    for (int k = 0; k < kOrder; ++k) inner -= feedback[k] * delays[k];
    T output = feedforward[0] * inner;
    for (int k = 0; k < kOrder; ++k) output += feedforward[k + 1] * delays[k];
    // The shift comes after the output, which needs the old delays, and runs from the oldest down;
    // the other direction would spread the newest value over all of them.
    for (int k = kOrder - 1; k > 0; --k) delays[k] = delays[k - 1];
    // Only the value that enters the recursion is flushed here; the output was formed from inner
    // as it was.
    delays[0] = FlushToZero(inner);
    return output;
  }
};

template <class T, int kOrder>
struct StoredSections {
  static constexpr int kSectionOrder = kOrder;
  using Section = DirectFormTwoSection<T, kOrder>;

  const IirCascade& cascade;
  T* delays;

  // Works on a local copy of the coefficients and delays of section s. Changes to the delays reach
  // the record only through Close, which leaves the coefficients alone.
  QVM_INLINE Section Open(int32_t s) const {
    Section section;
    for (int k = 0; k < kOrder; ++k) {
      section.feedback[k] = cascade.feedback[s * kOrder + k];
      section.delays[k] = delays[s * kOrder + k];
    }
    for (int k = 0; k <= kOrder; ++k) {
      section.feedforward[k] = cascade.feedforward[s * (kOrder + 1) + k];
    }
    return section;
  }

  QVM_INLINE void Close(int32_t s, const Section& section) const {
    for (int k = 0; k < kOrder; ++k) delays[s * kOrder + k] = section.delays[k];
  }

  static T Finish(T value) { return FlushToZero(value); }
};

template <class T>
void RunSections(const IirCascade& cascade, int32_t sections, T* delays, const T* x, int32_t n,
                 T* y) {
  // Relies on HasConsistentCounts, which has reduced the choice to 2 or 4 per section. With 2
  // sections, a feedbackCount of 4 means second order and 8 means fourth.
  if (cascade.feedbackCount == 2 * sections) {
    RunSectionsInSeries(StoredSections<T, 2>{cascade, delays}, sections, x, n, y);
  } else {
    RunSectionsInSeries(StoredSections<T, 4>{cascade, delays}, sections, x, n, y);
  }
}
constexpr auto& RunCascadeSections = RunSections<double>;
constexpr auto& RunCascadeSectionsComplex = RunSections<Complex>;

// The sections are taken from the counts alone: the filter type plays no part.
bool HasConsistentCounts(const IirCascade& cascade, int32_t delayCount) {
  // Order 3 gives 2 sections, so the counts must be 4 feedback with 6 feedforward, or 8 with 10,
  // and as many delays as feedback values. Order 0 gives no section and fails.
  const int64_t sections = SectionCount(cascade.order);
  return sections >= 1 &&
         (cascade.feedbackCount == 2 * sections || cascade.feedbackCount == 4 * sections) &&
         cascade.feedforwardCount == cascade.feedbackCount + sections &&
         delayCount == cascade.feedbackCount;
}

template <class T>
StatusCode PrepareBlock(IirCascade* cascade, T* delays, int32_t delayCount, int32_t n) {
  // The counts are checked before the reset, which writes delayCount values. A reset is carried
  // out even if n is then rejected; the delays stay zero for the next block.
  if (!HasConsistentCounts(*cascade, delayCount)) return status::InvalidIirRecord;
  if (cascade->resetPending) {
    std::fill_n(delays, delayCount, T{});
    cascade->resetPending = 0;
  }
  return CheckArraySize<T>(n);
}

}  // namespace

StatusCode FilterIirCascade(const double* x, int32_t n, IirCascade* cascade, double* y) {
  if (!cascade) return status::InvalidIirRecord;
  // The delays stay in the record between calls, so consecutive blocks continue one signal until a
  // reset is requested.
  RETURN_IF_ERROR(PrepareBlock(cascade, cascade->state, cascade->stateCount, n));
  RunCascadeSections(*cascade, SectionCount(cascade->order), cascade->state, x, n, y);
  return status::Success;
}

StatusCode FilterIirCascadeComplex(const Complex* x, int32_t n, IirCascade* cascade,
                                   ComplexIirState* state, Complex* y) {
  if (!cascade || !state) return status::InvalidIirRecord;
  // Coefficients and the reset flag come from the cascade but the delays from state;
  // cascade->state is neither read nor cleared here.
  RETURN_IF_ERROR(PrepareBlock(cascade, state->values, state->count, n));
  RunCascadeSectionsComplex(*cascade, SectionCount(cascade->order), state->values, x, n, y);
  return status::Success;
}

}  // namespace quolsar
