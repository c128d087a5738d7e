// U from Kummer's function for small x and from its asymptotic series for large x, with an integral
// to fall back on where the one cancels or the other diverges too soon.
#include "special/tricomi.h"

#include <algorithm>
#include <utility>

#include "special/confluent_hypergeometric.h"
#include "special/gamma.h"
#include "special/scalar.h"
#include "special/scaling.h"

namespace quolsar {
namespace {

constexpr double kAsymptoticStart = 6;

// The Kummer form is 0/0 at an integer b: that close to one, values either side are averaged.
constexpr double kNearInteger = 1e-4;
constexpr double kIntegerShift = 5e-4;

constexpr double kKummerTolerance = 1e-9;

// x^power M(a, b, x) / (Gamma(p) Gamma(b)), with its absolute error. NaN where the gamma functions
// leave the range of double.
Estimate KummerTerm(double a, double b, double x, double power, double p) {
  if (IsNonPositiveInteger(p)) return {0, 0};
  const double weight = ReciprocalGamma(p) * ReciprocalGamma(b);
  if (!std::isnormal(weight)) return {kNan, kNan};
  const Estimate series = Hyp1F1PowerSeries(a, b, x);
  const double value = std::pow(x, power) * series.value * weight;
  return {value, std::abs(value) * series.error};
}

// For a b that is not close to an integer.
double CombineKummerSeries(double a, double b, double x) {
  const double c = a + 1 - b;
  const Estimate regular = KummerTerm(a, b, x, 0, c);
  const Estimate singular = KummerTerm(c, 2 - b, x, 1 - b, a);
  const double difference = regular.value - singular.value;
  if (regular.error + singular.error < kKummerTolerance * std::abs(difference)) {
    return kPi / SinPi(b) * difference;
  }
  return TricomiUIntegral(a, b, x);
}

// DLMF 13.4.4 with t = exp(s) / x, for a >= 1 and b <= 1. The integrand is analytic and dies away
// at both ends, so the trapezoid rule converges geometrically.
double Integrate(double a, double b, double x, double logFactor) {
  const double logX = std::log(x);
  const double from = std::min(0.0, logX) - 40;
  const double step = std::min(0.2, 0.5 / std::sqrt(a + std::abs(b)));
  const double steps = (std::log(a + 50) + 1 - from) / step;
  if (!(steps <= kMaxSeriesTerms)) return kNan;

  const double offset = logFactor - a * logX - LogGamma(a) + std::log(step);
  double sum = 0;
  for (int32_t i = 0; i <= steps; ++i) {
    const double s = from + i * step;
    const double u = std::exp(s);
    sum += std::exp(a * s - u + (b - a - 1) * std::log1p(u / x) + offset);
  }
  return sum;
}

// For a < 1, from two integrals by DLMF 13.3.7, in the direction in which U is dominant.
double RecurDownward(double a, double b, double x, double logFactor) {
  const double steps = std::ceil(1 - a);
  if (!(steps <= kMaxSeriesTerms)) return kNan;
  double above = Integrate(a + steps + 1, b, x, 0);
  double current = Integrate(a + steps, b, x, 0);
  for (double k = steps; k > 0; --k) {
    const double p = a + k;
    above = std::exchange(current, (2 * p - b + x) * current - p * (p - b + 1) * above);
    if (std::abs(current) > kRescaleBound) {
      current /= kRescaleBound;
      above /= kRescaleBound;
      logFactor += kLogRescaleBound;
    }
  }
  return TimesExp(current, logFactor);
}

// x^-a 2F0(a, a - b + 1; ; -1/x), if its terms become negligible before they turn to grow.
double AsymptoticOrIntegral(double a, double b, double x) {
  const double c = a + 1 - b;
  double sum = 0, term = 1;
  for (int32_t k = 0; k < kMaxSeriesTerms; ++k) {
    sum += term;
    const double ratio = (k + a) * (k + c) / ((k + 1) * x);
    term *= -ratio;
    if (std::abs(term) <= kEpsilon * std::abs(sum)) return sum / std::pow(x, a);
    if (!(std::abs(ratio) < 1)) break;
  }
  return TricomiUIntegral(a, b, x);
}

}  // namespace

double TricomiUIntegral(double a, double b, double x, double logFactor) {
  // Kummer's transformation U(a, b, x) = x^(1-b) U(a - b + 1, 2 - b, x).
  if (b > 1) return TricomiUIntegral(a - b + 1, 2 - b, x, logFactor + (1 - b) * std::log(x));
  return a >= 1 ? Integrate(a, b, x, logFactor) : RecurDownward(a, b, x, logFactor);
}

double TricomiUKummer(double a, double b, double x) {
  if (!std::isfinite(x)) return kNan;
  if (x < 0) return DomainError();
  if (x == 0) return SingularityError();
  if (x < kEpsilon) return OverflowError();
  if (DistanceToInteger(b) >= kNearInteger) return CombineKummerSeries(a, b, x);
  return 0.5 * (CombineKummerSeries(a, b + kIntegerShift, x) +
                CombineKummerSeries(a, b - kIntegerShift, x));
}

double TricomiU(double a, double b, double x) {
  if (!AllFinite(a, b, x)) return kNan;
  return x < kAsymptoticStart ? TricomiUKummer(a, b, x) : AsymptoticOrIntegral(a, b, x);
}

}  // namespace quolsar
