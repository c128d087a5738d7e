// Distribution functions from the incomplete beta and gamma functions, and quantiles by bisection.
#include "special/distributions.h"

#include <algorithm>
#include <cmath>

#include "special/incomplete_beta.h"
#include "special/incomplete_gamma.h"
#include "special/polynomial.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

// Bisect stops at this width. The 20000 between the first two ends for Student's t takes 28
// halvings.
constexpr double kQuantileTolerance = 1e-4;
constexpr double kFirstBracketEnd = 10000;
// A smaller F quantile comes back as this value, still within the tolerance.
constexpr double kSmallestFQuantile = 1e-6;
constexpr double kChiSquareBracketStep = 5000;

// NaN fails both comparisons and so is rejected too.
bool IsProbability(double p) { return p >= 0 && p <= 1; }

// Abramowitz and Stegun 26.2.16, for x >= 0.
double NormalUpperTail(double x) {
  constexpr double kTail[] = {0.937298, -0.1201676, 0.4361836};
  const double t = 1 / (0.33267 * x + 1);
  // At x = 0, t is 1 and the coefficients add up to 1.253314, which gives 0.5: the two branches of
  // NormalCdf meet there.
  return std::exp(-0.5 * x * x) * 0.3989422 * t * EvaluatePolynomial(t, kTail);
}

// Abramowitz and Stegun 26.2.23, for a tail of at most 1/2.
double InverseNormalUpperTail(double tail) {
  constexpr double kNumerator[] = {0.010328, 0.802853, 2.515517};
  constexpr double kDenominator[] = {0.001308, 0.189269, 1.432788, 1};
  // The logarithm would make t infinite and the quotient below NaN.
  if (tail == 0) return kInfinity;
  const double t = std::sqrt(-2 * std::log(tail));
  // At tail = 0.5 both t and the quotient are about 1.1774, so the two halves of InverseNormalCdf
  // meet near 0.
  return t - EvaluatePolynomial(t, kNumerator) / EvaluatePolynomial(t, kDenominator);
}

// The chance of exceeding |t| on either side is an incomplete beta value at df / (df + t²), halved
// here for one side. The captured beta is built once and serves every step of a quantile search.
// Cdf gets the argument and its complement, neither formed by subtracting from 1.
auto StudentTDistribution(double df) {
  return [df, beta = BetaDistribution(df / 2, 0.5)](double t) {
    const double total = t * t + df;
    const double tail = 0.5 * beta.Cdf(df / total, t * t / total);
    return t < 0 ? tail : 1 - tail;
  };
}

auto FDistribution(double df1, double df2) {
  return [df1, df2, beta = BetaDistribution(df2 / 2, df1 / 2)](double x) {
    const double total = df1 * x + df2;
    return x <= 0 ? 0 : 1 - beta.Cdf(df2 / total, df1 * x / total);
  };
}

auto ChiSquareDistribution(double df) {
  return [df](double x) { return x <= 0 ? 0 : IncompleteGammaP(df / 2, x / 2); };
}

// Needs a cdf that does not decrease. The low end moves only to points where it is below p, the
// high end only to points where it is not.
template <class Cdf>
double Bisect(const Cdf& cdf, double p, double low, double high) {
  while (high - low > kQuantileTolerance) {
    const double middle = (low + high) * 0.5;
    // From 2^39 on, neighbouring doubles lie more than 1e-4 apart, so the width alone might never
    // end the loop.
    if (middle == low || middle == high) break;
    (cdf(middle) < p ? low : high) = middle;
  }
  return low;
}

template <class Cdf>
double FindUpperEnd(const Cdf& cdf, double p) {
  double high = kFirstBracketEnd;
  while (cdf(high) < p) high *= 2;
  return high;
}

