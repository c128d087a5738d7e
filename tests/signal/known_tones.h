// Signals built from the tones that a measurement should find.
#pragma once

#include "support/arrays.h"

namespace quolsar {

struct KnownTone {
  double cycles;  // in the record
  double amplitude;
  double phase = 0;  // in degrees
};

// Real tones are sines, and complex ones exponentials.
template <class T = double>
std::vector<T> SumOfTones(int32_t n, const std::vector<KnownTone>& tones) {
  std::vector<T> x(n);
  for (const KnownTone& tone : tones) {
    for (int32_t i = 0; i < n; ++i) {
      const double angle = kTwoPi * (tone.cycles * i / n + tone.phase / 360);
      if constexpr (kIsComplex<T>) {
        x[i] += FromPolar(tone.amplitude, angle);
      } else {
        x[i] += tone.amplitude * std::sin(angle);
      }
    }
  }
  return x;
}

}  // namespace quolsar
