// Noise of several distributions. A positive seed restarts the state; any other continues it.
#pragma once

#include "foundation/status.h"
#include "signal/wichmann_hill.h"

namespace quolsar {

// Above this the terms of the Poisson acceptance test overflow, and no draw would ever pass it.
inline constexpr double kLargestPoissonMean = 1e300;

StatusCode GenerateUniformDeviates(int32_t n, int32_t seed, double* out, WichmannHillState* state);
StatusCode GenerateUniformNoise(int32_t n, double amplitude, int32_t seed, double* out,
                                WichmannHillState* state);
// Deviates come in pairs; the second waits in `spare`, unscaled.
StatusCode GenerateGaussianNoise(int32_t n, double sd, int32_t seed, double* out,
                                 WichmannHillState* state, bool* spareValid, double* spare);
StatusCode GeneratePeriodicRandomNoise(int32_t n, double amplitude, int32_t seed, double* out,
                                       WichmannHillState* state);

// The caller has checked the parameters of these distributions.
StatusCode GenerateGammaNoise(int32_t n, int32_t order, int32_t seed, double* out,
                              WichmannHillState* state);
StatusCode GeneratePoissonNoise(int32_t n, double mean, int32_t seed, double* out,
                                WichmannHillState* state);
StatusCode GenerateBinomialNoise(int32_t n, int32_t trials, double p, int32_t seed, int32_t* out,
                                 WichmannHillState* state, BinomialCache* cache);
StatusCode GenerateBernoulliNoise(int32_t n, double p, int32_t seed, int32_t* out,
                                  WichmannHillState* state);

}  // namespace quolsar
