// Carrying the size of a value in a logarithm, where its factors would leave the range of double.
#pragma once

#include <cmath>
#include <numbers>

#include "foundation/constants.h"
#include "special/series.h"

namespace quolsar {

// value * exp(exponent), also where the exponential alone overflows or underflows.
inline double TimesExp(double value, double exponent) {
  const double factor = std::exp(exponent);
  if (std::isnormal(factor)) return value * factor;
  return std::copysign(std::exp(exponent + std::log(std::abs(value))), value);
}

// ln(x/2), also where halving would round.
inline double LogHalf(double x) {
  return x < 2 * kSmallestNormal ? std::log(x) - std::numbers::ln2 : std::log(0.5 * x);
}

// A running value that passes this bound moves it into its logarithmic scale.
inline constexpr double kRescaleBound = 1e200;
inline constexpr double kLogRescaleBound = 200 * std::numbers::ln10;

// A series whose value is sum * exp(logScale).
struct ScaledSeriesSum : SeriesSum {
  ScaledSeriesSum(double firstTerm, double logFactor) : SeriesSum(firstTerm), logScale(logFactor) {}

  // If the sum has passed the bound, scales it and the given running terms down and returns true.
  template <class... Terms>
  bool Rescale(Terms&... terms) {
    if (!(std::abs(sum) > kRescaleBound)) return false;
    sum /= kRescaleBound;
    largestTerm /= kRescaleBound;
    ((terms /= kRescaleBound), ...);
    logScale += kLogRescaleBound;
    return true;
  }

  double Value() const { return TimesExp(sum, logScale); }

  // Fewer than four digits have survived cancellation.
  bool IsLost() const { return largestTerm > 1e12 * std::abs(sum); }

  double logScale;
};

}  // namespace quolsar
