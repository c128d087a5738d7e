// The trigger's state machine, and the armed states of several channels.
#include "signal/triggers.h"

#include <algorithm>
#include <cmath>

#include "foundation/work_memory.h"

namespace quolsar {
namespace {

int32_t DetectOnChannel(const double* x, int32_t n, double level, double hysteresis, int32_t slope,
                        int32_t* armedState, int32_t maxCrossings, int32_t* indices) {
  // Any other slope yields no triggers and leaves the channel's armed state as it was.
  if (slope != QvmPolarityRising && slope != QvmPolarityFalling) return 0;

  // A falling trigger is a rising one on the negated signal.
  const double sign = slope == QvmPolarityRising ? 1 : -1;
  const double firingLevel = sign * level;
  // The absolute value keeps arming at or below firing. Rising at level 1 with hysteresis 0.2, the
  // samples 0.5, 1.0, 0.9, 1.2 fire only at index 1, as 0.9 is not below 0.8. Falling, arming
  // needs a sample above 1.2.
  const double armingLevel = firingLevel - std::abs(hysteresis);
  bool armed = *armedState != 0;
  int32_t count = 0;
  // Once maxCrossings is reached the remaining samples are not looked at, so the state carried
  // over is the idle one after the last trigger.
  for (int32_t i = 0; i < n && count < maxCrossings; ++i) {
    if (!armed) {
      // A sample that arms cannot also fire; the earliest trigger is on the next one.
      armed = sign * x[i] < armingLevel;
    } else if (sign * x[i] >= firingLevel) {
      indices[count++] = i;
      armed = false;
    }
  }
  *armedState = armed;
  return count;
}

}  // namespace

void DetectTriggers(const double* x, int32_t n, int32_t channels, const double* level,
                    int32_t* armed, const double* hysteresis, const int32_t* slope,
                    int32_t maxCrossings, int32_t* indices, int32_t* counts, int32_t* found) {
  for (int32_t c = 0; c < channels; ++c, x += n, indices += maxCrossings) {
    std::fill_n(indices, maxCrossings, 0);
    counts[c] =
        DetectOnChannel(x, n, level[c], hysteresis[c], slope[c], &armed[c], maxCrossings, indices);
    found[c] = counts[c] != 0;
  }
}

StatusCode PrepareTriggerChannels(int32_t channels, bool reset, TriggerState* state) {
  if (!state->channelNeedsInit && !reset) {
    if (channels != state->channelCount) return status::InvalidDimensionCount;
    // Null here means that an earlier reset failed to allocate.
    return state->channelArmed ? status::Success : status::OutOfMemory;
  }

  FreeWork(state->channelArmed);
  WorkArray<int32_t> armed(channels);
  std::fill(armed.begin(), armed.end(), 0);
  state->channelArmed = armed.Release();
  // The count and the flag change only after a successful allocation.
  if (!state->channelArmed) return status::OutOfMemory;
  state->channelCount = channels;
  state->channelNeedsInit = false;
  return status::Success;
}

}  // namespace quolsar
