// D_v by its asymptotic series, through Tricomi's function, or from two Kummer series.
#include "special/parabolic_cylinder.h"

#include "special/gamma.h"
#include "special/scalar.h"
#include "special/scaling.h"
#include "special/tricomi.h"

namespace quolsar {
namespace {

constexpr int32_t kMaxAsymptoticTerms = 99;
constexpr double kAsymptoticTolerance = 1e-12;
constexpr double kMaxAsymptoticLoss = 1e4;

// Above this x the two Kummer series cancel.
constexpr double kKummerEnd = 0.5;
// Below this order the gamma functions of their weights come close to overflow.
constexpr double kLogarithmicOrder = -300;

double LimitAtMinusInfinity(double v) {
  if (std::isinf(v)) return v > 0 ? DomainError() : kInfinity;
  if (v < 0) return OverflowError();
  if (IsInteger(v)) return Reported(MathErrorKind::Underflow, 0);
  return ParitySign(std::ceil(v)) * OverflowError();
}

// ln(2^(v/2) exp(-x^2/4)), the factor between D_v and the confluent functions of x^2/2.
double LogEnvelope(double v, double x) { return 0.5 * v * std::numbers::ln2 - 0.25 * x * x; }

// The weights 1/Gamma((1 - v)/2) and 1/Gamma(-v/2) of the two series, over exp(logScale).
struct KummerWeights {
  double even;
  double odd;
  double logScale;
};

KummerWeights WeightsOfOrder(double v) {
  if (v > kLogarithmicOrder) return {ReciprocalGamma((1 - v) / 2), ReciprocalGamma(-v / 2), 0};
  const double logGamma = LogGamma((1 - v) / 2);
  return {1, std::exp(logGamma - LogGamma(-v / 2)), -logGamma};
}

// sqrt(pi) (even M(-v/2, 1/2, y) - sqrt(2) x odd M((1 - v)/2, 3/2, y)) times the envelope, with
// y = x^2/2 (DLMF 12.4.1).
double SumKummerSeries(double v, double x) {
  const double y = 0.5 * x * x;
  const KummerWeights weights = WeightsOfOrder(v);
  double even = weights.even / std::numbers::inv_sqrtpi;
  double odd = -kSqrt2 * x * weights.odd / std::numbers::inv_sqrtpi;
  ScaledSeriesSum series(even, LogEnvelope(v, x) + weights.logScale);
  series.Add(odd);
  for (int32_t k = 1; k <= kMaxSeriesTerms && std::isfinite(series.sum); ++k) {
    series.Rescale(even, odd);
    series.Add(even *= (k - 1 - v / 2) * y / ((k - 0.5) * k));
    series.Add(odd *= (k - 0.5 - v / 2) * y / ((k + 0.5) * k));
    const bool pastPeak = k > y + (v + 1) / 2;
    if (pastPeak && std::abs(even) + std::abs(odd) <= kEpsilon * std::abs(series.sum)) {
      const double value = series.Value();
      return series.IsLost() || std::isinf(value) ? kNan : value;
    }
  }
  return kNan;
}

}  // namespace

StatusCode ParabolicCylinderDAsymptotic(double v, double x, double* out) {
  SeriesSum series(1);
  double term = 1;
  for (int32_t k = 1; k <= kMaxAsymptoticTerms && std::abs(term) > kAsymptoticTolerance; ++k) {
    series.Add(term *= -(2 * k - 1 - v) * (2 * k - 2 - v) / (k * 2 * x * x));
  }
  const bool usable = std::abs(term) <= kAsymptoticTolerance && series.Loss() < kMaxAsymptoticLoss;
  *out = usable ? TimesExp(series.sum, v * std::log(x) - 0.25 * x * x) : 0;
  return usable ? status::Success : status::IterationLimit;
}

double ParabolicCylinderD(double v, double x) {
  if (IsNan(v) || IsNan(x)) return kNan;
  if (std::isinf(x)) return x > 0 ? 0 : LimitAtMinusInfinity(v);
  if (std::isinf(v)) return kNan;
  if (x < 0) {
    if (v < 0 || !IsInteger(v)) return SumKummerSeries(v, x);
    return ParitySign(v) * ParabolicCylinderD(v, -x);
  }

  double value;
  if (ParabolicCylinderDAsymptotic(v, x, &value) == status::Success) return value;
  if (x <= kKummerEnd) return SumKummerSeries(v, x);
  return TricomiUIntegral(-v / 2, 0.5, 0.5 * x * x, LogEnvelope(v, x));
}

}  // namespace quolsar
