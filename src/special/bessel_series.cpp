// (x/2)^v / Gamma(v + 1) times the sum of (-+ x^2/4)^k / (k! (v + 1)_k): minus for J, plus for I.
#include "special/bessel_series.h"

#include "special/gamma.h"
#include "special/scalar.h"
#include "special/scaling.h"

namespace quolsar {
namespace {

constexpr double kLogRoundsToZero = -745.2;  // below half the smallest subnormal

// (x/2)^v / Gamma(v + 1), as a sign and a logarithm.
ScaledSeriesSum FirstTerm(double v, double x) {
  const double logPower = v * LogHalf(x);
  if (v >= -1) return {1, logPower - LogGamma(v + 1)};
  const double reflection = -SinPi(v) / kPi;
  return {std::copysign(1.0, reflection), logPower + LogGamma(-v) + std::log(std::abs(reflection))};
}

ScaledSeriesSum SumAscendingSeries(double v, double x, double termSign) {
  ScaledSeriesSum series = FirstTerm(v, x);
  const double half = 0.5 * x;
  double term = series.sum;
  for (int32_t k = 1; k <= kMaxSeriesTerms; ++k) {
    term *= termSign * (half / k) * (half / (k + v));
    series.Add(term);
    // Only the terms of I grow this far, and those that follow are positive.
    if (series.Rescale(term) && std::isinf(series.Value())) return {1, kInfinity};
    // The terms may rise again until k + v has changed sign.
    if (k > -v && std::abs(term) <= kEpsilon * std::abs(series.sum)) return series;
  }
  return {kNan, 0};
}

}  // namespace

// Both are at most the first term times exp(x^2 / 4v).
bool BesselUnderflows(double v, double x) {
  return FirstTerm(v, x).logScale + 0.25 * x * (x / v) < kLogRoundsToZero;
}

double BesselJSeries(double v, double x) { return ScaledBesselJSeries(v, x).Value(); }

ScaledSeriesSum ScaledBesselJSeries(double v, double x) { return SumAscendingSeries(v, x, -1); }

double BesselISeries(double v, double x) {
  if (v > 0 && BesselUnderflows(v, x)) return 0;
  const ScaledSeriesSum series = SumAscendingSeries(v, x, 1);
  return series.IsLost() ? Reported(MathErrorKind::TotalLoss, kNan) : series.Value();
}

}  // namespace quolsar
