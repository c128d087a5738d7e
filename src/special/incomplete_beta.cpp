// The incomplete beta function, by two continued fractions (Abramowitz and Stegun 26.5.8, 26.5.9).
#include "special/incomplete_beta.h"

#include <algorithm>
#include <cmath>

#include "special/convergents.h"
#include "special/gamma.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

// Near the mean the number of iterations grows with a and b.
constexpr int kMaxIterations = 20000;

// The two fractions differ in their variable u and in one factor of each partial numerator.
struct SteppedFactor {
  double value, step;
};

double EvaluateBetaFraction(double a, double u, SteppedFactor odd, SteppedFactor even) {
  Convergents fraction{0, 1, 1, 1};
  double value = 1;
  for (int n = 0; n < kMaxIterations; ++n) {
    const double middle = a + (2 * n + 1);
    fraction.Append(-((a + n) * u * odd.value) / (middle * (a + 2 * n)), 1);
    fraction.Append(((n + 1) * u * even.value) / ((a + (2 * n + 2)) * middle), 1);

    if (const double next = fraction.p / fraction.q; next != 0) {
      if (!std::isfinite(next) || std::abs(value - next) < kEpsilon * std::abs(next)) return next;
      value = next;
    }
    odd.value += odd.step;
    even.value += even.step;

    const double p = std::abs(fraction.p), q = std::abs(fraction.q);
    if (p + q > Convergents::kLarge) fraction.Scale(1 / Convergents::kLarge);
    if (p < kEpsilon || q < kEpsilon) fraction.Scale(Convergents::kLarge);
  }
  return value;
}

// For x up to the mean a / (a + b), where the fractions converge quickly.
double LowerTail(double a, double b, double logBeta, double x, double complement) {
  const bool second = (a + b - 2) * x / (a - 1) >= 1;
  const double fraction =
      second ? IncompleteBetaFraction2(a, b, x) : IncompleteBetaFraction1(a, b, x);
  if (!std::isfinite(fraction)) return kNan;
  const double logFactor = a * std::log(x) + (second ? b - 1 : b) * std::log(complement) - logBeta;
  // For tiny a, rounding can carry the result past 1.
  return std::min(std::exp(logFactor + std::log(fraction / a)), 1.0);
}

}  // namespace

double IncompleteBetaFraction1(double a, double b, double x) {
  return EvaluateBetaFraction(a, x, {a + b, 1}, {b - 1, -1});
}

double IncompleteBetaFraction2(double a, double b, double x) {
  return EvaluateBetaFraction(a, x / (1 - x), {b - 1, -1}, {a + b, 1});
}

BetaDistribution::BetaDistribution(double a, double b) : a_(a), b_(b), logBeta_(LogBeta(a, b)) {}

double BetaDistribution::Cdf(double x, double complement) const {
  if (x == 0) return 0;
  if (complement == 0) return 1;
  if (a_ == 1) {  // 1 - (1 - x)^b, without its cancellation
    return b_ == 1 ? x : -std::expm1(b_ * (x < 0.5 ? std::log1p(-x) : std::log(complement)));
  }
  if (x <= a_ / (a_ + b_)) return LowerTail(a_, b_, logBeta_, x, complement);
  return 1 - LowerTail(b_, a_, logBeta_, complement, x);
}

double IncompleteBeta(double a, double b, double x) {
  if (!AllFinite(x, a, b)) return kNan;
  if (a < 0 || b < 0 || x < 0 || x > 1) return DomainError();
  if (x == 0) return 0;
  if (x == 1) return 1;
  if (a == 0) return b == 0 ? kNan : 1;
  if (b == 0) return 0;
  return BetaDistribution(a, b).Cdf(x, 1 - x);
}

}  // namespace quolsar
