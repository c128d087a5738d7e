// What a stimulus and its response tell about the network between them. A bin at which the
// stimulus is zero gives non-finite values.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// Y / X, single-sided.
StatusCode ComputeTransferFunction(const double* stimulus, const double* response, int32_t n,
                                   double dt, double* magnitude, double* phase, double* df);

// The inverse transform of Y / X.
StatusCode ComputeImpulseResponse(const double* stimulus, const double* response, int32_t n,
                                  double* impulse);

// The impulse response has n values; the other arrays are single-sided.
struct NetworkFunctions {
  double* crossMagnitude;
  double* crossPhase;
  double* transferMagnitude;
  double* transferPhase;
  double* coherence;
  double* impulse;
  double* df;
};

// From the spectra summed over consecutive frames of n samples.
StatusCode AverageNetworkFunctions(const double* stimulus, const double* response, int32_t n,
                                   int32_t frames, double dt, const NetworkFunctions& out);

}  // namespace quolsar
