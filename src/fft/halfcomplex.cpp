// Conversions between halfcomplex order and a full spectrum.
#include "fft/halfcomplex.h"

#include "fft/kernels/packed_complex.h"

namespace quolsar {
namespace {

void ExpandToNaturalOrder(Complex* data, int32_t n) {
  data[0].im = 0;
  for (int32_t k = 1; k <= (n - 1) / 2; ++k) {
    data[k].im = data[n - k].re;
    data[n - k] = Conjugate(data[k]);
  }
  if (n % 2 == 0) data[n / 2].im = 0;
}

void ExpandToCentredOrder(Complex* data, int32_t n) {
  const int32_t pairs = (n - 1) / 2;
  Complex* centre = data + n / 2;
  // The imaginary slots are free, so filling them first destroys nothing.
  for (int32_t k = 1; k <= pairs; ++k) centre[k].im = data[n - k].re;
  for (int32_t k = 1; k <= pairs; ++k) centre[k].re = data[k].re;

  const double dc = data[0].re;
  if (n % 2 == 0) data[0] = {centre->re, 0};
  *centre = {dc, 0};
  for (int32_t k = 1; k <= pairs; ++k) centre[-k] = Conjugate(centre[k]);
}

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

}  // namespace

void HalfcomplexToComplex(Complex* data, int32_t n, bool centred) {
  centred ? ExpandToCentredOrder(data, n) : ExpandToNaturalOrder(data, n);
}

// The bins are written from both ends inwards, and never catch up with the values still to be read.
void CompactHalfcomplexToComplex(Complex* data, int32_t n) {
  const double* y = CompactHalfcomplex(data, n);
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
