// The Airy functions Ai and Bi, and their derivatives.
#pragma once

namespace quolsar {

// Beyond this argument Ai is taken as 0 and Bi as +inf.
inline constexpr double kAiryOverflowBound = 103.892;

// The derivatives are computed and written only if `aiSlope` is not null.
void Airy(double x, double* ai, double* bi, double* aiSlope, double* biSlope);

}  // namespace quolsar
