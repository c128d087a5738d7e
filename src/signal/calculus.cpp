// Simpson's rule and finite differences, as stencils that slide over the signal.
#include "signal/calculus.h"

#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// out[k] = stencil(w), where w[j] is sample k + j for j = -kBefore .. kAfter. The window keeps the
// samples that are still needed, so that `out` may be x.
template <int kBefore, int kAfter, class Stencil>
StatusCode SlideStencil(const double* x, int32_t n, const double* initial, const double* final,
                        double* out, Stencil stencil) {
  // Index k runs past both ends of the signal: with kBefore = 2, k = -2 reads initial[0] and k =
  // -1 reads initial[1], while k = n reads final[0]. A stencil with kBefore = 0 never touches
  // `initial`, and one with kAfter = 0 never touches `final`.
  const auto sample = [=](int64_t k) {
    return k < 0 ? initial[k + kBefore] : k < n ? x[k] : final[k - n];
  };
  constexpr int kLast = kBefore + kAfter;
  double window[kLast + 1];
  // Filled one place too far right, because the main loop shifts the window before it uses it.
  for (int j = 0; j < kLast; ++j) window[j + 1] = sample(j - kBefore);
  for (int32_t k = 0; k < n; ++k) {
    for (int j = 0; j < kLast; ++j) window[j] = window[j + 1];
    // The newest sample is read before out[k] is written, and older ones come from the window, so
    // no overwritten element of x is read again.
    window[kLast] = sample(int64_t{k} + kAfter);
    out[k] = stencil(window + kBefore);
  }
  return status::Success;
}

}  // namespace

StatusCode Integrate(double* x, int32_t n, double dt, double initial, double final, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (dt <= 0) return status::DtNotPositive;
  double total = 0;
  // The stencil carries the running total from call to call, so it depends on being called once
  // for each sample in rising order. Three samples of 1 add dt / 6 * 6 = dt.
  return SlideStencil<1, 1>(x, n, &initial, &final, OutputOrInput(out, x), [&](const double* w) {
    return total += dt / 6 * (w[-1] + 4 * w[0] + w[1]);
  });
}

// Differentiate takes no counts and reads the boundary arrays unchecked, so its caller has to
// establish these minimums first.
StatusCode CheckBoundaryCounts(int32_t method, int32_t initialCount, int32_t finalCount) {
  switch (method) {
    case QvmDerivativeCentral:
      return initialCount < 1 || finalCount < 1 ? status::SamplesNotPositive : status::Success;
    case QvmDerivativeFourthOrder:
      return initialCount < 2 || finalCount < 2 ? status::FewerThanTwoSamples : status::Success;
    case QvmDerivativeForward:
      return finalCount < 1 ? status::SamplesNotPositive : status::Success;
    case QvmDerivativeBackward:
      return initialCount < 1 ? status::SamplesNotPositive : status::Success;
    default:
      return status::InvalidSelection;
  }
}

StatusCode Differentiate(double* x, int32_t n, double dt, const double* initial,
                         const double* final, int32_t method, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (dt <= 0) return status::DtNotPositive;
  out = OutputOrInput(out, x);
  switch (method) {
    case QvmDerivativeCentral:
      return SlideStencil<1, 1>(x, n, initial, final, out,
                                [=](const double* w) { return (w[1] - w[-1]) / (2 * dt); });
    case QvmDerivativeFourthOrder:
      // Both arrays are in time order, so initial[1] is the sample next to x[0]. On a ramp of
      // slope 1 with dt = 1 the window -2 .. 2 gives (-2 + 8 + 8 - 2) / 12 = 1.
      return SlideStencil<2, 2>(x, n, initial, final, out, [=](const double* w) {
        return (w[-2] - 8 * w[-1] + 8 * w[1] - w[2]) / (12 * dt);
      });
    case QvmDerivativeForward:
      return SlideStencil<0, 1>(x, n, initial, final, out,
                                [=](const double* w) { return (w[1] - w[0]) / dt; });
    case QvmDerivativeBackward:
      return SlideStencil<1, 0>(x, n, initial, final, out,
                                [=](const double* w) { return (w[0] - w[-1]) / dt; });
    default:
      return status::InvalidSelection;
  }
}

}  // namespace quolsar
