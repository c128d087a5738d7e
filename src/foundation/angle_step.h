// Sines and cosines of evenly spaced angles, by recurrence.
#pragma once

#include <cmath>

#include "foundation/lanes.h"

namespace quolsar {

// A turn by one angle, applied as a small correction (Singleton, 1967): the cosine of a small angle
// has lost most of its information to rounding, and multiplying by it would drift.
template <class V>
struct AngleStep {
  QVM_INLINE void Advance(V* re, V* im) const {
    const V c = *re, s = *im;
    *re = c - (versine * c + sine * s);
    *im = s - (versine * s - sine * c);
  }

  V versine;  // 1 - cos(angle)
  V sine;
};

inline AngleStep<double> StepBy(double angle) {
  const double halfSine = std::sin(angle / 2);
  return {halfSine * (halfSine + halfSine), std::sin(angle)};
}

}  // namespace quolsar
