// Direct-form filtering with histories, and zero-phase filtering. Every output is one running sum,
// oldest sample first, so the way in which a stream is cut into blocks does not change a bit.
#include "filters/direct_form.h"

#include <algorithm>

#include "filters/flush_to_zero.h"
#include "foundation/lanes.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// How many sums are formed side by side, on the stack.
constexpr int32_t kChunkParts = 512;

// Leaves the history holding the last `length` values of itself followed by the n new ones.
template <class T>
void AppendToHistory(T* history, int32_t length, const T* values, int32_t n) {
  const int32_t fresh = std::min(n, length);
  T* const end = std::shift_left(history, history + length, fresh);
  std::copy_n(values + n - fresh, fresh, end);
}

template <class V, class T>
QVM_INLINE void AddMultiple(double factor, const T* values, int32_t n, T* sums) {
  ForEachLanes<V>(0, n * kPartCount<T>, [&]<class W>(ptrdiff_t i) QVM_INLINE_LAMBDA {
    Store(Parts(sums) + i, Load<W>(Parts(sums) + i) + factor * Load<W>(Parts(values) + i));
  });
}

// Adds one tap at a time to all n sums, which makes the additions independent of each other.
template <class T>
void SumTaps(const double* taps, int32_t order, const T* history, const T* x, int32_t n, T* sums) {
  RunWidest([=]<class V>() QVM_INLINE_LAMBDA {
    // Adding to -0 changes no value, not even the sign of a zero.
    std::fill_n(Parts(sums), n * kPartCount<T>, -0.0);
    for (int32_t lag = order; lag >= 0; --lag) {
      const int32_t early = std::min(lag, n);  // the outputs for which this tap meets the history
      AddMultiple<V>(taps[lag], history + (order - lag), early, sums);
      AddMultiple<V>(taps[lag], x, n - early, sums + early);
    }
  });
}

// Turns the feed-forward sums in y into the outputs.
template <class T>
void ApplyFeedback(const double* a, int32_t order, T* history, T* y, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    T sum = y[i];
    int32_t lag = order;
    for (; lag > i; --lag) sum -= a[lag] * history[order - lag + i];
    for (; lag > 0; --lag) sum -= a[lag] * y[i - lag];
    if (a[0] != 1) sum /= a[0];  // each output waits for the last, and a division is slow
    y[i] = FlushToZero(sum);
  }
  AppendToHistory(history, order, y, n);
}

}  // namespace

template <class T>
StatusCode FilterFirWithState(const double* b, const T* x, int32_t n, T* bState, int32_t bCount,
                              T* y) {
  if (bCount < 1 || n < 1) return status::SamplesNotPositive;
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (!FitsInBlock<double>(bCount) || !FitsInBlock<T>(bCount - 1)) return status::OutOfMemory;

  constexpr int32_t kChunk = kChunkParts / kPartCount<T>;
  T sums[kChunk];
  for (int32_t done = 0; done < n;) {
    const int32_t count = std::min(kChunk, n - done);
    SumTaps(b, bCount - 1, bState, x + done, count, sums);
    AppendToHistory(bState, bCount - 1, x + done, count);
    std::copy_n(sums, count, y + done);
    done += count;
  }
  return status::Success;
}

template <class T>
StatusCode FilterIirWithState(const T* x, int32_t n, T* bState, const double* a, T* aState,
                              int32_t aCount, const double* b, int32_t bCount, T* y) {
  if (aCount < 1) return status::SamplesNotPositive;
  if (!FitsInBlock<double>(aCount) || !FitsInBlock<T>(aCount - 1)) return status::OutOfMemory;
  RETURN_IF_ERROR(FilterFirWithState(b, x, n, bState, bCount, y));
  ApplyFeedback(a, aCount - 1, aState, y, n);
  return status::Success;
}

QVM_INSTANTIATE_TWINS(FilterFirWithState);
QVM_INSTANTIATE_TWINS(FilterIirWithState);

StatusCode FilterZeroPhase(const double* x, int32_t n, const double* a, double* aStateForward,
                           double* aStateBackward, int32_t aCount, const double* b,
                           double* bStateForward, double* bStateBackward, int32_t bCount,
                           double* y) {
  const int32_t padding = std::max(aCount, bCount);
  WorkArray<double> padded(n + 2 * int64_t{padding});
  if (!padded) return status::OutOfMemory;
  std::fill(padded.begin(), padded.end(), 0.0);
  std::copy_n(x, n, &padded[padding]);

  const auto filter = [&](double* aState, double* bState) {
    return FilterDirectForm(padded.data(), padded.size(), a, aState, aCount, b, bState, bCount,
                            padded.data());
  };
  RETURN_IF_ERROR(filter(aStateForward, bStateForward));
  std::reverse(padded.begin(), padded.end());
  RETURN_IF_ERROR(filter(aStateBackward, bStateBackward));
  std::reverse_copy(&padded[padding], &padded[padding + n], y);
  return status::Success;
}

StatusCode FilterZeroPhaseFromRest(const double* x, int32_t n, const double* a, int32_t aCount,
                                   const double* b, int32_t bCount, double* y) {
  if (n < 0 || bCount < 1) return status::SamplesNotPositive;
  if (n > 0) RETURN_IF_ERROR(CheckArraySize<double>(n));

  const int32_t aOrder = std::max(aCount, 1) - 1, bOrder = bCount - 1;
  WorkArray<double> histories(2 * (int64_t{aOrder} + bOrder));
  if (!histories) return status::OutOfMemory;
  std::fill(histories.begin(), histories.end(), 0.0);

  // Not null even when they are empty: a lone a[0] must still divide.
  double* const aStates = histories.data();
  double* const bStates = aStates + 2 * aOrder;
  return FilterZeroPhase(x, n, a, aStates, aStates + aOrder, aCount, b, bStates, bStates + bOrder,
                         bCount, y);
}

}  // namespace quolsar
