// Window constants by type, and the windows that keep the amplitude of a tone.
#include "filters/windows/scaled_windows.h"

#include "filters/windows/cosine_windows.h"
#include "filters/windows/window_selector.h"
#include "foundation/constants.h"

namespace quolsar {
namespace {

// Weights are generated here only for the types that IsComputed accepts: GenerateAndMeasure fills
// a work array and derives both constants from it. GetWindowConstantsByType then drops the array,
// while ApplyScaledWindow multiplies it into x. Both preset the constants to NaN, and a failing
// step leaves that preset in place.
constexpr WindowConstants kUnknownConstants = {kNan, kNan};

StatusCode GenerateAndMeasure(int32_t n, WindowType type, double parameter,
                              WorkArray<double>* weights, WindowConstants* constants) {
  *weights = WorkArray<double>(n);
  if (!*weights) return status::OutOfMemory;
  RETURN_IF_ERROR(GeneratePeriodicWindow(weights->data(), n, type, parameter));
  return ComputeWindowConstants(weights->data(), n, constants);
}

}  // namespace

StatusCode GetWindowConstantsByType(int32_t n, WindowType type, double parameter,
                                    WindowConstants* constants) {
  *constants = kUnknownConstants;
  if (n < 1) return status::SamplesNotPositive;
  // The table ignores n, yet n < 1 has already been refused, whereas ApplyScaledWindow gives a
  // cosine sum its constants even for n = 0.
  if (IsCosineSum(type)) return LookupWindowConstants(type, constants);
  if (!IsComputed(type)) return status::InvalidSelection;

  WorkArray<double> weights;
  return GenerateAndMeasure(n, type, parameter, &weights, constants);
}

template <class T>
StatusCode ApplyScaledWindow(T* x, int32_t n, WindowType type, double parameter,
                             WindowConstants* constants) {
  if (n < 0) return status::SamplesNegative;

  *constants = kUnknownConstants;
  if (IsCosineSum(type)) {
    if (n > 0) RETURN_IF_ERROR(ApplyCosineWindow(x, n, type, true));
    return LookupWindowConstants(type, constants);
  }
  if (!IsComputed(type)) return status::InvalidSelection;
  // Without samples there is nothing to measure, so these types fail where the tabled ones
  // succeed.
  if (n == 0) return status::SamplesNotPositive;

  WorkArray<double> weights;
  RETURN_IF_ERROR(GenerateAndMeasure(n, type, parameter, &weights, constants));
  // A window that is zero, or has all but underflowed, cannot be scaled to mean 1.
  const double scale = 1 / constants->coherentGain;
  // When the scale is infinite, x stays as it was and the call still succeeds with the measured
  // constants. A NaN gain, as from a NaN Kaiser beta, passes this test and makes the samples NaN.
  if (!std::isinf(scale)) WeighSamples(x, weights.data(), n, x, scale);
  return status::Success;
}

QVM_INSTANTIATE_TWINS(ApplyScaledWindow);

}  // namespace quolsar
