// The weights with which a least-squares fit is repeated so that outliers lose their pull. In both
// routines f is the fit so far and w the caller's weights, or null.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// |w| / |y - f|, which turns squared residuals into absolute ones; bounded for the closest points.
StatusCode ComputeAbsoluteResidualWeights(const double* y, const double* f, const double* w,
                                          int32_t n, double* weights);

struct BisquareOutcome {
  bool hasScale;  // false if the residuals do not scatter at all; there are no weights then
  int32_t pointsKept;
};

// |w| times Tukey's bisquare of each residual, adjusted for its leverage, in units of the median
// absolute deviation.
StatusCode ComputeBisquareWeights(const double* y, const double* f, const double* w,
                                  const double* leverages, int32_t n, double* weights,
                                  BisquareOutcome* outcome);

}  // namespace quolsar
