// Seeding from a number or from the clock.
#include "signal/wichmann_hill.h"

#include <ctime>

namespace quolsar {
namespace {

constexpr uint32_t kSeedMask = 0x3fff;
constexpr int32_t kContinue = -1;

int32_t DeriveSeedWord(int32_t previous) {
  return static_cast<int32_t>(static_cast<uint32_t>(previous) * 8191 & kSeedMask);
}

// From 1 to kSeedMask. The address of the state sets apart generators that start in the same
// second; the multiplier, 2^64 over the golden ratio, scatters neighbouring values.
int32_t SeedFromClock(int32_t seed, const WichmannHillState* state) {
  const uint64_t moment = static_cast<uint64_t>(std::time(nullptr)) + static_cast<uint64_t>(seed);
  const uint64_t scattered = (moment + reinterpret_cast<uintptr_t>(state)) * 0x9e3779b97f4a7c15;
  return static_cast<int32_t>(1 + (scattered >> 32) % kSeedMask);
}

// True for four seeds, which one step takes to 0, 0, 0 for ever.
bool CollapsesToZero(WichmannHillState state) {
  WichmannHillNext(&state);
  return state.x == 0 && state.y == 0 && state.z == 0;
}

}  // namespace

void SeedWichmannHill(int32_t seed, WichmannHillState* state) {
  if (seed <= 0) return;
  const int32_t y = DeriveSeedWord(seed);
  const WichmannHillState seeded{seed, y, DeriveSeedWord(y)};
  *state = CollapsesToZero(seeded) ? WichmannHillState{} : seeded;
}

void SeedOnFirstUse(int32_t seed, WichmannHillState* state, bool* needsInit) {
  if (*needsInit && seed < 0) SeedWichmannHill(SeedFromClock(seed, state), state);
  *needsInit = false;
}

int32_t SeedOnReset(int32_t seed, bool reset, WichmannHillState* state, bool* needsInit) {
  *needsInit |= reset;
  if (!*needsInit) return kContinue;
  *state = {};
  SeedOnFirstUse(seed, state, needsInit);
  return seed;
}

}  // namespace quolsar
