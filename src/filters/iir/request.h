// What an IIR design is asked for, besides its type and order.
#pragma once

#include <cmath>

#include "foundation/status.h"

namespace quolsar {

// Each family reads the levels that it has. Every test of these values lets a NaN pass.
struct IirRequest {
  double fs;
  double fLow;       // the cut-off, or the lower band edge
  double fHigh = 0;  // read by the band types only
  double rippleDb = 0;
  double attenuationDb = 0;
};

// The eps for which a gain of 1/sqrt(1 + eps²) is so many decibels down.
inline double RippleFactor(double decibels) {
  return std::sqrt(std::pow(10.0, 0.1 * decibels) - 1);
}

inline StatusCode CheckRipple(const IirRequest& request) {
  return request.rippleDb <= 0 ? status::RippleNotPositive : status::Success;
}

inline StatusCode CheckAttenuation(const IirRequest& request) {
  return request.attenuationDb <= 0 ? status::AttenuationNotPositive : status::Success;
}

}  // namespace quolsar
