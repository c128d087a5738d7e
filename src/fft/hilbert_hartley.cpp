// Two real transforms that are rearrangements of the halfcomplex spectrum.
#include "fft/hilbert_hartley.h"

#include <utility>

#include "fft/drivers.h"
#include "fft/plan_cache.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Returns finish(plan, halfcomplex spectrum of x).
template <class Finish>
StatusCode WithSpectrum(const double* x, int32_t n, Finish finish) {
  // The spectrum has its own memory, so `finish` may overwrite x while it still reads the
  // spectrum. An error before that leaves x as it was.
  WorkArray<double> spectrum(n);
  if (!spectrum) return status::OutOfMemory;
  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;

  RETURN_IF_ERROR(RealFft(plan.get(), x, spectrum.data(), 1, 1, n));
  return finish(plan.get(), spectrum.data());
}

}  // namespace

StatusCode HilbertTransform(double* x, int32_t n) {
  if (n <= 1) return ZeroArray(x, n);

  return WithSpectrum(x, n, [=](const FftPlan* plan, double* spectrum) {
    spectrum[0] = 0;
    if (n % 2 == 0) spectrum[n / 2] = 0;
    // (re + i im) * -i = im - i re
    for (int32_t k = 1; k <= (n - 1) / 2; ++k) {
      // The negated real part is computed before either element changes. A bin 3 + 5i becomes 5 -
      // 3i: 5 goes to index k and -3 to n - k.
      spectrum[k] = std::exchange(spectrum[n - k], -spectrum[k]);
    }
    return InverseRealFft(plan, spectrum, x, 1, 1, n);
  });
}

StatusCode InverseHilbertTransform(double* x, int32_t n) {
  RETURN_IF_ERROR(HilbertTransform(x, n));
  // Two turns by -i make -1, so the inverse is the forward transform negated. The mean and the
  // Nyquist term do not come back.
  return NegateArray(x, n, x);
}

StatusCode HartleyTransform(double* x, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n == 1) return status::Success;

  return WithSpectrum(x, n, [=](const FftPlan*, const double* spectrum) {
    x[0] = spectrum[0];
    for (int32_t k = 1; k <= (n - 1) / 2; ++k) {
      // Bin n - k is the conjugate of bin k, hence the plus sign below. With n = 4 and X[1] = 3 +
      // 5i, x[1] = -2 and x[3] = 8.
      x[k] = spectrum[k] - spectrum[n - k];
      x[n - k] = spectrum[k] + spectrum[n - k];
    }
    if (n % 2 == 0) x[n / 2] = spectrum[n / 2];
    return status::Success;
  });
}

StatusCode InverseHartleyTransform(double* x, int32_t n) {
  RETURN_IF_ERROR(HartleyTransform(x, n));
  // Applied twice, the unscaled Hartley transform returns the samples times n.
  const double scale = 1.0 / n;
  for (int32_t i = 0; i < n; ++i) x[i] *= scale;
  return status::Success;
}

}  // namespace quolsar
