// The last two convergents of a continued fraction, by the three-term recurrence.
#pragma once

#include <cmath>

namespace quolsar {

struct Convergents {
  // Appends the partial fraction numerator / denominator.
  void Append(double numerator, double denominator) {
    *this = {p, q, p * denominator + olderP * numerator, q * denominator + olderQ * numerator};
  }

  // Scaling by a power of two keeps all four in range and changes no ratio.
  static constexpr double kLarge = 0x1p57;
  void Scale(double factor) { *this = {olderP * factor, olderQ * factor, p * factor, q * factor}; }

  // For a fraction whose convergents can only outgrow the range: appends and gives the new value.
  double Advance(double numerator, double denominator) {
    Append(numerator, denominator);
    if (std::abs(p) > kLarge) Scale(1 / kLarge);
    return p / q;
  }

  double olderP, olderQ, p, q;
};

}  // namespace quolsar
