// Pulses and cycles, timed in samples by their crossings of the middle reference level. An error
// leaves the result untouched.
#pragma once

#include "signal/state_levels.h"

namespace quolsar {

struct PulseMeasurement {
  double period = 0;
  double duration = 0;
  double duty = 0;
  double centre = 0;
  ReferenceLevels references;  // absolute
};

StatusCode MeasurePulse(const double* x, int32_t n, const MeasurementRequest& request,
                        LevelHistogram& histogram, PulseMeasurement* pulse);

struct CycleMeasurement {
  double mean = 0;
  double rms = 0;
  double start = 0;
  double end = 0;
  ReferenceLevels references;  // absolute
};

// The request's polarity must be QvmPolarityAny.
StatusCode MeasureCycleAverageRms(const double* x, int32_t n, const MeasurementRequest& request,
                                  LevelHistogram& histogram, CycleMeasurement* cycle);

}  // namespace quolsar