double StudentTQuantile(double p, double df) {
  if (p == 0) return -kInfinity;
  if (p == 1) return kInfinity;
  const auto cdf = StudentTDistribution(df);
  // Heavy tails need a wider bracket: for df = 1 and p = 1e-6, low doubles five times to -320000,
  // where the distribution is about 9.95e-7.
  double low = -kFirstBracketEnd;
  while (cdf(low) > p) low *= 2;
  return Bisect(cdf, p, low, FindUpperEnd(cdf, p));
}

double FQuantile(double p, double df1, double df2) {
  if (p == 0) return 0;
  if (p == 1) return kInfinity;
  const auto cdf = FDistribution(df1, df2);
  return Bisect(cdf, p, kSmallestFQuantile, FindUpperEnd(cdf, p));
}

double ChiSquareQuantile(double p, double df) {
  if (p == 0) return 0;
  if (p == 1) return kInfinity;
  const auto cdf = ChiSquareDistribution(df);
  // The probability below df - 2 sqrt(df t) is at most e^-t (Laurent and Massart), which
  // underflows for t = 750: the steps up to there need not be tried.
  const double idleSteps = std::floor((df - 2 * std::sqrt(df * 750)) / kChiSquareBracketStep);
  // df = 100000 gives 16 idle steps, so the search starts at 80000. For small df the count is
  // negative, and the maximum keeps the first end at 5000.
  double high = kChiSquareBracketStep * std::max(idleSteps, 1.0);
  while (cdf(high) < p) high += kChiSquareBracketStep;
  return Bisect(cdf, p, 0, high);
}

}  // namespace

StatusCode NormalCdf(double x, double* p) {
  *p = x < 0 ? NormalUpperTail(-x) : 1 - NormalUpperTail(x);
  return status::Success;
}

StatusCode InverseNormalCdf(double p, double* x) {
  if (!IsProbability(p)) return status::ProbabilityOutOfRange;
  *x = p < 0.5 ? -InverseNormalUpperTail(p) : InverseNormalUpperTail(1 - p);
  return status::Success;
}

StatusCode StudentTCdf(double t, int32_t df, double* p) {
  if (df < 1) return status::DegreesOfFreedomOutOfRange;
  *p = StudentTDistribution(df)(t);
  // By now *p has been written, even for a NaN t.
  return IsNan(t) ? status::NanInput : status::Success;
}

StatusCode FCdf(double x, int32_t df1, int32_t df2, double* p) {
  if (df1 < 1 || df2 < 1) return status::DegreesOfFreedomOutOfRange;
  *p = FDistribution(df1, df2)(x);
  return IsNan(x) ? status::NanInput : status::Success;
}

// df becomes a double on its way into ChiSquareDistribution, so df = 5 gives the shape 2.5.
StatusCode ChiSquareCdf(double x, int32_t df, double* p) {
  if (df < 1) return status::DegreesOfFreedomOutOfRange;
  *p = ChiSquareDistribution(df)(x);
  return status::Success;
}

StatusCode InverseStudentTCdf(double p, int32_t df, double* t) {
  if (df < 1) return status::DegreesOfFreedomOutOfRange;
  if (!IsProbability(p)) return status::ProbabilityOutOfRange;
  *t = StudentTQuantile(p, df);
  return status::Success;
}

StatusCode InverseFCdf(double p, int32_t df1, int32_t df2, double* x) {
  if (df1 < 1 || df2 < 1) return status::DegreesOfFreedomOutOfRange;
  if (!IsProbability(p)) return status::ProbabilityOutOfRange;
  *x = FQuantile(p, df1, df2);
  return status::Success;
}

StatusCode InverseChiSquareCdf(double p, int32_t df, double* x) {
  // Tested before df, unlike in the other two inverses, so a call with both arguments bad reports
  // the probability.
  if (!IsProbability(p)) return status::ProbabilityOutOfRange;
  if (df < 1) return status::DegreesOfFreedomOutOfRange;
  *x = ChiSquareQuantile(p, df);
  return status::Success;
}

}  // namespace quolsar
