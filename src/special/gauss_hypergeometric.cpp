// The Gauss hypergeometric function, by its series and the linear transformations of Abramowitz and
// Stegun, chapter 15.
#include "special/gauss_hypergeometric.h"

#include <algorithm>
#include <cmath>

#include "special/gamma.h"
#include "special/scalar.h"
#include "special/series.h"

namespace quolsar {
namespace {

constexpr double kTolerance = 1.8334264312505186e-11;
// Nearer than this to an integer c - a - b, the two terms of the form in 1 - x cancel too much.
constexpr double kIntegerExcessTolerance = 3.7252902984619132e-09;
constexpr double kPfaffBelow = 0.2;
constexpr double kDirectSeriesUpTo = 0.99;
constexpr double kAcceptableLoss = 1e4;
constexpr double kLargestGammaArgument = 171;

enum class StopTest { Relative, Mixed };

bool IsInDomain(double a, double b, double c, double x) {
  return std::abs(x) <= 1 && (x != 1 || c > a + b);
}

// At a non-positive integer, or just below one.
bool IsAtPole(double v) { return v <= 0 && std::trunc(v) - v < kTolerance; }

// For differences of parameters, which rounding may leave on either side of an integer.
double SnapToPole(double v) {
  return std::round(v) <= 0 && DistanceToInteger(v) < kTolerance ? std::round(v) : v;
}

SeriesSum SumSeries(double a, double b, double c, double x) {
  SeriesSum series(1);
  double term = 1;
  for (int32_t k = 1; k <= kMaxSeriesTerms; ++k, ++a, ++b, ++c) {
    if (a == 0 || b == 0) return series;
    term *= b * a * x / (k * c);
    series.Add(term);
    if (!std::isfinite(series.sum)) return series;
    // While c is negative, terms that have become small may grow again.
    if (c > 0 && std::abs(term) <= 4 * kEpsilon * std::abs(series.sum)) return series;
  }
  return SeriesSum(kNan);
}

// 15.1.20
double ValueAtOne(double a, double b, double c) {
  const double excess = c - a - b, cLessA = SnapToPole(c - a), cLessB = SnapToPole(c - b);
  if (std::max({c, excess, cLessA, cLessB}) > kLargestGammaArgument) {
    return std::exp(LogBeta(c, excess) - LogBeta(cLessA, cLessB));
  }
  return Gamma(c) * ReciprocalGamma(cLessA) * (Gamma(excess) * ReciprocalGamma(cLessB));
}

// 15.3.4 and 15.3.5, which take -1 <= x < 0.2 into (-0.25, 0.5].
double ByPfaff(double a, double b, double c, double x) {
  const double s = 1 - x;
  if (c - b < c) return std::pow(s, -a) * Hyp2F1Series(a, c - b, c, -x / s);
  return std::pow(s, -b) * Hyp2F1Series(c - a, b, c, -x / s);
}

// 15.3.6, with s = 1 - x.
double ByComplement(double a, double b, double c, double s) {
  const double excess = c - a - b;
  const double regular = Hyp2F1Series(a, b, 1 - c + a + b, s) * Gamma(excess) / (Gamma(c - a) * Gamma(c - b));
  const double singular = Hyp2F1Series(c - a, c - b, excess + 1, s) * Gamma(-excess) / (Gamma(a) * Gamma(b));
  if (!AllFinite(regular, singular)) return kNan;
  return (std::pow(s, excess) * singular + regular) * Gamma(c);
}

// The sum of (a)_k (b)_k s^k / (k! (k + n)!) times
// psi(k + 1) + psi(k + n + 1) - psi(a + k) - psi(b + k) - ln s.
double SumDigammaSeries(double a, double b, double n, double s, StopTest stopTest) {
  const double logS = std::log(s);
  double coefficient = 1 / Gamma(n + 1), sum = 0;
  for (double k = 0; k < kMaxSeriesTerms && std::isfinite(sum); ++k) {
    const double term = coefficient * (Digamma(k + 1) + Digamma(k + n + 1) - Digamma(a + k) - Digamma(b + k) - logS);
    sum += term;
    const double scale = std::abs(sum) + (stopTest == StopTest::Mixed ? 1 : 0);
    if (k > 0 && std::abs(term) <= kTolerance * scale) return sum;
    coefficient *= s * (a + k) / (k + 1) * (b + k) / (k + n + 1);
  }
  return kNan;
}

// The terms of 2F1(a, b; 1 - n; s) before its pole.
double SumTermsBeforePole(double a, double b, double n, double s) {
  double term = 1, sum = 1;
  for (double k = 0; k < n - 1; ++k) {
    term *= s * (a + k) * (b + k) / (k + 1 - n) / (k + 1);
    sum += term;
  }
  return sum;
}

// 15.3.10 to 15.3.12: the limit of the form in s = 1 - x for an integer excess c - a - b.
double ByDigammaExpansion(double a, double b, double c, double excess, double s, StopTest stopTest) {
  const double n = std::abs(excess);
  if (n >= kLargestGammaArgument) return kNan;
  const double up = std::max(excess, 0.0), down = std::min(excess, 0.0);

  const double series = SumDigammaSeries(a + up, b + up, n, s, stopTest);
  if (!std::isfinite(series)) return kNan;
  const double logarithmic = Gamma(c) * series / (Gamma(a + down) * Gamma(b + down));
  if (n == 0) return logarithmic;

  const double finite = Gamma(n) * SumTermsBeforePole(a + down, b + down, n, s) * Gamma(c) / (Gamma(a + up) * Gamma(b + up));
  return std::pow(s, down) * finite + std::pow(s, up) * (IsOdd(n) ? -logarithmic : logarithmic);
}

// For 0.2 <= x < 1. The forms in 1 - x cancel badly once c is large, so they come last.
double ByLeastCancelling(double a, double b, double c, double x, StopTest stopTest) {
  const double s = 1 - x, excess = c - a - b;
  if (x <= kDirectSeriesUpTo) {
    const SeriesSum direct = SumSeries(a, b, c, x);
    if (direct.Loss() <= kAcceptableLoss) return direct.sum;
    const SeriesSum euler = SumSeries(c - a, c - b, c, x);
    if (euler.Loss() <= kAcceptableLoss) return std::pow(s, excess) * euler.sum;
  }
  if (DistanceToInteger(excess) > kIntegerExcessTolerance) return ByComplement(a, b, c, s);
  return ByDigammaExpansion(a, b, c, std::round(excess), s, stopTest);
}

double Evaluate(double a, double b, double c, double x, StopTest stopTest) {
  if (!AllFinite(x, a, b, c)) return kNan;
  if (!IsInDomain(a, b, c, x)) return DomainError();

  if (std::abs(x) < 1) {
    if (std::abs(b - c) < kTolerance) return std::pow(1 - x, -a);
    if (std::abs(a - c) < kTolerance) return std::pow(1 - x, -b);
  }
  const auto endsBeforePole = [c](double v) { return IsAtPole(v) && std::trunc(c) < std::trunc(v); };
  if (IsAtPole(c) && !endsBeforePole(a) && !endsBeforePole(b)) return OverflowError();
  if (IsAtPole(a) || IsAtPole(b)) return Hyp2F1Series(a, b, c, x);
  if (x == 1) return ValueAtOne(a, b, c);

  // Euler's transformation, 15.3.3, where it leaves a polynomial.
  const double cLessA = SnapToPole(c - a), cLessB = SnapToPole(c - b);
  if (IsNonPositiveInteger(cLessA) || IsNonPositiveInteger(cLessB)) {
    return std::pow(1 - x, c - a - b) * Hyp2F1Series(cLessA, cLessB, c, x);
  }
  return x < kPfaffBelow ? ByPfaff(a, b, c, x) : ByLeastCancelling(a, b, c, x, stopTest);
}

}  // namespace

double Hyp2F1Series(double a, double b, double c, double x) {
  if (!AllFinite(x, a, b, c)) return kNan;
  return IsInDomain(a, b, c, x) ? SumSeries(a, b, c, x).sum : DomainError();
}

double Hyp2F1(double a, double b, double c, double x) { return Evaluate(a, b, c, x, StopTest::Relative); }

double Hyp2F1WidePfaff(double a, double b, double c, double x) { return Evaluate(a, b, c, x, StopTest::Mixed); }

}  // namespace quolsar
