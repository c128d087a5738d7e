// Conversions between halfcomplex order and a full spectrum.
#include "fft/halfcomplex.h"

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

}  // namespace

void HalfcomplexToComplex(Complex* data, int32_t n, bool centred) {
  centred ? ExpandToCentredOrder(data, n) : ExpandToNaturalOrder(data, n);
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
