// From a type code to the routine of its window.
#include "filters/windows/window_selector.h"

#include "filters/windows/computed_windows.h"
#include "filters/windows/cosine_windows.h"
#include "filters/windows/dolph_chebyshev.h"
#include "filters/windows/parametric_windows.h"

namespace quolsar {
namespace {

// Turns a type and its parameter into weights. The window routines multiply in place, so the array
// is filled with ones first. GenerateWindowByType extends a periodic window by one point, except
// for the two types whose routines take a symmetric flag. Neither generator calls
// ConvertWindowParameter, so the caller converts first.
constexpr double kDefaultSidelobeRatio = 1000;  // 60 dB

}  // namespace

// Convert once only: 60 dB becomes the ratio 1000, which a second pass would read as 1000 dB. A
// negative Kaiser beta passes unchanged, as its routine takes the absolute value.
double ConvertWindowParameter(WindowType type, double parameter) {
  if (type == WindowType::DolphChebyshev) {
    return parameter < 0 ? kDefaultSidelobeRatio : SidelobeRatio(parameter);
  }
  return type == WindowType::Gaussian && parameter < 0 ? kDefaultGaussianSigma : parameter;
}

StatusCode GeneratePeriodicWindow(double* w, int32_t n, WindowType type, double parameter) {
  RETURN_IF_ERROR(FillArray(w, n, 1));
  switch (type) {
    case WindowType::Triangle:
      return ApplyTriangleWindow(w, n);
    case WindowType::BartlettHann:
      return ApplyBartlettHannWindow(w, n, nullptr);
    case WindowType::Bohman:
      return ApplyBohmanWindow(w, n, nullptr);
    case WindowType::Parzen:
      return ApplyParzenWindow(w, n, nullptr);
    case WindowType::Welch:
      return ApplyWelchWindow(w, n, nullptr);
    case WindowType::Kaiser:
      return ApplyKaiserWindow(w, n, parameter);
    case WindowType::DolphChebyshev:
      return ApplyDolphChebyshevWindow(w, n, parameter, false);
    case WindowType::Gaussian:
      return ApplyGaussianWindow(w, n, parameter, false);
    default:
      return ApplyCosineWindow(w, n, type, false);
  }
}

StatusCode GenerateWindowByType(double* w, int32_t n, WindowType type, double parameter) {
  // For a Gaussian of two points the detour below would differ: a periodic window of one point has
  // weight 1, but the symmetric form with sigma 0.2 gives exp(-0.78) at both ends.
  if (type == WindowType::DolphChebyshev || type == WindowType::Gaussian) {
    RETURN_IF_ERROR(FillArray(w, n, 1));
    return type == WindowType::Gaussian ? ApplyGaussianWindow(w, n, parameter, true)
                                        : ApplyDolphChebyshevWindow(w, n, parameter, true);
  }
  RETURN_IF_ERROR(GeneratePeriodicWindow(w, n - 1, type, parameter));
  // Five symmetric Hanning points are the four periodic ones 0, 0.5, 1, 0.5 and the first again.
  // This is why n must be at least 2.
  w[n - 1] = w[0];
  return status::Success;
}

}  // namespace quolsar
