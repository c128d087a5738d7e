// The weights of the Bartlett-Hann, Bohman, Parzen and Welch windows.
#include "filters/windows/computed_windows.h"

#include "foundation/constants.h"

namespace quolsar {
namespace {

// A window that starts from 0 and has weight(k), called for k = 1 .. n/2 in turn, on both sides.
template <class Weight>
void FillMirrored(double* w, int32_t n, Weight weight) {
  w[0] = 0;
  for (int32_t k = 1; k <= n / 2; ++k) w[k] = w[n - k] = weight(k);
}

// 1 at the edge of the window, 0 in its middle.
double DistanceFromMiddle(int32_t k, int32_t n) {
  const double middle = n / 2.0;
  return (middle - k) / middle;
}

}  // namespace

void ComputeBartlettHannWindow(double* w, int32_t n) {
  FillMirrored(w, n, [n](int32_t k) {
    return 0.62 - 0.24 * DistanceFromMiddle(k, n) - 0.38 * std::cos(kTwoPi * k / n);
  });
}

void ComputeBohmanWindow(double* w, int32_t n) {
  Phasor phasor(1, kTwoPi / n);
  FillMirrored(w, n, [&](int32_t k) {
    phasor.Advance();
    return phasor.sine() / kPi - 2.0 * k / n * phasor.cosine();
  });
}

void ComputeParzenWindow(double* w, int32_t n) {
  FillMirrored(w, n, [n](int32_t k) {
    const double d = DistanceFromMiddle(k, n);
    return d > 0.5 ? 2 * Square(1 - d) * (1 - d) : 1 - 6 * Square(d) + 6 * Square(d) * d;
  });
}

void ComputeWelchWindow(double* w, int32_t n) {
  FillMirrored(w, n, [n](int32_t k) { return 1 - Square(DistanceFromMiddle(k, n)); });
}

}  // namespace quolsar
