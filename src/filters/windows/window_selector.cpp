// From a type code to the routine of its window.
#include "filters/windows/window_selector.h"

#include "filters/windows/computed_windows.h"
#include "filters/windows/cosine_windows.h"
#include "filters/windows/dolph_chebyshev.h"
#include "filters/windows/parametric_windows.h"

namespace quolsar {
namespace {

constexpr double kDefaultSidelobeRatio = 1000;  // 60 dB

}  // namespace

double ConvertWindowParameter(WindowType type, double parameter) {
  if (type == window::DolphChebyshev) {
    return parameter < 0 ? kDefaultSidelobeRatio : SidelobeRatio(parameter);
  }
  return type == window::Gaussian && parameter < 0 ? kDefaultGaussianSigma : parameter;
}

StatusCode GeneratePeriodicWindow(double* w, int32_t n, WindowType type, double parameter) {
  RETURN_IF_ERROR(FillArray(w, n, 1));
  switch (type) {
    case window::Triangle:
      return ApplyTriangleWindow(w, n);
    case window::BartlettHann:
      return ApplyBartlettHannWindow(w, n, nullptr);
    case window::Bohman:
      return ApplyBohmanWindow(w, n, nullptr);
    case window::Parzen:
      return ApplyParzenWindow(w, n, nullptr);
    case window::Welch:
      return ApplyWelchWindow(w, n, nullptr);
    case window::Kaiser:
      return ApplyKaiserWindow(w, n, parameter);
    case window::DolphChebyshev:
      return ApplyDolphChebyshevWindow(w, n, parameter, false);
    case window::Gaussian:
      return ApplyGaussianWindow(w, n, parameter, false);
    default:
      return ApplyCosineWindow(w, n, type, false);
  }
}

StatusCode GenerateWindowByType(double* w, int32_t n, WindowType type, double parameter) {
  if (type == window::DolphChebyshev || type == window::Gaussian) {
    RETURN_IF_ERROR(FillArray(w, n, 1));
    return type == window::Gaussian ? ApplyGaussianWindow(w, n, parameter, true)
                                    : ApplyDolphChebyshevWindow(w, n, parameter, true);
  }
  RETURN_IF_ERROR(GeneratePeriodicWindow(w, n - 1, type, parameter));
  w[n - 1] = w[0];
  return status::Success;
}

}  // namespace quolsar
