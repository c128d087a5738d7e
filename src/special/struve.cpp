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

// For x > 0 (Abramowitz and Stegun 12.1.3 and 12.1.29).
double BetterExpansion(double v, double x) {
  const double half = 0.5 * x;
  Estimate series = {1, kFailedError}, asymptotic = series;
  if (x <= kSeriesEnd || x <= kSeriesEndPerOrder * std::abs(v)) {
    series = Hyp1F2(1, 1.5, v + 1.5, -half * half);
  }
  if (x >= kAsymptoticStart && x >= v) asymptotic = Hyp3F0(1, 0.5, 0.5 - v, -1 / (half * half));

  const double power = std::pow(half, v - 1);
  const double gamma = Gamma(v + 1.5);
  if (!AllFinite(series.value, asymptotic.value, power, gamma)) return kNan;
  if (std::min(series.error, asymptotic.error) >= kFailedError) return kNan;
  const double bySeries =
      2 * std::numbers::inv_sqrtpi * (power / gamma * half * half) * series.value;
  if (asymptotic.error >= kFailedError) return bySeries;
  // Each estimate is relative to its own sum, and the asymptotic sum gives only H_v - Y_v, which
  // may be far smaller than H_v: what counts is the error each leaves in H_v.
  const double beyondY = std::numbers::inv_sqrtpi * (power / Gamma(v + 0.5)) * asymptotic.value;
  if (series.error < kFailedError &&
      series.error * std::abs(bySeries) <= asymptotic.error * std::abs(beyondY)) {
    return bySeries;
  }
  return beyondY + BesselY(v, x);
}

}  // namespace

Estimate Hyp1F2(double a, double b, double c, double x) {
  SeriesSum series(1);
  double term = 1;
  for (int32_t k = 0; a + k != 0; ++k) {
    if (b + k == 0 || c + k == 0 || k == kMaxTerms || term > kMaxTerm) {
      return {series.sum, kFailedError};
    }
    series.Add(term *= (a + k) * x / ((c + k) * (b + k) * (k + 1)));
    if (IsNegligible(term, series.sum)) break;
  }
  return {series.sum, kEpsilon * series.Loss()};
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
