// The data of a fit.
#pragma once

#include <cstdint>

namespace quolsar {

// n points, with weights that enter as their magnitudes. A null w stands for weights of 1.
struct FitSamples {
  const double* x;
  const double* y;
  const double* w;
  int32_t n;

  FitSamples WithWeights(const double* weights) const { return {x, y, weights, n}; }
};

}  // namespace quolsar
