// The Gauss hypergeometric function, by its series and the linear transformations of Abramowitz and
// Stegun, chapter 15.
#include "special/gauss_hypergeometric.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "special/double_double.h"
#include "special/gamma.h"
#include "special/scalar.h"
#include "special/series.h"

namespace quolsar {
namespace {

constexpr double kTolerance = 1.8334264312505186e-11;
// Nearer than this to an integer c - a - b, the two terms of the form in 1 - x cancel too much.
constexpr double kBesideIntegerExcess = 1e-5;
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

template <class Number>
SeriesSum SumSeriesIn(Number a, Number b, Number c, double x) {
  SeriesSum series(1);
  Number term = 1, sum = 1;
  for (double k = 0; k < kMaxSeriesTerms; ++k) {
    if (double(a + k) == 0 || double(b + k) == 0) return series;
    const Number ratio = (b + k) * (a + k) * x / ((c + k) * (k + 1));
    // A small term is the last only if neither the next ratio nor a pole of c can raise it again.
    const bool falling = double(c + k) > 0 && std::abs(double(ratio)) < 1;
    if (falling && std::abs(double(term)) <= 4 * kEpsilon * std::abs(series.sum)) return series;

    term = term * ratio;
    sum = sum + term;
    series.sum = double(sum);
    series.largestTerm = std::max(series.largestTerm, std::abs(double(term)));
    if (!std::isfinite(series.sum)) return series;
  }
  return SeriesSum(kNan);
}

// A sum that cancels is formed again in twice the precision. Its `largestTerm` is then that of a
// sum in double with the same error.
SeriesSum SumSeries(double a, double b, double c, double x) {
  const SeriesSum plain = SumSeriesIn<double>(a, b, c, x);
  if (!(plain.Loss() > kAcceptableLoss)) return plain;
  SeriesSum precise = SumSeriesIn<DoubleDouble>(a, b, c, x);
  precise.largestTerm = std::max(kEpsilon * precise.largestTerm, std::abs(precise.sum));
  return precise;
}

SeriesSum Scaled(SeriesSum series, double factor) {
  series.sum *= factor;
  series.largestTerm *= std::abs(factor);
  return series;
}

SeriesSum Joined(SeriesSum first, SeriesSum second) {
  first.sum += second.sum;
  first.largestTerm = std::max(first.largestTerm, second.largestTerm);
  return first;
}

// About four digits or more have survived cancellation.
bool HasDigits(SeriesSum series) { return series.Loss() < 1 / (kAcceptableLoss * kEpsilon); }

double ValueOrNan(SeriesSum series) {
  return HasDigits(series) || std::isinf(series.sum) ? series.sum : kNan;
}

// Of two forms of one value, the one with the smaller terms has the smaller error.
SeriesSum LessCancelled(SeriesSum first, SeriesSum second) {
  const bool firstServes = HasDigits(first) && first.largestTerm <= second.largestTerm;
  return firstServes || !HasDigits(second) ? first : second;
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
  if (c - b >= c) std::swap(a, b);
  const SeriesSum first = Scaled(SumSeries(a, c - b, c, -x / s), std::pow(s, -a));
  if (first.Loss() <= kAcceptableLoss) return first.sum;
  return ValueOrNan(LessCancelled(first, Scaled(SumSeries(b, c - a, c, -x / s), std::pow(s, -b))));
}

// 15.3.6, with s = 1 - x, divided by Gamma(c).
SeriesSum ByComplementOverGamma(double a, double b, double c, double s) {
  const double excess = c - a - b;
  const SeriesSum regular =
      Scaled(SumSeries(a, b, 1 - c + a + b, s), Gamma(excess) / (Gamma(c - a) * Gamma(c - b)));
  const SeriesSum singular =
      Scaled(SumSeries(c - a, c - b, excess + 1, s), Gamma(-excess) / (Gamma(a) * Gamma(b)));
  if (!AllFinite(regular.sum, singular.sum)) return SeriesSum(kNan);
  return Joined(Scaled(singular, std::pow(s, excess)), regular);
}

SeriesSum ByComplement(double a, double b, double c, double s) {
  return Scaled(ByComplementOverGamma(a, b, c, s), Gamma(c));
}

// The sum of (a)_k (b)_k s^k / (k! (k + n)!) times
// psi(k + 1) + psi(k + n + 1) - psi(a + k) - psi(b + k) - ln s.
SeriesSum SumDigammaSeries(double a, double b, double n, double s, StopTest stopTest) {
  const double logS = std::log(s);
  double coefficient = 1 / Gamma(n + 1);
  SeriesSum series;
  for (double k = 0; k < kMaxSeriesTerms; ++k) {
    const double term = coefficient * (Digamma(k + 1) + Digamma(k + n + 1) - Digamma(a + k) -
                                       Digamma(b + k) - logS);
    series.Add(term);
    if (!std::isfinite(series.sum)) break;
    const double scale = std::abs(series.sum) + (stopTest == StopTest::Mixed ? 1 : 0);
    if (k > 0 && std::abs(term) <= kTolerance * scale) {
      // Cancellation magnifies what is cut off as it does the rounding errors.
      series.largestTerm = std::max(series.largestTerm, std::abs(term) / kEpsilon);
      return series;
    }
    coefficient *= s * (a + k) / (k + 1) * (b + k) / (k + n + 1);
  }
  return SeriesSum(kNan);
}

// The terms of 2F1(a, b; 1 - n; s) before its pole.
SeriesSum SumTermsBeforePole(double a, double b, double n, double s) {
  SeriesSum series(1);
  double term = 1;
  for (double k = 0; k < n - 1; ++k) {
    term *= s * (a + k) * (b + k) / (k + 1 - n) / (k + 1);
    series.Add(term);
  }
  return series;
}

// 15.3.10 to 15.3.12: the limit of the form in s = 1 - x for an integer excess c - a - b.
SeriesSum ByDigammaExpansion(double a, double b, double c, double excess, double s,
                             StopTest stopTest) {
  const double n = std::abs(excess);
  if (n >= kLargestGammaArgument) return SeriesSum(kNan);
  const double up = std::max(excess, 0.0), down = std::min(excess, 0.0);

  const SeriesSum logarithmic =
      Scaled(SumDigammaSeries(a + up, b + up, n, s, stopTest),
             ParitySign(n) * std::pow(s, up) * Gamma(c) / (Gamma(a + down) * Gamma(b + down)));
  if (n == 0) return logarithmic;
  return Joined(logarithmic, Scaled(SumTermsBeforePole(a + down, b + down, n, s),
                                    std::pow(s, down) * (Gamma(n) / Gamma(a + up)) *
                                        (Gamma(c) / Gamma(b + up))));
}

// c - a - b - n, without the rounding of c - a - b.
double ExcessBeyond(double a, double b, double c, double n) {
  return double(DoubleDouble(c) + -a + -b + -n);
}

// Near an integer n = c - a - b the two terms of the form in 1 - x grow as 1/(c - a - b - n) and
// cancel, and the rounding of the parameters is magnified by as much again. There 2F1 / Gamma(c),
// which is smooth in c, is interpolated between its limit at c - a - b = n and the form in 1 - x
// at c - a - b = n - 2e-3, n - 1e-3, n + 1e-3 and n + 2e-3, where that keeps its digits. The
// difference from the interpolation through the three middle nodes bounds the error.
SeriesSum BesideIntegerExcess(double a, double b, double c, double n, double s, StopTest stopTest) {
  constexpr int kNodes = 5;
  constexpr std::array<double, kNodes> kSteps = {0, -1e-3, 1e-3, -2e-3, 2e-3};
  const double offset = ExcessBeyond(a, b, c, n);
  std::array<double, kNodes> nodes{}, values{}, errors{};
  for (int k = 0; k < kNodes; ++k) {
    const double node = (c - offset) + kSteps[k];
    // Each is 2F1 / Gamma at its node times Gamma(c); the limit takes Gamma(c) as it is.
    const SeriesSum form = k == 0 ? ByDigammaExpansion(a, b, c, n, s, stopTest)
                                  : Scaled(ByComplementOverGamma(a, b, node, s), Gamma(c));
    nodes[k] = k == 0 ? 0 : ExcessBeyond(a, b, node, n);
    values[k] = form.sum;
    errors[k] = form.largestTerm;
  }
  SeriesSum all(0), middle(0);
  for (int k = 0; k < kNodes; ++k) {
    double weight = 1, middleWeight = 1;
    for (int j = 0; j < kNodes; ++j) {
      if (j == k) continue;
      const double factor = (offset - nodes[j]) / (nodes[k] - nodes[j]);
      weight *= factor;
      if (j < 3) middleWeight *= factor;
    }
    all.sum += weight * values[k];
    all.largestTerm = std::max(all.largestTerm, std::abs(weight) * errors[k]);
    if (k < 3) middle.sum += middleWeight * values[k];
  }
  all.largestTerm = std::max(all.largestTerm, std::abs(all.sum - middle.sum) / kEpsilon);
  return std::isfinite(all.largestTerm) ? all : SeriesSum(kNan);
}

SeriesSum AroundOne(double a, double b, double c, double s, StopTest stopTest) {
  const double excess = c - a - b, n = std::round(excess);
  if (excess == n) return ByDigammaExpansion(a, b, c, n, s, stopTest);
  if (DistanceToInteger(excess) > kBesideIntegerExcess) return ByComplement(a, b, c, s);
  return BesideIntegerExcess(a, b, c, n, s, stopTest);
}

// For 0.2 <= x < 1. The forms in 1 - x cancel badly once c is large, so they come last.
double ByLeastCancelling(double a, double b, double c, double x, StopTest stopTest) {
  const double s = 1 - x;
  if (x > kDirectSeriesUpTo) {
    const SeriesSum nearOne = AroundOne(a, b, c, s, stopTest);
    return HasDigits(nearOne) || !std::isfinite(nearOne.sum)
               ? nearOne.sum
               : Reported(MathErrorKind::TotalLoss, kNan);
  }

  const SeriesSum direct = SumSeries(a, b, c, x);
  if (direct.Loss() <= kAcceptableLoss) return direct.sum;
  const SeriesSum euler = Scaled(SumSeries(c - a, c - b, c, x), std::pow(s, c - a - b));
  if (euler.Loss() <= kAcceptableLoss) return euler.sum;
  return ValueOrNan(LessCancelled(LessCancelled(AroundOne(a, b, c, s, stopTest), direct), euler));
}

double ValueOf(double a, double b, double c, double x, StopTest stopTest) {
  if (!AllFinite(x, a, b, c)) return kNan;
  if (!IsInDomain(a, b, c, x)) return DomainError();

  if (std::abs(x) < 1) {
    if (std::abs(b - c) < kTolerance) return std::pow(1 - x, -a);
    if (std::abs(a - c) < kTolerance) return std::pow(1 - x, -b);
  }
  const auto endsBeforePole = [c](double v) {
    return IsAtPole(v) && std::trunc(c) < std::trunc(v);
  };
  if (IsNonPositiveInteger(c) && !endsBeforePole(a) && !endsBeforePole(b)) return OverflowError();
  if (IsAtPole(a) || IsAtPole(b)) return Hyp2F1Series(a, b, c, x);
  if (x == 1) return ValueAtOne(a, b, c);

  // Euler's transformation, 15.3.3, where it leaves a polynomial.
  const double cLessA = SnapToPole(c - a), cLessB = SnapToPole(c - b);
  if (IsNonPositiveInteger(cLessA) || IsNonPositiveInteger(cLessB)) {
    return std::pow(1 - x, c - a - b) * Hyp2F1Series(cLessA, cLessB, c, x);
  }
  return x < kPfaffBelow ? ByPfaff(a, b, c, x) : ByLeastCancelling(a, b, c, x, stopTest);
}

// Only a pole itself is infinite; just beside it the value may be too large for a double.
double Evaluate(double a, double b, double c, double x, StopTest stopTest) {
  const double value = ValueOf(a, b, c, x, stopTest);
  const bool besidePole = IsAtPole(c) && !IsNonPositiveInteger(c);
  return besidePole && std::isinf(value) ? Reported(MathErrorKind::Overflow, kNan) : value;
}

}  // namespace

double Hyp2F1Series(double a, double b, double c, double x) {
  if (!AllFinite(x, a, b, c)) return kNan;
  return IsInDomain(a, b, c, x) ? SumSeries(a, b, c, x).sum : DomainError();
}

double Hyp2F1(double a, double b, double c, double x) {
  return Evaluate(a, b, c, x, StopTest::Relative);
}

double Hyp2F1WidePfaff(double a, double b, double c, double x) {
  return Evaluate(a, b, c, x, StopTest::Mixed);
}

}  // namespace quolsar
