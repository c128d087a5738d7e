// Conversions between the layouts of a spectrum.
#include "fft/halfcomplex.h"

#include <utility>

#include "fft/kernels/packed_complex.h"

namespace quolsar {
namespace {

// Returns how many pairs of bins it has done.
QVM_INLINE int32_t ExpandInTwos(const double* y, Complex* data, ptrdiff_t n) {
  int32_t k = 1;
  for (; k < (n - 1) / 2; k += 2) {
    const FourLanes parts = Join(Load<OneComplex>(y + k), Load<OneComplex>(y + n - k - 1));
    const TwoComplex bins = __builtin_shufflevector(parts, parts, 0, 3, 1, 2);
    Store(Parts(data + k), bins);
    Store(Parts(data + n - k - 1), SwapNumbers(Conjugated(bins)));
  }
  return k - 1;
}

// The bins are written from both ends inwards, and never catch up with the values still to be read.
void ExpandToNaturalOrder(Complex* data, int32_t n) {
  const double* y = HalfcomplexWithin(data, n);
  const double nyquist = y[n / 2], dc = y[0];
  const int32_t done = RunIfWide([=]() QVM_INLINE_LAMBDA { return ExpandInTwos(y, data, n); });
  for (int32_t k = 1 + done; k <= (n - 1) / 2; ++k) {
    const Complex bin{y[k], y[n - k]};
    data[k] = bin;
    data[n - k] = Conjugate(bin);
  }
  data[0] = {dc, 0};
  if (n % 2 == 0) data[n / 2] = {nyquist, 0};
}

}  // namespace

// Exchanges the halves in one sweep. With n odd, the highest positive bin is displaced by the first
// move and belongs at the end.
void CentreSpectrum(Complex* bins, int32_t n) {
  const int32_t half = n / 2;
  const Complex* const negative = bins + (n - half);
  const Complex highest = bins[(n - 1) / 2];
  for (int32_t k = 0; k < half; ++k) bins[half + k] = std::exchange(bins[k], negative[k]);
  bins[n - 1] = highest;
}

void HalfcomplexToComplex(Complex* data, int32_t n, bool centred) {
  ExpandToNaturalOrder(data, n);
  if (centred) CentreSpectrum(data, n);
}

void ComplexToHalfcomplex(const Complex* src, int32_t n, bool centred, double* dst) {
  const Complex* bins = centred ? src + n / 2 : src;
  dst[0] = bins[0].re;
  for (int32_t k = 1; k <= (n - 1) / 2; ++k) {
    dst[k] = bins[k].re;
    dst[n - k] = bins[k].im;
  }
  if (n % 2 == 0) dst[n / 2] = src[centred ? 0 : n / 2].re;
}

}  // namespace quolsar
