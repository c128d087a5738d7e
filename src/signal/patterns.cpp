// Chirps, pulses, ramps and the sinc and Gaussian pulses.
#include "signal/patterns.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Fills a caller's array with a one-shot waveform, refusing bad arguments before the first write.
// The sinc, periodic sinc, monopulse and modulated sine each hand a function of time to
// SampleOverTime, which owns their time axis and loop. The triangle pulse lays the same axis out
// in `out` and then maps it in place, while the other patterns work from the sample index alone.
// Nothing is kept between calls.
template <class Shape>
StatusCode SampleOverTime(int32_t n, double delay, double dt, double* out, Shape shape) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (dt <= 0) return status::DtNotPositive;
  for (int32_t i = 0; i < n; ++i) out[i] = shape(i * dt - delay);
  return status::Success;
}

// sin(N x) / (N sin x). Near a multiple of pi both sines are mostly rounding error, so the kernel
// is taken about the nearest one: a shift by pi multiplies it by (-1)^(N - 1).
double NormalizedDirichletKernel(double x, int32_t order) {
  const double shifts = std::rint(x / kPi);
  const double offset = x - shifts * kPi;
  // An odd shift changes the sign only for an even order: at x = pi, order 4 gives -1 and order 3
  // gives 1. std::fmod yields -1 for a negative odd count, hence the test against 0.
  const double sign = order % 2 == 0 && std::fmod(shifts, 2) != 0 ? -1 : 1;
  const double sine = std::sin(offset);
  // At offset 0 the quotient would be 0 / 0. Its limit there is 1, so only the sign is left.
  return std::abs(sine) <= kEpsilon ? sign : sign * std::sin(order * offset) / (order * sine);
}

// Replaces each time by the height of the pulse then.
void TrianglePulseAtTimes(double* times, int32_t n, double amplitude, double width, double skew) {
  const double peak = skew * width;
  std::transform(times, times + n, times, [=](double t) {
    if (!(t >= 0 && t <= width)) return 0.0;
    // Skew 0 skips this branch and skew 1 takes it up to the full width, so neither division is by
    // zero. Width 4, skew 0.25 and amplitude 2 put the peak at t = 1, with height 1 at t = 0.5.
    if (peak > 0 && t <= peak) return amplitude * t / peak;
    return amplitude * (width - t) / (width - peak);
  });
}

}  // namespace

StatusCode GenerateChirpPattern(int32_t n, double amplitude, double f1, double f2, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // The frequency runs linearly as f1 + (f2 - f1) i / n, so it would reach f2 at sample n, one
  // past the last.
  const double sweep = kPi * (f2 - f1) / n;
  for (int32_t i = 0; i < n; ++i) out[i] = amplitude * std::sin(i * (sweep * i + kTwoPi * f1));
  return status::Success;
}

StatusCode GeneratePulsePattern(int32_t n, double amplitude, int32_t delay, int32_t width,
                                double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // Written as a subtraction because delay + width could overflow.
  if (delay < 0 || width < 0 || width > n - delay) return status::DelayAndWidthOutOfRange;
  std::fill_n(out, n, 0.0);
  std::fill_n(out + delay, width, amplitude);
  return status::Success;
}

StatusCode GenerateImpulsePattern(int32_t n, double amplitude, int32_t index, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // Tested here so that a bad index gets its own status, not the one for delay and width.
  if (index < 0 || index >= n) return status::IndexOutOfRange;
  return GeneratePulsePattern(n, amplitude, index, 1, out);
}

StatusCode GenerateRamp(int32_t n, double start, double end, double* out) {
  if (n < 1 || (n == 1 && start != end)) return status::FewerThanTwoSamples;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // In halves, if the distance between the ends overflows.
  const double unit = std::isinf(end - start) ? 2 : 1;
  // From -1e308 to 1e308 the distance is infinite, but the halves are only 1e308 apart. With n = 3
  // the step is then 5e307 and the middle sample 0.
  const double origin = start / unit;
  const double step = (end / unit - origin) / (n - 1);
  out[0] = start;
  for (int32_t i = 1; i < n - 1; ++i) out[i] = (i * step + origin) * unit;
  out[n - 1] = end;
  return status::Success;
}

