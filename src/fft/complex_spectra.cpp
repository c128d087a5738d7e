// Products of complex spectra.
#include "fft/complex_spectra.h"

#include "fft/drivers.h"
#include "fft/plan_cache.h"
#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {

// The cases that can fail, work memory, plan and transform, all come before the loop that writes
// out, so an error leaves it untouched. Dividing by n² makes levels independent of the length: a
// constant 3 over four samples has X[0] = 12, and 144 / 16 gives 9.
StatusCode ComplexPowerSpectrum(const Complex* x, double* out, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  if (n == 1) {
    out[0] = SquaredMagnitude(x[0]);
    return status::Success;
  }

  WorkArray<Complex> spectrum(n);
  if (!spectrum) return status::OutOfMemory;
  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;

  RETURN_IF_ERROR(ComplexFft(plan.get(), x, spectrum.data(), n));
  const double scale = 1 / Square(n);
  for (int32_t k = 0; k < n; ++k) out[k] = SquaredMagnitude(spectrum[k]) * scale;
  return status::Success;
}

StatusCode ComplexCrossPowerSpectrum(const Complex* x, const Complex* y, int32_t n, Complex* out) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  if (n == 1) {
    out[0] = Conjugate(x[0]) * y[0];
    return status::Success;
  }

  WorkArray<Complex> spectra(2, n);
  if (!spectra) return status::OutOfMemory;
  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;

  RETURN_IF_ERROR(ComplexFft(plan.get(), x, &spectra[0], n));
  // Both spectra share one work array, y's starting at index n. As out is written only after this
  // second transform, it may be the same array as x or y.
  RETURN_IF_ERROR(ComplexFft(plan.get(), y, &spectra[n], n));
  const double scale = 1 / Square(n);
  for (int32_t k = 0; k < n; ++k) out[k] = Conjugate(spectra[k]) * spectra[n + k] * scale;
  return status::Success;
}

}  // namespace quolsar
