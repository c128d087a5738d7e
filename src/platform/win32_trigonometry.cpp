// Sine, cosine and tangent for the DLL; the linker sends the library's calls here (--wrap).
//
// The C runtime leaves these to the x87 unit, which knows pi to 66 bits. Its results lose digits
// near their zeros and for large angles, and mean nothing beyond 2^63. In those cases the angle is
// first reduced exactly (Payne and Hanek, 1983).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/win32_two_over_pi.h"

namespace quolsar::platform {
namespace {

// The x87 unit is off by up to 2^-69 of the angle: under half a unit in the last place of a result
// that is at least this fraction of the angle.
constexpr double kSmallestTrustedRatio = 0x1p-14;

// 192 bits leave 75 after the worst cancellation that any double meets.
constexpr int kWords = 6;

// angle = (quadrant + 4k) pi/2 + remainder, with |remainder| <= pi/4.
struct ReducedAngle {
  uint32_t quadrant;
  double remainder;
};

// The 32 bits of 2/pi that follow the first `skipped`, which may be negative.
uint32_t BitsOfTwoOverPi(int skipped) {
  const auto word = [](int index) -> uint64_t { return index < 0 ? 0 : kTwoOverPi[index]; };
  const int index = skipped >> 5;
  return static_cast<uint32_t>((word(index) << 32 | word(index + 1)) >> (32 - (skipped & 31)));
}

// For a finite angle above 1. Its fraction of a full turn is its integer mantissa times those bits
// of 2/pi that its exponent does not turn into whole turns.
ReducedAngle Reduce(double angle) {
  int exponent;
  const auto mantissa = static_cast<uint64_t>(std::ldexp(std::frexp(angle, &exponent), 53));
  const int skipped = exponent - 53 - 2;

  uint32_t turn[kWords];
  uint64_t carry = 0;
  for (int i = kWords - 1; i >= 0; --i) {
    const uint64_t bits = BitsOfTwoOverPi(skipped + 32 * i);
    const uint64_t low = bits * static_cast<uint32_t>(mantissa) + static_cast<uint32_t>(carry);
    turn[i] = static_cast<uint32_t>(low);
    carry = bits * (mantissa >> 32) + (carry >> 32) + (low >> 32);
  }

  // From the top, so that a negative first word cancels exactly against those after it.
  const uint32_t quadrant = (turn[0] + (1u << 29)) >> 30;
  double quarters = std::ldexp(static_cast<int32_t>(turn[0] - (quadrant << 30)), -30);
  for (int i = 1; i < kWords; ++i) quarters += std::ldexp(turn[i], -30 - 32 * i);
  return {quadrant, quarters * (std::numbers::pi / 2)};
}

}  // namespace

extern "C" {

void __real_sincos(double angle, double* sine, double* cosine);

void __wrap_sincos(double angle, double* sine, double* cosine) {
  __real_sincos(angle, sine, cosine);
  const double smaller = std::min(std::abs(*sine), std::abs(*cosine));
  if (!std::isfinite(angle) || smaller >= std::abs(angle) * kSmallestTrustedRatio) return;

  const auto [quadrant, remainder] = Reduce(std::abs(angle));
  double s, c;
  __real_sincos(remainder, &s, &c);
  const double sineByQuadrant[] = {s, c, -s, -c};
  *sine = angle < 0 ? -sineByQuadrant[quadrant] : sineByQuadrant[quadrant];
  *cosine = sineByQuadrant[(quadrant + 1) % 4];
}

double __wrap_sin(double angle) {
  double sine, cosine;
  __wrap_sincos(angle, &sine, &cosine);
  return sine;
}

double __wrap_cos(double angle) {
  double sine, cosine;
  __wrap_sincos(angle, &sine, &cosine);
  return cosine;
}

double __wrap_tan(double angle) {
  double sine, cosine;
  __wrap_sincos(angle, &sine, &cosine);
  return sine / cosine;
}

}  // extern "C"

}  // namespace quolsar::platform
