// Sine, triangle, sawtooth, square and table-driven waves.
#include "signal/periodic_waves.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Generates periodic waves block by block, with the phase handed back through `*phase` so that the
// next call carries on where this one stopped. Triangle, sawtooth and square waves share the loop
// in GenerateWave and supply only a shape over one turn. The sine runs a recurrence instead, and
// the table-driven wave steps a position through its table. Errors are returned before the samples
// or the phase are written.
constexpr double kFullTurn = 360;
constexpr double kHalfTurn = 180;

// Into [0, period). A tiny negative remainder plus the period rounds to the period itself.
double WrapIntoPeriod(double value, double period) {
  const double remainder = std::fmod(value, period);
  // std::fmod keeps the sign of its first argument: -30 degrees stays -30 and becomes 330 here.
  const double wrapped = remainder < 0 ? remainder + period : remainder;
  return wrapped == period ? 0 : wrapped;
}

// Formed afresh for each sample, so that no rounding accumulates.
double PhaseOfSample(double start, double frequency, int32_t i) {
  return WrapIntoPeriod(start + kFullTurn * frequency * i, kFullTurn);
}

// For a finite phase and frequency the shape sees only degrees in [0, 360), so it needs no
// wrapping of its own.
template <class Shape>
StatusCode GenerateWave(int32_t n, double frequency, double* phase, double* out, Shape shape) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  const double start = *phase;
  for (int32_t i = 0; i < n; ++i) out[i] = shape(PhaseOfSample(start, frequency, i));
  *phase = PhaseOfSample(start, frequency, n);
  return status::Success;
}

// Starts at 0, peaks at 90 degrees and bottoms at 270, where halfTurns is 1.5 and the last branch
// gives 3 - 4 = -1.
double TriangleAtPhase(double phase) {
  const double halfTurns = phase * (1 / kHalfTurn);
  if (halfTurns < 0.5) return 2 * halfTurns;
  return halfTurns < 1.5 ? 2 - 2 * halfTurns : 2 * halfTurns - 4;
}

// Climbs from 0 towards 1, drops to -1 at 180 degrees and climbs back to 0. At 270 it is 1.5 - 2 =
// -0.5.
double SawtoothAtPhase(double phase) {
  return phase < kHalfTurn ? phase / kHalfTurn : phase / kHalfTurn - 2;
}

// The position must be finite.
double TableValueAtPosition(double position, int32_t size, int32_t interpolation,
                            const double* table) {
  // Must come before the wrap, since a remainder by 0 is NaN and could not be cast to an index.
  if (size < 1) return 0;
  const double wrapped = WrapIntoPeriod(position, size);
  const auto i = static_cast<int32_t>(wrapped);
  if (interpolation != QvmInterpolationLinear) return table[i];
  // The entry after the last is the first: in a table of 4, position 3.5 lies halfway between
  // table[3] and table[0].
  const double next = table[i + 1 < size ? i + 1 : 0];
  return table[i] + (next - table[i]) * (wrapped - i);
}

}  // namespace

// sin(t + w) = sin(t - w) + 2 sin w cos t, and cos(t + w) = cos(t - w) - 2 sin w sin t.
StatusCode GenerateSineWave(int32_t n, double amplitude, double frequency, double* phase,
                            double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));

  const double step = kTwoPi * frequency;
  const double start = *phase * (kPi / kHalfTurn);
  const double coupling = 2 * std::sin(step);
  const double limit = std::abs(amplitude);
  double olderSine = amplitude * std::sin(start), sine = amplitude * std::sin(start + step);
  double olderCosine = amplitude * std::cos(start), cosine = amplitude * std::cos(start + step);

  out[0] = olderSine;
  if (n > 1) out[1] = sine;
  for (int32_t i = 2; i < n; ++i) {
    // Rounding in the recurrence could carry a sample past the amplitude, so it is clamped. Both
    // new values are formed before either old one is replaced, as each needs the other's.
    const double nextSine = std::clamp(olderSine + coupling * cosine, -limit, limit);
    const double nextCosine = olderCosine - coupling * sine;
    olderSine = sine;
    olderCosine = cosine;
    out[i] = sine = nextSine;
    cosine = nextCosine;
  }
  *phase = PhaseOfSample(*phase, frequency, n);
  return status::Success;
}

StatusCode GenerateTriangleWave(int32_t n, double amplitude, double frequency, double* phase,
                                double* out) {
  return GenerateWave(n, frequency, phase, out,
                      [=](double degrees) { return amplitude * TriangleAtPhase(degrees); });
}

StatusCode GenerateSawtoothWave(int32_t n, double amplitude, double frequency, double* phase,
                                double* out) {
  return GenerateWave(n, frequency, phase, out,
                      [=](double degrees) { return amplitude * SawtoothAtPhase(degrees); });
}

StatusCode GenerateSquareWave(int32_t n, double amplitude, double frequency, double* phase,
                              double duty, double* out) {
  // The duty is in percent: 25 puts the edge at 90 degrees. At 0 no phase lies below the edge, and
  // at 100 every wrapped phase does.
  const double fallingEdge = kFullTurn / 100 * std::clamp(duty, 0.0, 100.0);
  return GenerateWave(n, frequency, phase, out, [=](double degrees) {
    return degrees < fallingEdge ? amplitude : -amplitude;
  });
}

StatusCode GenerateArbitraryWave(int32_t n, double amplitude, double frequency, double* phase,
                                 const double* table, int32_t size, int32_t interpolation,
                                 double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (!FitsInBlock<double>(size)) return status::OutOfMemory;
  if (!AllFinite(*phase, frequency)) return status::NonFiniteInput;

  double position = *phase * size / kFullTurn;
  const double step = size * frequency;
  // The position moves in one direction, so a finite end means finite steps between. The factor of
  // 360 covers the conversion back to degrees after the loop.
  const bool overflows = !std::isfinite((position + n * step) * kFullTurn);
  if (size >= 1 && overflows) return status::NonFiniteInput;

  for (int32_t i = 0; i < n; ++i, position += step) {
    out[i] = amplitude * TableValueAtPosition(position, size, interpolation, table);
  }
  *phase = size < 1 ? 0 : WrapIntoPeriod(position * kFullTurn / size, kFullTurn);
  return status::Success;
}

// `phase` is a copy, so the advanced value is dropped.
StatusCode GenerateSinePattern(int32_t n, double amplitude, double phase, double cycles,
                               double* out) {
  return GenerateSineWave(n, amplitude, cycles / n, &phase, out);
}

}  // namespace quolsar
