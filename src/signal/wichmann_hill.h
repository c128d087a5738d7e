// The generator behind all noise: Wichmann and Hill, Applied Statistics 31 (1982), 188-190.
// Seeds must reproduce their sequences, so every operation here is fixed.
#pragma once

#include <cstdint>

#include "foundation/thread_state.h"

namespace quolsar {

// The product wraps in 32 bits for a large seed, and the result may then be negative.
template <uint32_t kMultiplier, int32_t kModulus>
double AdvanceCongruence(int32_t* word) {
  *word = static_cast<int32_t>(static_cast<uint32_t>(*word) * kMultiplier) % kModulus;
  return *word * (1.0 / kModulus);
}

// One step; the result lies in (-1, 1), and is negative only if x is.
inline double WichmannHillSignedFraction(WichmannHillState* state) {
  const double sum = AdvanceCongruence<171, 30269>(&state->x) +
                     AdvanceCongruence<172, 30307>(&state->y) +
                     AdvanceCongruence<170, 30323>(&state->z);
  return sum - static_cast<int32_t>(sum);
}

// Uniform in [0, 1).
inline double WichmannHillNext(WichmannHillState* state) {
  const double fraction = WichmannHillSignedFraction(state);
  return fraction < 0 ? fraction + 1 : fraction;
}

// An integer of 15 bits.
inline int32_t WichmannHillNext15(WichmannHillState* state) {
  return static_cast<int32_t>(WichmannHillSignedFraction(state) * 32768);
}

// Restarts from a positive seed; any other leaves the state alone.
void SeedWichmannHill(int32_t seed, WichmannHillState* state);

// For exports without a reset argument: a negative seed on the first call asks for the clock.
void SeedOnFirstUse(int32_t seed, WichmannHillState* state, bool* needsInit);

// For exports with one. Returns the seed to hand to the generator.
int32_t SeedOnReset(int32_t seed, bool reset, WichmannHillState* state, bool* needsInit);

}  // namespace quolsar
