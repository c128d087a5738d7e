// Periodic waves. Frequencies are in cycles per sample and phases in degrees; `*phase` is that of
// sample 0 on entry, and that of sample n, wrapped into [0, 360), on return.
#pragma once

#include <quolsar/signals.h>

#include "foundation/status.h"

namespace quolsar {

StatusCode GenerateSineWave(int32_t n, double amplitude, double frequency, double* phase,
                            double* out);
StatusCode GenerateTriangleWave(int32_t n, double amplitude, double frequency, double* phase,
                                double* out);
StatusCode GenerateSawtoothWave(int32_t n, double amplitude, double frequency, double* phase,
                                double* out);
StatusCode GenerateSquareWave(int32_t n, double amplitude, double frequency, double* phase,
                              double duty, double* out);
StatusCode GenerateArbitraryWave(int32_t n, double amplitude, double frequency, double* phase,
                                 const double* table, int32_t size, int32_t interpolation,
                                 double* out);

// A sine wave of `cycles` periods in the n samples.
StatusCode GenerateSinePattern(int32_t n, double amplitude, double phase, double cycles,
                               double* out);

}  // namespace quolsar
