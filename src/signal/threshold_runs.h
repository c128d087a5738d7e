// Runs of at least `width` consecutive samples that are not below a threshold.
#pragma once

#include "foundation/status.h"
#include "foundation/thread_state.h"

namespace quolsar {

inline constexpr int32_t kMaxStreamingRunWidth = 1 << 30;

// An error leaves the outputs untouched.
StatusCode FindThresholdRuns(const double* x, int32_t n, double threshold, int32_t width,
                             int32_t* indices, int32_t* count);

// Takes the next block of a stream. Stores the start of each run that reaches `width` samples in
// it, counted from the start of the stream modulo 2^32, and returns how many there are.
int32_t FindThresholdRunsStreaming(const double* x, int32_t n, double threshold, int32_t width,
                                   StreamingRunState* stream, int32_t* indices);

}  // namespace quolsar
