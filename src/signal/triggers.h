// Level triggers with hysteresis, whose armed state carries over from block to block.
#pragma once

#include <quolsar/signals.h>

#include "foundation/status.h"
#include "foundation/thread_state.h"

namespace quolsar {

// Channel c is x[c * n ...]; its first maxCrossings triggers go to indices[c * maxCrossings ...],
// followed by zeros. Every other array has one entry for each channel.
void DetectTriggers(const double* x, int32_t n, int32_t channels, const double* level,
                    int32_t* armed, const double* hysteresis, const int32_t* slope,
                    int32_t maxCrossings, int32_t* indices, int32_t* counts, int32_t* found);

// Starts the multi-channel stream with every channel idle, or checks that it can continue.
StatusCode PrepareTriggerChannels(int32_t channels, bool reset, TriggerState* state);

}  // namespace quolsar
