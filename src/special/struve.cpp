// H_v by its power series or by the asymptotic series of H_v - Y_v, whichever has the less error.
#include "special/struve.h"

#include <algorithm>
#include <utility>

#include "special/bessel_real.h"
#include "special/gamma.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

constexpr double kSumTolerance = 1.8046660579423136e-14;
constexpr int32_t kMaxTerms = 200;
constexpr double kMaxTerm = 1e35;
constexpr double kFailedError = 1e38;

// The power series is tried up to the larger of these two, the asymptotic one from the third.
constexpr double kSeriesEnd = 30;
constexpr double kSeriesEndPerOrder = 1.5;
constexpr double kAsymptoticStart = 18;

constexpr double kLowestOrder = -171;  // below it the gamma functions underflow

bool IsNegligible(double term, double sum) {
  return std::abs(sum == 0 ? term : term / sum) <= kSumTolerance;
}

// 1F2(a; b, c; x), which adds at least leastTerms terms to the first; the number it has added
// goes to terms.
Estimate SumHyp1F2(double a, double b, double c, double x, int32_t leastTerms, int32_t& terms) {
  SeriesSum series(1);
  double term = 1;
  for (terms = 0; a + terms != 0;) {
    const double k = terms;
    if (b + k == 0 || c + k == 0 || terms == kMaxTerms || term > kMaxTerm) {
      return {series.sum, kFailedError};
    }
    series.Add(term *= (a + k) * x / ((c + k) * (b + k) * (k + 1)));
    if (++terms > leastTerms && IsNegligible(term, series.sum)) break;
  }
  return {series.sum, kEpsilon * series.Loss()};
}

// Next to a negative half-integer order, v = d - n - 1/2 with n >= 1, the power series as a 1F2
// sum has the factor 1/d in its term n: the sum may stop short of it, once the terms before it
// have become negligible, or fail on it. Within this distance the sum is made to reach term n - 1,
// and what it leaves out is added as a rest; if it fails, the first n terms are taken apart too.
// Both parts come with the absolute error they leave.
constexpr double kNearHalfInteger = 0.25;

// The first n terms, whose 1/Γ(k + v + 3/2) is taken by reflection as
// (-1)^(n-k+1) Γ(n - k - d) sin(πd) / π: they are all of one sign.
Estimate PowerSeriesHead(double n, double d, double x) {
  const double half = 0.5 * x, quarterSquare = half * half;
  double term =
      SinPi(d) * std::numbers::inv_pi * std::pow(half, n + d - 1.5) * Gamma(1 - d) / Gamma(n + 0.5);
  double head = 0;
  for (double k = n - 1; k >= 0; --k) {  // from the last term down
    head += term;
    term *= (n - k - d) * (k + 0.5) / quarterSquare;
  }
  // Each term has taken up to n roundings.
  return {-ParitySign(n) * head, kEpsilon * n * std::abs(head)};
}

// The terms from n on, a 1F2 with positive parameters; at d = 0 it is (-1)^n J_(n+1/2)(x).
Estimate PowerSeriesRest(double n, double d, double x) {
  const double half = 0.5 * x;
  int32_t terms = 0;
  const Estimate sum = SumHyp1F2(1, n + 1.5, 1 + d, -half * half, 0, terms);
  const double rest =
      ParitySign(n) * std::pow(half, n + 0.5 + d) / (Gamma(n + 1.5) * Gamma(1 + d)) * sum.value;
  return {rest, sum.error >= kFailedError ? kFailedError : sum.error * std::abs(rest)};
}

// For x > 0 (Abramowitz and Stegun 12.1.3 and 12.1.29).
double BetterExpansion(double v, double x) {
  const double half = 0.5 * x;
  Estimate series = {1, kFailedError}, asymptotic = series;
  const bool bySeriesToo = x <= kSeriesEnd || x <= kSeriesEndPerOrder * std::abs(v);
  const double n = std::round(-v - 0.5), d = v + (n + 0.5);
  const bool nearHalfInteger = bySeriesToo && n >= 1 && std::abs(d) <= kNearHalfInteger;
  int32_t terms = 0;
  if (bySeriesToo) {
    series = SumHyp1F2(1, 1.5, v + 1.5, -half * half, nearHalfInteger ? n - 1 : 0, terms);
  }
  if (x >= kAsymptoticStart && x >= v) asymptotic = Hyp3F0(1, 0.5, 0.5 - v, -1 / (half * half));

  const double power = std::pow(half, v - 1);
  const double gamma = Gamma(v + 1.5);
  if (!AllFinite(series.value, asymptotic.value, power, gamma)) return kNan;
  // Each estimate is relative to its own sum, and the asymptotic sum gives only H_v - Y_v, which
  // may be far smaller than H_v: what counts is the error each leaves in H_v.
  bool seriesFailed = series.error >= kFailedError;
  double bySeries = 2 * std::numbers::inv_sqrtpi * (power / gamma * half * half) * series.value;
  double seriesError = series.error * std::abs(bySeries);
  if (nearHalfInteger && (terms < n || seriesFailed)) {
    const Estimate head = seriesFailed ? PowerSeriesHead(n, d, x) : Estimate{bySeries, seriesError};
    const Estimate rest = PowerSeriesRest(n, d, x);
    bySeries = head.value + rest.value;
    seriesError = head.error + rest.error;
    seriesFailed = rest.error >= kFailedError || !std::isfinite(bySeries);
  }
  if (seriesFailed && asymptotic.error >= kFailedError) return kNan;
  if (asymptotic.error >= kFailedError) return bySeries;
  const double beyondY = std::numbers::inv_sqrtpi * (power / Gamma(v + 0.5)) * asymptotic.value;
  if (!seriesFailed && seriesError <= asymptotic.error * std::abs(beyondY)) return bySeries;
  return beyondY + BesselY(v, x);
}

}  // namespace

Estimate Hyp1F2(double a, double b, double c, double x) {
  int32_t terms = 0;
  return SumHyp1F2(a, b, c, x, 0, terms);
}

Estimate Hyp3F0(double a, double b, double c, double x) {
  const bool terminates =
      IsNonPositiveInteger(a) || IsNonPositiveInteger(b) || IsNonPositiveInteger(c);
  double sum = 1, term = 1, largest = 0;
  double last = kFailedError, beforeLast = kFailedError;  // the sizes of the latest terms added
  for (int32_t k = 0; a + k != 0 && b + k != 0 && c + k != 0; ++k) {
    if (k == kMaxTerms || term > kMaxTerm) return {sum, kFailedError};
    term *= (b + k) * (a + k) * (c + k) * x / (k + 1);
    const double size = std::abs(term);
    largest = std::max(largest, size);
    if (!terminates && size > last && size > beforeLast && size < largest) break;
    beforeLast = std::exchange(last, size);
    sum += term;
    if (!terminates && IsNegligible(term, sum)) break;
  }
  const double rounding = kEpsilon * std::max(largest, 1.0);
  return {sum, (terminates ? rounding : std::max(rounding, last)) / std::abs(sum)};
}

double StruveH(double v, double x) {
  if (!std::isfinite(x) || IsNan(v)) return kNan;
  if (x == 0) return v < 0 ? DomainError() : 0;
  if (x < 0) return IsInteger(v) ? -ParitySign(v) * StruveH(v, -x) : DomainError();
  // H_-(n + 1/2) = (-1)^n J_(n + 1/2)
  if (v < 0 && v - std::floor(v) == 0.5) return ParitySign(v + 0.5) * BesselJ(-v, x);
  return v < kLowestOrder ? kNan : BetterExpansion(v, x);
}

}  // namespace quolsar
