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
// The error of that mean is about the square of the relative distance of either value from it.
constexpr double kLargestSpread = 7e-4;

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

// The latest two values of a three-term recurrence, over exp(logScale).
struct Recurrence {
  void Advance(double currentWeight, double previousWeight) {
    previous = std::exchange(current, currentWeight * current - previousWeight * previous);
    if (!(std::abs(current) > kRescaleBound)) return;
    current /= kRescaleBound;
    previous /= kRescaleBound;
    logScale += kLogRescaleBound;
  }

  double Value() const { return TimesExp(current, logScale); }

  double previous, current, logScale;
};

// From U at a + steps + 1 and a + steps, by DLMF 13.3.7.
double LowerA(double a, double b, double x, double steps, Recurrence u) {
  if (!(steps <= kMaxSeriesTerms)) return kNan;
  for (double k = steps; k > 0; --k) {
    const double p = a + k;
    u.Advance(2 * p - b + x, p * (p - b + 1));
  }
  return u.Value();
}

// For b >= 3, by DLMF 13.3.8 from two values with b below 3. A polynomial lacks the part
// that dominates in that direction, and is built up from U(0, b, x) = 1.
double RaiseB(double a, double b, double x, double logFactor) {
  if (IsNonPositiveInteger(a)) return LowerA(a, b, x, -a, {0, 1, logFactor});
  const double steps = std::floor(b - 2);
  if (!(steps <= kMaxSeriesTerms)) return kNan;
  Recurrence u = {TricomiUIntegral(a, b - steps - 1, x), TricomiUIntegral(a, b - steps, x),
                  logFactor};
  if (!std::isnormal(u.current)) return kNan;
  for (double k = steps; k > 0; --k) u.Advance((b - k - 1 + x) / x, (b - k - 1 - a) / x);
  return u.Value();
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
  // Kummer's transformation U(a, b, x) = x^(1-b) U(c, 2 - b, x) mirrors b about 1.
  const double c = a - b + 1, mirroredLogFactor = logFactor + (1 - b) * std::log(x);
  // Past a = b/2 the recurrence in a is stable only for b close to 1.
  if (a + c < 1) {
    if (b >= 3) return RaiseB(a, b, x, logFactor);
    if (b <= -1) return RaiseB(c, 2 - b, x, mirroredLogFactor);
  }
  if (b > 1) return TricomiUIntegral(c, 2 - b, x, mirroredLogFactor);
  if (a >= 1) return Integrate(a, b, x, logFactor);

  const double steps = std::ceil(1 - a);
  return LowerA(a, b, x, steps,
                {Integrate(a + steps + 1, b, x, 0), Integrate(a + steps, b, x, 0), logFactor});
}

double TricomiUKummer(double a, double b, double x) {
  if (!std::isfinite(x)) return kNan;
  if (x < 0) return DomainError();
  if (x == 0) return SingularityError();
  if (x < kEpsilon) return OverflowError();
  if (DistanceToInteger(b) >= kNearInteger) return CombineKummerSeries(a, b, x);

  const double above = CombineKummerSeries(a, b + kIntegerShift, x);
  const double mean = 0.5 * (above + CombineKummerSeries(a, b - kIntegerShift, x));
  return std::abs(above - mean) > kLargestSpread * std::abs(mean) ? TricomiUIntegral(a, b, x)
                                                                  : mean;
}

double TricomiU(double a, double b, double x) {
  if (!AllFinite(a, b, x)) return kNan;
  return x < kAsymptoticStart ? TricomiUKummer(a, b, x) : AsymptoticOrIntegral(a, b, x);
}

}  // namespace quolsar
