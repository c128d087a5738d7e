// The levels and times of a single pulse, found without any settings.
#pragma once

#include "foundation/status.h"

namespace quolsar {

struct PulseLevels {
  double amplitude;
  double level90;
  double level50;
  double level10;
  double top;
  double base;
  double overshoot;
  double preshoot;
};

// In samples. A record without a proper pulse can give any values, NaN included.
struct PulseTimes {
  double delay;
  double width;
  double rise;
  double fall;
  double slew;  // per sample
};

// An error leaves the outputs untouched.
StatusCode PulseParametersCore(const double* x, int32_t n, PulseLevels* levels, PulseTimes* times);

// Whether the times are finite and possible in a record of n samples.
bool TimesFitRecord(const PulseTimes& times, int32_t n);

}  // namespace quolsar
