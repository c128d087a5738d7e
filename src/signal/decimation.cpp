// Decimation by picking or by averaging. An array is a stream of one block.
#include "signal/decimation.h"

#include <numeric>

#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// nextIndex is the position of the next kept sample, counted from the start of the coming block.
// With factor 3 and blocks of 4, the first keeps samples 0 and 3 and leaves 6 - 4 = 2 for the
// second.
template <class T>
int32_t KeepFirstOfEachGroup(const T* x, int32_t n, BasicDecimationState<T>* stream, T* out) {
  int32_t count = 0;
  // In 64 bits, since the last step can go past n by almost a whole factor.
  int64_t i = stream->nextIndex;
  for (; i < n; i += stream->factor) out[count++] = x[i];
  stream->nextIndex = static_cast<int32_t>(i - n);
  // Dropping any open group lets a later averaging call on this stream start afresh at nextIndex.
  stream->pendingCount = 0;
  stream->partialSum = {};
  return count;
}

// Each sum runs in sample order across blocks, so that the cuts do not change its rounding.
template <class T>
int32_t AverageEachGroup(const T* x, int32_t n, BasicDecimationState<T>* stream, T* out) {
  // An open group continues with the first sample of this block; otherwise the samples before
  // nextIndex are skipped.
  int32_t i = stream->pendingCount > 0 ? 0 : stream->nextIndex;
  if (i > n) {
    stream->nextIndex -= n;
    return 0;
  }

  const int32_t factor = stream->factor;
  int32_t needed = factor - stream->pendingCount, count = 0;
  T sum = stream->partialSum;
  // With factor 3, a new stream and 5 samples, this writes the mean of samples 0 to 2. The sum of
  // samples 3 and 4 is then stored with pendingCount = 2 and nextIndex = 1. Each pass consumes at
  // least one sample, so in place no write overtakes the reads.
  for (; needed <= n - i; i += needed, needed = factor, sum = {}) {
    out[count++] = std::accumulate(x + i, x + i + needed, sum) / factor;
  }
  needed -= n - i;
  stream->partialSum = std::accumulate(x + i, x + n, sum);
  stream->pendingCount = factor - needed;
  // With no group open, `needed` equals the factor, and the remainder makes the next group start
  // at once.
  stream->nextIndex = needed % factor;
  return count;
}

// Returns the number of values written. `out` may be x.
template <class T>
int32_t DecimateBlock(const T* x, int32_t n, bool averaging, BasicDecimationState<T>* stream,
                      T* out) {
  return averaging ? AverageEachGroup(x, n, stream, out) : KeepFirstOfEachGroup(x, n, stream, out);
}

}  // namespace

template <class T>
StatusCode Decimate(T* x, int32_t n, int32_t factor, bool averaging, T* out) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (factor < 1 || factor > n) return status::DecimationFactorOutOfRange;
  BasicDecimationState<T> stream{.factor = factor};
  // Without the cut to whole groups, picking would write one value too many: 7 samples with factor
  // 3 would also keep sample 6.
  DecimateBlock(x, n - n % factor, averaging, &stream, OutputOrInput(out, x));
  return status::Success;
}

template <class T>
StatusCode DecimateContinuous(T* x, int32_t n, int32_t factor, bool averaging, int32_t startIndex,
                              bool reset, BasicDecimationState<T>* stream, int32_t* outCount) {
  if (n < 0) return status::SamplesNotPositive;
  if (!FitsInBlock<T>(n)) return status::OutOfMemory;
  if (stream->needsInit || reset) {
    *stream = {.factor = factor, .nextIndex = startIndex, .needsInit = false};
  }
  // The stored values are tested, not the arguments, because a running stream ignores those.
  if (stream->factor < 1) return status::NumberNotPositive;
  if (stream->nextIndex < 0) return status::NegativeNumber;
  *outCount = DecimateBlock(x, n, averaging, stream, x);
  return status::Success;
}

QVM_INSTANTIATE_TWINS(Decimate);
QVM_INSTANTIATE_TWINS(DecimateContinuous);

}  // namespace quolsar
