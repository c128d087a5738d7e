// Deconvolution by dividing spectra or, where the divisor has a null, by dividing polynomials.
#include "signal/deconvolution.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "fft/drivers.h"
#include "fft/halfcomplex.h"
#include "fft/plan_cache.h"
#include "filters/direct_form.h"
#include "foundation/constants.h"
#include "foundation/work_memory.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

// The rounding error allowed for in a bin grows with the length, up to this.
constexpr double kLargestNullTolerance = 1e-9;

int32_t FloorLog2(int32_t n) {
  return n < 1 ? -1 : static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(n))) - 1;
}

int64_t NextPowerOfTwo(int32_t n) {
  const int64_t power = int64_t{1} << FloorLog2(n);
  return power < n ? 2 * power : power;
}

// Whether a bin is zero to within rounding. The sum of |h| bounds every bin.
bool HasNull(const double* spectrum, int32_t length, const double* h, int32_t nh) {
  const double bound = SumOfMagnitudes(h, nh);
  const double tolerance = std::min(length * kEpsilon, kLargestNullTolerance) * bound;

  for (int32_t k = 0; k <= length / 2; ++k) {
    const Complex bin = HalfcomplexBin(spectrum, length, k);
    if (std::abs(bin.re) < tolerance && std::abs(bin.im) < tolerance) return true;
  }
  return false;
}

// The plain formula squares the divisor, so far from 1 it gives way to Smith's.
Complex DivideBins(Complex a, Complex b) {
  const double norm = SquaredMagnitude(b);
  return norm > 0x1p-200 && norm < 0x1p200 ? a * Conjugate(b) / norm : a / b;
}

// a /= b, for a length that is 1 or even.
void DivideHalfcomplexSpectra(double* a, int32_t length, const double* b) {
  a[0] /= b[0];
  for (int32_t k = 1; k < length / 2; ++k) {
    const Complex quotient = DivideBins({a[k], a[length - k]}, {b[k], b[length - k]});
    a[k] = quotient.re;
    a[length - k] = quotient.im;
  }
  if (length >= 2) a[length / 2] /= b[length / 2];
}

// The quotient is the impulse response of the filter y/h, and replaces y. Leading zeros of h only
// delay it.
StatusCode DividePolynomials(double* y, int32_t ny, const double* h, int32_t nh) {
  int32_t delay = 0;
  while (h[delay] == 0) ++delay;
  const int32_t divisorCount = nh - delay;
  const int32_t termCount = ny - divisorCount + 1;

  WorkArray<double> work(2 * int64_t{ny} - 1);
  if (!work) return status::OutOfMemory;
  std::fill(work.begin(), work.end(), 0.0);
  double* const terms = work.data();
  double* const divisorHistory = terms + termCount;
  double* const dividendHistory = divisorHistory + divisorCount - 1;

  terms[0] = 1;
  RETURN_IF_ERROR(FilterDirectForm(terms, termCount, h + delay, divisorHistory, divisorCount, y,
                                   dividendHistory, ny, terms));
  std::copy(terms + delay, terms + termCount, y);
  return status::Success;
}

// y and h are padded with zeros to `length`, and h is not all zero. The result replaces y.
StatusCode DeconvolveFft(double* y, double* h, int32_t length, int32_t ny, int32_t nh) {
  WorkArray<double> response(length);
  if (!response) return status::OutOfMemory;
  const ScopedFftPlan plan(length);
  if (!plan) return status::OutOfMemory;

  RETURN_IF_ERROR(RealFft(plan.get(), h, response.data(), 1, 1, length));
  if (HasNull(response.data(), length, h, nh)) return DividePolynomials(y, ny, h, nh);

  double* const spectrum = h;
  RETURN_IF_ERROR(RealFft(plan.get(), y, spectrum, 1, 1, length));
  DivideHalfcomplexSpectra(spectrum, length, response.data());
  return InverseRealFft(plan.get(), spectrum, y, 1, 1, length);
}

}  // namespace

StatusCode Deconvolve(const double* y, int32_t ny, const double* h, int32_t nh, double* out) {
  if (ny < 1 || nh < 1) return status::SamplesNotPositive;
  if (nh > ny) return status::WrongArraySize;

  const int64_t length = NextPowerOfTwo(ny);
  WorkArray<double> dividend(length), divisor(length);
  if (!dividend || !divisor) return status::OutOfMemory;
  if (std::all_of(h, h + nh, [](double tap) { return tap == 0; })) return status::DivideByZero;

  std::fill(std::copy_n(y, ny, dividend.data()), dividend.end(), 0.0);
  std::fill(std::copy_n(h, nh, divisor.data()), divisor.end(), 0.0);
  RETURN_IF_ERROR(DeconvolveFft(dividend.data(), divisor.data(), dividend.size(), ny, nh));
  std::copy_n(dividend.data(), ny - nh + 1, out);
  return status::Success;
}

}  // namespace quolsar
