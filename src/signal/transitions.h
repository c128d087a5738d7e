// One edge of a two-level waveform: its times, its slew rate and the aberrations around it.
#pragma once

#include "signal/state_levels.h"

namespace quolsar {

// In percent of the amplitude.
struct Aberration {
  double undershoot = 0;
  double overshoot = 0;
};

struct TransitionMeasurement {
  double slew = 0;
  double duration = 0;
  double start = 0;
  double end = 0;
  ReferenceLevels references;  // absolute
  Aberration before;
  Aberration after;
};

// An error leaves the result untouched.
StatusCode MeasureTransition(const double* x, int32_t n, const MeasurementRequest& request,
                             LevelHistogram& histogram, TransitionMeasurement* transition);

}  // namespace quolsar
