// A power series around 0, and fitted forms of the asymptotic expansions on either side.
#include "special/airy.h"

#include "special/airy_tables.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

using std::numbers::inv_sqrtpi;

constexpr double kAiAtZero = 0.3550280538878172;
constexpr double kAiSlopeAtZero = -0.2588194037928068;

// The series serves for |x| below the first bound; that of Bi does not cancel, and serves further.
constexpr double kSeriesEnd = 2.09;
constexpr double kBiSeriesEnd = 8.3203353;

// The two functions, or their two derivatives.
struct AiryPair {
  double ai;
  double bi;
};

// The variables of the asymptotic forms.
struct FarArgument {
  explicit FarArgument(double x)
      : zeta(2 * std::abs(x) * std::sqrt(std::abs(x)) / 3),
        z(1 / zeta),
        fourthRoot(std::sqrt(std::sqrt(std::abs(x)))) {}

  double zeta;
  double z;
  double fourthRoot;
};

// A power series in x^3 whose term after that in x^p is x^3 / ((p + first) (p + 3)) times as large.
double SumSeries(double x, double term, int32_t power, int32_t first) {
  const double cube = x * x * x;
  double sum = term;
  for (; std::abs(term) > kEpsilon * std::abs(sum); power += 3) {
    term *= cube / ((power + first) * (power + 3));
    sum += term;
  }
  return sum;
}

// From the solutions f = 1 + x^3/6 + ... and g = x + x^4/12 + ..., or from their derivatives.
AiryPair CombineSolutions(double f, double g) {
  return {kAiAtZero * f + kAiSlopeAtZero * g,
          std::numbers::sqrt3 * (kAiAtZero * f - kAiSlopeAtZero * g)};
}

AiryPair SeriesValues(double x) {
  return CombineSolutions(SumSeries(x, 1, 0, 2), SumSeries(x, x, 1, 2));
}

AiryPair SeriesSlopes(double x) {
  return CombineSolutions(SumSeries(x, x * x / 2, 2, 1), SumSeries(x, 1, 0, 1));
}

AiryPair Values(double x) {
  if (IsNan(x)) return {kNan, kNan};
  if (std::isinf(x) || x > kAiryOverflowBound) return {0, x > 0 ? kInfinity : 0};
  if (x >= -kSeriesEnd && x < kSeriesEnd) return SeriesValues(x);

  const auto [zeta, z, fourthRoot] = FarArgument(x);
  const double scale = inv_sqrtpi / fourthRoot;
  if (x < 0) {
    const Complex amplitude = {1 + z * z * kAiryWaveF(z * z), -z * kAiryWaveG(z * z)};
    const Complex wave = amplitude * FromPolar(scale, zeta + kPi / 4);
    return {wave.im, wave.re};
  }
  const double growth = std::exp(zeta);
  return {0.5 * scale * kAiDecay(z) / growth,
          x > kBiSeriesEnd ? scale * growth * (1 + z * kBiGrowth(z)) : SeriesValues(x).bi};
}

AiryPair Slopes(double x) {
  if (IsNan(x)) return {kNan, kNan};
  if (std::isinf(x) || x > kAiryOverflowBound) return {0, kLargestDouble};
  if (x >= -kSeriesEnd && x < kSeriesEnd) return SeriesSlopes(x);

  const auto [zeta, z, fourthRoot] = FarArgument(x);
  const double scale = inv_sqrtpi * fourthRoot;
  if (x < 0) {
    const Complex amplitude = {1 + z * z * kAirySlopeWaveF(z * z), -z * kAirySlopeWaveG(z * z)};
    const Complex wave = amplitude * FromPolar(scale, zeta + kPi / 4);
    return {-wave.re, wave.im};
  }
  const double growth = std::exp(zeta);
  return {-0.5 * scale * kAiSlopeDecay(z) / growth,
          x > kBiSeriesEnd ? scale * growth * (1 + z * kBiSlopeGrowth(z)) : SeriesSlopes(x).bi};
}

}  // namespace

void Airy(double x, double* ai, double* bi, double* aiSlope, double* biSlope) {
  const AiryPair values = Values(x);
  *ai = values.ai;
  *bi = values.bi;
  if (!aiSlope) return;
  const AiryPair slopes = Slopes(x);
  *aiSlope = slopes.ai;
  *biSlope = slopes.bi;
}

}  // namespace quolsar
