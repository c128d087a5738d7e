// The integral of evenly spaced samples, by the closed Newton-Cotes rules.
#pragma once

#include <quolsar/fitting.h>

#include "foundation/status.h"

namespace quolsar {

enum class IntegrationMethod : int32_t {
  Trapezoid = QvmTrapezoidRule,
  Simpson = QvmSimpsonRule,
  SimpsonThreeEighths = QvmSimpsonThreeEighthsRule,
  Boole = QvmBooleRule,
};

// The intervals left after the last whole panel get the rule of their own width. The step is |dt|.
StatusCode IntegrateSamples(const double* y, int32_t n, double dt, IntegrationMethod method,
                            double* result);

}  // namespace quolsar
