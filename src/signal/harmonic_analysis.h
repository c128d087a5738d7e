// The fundamental, the harmonics and the distortion of a periodic signal.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// Entry 0 of the arrays is the fundamental. The two distortion figures are in percent.
struct HarmonicResults {
  double* amplitudes;
  double* frequencies;
  double* thd;
  double* thdPlusNoise;
};

// The root of the summed squares of the entries from 1 on, in percent of entry 0.
double TotalHarmonicDistortion(const double* amplitudes, int32_t count);

// How many multiples of the frequency lie at or below fs/2: from 0 to `most`, and 0 for NaN.
int32_t CountHarmonics(double fs, double fundamentalFrequency, int32_t most);

// Measures `harmonics` components, or for a count below 1 all those up to fs/2.
StatusCode AnalyzeHarmonics(const double* x, int32_t n, int32_t harmonics, double fs,
                            double approxFrequency, const HarmonicResults& out);

}  // namespace quolsar
