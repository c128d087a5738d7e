// The window of a type code. The parameter is Kaiser's beta, the Dolph-Chebyshev ratio or the
// Gaussian sigma; other types ignore it.
#pragma once

#include "filters/windows/weighting.h"
#include "filters/windows/window_type.h"
#include "foundation/work_memory.h"

namespace quolsar {

// From the parameter as the exports take it, with Dolph-Chebyshev's in dB and a negative value
// standing for the default.
double ConvertWindowParameter(WindowType type, double parameter);

// These write n >= 1 and n >= 2 weights: the first in periodic form, the second in symmetric form.
StatusCode GeneratePeriodicWindow(double* w, int32_t n, WindowType type, double parameter);
StatusCode GenerateWindowByType(double* w, int32_t n, WindowType type, double parameter);

// Symmetric form. A single sample is left as it is, whatever the type.
template <class T>
StatusCode ApplyWindowByType(WindowType type, T* x, int32_t n, double parameter) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (n == 1) return status::Success;

  WorkArray<double> weights(n);
  if (!weights) return status::OutOfMemory;
  RETURN_IF_ERROR(GenerateWindowByType(weights.data(), n, type, parameter));
  WeighSamples(x, weights.data(), n, x);
  return status::Success;
}
inline constexpr auto& ApplyWindowByTypeComplex = ApplyWindowByType<Complex>;

}  // namespace quolsar