StatusCode GenerateTrianglePattern(int32_t n, double amplitude, double* out) {
  if (n < 2) return status::FewerThanTwoSamples;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  const int32_t peak = n / 2;
  const double step = amplitude / peak;
  out[0] = out[n - 1] = 0;
  double height = 0;
  // Fills both flanks at once. For n = 5 and amplitude 1 this gives 0, 0.5, 1, 0.5, 0. For an even
  // n it also overwrites the last zero: n = 4 gives 0, 0.5, 1, 0.5.
  for (int32_t k = 1; k <= peak; ++k) out[k] = out[2 * peak - k] = height += step;
  return status::Success;
}

StatusCode GenerateSincPattern(int32_t n, double amplitude, double delay, double dt, double* out) {
  // A NaN would pass the `dt <= 0` test in SampleOverTime. For n below 1 the size check there
  // decides first.
  if (n >= 1 && IsNan(dt)) return status::DtNotPositive;
  return SampleOverTime(n, delay, dt, out, [=](double t) {
    const double x = t * kPi;
    return x == 0 ? amplitude : amplitude * std::sin(x) / x;
  });
}

StatusCode GeneratePeriodicSincPattern(int32_t n, double amplitude, double delay, double dt,
                                       int32_t order, double* out) {
  if (order < 1) return status::NumberNotPositive;
  return SampleOverTime(n, delay, dt, out, [=](double t) {
    // Halving t puts the kernel's peaks 2 pi apart in t. For order 3 it equals (1 + 2 cos t) / 3.
    return amplitude * NormalizedDirichletKernel(t * 0.5, order);
  });
}

StatusCode GenerateGaussianMonopulse(int32_t n, double amplitude, double delay, double dt,
                                     double centreFrequency, double* out) {
  if (centreFrequency <= 0) return status::NumberNotPositive;
  // u exp(-2 u^2) peaks at u = 1/2, where it is 1 / (2 sqrt(e)).
  const double scale = 2 * std::sqrt(std::numbers::e) * amplitude;
  return SampleOverTime(n, delay, dt, out, [=](double t) {
    const double u = t * kPi * centreFrequency;
    return scale * u * std::exp(-2 * u * u);
  });
}

StatusCode GenerateGaussianModulatedSine(int32_t n, double amplitude, double delay, double dt,
                                         double centreFrequency, double bandwidth,
                                         double attenuation, double* out) {
  if (!(centreFrequency > 0 && bandwidth > 0 && attenuation > 0)) return status::NumberNotPositive;
  // The spectrum of the envelope is Gaussian too; this puts it `attenuation` dB down at the edges.
  const double decay = -5 * Square(bandwidth) / (std::numbers::ln10 * attenuation);
  return SampleOverTime(n, delay, dt, out, [=](double t) {
    const double u = kPi * centreFrequency * t;
    // u is half the carrier's phase, so it is doubled here.
    return amplitude * std::exp(decay * Square(u)) * std::cos(2 * u);
  });
}

StatusCode GenerateTrianglePulse(int32_t n, double amplitude, double delay, double dt, double width,
                                 double skew, double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (width <= 0) return status::NumberNotPositive;
  if (dt <= 0) return status::DtNotPositive;
  // Negated so that a NaN is refused too. The range keeps the peak inside the pulse.
  if (!(skew >= 0 && skew <= 1)) return status::ProbabilityOutOfRange;
  for (int32_t i = 0; i < n; ++i) out[i] = i * dt - delay;
  TrianglePulseAtTimes(out, n, amplitude, width, skew);
  return status::Success;
}

}  // namespace quolsar
