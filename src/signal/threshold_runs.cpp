// Threshold runs. An array is a stream of one block.
#include "signal/threshold_runs.h"
#include "foundation/work_memory.h"

namespace quolsar {

// Finds stretches of samples that stay at or above a threshold and stores where each long enough
// one begins. The array form checks its arguments, then hands everything to the streaming form,
// whose state carries an unfinished run from block to block.
StatusCode FindThresholdRuns(const double* x, int32_t n, double threshold, int32_t width,
                             int32_t* indices, int32_t* count) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (width < 1 || width >= n) return status::WidthOutOfRange;
  StreamingRunState stream;
  *count = FindThresholdRunsStreaming(x, n, threshold, width, &stream, indices);
  return status::Success;
}

int32_t FindThresholdRunsStreaming(const double* x, int32_t n, double threshold, int32_t width,
                                   StreamingRunState* stream, int32_t* indices) {
  const int64_t base = stream->samplesConsumed;
  int64_t runStart = stream->pendingRunStart;
  bool reported = stream->runReported;
  int32_t count = 0;
  for (int32_t i = 0;; runStart = -1, reported = false) {
    if (runStart < 0) {
      while (i < n && x[i] < threshold) ++i;
      if (i == n) break;
      runStart = base + i;
    }
    while (i < n && !(x[i] < threshold)) ++i;
    // With width 3, a run pending since sample 8 and continued by one sample of a block at base 10
    // gives 10 + 1 - 8 = 3.
    if (!reported && base + i - runStart >= width) {
      indices[count++] = static_cast<int32_t>(runStart);
      reported = true;
    }
    // Leaving here skips the loop's reset, so a run touching the block's end stays pending.
    if (i == n) break;
  }
  *stream = {base + n, runStart, reported};
  return count;
}

}  // namespace quolsar
