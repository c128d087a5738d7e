// The Dolph-Chebyshev window as the inverse transform of its sampled frequency response.
#include "filters/windows/dolph_chebyshev.h"

#include <algorithm>

#include "fft/dct_dst.h"
#include "fft/drivers.h"
#include "fft/plan_cache.h"
#include "foundation/constants.h"
#include "foundation/real_arrays.h"

namespace quolsar {
namespace {

// c[k] = cos(first + k step). The three-term recurrence would drift too far for a long window.
void FillCosineSequence(double* c, int32_t count, double first, double step) {
  for (int32_t k = 0; k < count; ++k) c[k] = std::cos(first + k * step);
}

// ln(x + sqrt(x² - 1)), in a form that does not overflow.
double Acosh(double x) { return std::log(x + std::sqrt(x - 1) * std::sqrt(x + 1)); }

// For x >= -1.
double ChebyshevPolynomial(int32_t degree, double x) {
  return x <= 1 ? std::cos(degree * std::acos(x)) : std::cosh(degree * Acosh(x));
}

// T(x0 cos(pi k / n)) for the polynomial T of degree n - 1, where T(x0) is the ratio.
void SampleResponse(int32_t n, double ratio, int32_t count, double* response) {
  const double x0 = std::cosh(Acosh(ratio) / (n - 1));
  FillCosineSequence(response, count, 0, kPi / n);
  response[0] = ratio;
  for (int32_t k = 1; k < count; ++k) response[k] = ChebyshevPolynomial(n - 1, x0 * response[k]);
}

// These two write half of the window, from its middle outwards.

// The middle of an even window lies between two samples, as the origin of a DCT does.
StatusCode ComputeEvenHalf(double* w, int32_t n, double ratio) {
  const int32_t half = n / 2;
  WorkArray<double> response(half), work(4, half);
  if (!response || !work) return status::OutOfMemory;
  const ScopedFftPlan plan(half % 2 == 0 ? half : n);
  if (!plan) return status::OutOfMemory;

  SampleResponse(n, ratio, half, response.data());
  response[0] *= kSqrt2 / 2;
  return InverseDct(response.data(), w, 1, 1, half, work.data(), plan.get());
}

StatusCode ComputeOddHalf(double* w, int32_t n, double ratio) {
  const int32_t half = n / 2 + 1;
  WorkArray<double> spectrum(n);
  if (!spectrum) return status::OutOfMemory;
  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;

  SampleResponse(n, ratio, half, spectrum.data());
  std::fill(&spectrum[half], spectrum.end(), 0.0);
  return InverseRealFft(plan.get(), spectrum.data(), w, 1, 1, n);
}

}  // namespace

StatusCode ComputeDolphChebyshevWindow(double* w, double* peak, int32_t n, double ratio) {
  RETURN_IF_ERROR(n % 2 == 0 ? ComputeEvenHalf(w, n, ratio) : ComputeOddHalf(w, n, ratio));

  const int32_t half = n - n / 2;
  std::copy(w + n % 2, w + half, w + half);
  *peak = *std::max_element(w, w + half);
  return ReverseArray(w, half, nullptr);
}

}  // namespace quolsar
