// What a fit minimises.
#pragma once

#include <quolsar/fitting.h>

namespace quolsar {

enum class FitMethod : int32_t {
  LeastSquares = QvmLeastSquares,
  LeastAbsoluteResidual = QvmLeastAbsoluteResidual,
  Bisquare = QvmBisquare,
};

}  // namespace quolsar
