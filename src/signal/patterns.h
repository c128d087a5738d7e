// One-shot test patterns. Where there is a time axis, sample i lies at i * dt - delay.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// Each generator writes n doubles into an array that the caller owns, and an error leaves that
// array untouched. The chirp takes its frequencies in cycles per sample, whereas the patterns with
// a time axis take theirs in cycles per unit of dt.
StatusCode GenerateChirpPattern(int32_t n, double amplitude, double f1, double f2, double* out);
StatusCode GeneratePulsePattern(int32_t n, double amplitude, int32_t delay, int32_t width,
                                double* out);
StatusCode GenerateImpulsePattern(int32_t n, double amplitude, int32_t index, double* out);
// Both ends are stored exactly. A single sample is accepted only if start equals end.
StatusCode GenerateRamp(int32_t n, double start, double end, double* out);
StatusCode GenerateTrianglePattern(int32_t n, double amplitude, double* out);

StatusCode GenerateSincPattern(int32_t n, double amplitude, double delay, double dt, double* out);
StatusCode GeneratePeriodicSincPattern(int32_t n, double amplitude, double delay, double dt,
                                       int32_t order, double* out);
StatusCode GenerateGaussianMonopulse(int32_t n, double amplitude, double delay, double dt,
                                     double centreFrequency, double* out);
// `bandwidth` is a fraction of the centre frequency: 0.5 about 100 puts the edges at 75 and 125.
StatusCode GenerateGaussianModulatedSine(int32_t n, double amplitude, double delay, double dt,
                                         double centreFrequency, double bandwidth,
                                         double attenuation, double* out);
StatusCode GenerateTrianglePulse(int32_t n, double amplitude, double delay, double dt, double width,
                                 double skew, double* out);

}  // namespace quolsar
