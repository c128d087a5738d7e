// The Kelvin functions of integer order, in pairs.
#pragma once

#include <cstdint>

#include "foundation/complex.h"

namespace quolsar {

// ber_n(x) + i bei_n(x); NaN unless |x| < 1000.
Complex KelvinBerBei(int32_t n, double x);
// ker_n(x) + i kei_n(x); NaN unless x is positive and finite, and on overflow.
Complex KelvinKerKei(int32_t n, double x);

inline double KelvinBer(int32_t n, double x) { return KelvinBerBei(n, x).re; }
inline double KelvinBei(int32_t n, double x) { return KelvinBerBei(n, x).im; }
inline double KelvinKer(int32_t n, double x) { return KelvinKerKei(n, x).re; }
inline double KelvinKei(int32_t n, double x) { return KelvinKerKei(n, x).im; }

}  // namespace quolsar
