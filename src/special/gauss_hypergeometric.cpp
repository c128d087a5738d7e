// The Gauss hypergeometric function, by its series and the linear transformations of Abramowitz and
// Stegun, chapter 15.
#include "special/gauss_hypergeometric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "special/double_double.h"
#include "special/gamma.h"
#include "special/scalar.h"
#include "special/series.h"

namespace quolsar {
namespace {

constexpr double kTolerance = 1.8334264312505186e-11;
constexpr double kPfaffBelow = 0.2;
constexpr double kDirectSeriesUpTo = 0.99;
constexpr double kAcceptableLoss = 1e4;
// Above x = 0.99 the forms in 1 - x estimate their loss closely: where they cancel, their error
// stays within about 40 units in the last place of their largest term. A result that has lost more
// than this to cancellation, with fewer than about ten digits left, gives NaN.
constexpr double kLargestLossNearOne = 1e5;
constexpr double kLargestGammaArgument = 171;
// Within this of an integer c - a - b the two terms of the form in 1 - x are joined. Farther out,
// where that form loses less than about 1 / e^2 units in the last place to their cancellation
// and to the rounding of the parameters that it magnifies, it serves as it is, at less than half
// the cost.
constexpr double kJoinedWithin = 0.1;

enum class StopTest { Relative, Mixed };

bool IsInDomain(double a, double b, double c, double x) {
  return std::abs(x) <= 1 && (x != 1 || c > a + b);
}

// At a non-positive integer, or just below one.
bool IsAtPole(double v) { return v <= 0 && std::trunc(v) - v < kTolerance; }

template <class Number>
SeriesSum SumSeriesIn(Number a, Number b, Number c, Number x) {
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

// The relative error that the rounding of a parameter p leaves in the terms beyond the factor p + j
// nearest 0. Beside a pole of c, where the term does not fall with that factor, it may be all the
// sum has.
double RoundingBesidePole(DoubleDouble p) {
  const double j = std::round(-p.high);
  return p.low == 0 || j < 0 ? 0 : std::abs(p.low / (p.high + j));
}

// A sum that cancels is formed again in twice the precision, from arguments that are as precise:
// beside a zero of the sum, the rounding of c - b or of x / (x - 1) would leave no digit. So is one
// whose rounded parameters lie beside a pole of their own. Its `largestTerm` is then that of a sum
// in double with the same error.
SeriesSum SumSeries(DoubleDouble a, DoubleDouble b, DoubleDouble c, DoubleDouble x) {
  const SeriesSum plain = SumSeriesIn<double>(a.high, b.high, c.high, x.high);
  const double rounding =
      std::max({RoundingBesidePole(a), RoundingBesidePole(b), RoundingBesidePole(c)});
  if (rounding <= kAcceptableLoss * kEpsilon && !(plain.Loss() > kAcceptableLoss)) return plain;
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

// What a form has lost, where one whose terms overflowed, or whose sum is NaN, has lost everything.
double LossOf(SeriesSum series) {
  const double loss = series.Loss();
  return std::isnan(loss) ? kInfinity : loss;
}

// Of two forms of one value, the one with the smaller terms has the smaller error.
SeriesSum LessCancelled(SeriesSum first, SeriesSum second) {
  const bool firstServes = HasDigits(first) && first.largestTerm <= second.largestTerm;
  return firstServes || !HasDigits(second) ? first : second;
}

// A rounded value, with what its rounding left out.
DoubleDouble Refined(double rounded, DoubleDouble exact) {
  return {rounded, double(exact + -rounded)};
}

// c - p, unrounded.
DoubleDouble Less(double c, double p) { return Refined(c - p, DoubleDouble(c) + -p); }

// Exactly 0 or a negative integer, not only once rounded.
bool IsExactlyNonPositiveInteger(DoubleDouble v) {
  return v.low == 0 && IsNonPositiveInteger(v.high);
}

double ReciprocalGammaOf(DoubleDouble z) { return ReciprocalGammaOfSum(z.high, z.low); }

// 15.1.20. Beside a pole of c - a or c - b the value is small, not 0.
double ValueAtOne(double a, double b, double c) {
  const double excess = c - a - b;
  const DoubleDouble cLessA = Less(c, a), cLessB = Less(c, b);
  if (std::max({c, excess, cLessA.high, cLessB.high}) > kLargestGammaArgument) {
    return std::exp(LogBeta(c, excess) - LogBeta(cLessA.high, cLessB.high));
  }
  return Gamma(c) * ReciprocalGammaOf(cLessA) * (Gamma(excess) * ReciprocalGammaOf(cLessB));
}

// 15.3.4 and 15.3.5, which take -1 <= x < 0.2 into (-0.25, 0.5].
double ByPfaff(double a, double b, double c, double x) {
  const double s = 1 - x;
  const DoubleDouble z = Refined(-x / s, DoubleDouble(-x) / (DoubleDouble(1) + -x));
  if (c - b >= c) std::swap(a, b);
  const SeriesSum first = Scaled(SumSeries(a, Less(c, b), c, z), std::pow(s, -a));
  if (first.Loss() <= kAcceptableLoss) return first.sum;
  return ValueOrNan(LessCancelled(first, Scaled(SumSeries(b, Less(c, a), c, z), std::pow(s, -b))));
}

// x y z, the largest factor taken first with the smallest: no step leaves the doubles unless the
// product does, as when a large power of s meets a small Gamma(c).
double BalancedProduct(double x, double y, double z) {
  if (std::abs(x) > std::abs(y)) std::swap(x, y);
  if (std::abs(y) > std::abs(z)) std::swap(y, z);
  if (std::abs(x) > std::abs(y)) std::swap(x, y);
  return (x * z) * y;
}

// 15.3.6, with s = 1 - x. Its gamma functions and its series take c - a, c - b and c - a - b
// unrounded, which keeps their digits beside a pole: a series whose lower parameter 1 -/+ (c - a -
// b) lies beside one would magnify that rounding.
SeriesSum ByComplement(double a, double b, double c, double s) {
  const double excess = c - a - b;
  const DoubleDouble cLessA = DoubleDouble(c) + -a, exactExcess = cLessA + -b;
  const double gammaC = Gamma(c);
  // Gamma(c) / Gamma(c - a), Gamma(c - a - b) / Gamma(c - b) and Gamma(a + b - c) / Gamma(b) stay
  // far nearer 1 than each Gamma, or a product of two, which may leave the doubles.
  const double regularFactor =
      gammaC * ReciprocalGammaOf(cLessA) *
      (ReciprocalGammaOf(DoubleDouble(c) + -b) / ReciprocalGammaOf(exactExcess));
  const double singularFactor =
      ReciprocalGamma(a) *
      (ReciprocalGamma(b) / ReciprocalGammaOf(DoubleDouble(-exactExcess.high, -exactExcess.low)));
  const DoubleDouble oneLessExcess =
      Refined(1 - c + a + b, DoubleDouble(1) + DoubleDouble(-exactExcess.high, -exactExcess.low));
  const SeriesSum regular = Scaled(SumSeries(a, b, oneLessExcess, s), regularFactor);
  const SeriesSum singular =
      Scaled(SumSeries(Less(c, a), Less(c, b), Refined(excess + 1, exactExcess + 1), s),
             BalancedProduct(singularFactor, std::pow(s, excess), gammaC));
  if (!AllFinite(regular.sum, singular.sum)) return SeriesSum(kNan);
  return Joined(singular, regular);
}

// The sum of (a)_k (b)_k s^k / (k! (k + n)!) times
// psi(k + 1) + psi(k + n + 1) - psi(a + k) - psi(b + k) - ln s.
SeriesSum SumDigammaSeries(double a, double b, double n, double s, StopTest stopTest) {
  const double logS = std::log(s);
  double coefficient = 1 / Gamma(n + 1);
  SeriesSum series;
  for (double k = 0; k < kMaxSeriesTerms; ++k) {
    const double digammas[] = {Digamma(k + 1), Digamma(k + n + 1), Digamma(a + k), Digamma(b + k)};
    const double term =
        coefficient * (digammas[0] + digammas[1] - digammas[2] - digammas[3] - logS);
    series.Add(term);
    // The digammas and the logarithm may cancel within a term, as the terms may among themselves.
    double parts = std::abs(logS);
    for (const double digamma : digammas) parts += std::abs(digamma);
    series.largestTerm = std::max(series.largestTerm, std::abs(coefficient) * parts);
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

// 1 / Gamma(p + k), with p + k unrounded: beside a pole a rounded one would lose the digits of its
// distance from the pole.
double ReciprocalGammaOfShifted(double p, double k) {
  return ReciprocalGammaOf(DoubleDouble(p) + k);
}

// 15.3.10 to 15.3.12: the limit of the form in s = 1 - x for an integer excess c - a - b.
SeriesSum ByDigammaExpansion(double a, double b, double c, double excess, double s,
                             StopTest stopTest) {
  const double n = std::abs(excess);
  if (n >= kLargestGammaArgument) return SeriesSum(kNan);
  const double up = std::max(excess, 0.0), down = std::min(excess, 0.0);

  const SeriesSum logarithmic =
      Scaled(SumDigammaSeries(a + up, b + up, n, s, stopTest),
             ParitySign(n) * std::pow(s, up) * Gamma(c) *
                 (ReciprocalGammaOfShifted(a, down) * ReciprocalGammaOfShifted(b, down)));
  if (n == 0) return logarithmic;
  return Joined(logarithmic,
                Scaled(SumTermsBeforePole(a + down, b + down, n, s),
                       std::pow(s, down) * (Gamma(n) * ReciprocalGammaOfShifted(a, up)) *
                           (Gamma(c) * ReciprocalGammaOfShifted(b, up))));
}

// c - a - b - n, unrounded. The joined form takes c - q, for the other parameter q, as p + m + e:
// beside a pole of Gamma a rounded e would move it by as much as its distance from the pole, and
// where c too lies beside a pole, Gamma(c) magnifies that into the result.
DoubleDouble ExcessBeyond(double a, double b, double c, double n) {
  return DoubleDouble(c) + -a + -b + -n;
}

// An upper parameter p of the joined form below, with 1 / Gamma where that form needs it. Each
// p + k is formed from the caller's own numbers in twice the precision: near a pole the digits of
// its distance from the pole are kept, as they would not be in a rounded c - a or c - b.
struct UpperParameter {
  DoubleDouble Sum(double k, DoubleDouble e) const {
    return DoubleDouble(base) + (whole + k) + offset + e;
  }
  double At(double k, DoubleDouble e = 0) const { return double(Sum(k, e)); }
  double ReciprocalGammaAt(double k, DoubleDouble e = 0) const {
    return ReciprocalGammaOf(Sum(k, e));
  }

  double base, whole;
  DoubleDouble offset;         // p = base + whole + offset
  double reciprocalGamma = 0;  // 1 / Gamma(p)
  double atInteger = 0;        // 1 / Gamma(p + m)
  double slope = 0;            // of 1 / Gamma from p + m to p + m + e
  double beyond = 0;           // 1 / Gamma(p + m + e)
};

// A parameter p of 2F1 itself, for an excess m + e with m >= 0.
UpperParameter AsGiven(double p, double m, DoubleDouble e) {
  UpperParameter u{p, 0, 0};
  u.reciprocalGamma = ReciprocalGamma(p);
  u.atInteger = u.ReciprocalGammaAt(m);
  u.slope = ReciprocalGammaSlope(u.At(m), double(e));
  u.beyond = u.ReciprocalGammaAt(m, e);
  return u;
}

// c - q for the other parameter q, where the excess m + e has m < 0: Euler's transformation takes
// the excess to -m - e, and c - q = p + m + e. The form's p + m + e is then p itself.
UpperParameter AfterEuler(double p, double m, DoubleDouble e) {
  UpperParameter u{p, m, e};
  u.reciprocalGamma = u.ReciprocalGammaAt(0);
  u.atInteger = u.ReciprocalGammaAt(-m);
  u.slope = ReciprocalGammaSlope(p, double(e));  // from p + e to p, as from p to p + e
  u.beyond = ReciprocalGamma(p);
  return u;
}

// (sin(t) - t) / t^3 for |t| <= pi/2, by its Taylor series.
double SineRemainder(double t) {
  constexpr int32_t kTerms = 11;  // the next adds less than 1e-18 of the sum
  const double square = t * t;
  double term = -1.0 / 6, sum = term;
  for (int32_t k = 1; k < kTerms; ++k) {
    term *= -square / ((2 * k + 2) * (2 * k + 3));
    sum += term;
  }
  return sum;
}

// 1 / Gamma at 1 - e and at m + 1 + e, and its slopes to there from 1 and from m + 1, all from the
// slope from 1 to 1 + e: by the reflection Gamma(1 + e) Gamma(1 - e) = pi e / sin(pi e), and by
// (1 + e)_m = m! P, with (P - 1) / e formed as P is.
struct IntegerEnds {
  double factorial, risingFactorial;  // m! and (1 + e)_m
  double atOnePlus, nearOne, slopeAtOne, nearEnd, slopeAtEnd;
};

IntegerEnds EndsOf(double m, double e) {
  IntegerEnds ends{1, 1, 0, 0, 0, 0, 0};
  const double slope = ReciprocalGammaSlope(1, e);
  ends.atOnePlus = 1 + e * slope;
  ends.nearOne = SinOverX(kPi * e) / ends.atOnePlus;
  ends.slopeAtOne = (slope - kPi * kPi * e * SineRemainder(kPi * e)) / ends.atOnePlus;
  double productSlope = 0;
  for (double j = 1; j <= m; ++j) {
    productSlope = productSlope * j + ends.risingFactorial;
    ends.risingFactorial *= j + e;
    ends.factorial *= j;
  }
  productSlope /= ends.factorial;
  ends.nearEnd = ends.atOnePlus / ends.risingFactorial;
  ends.slopeAtEnd = (slope - productSlope) / ends.risingFactorial;
  return ends;
}

// The m terms of the first series below s^m.
SeriesSum SumTermsBelowPower(const UpperParameter& a, const UpperParameter& b, double m, double e,
                             double s, const IntegerEnds& ends, double factor) {
  SeriesSum sum;
  // Each 1 / Gamma taken with a factor that it offsets: alone they may leave the doubles.
  const double below =
      factor * a.beyond * (b.beyond * ends.risingFactorial) / (ends.atOnePlus * (m + e));
  double term = 1;
  for (double k = 0; k < m; ++k) {
    sum.Add(below * term);
    term *= s * (a.At(k) * b.At(k)) / (k + 1 - m - e) / (k + 1);
  }
  return sum;
}

// Adds the joined terms of s^(m+k) for k >= 1 to `sum`, from those of k = 0: `difference`, and
// `y`, the part of Y_0 in it.
SeriesSum AddJoinedTerms(SeriesSum sum, const UpperParameter& a, const UpperParameter& b, double m,
                         DoubleDouble exactE, double s, double difference, double y) {
  // p + m + k beside a pole is formed as (start + k) + offset, start + k being exact there.
  const double aStart = a.base + (a.whole + m), bStart = b.base + (b.whole + m);
  const DoubleDouble aBeyond = a.offset + exactE, bBeyond = b.offset + exactE;
  const double aLessOne = a.At(m - 1), bLessOne = b.At(-1), e = double(exactE);
  const auto plus = [](double start, DoubleDouble offset) {
    return double(DoubleDouble(start) + offset);
  };
  for (double k = 0; k < kMaxSeriesTerms && std::isfinite(sum.sum); ++k) {
    const double xA = plus(aStart + k, a.offset), yA = plus(aStart + k, aBeyond);
    const double xB = plus(bStart + k, b.offset), yB = plus(bStart + k, bBeyond);
    const double p = k + 1, q = m + k + 1, common = s / ((p - e) * p * q * (q + e));
    const double xRatio = xA * xB * p * (q + e) * common, yRatio = yA * yB * (p - e) * q * common;
    // (xRatio - yRatio) / e, its numerator divided by e term by term
    const double ratioSlope =
        (xA * p * bLessOne + xB * q * aLessOne + e * q * (xA + xB - p + e)) * common;
    difference = xRatio * difference + y * ratioSlope;
    y *= yRatio;
    sum.Add(difference);
    const bool falling = std::abs(xRatio) < 1 && std::abs(yRatio) < 1;
    if (falling &&
        std::max(std::abs(difference), std::abs(y)) <= 4 * kEpsilon * std::abs(sum.sum)) {
      return sum;
    }
  }
  return SeriesSum(kNan);
}

// 15.3.6 beside an integer excess c - a - b = m + e, with m >= 0 and 0 < |e| < 1/2, divided by
// Gamma(c). The first series alone gives the m terms below s^m. From there on the terms of s^(m+k)
// of both series have a pole at e = 0, and together they are
// (-1)^m (pi e / sin(pi e)) s^(m+k) (X_k - Y_k) / e, with
//   X_k = (a)_(m+k) (b)_(m+k) / (Gamma(a + m + e) Gamma(b + m + e) Gamma(k + 1 - e) (m + k)!),
//   Y_k = s^e (a + m + e)_k (b + m + e)_k / (Gamma(a) Gamma(b) Gamma(m + k + 1 + e) k!),
// which are equal at e = 0. (X_0 - Y_0) / e is formed from the secants of 1 / Gamma and of s^e,
// and each later difference from the one before by the ratios of X_k and Y_k, so that nothing
// cancels however small e is. The sum is formed times `factor`, Gamma(c) or more, at the scale of
// the result: divided by Gamma(c) it may leave the doubles.
SeriesSum JoinedComplement(const UpperParameter& a, const UpperParameter& b, double m,
                           DoubleDouble exactE, double s, double factor) {
  const double e = double(exactE);
  const IntegerEnds ends = EndsOf(m, e);
  SeriesSum sum = SumTermsBelowPower(a, b, m, e, s, ends, factor);
  double pochhammers = 1 / ends.factorial;  // (a)_m (b)_m / m!
  for (double k = 0; k < m; ++k) pochhammers *= a.At(k) * b.At(k);

  const double scale = ParitySign(m) * (std::pow(s, m) * factor) / SinOverX(kPi * e);
  const double logS = std::log(s), atZero = a.reciprocalGamma * b.reciprocalGamma;
  const double parts[] = {pochhammers * a.slope * b.beyond * ends.nearOne,
                          pochhammers * a.atInteger * b.slope * ends.nearOne,
                          -pochhammers * a.atInteger * b.atInteger * ends.slopeAtOne,
                          -atZero * logS * Expm1OverX(e * logS) * ends.nearEnd,
                          -atZero * ends.slopeAtEnd};
  double difference = 0;  // (X_0 - Y_0) / e times `scale`
  for (const double part : parts) {
    difference += scale * part;
    sum.Add(scale * part);
  }
  const double y = scale * std::exp(e * logS) * atZero * ends.nearEnd;
  return AddJoinedTerms(sum, a, b, m, exactE, s, difference, y);
}

// 15.3.6 with the terms that cancel joined, for an excess c - a - b = n + e.
SeriesSum ByJoinedComplement(double a, double b, double c, double n, DoubleDouble e, double s) {
  if (n >= 0) return JoinedComplement(AsGiven(a, n, e), AsGiven(b, n, e), n, e, s, Gamma(c));
  const DoubleDouble reversed(-e.high, -e.low);
  return JoinedComplement(
      AfterEuler(b, n, e), AfterEuler(a, n, e), -n, reversed, s,
      BalancedProduct(std::pow(s, n), std::exp(e.high * std::log(s)), Gamma(c)));
}

SeriesSum AroundOne(double a, double b, double c, double s, StopTest stopTest) {
  // Every form here scales its terms by Gamma or 1 / Gamma of a, b, c, c - a and c - b: beyond this
  // they leave the doubles, and the terms with them.
  if (std::max({a, b, c, c - a, c - b}) > kLargestGammaArgument) return SeriesSum(kNan);
  const double n = std::round(c - a - b);
  const DoubleDouble exactE = ExcessBeyond(a, b, c, n);
  const double e = double(exactE);
  if (std::abs(n) >= kLargestGammaArgument) {
    return e == 0 ? ByDigammaExpansion(a, b, c, n, s, stopTest) : ByComplement(a, b, c, s);
  }
  if (e == 0) {
    // The digamma series stops at a relative 1.8e-11, which may leave fewer digits than the joined
    // form has at e = 0; that one serves where the other is too uncertain.
    const SeriesSum limit = ByDigammaExpansion(a, b, c, n, s, stopTest);
    if (limit.Loss() <= kLargestLossNearOne) return limit;
    const SeriesSum joined = ByJoinedComplement(a, b, c, n, 0.0, s);
    return LossOf(joined) < LossOf(limit) ? joined : limit;
  }
  if (std::abs(e) > kJoinedWithin) return ByComplement(a, b, c, s);
  // With large parameters, or with a, b and c beside poles, the joined terms may cancel where the
  // plain ones do not. For n != 0 those may lose up to about 1 / |e| times more than they
  // estimate: one of their series has the lower parameter 1 - n - e or 1 + n + e, beside a pole,
  // whose rounding is magnified unless it is large enough to have them summed unrounded. For
  // n = 0 that parameter is 1 -/+ e, far from one.
  const SeriesSum joined = ByJoinedComplement(a, b, c, n, exactE, s);
  if (joined.Loss() <= kAcceptableLoss) return joined;
  const SeriesSum plain = ByComplement(a, b, c, s);
  const double magnified = n == 0 ? 1 : std::abs(e);
  return LossOf(plain) < magnified * LossOf(joined) ? plain : joined;
}

// For 0.2 <= x < 1. The forms in 1 - x cancel badly once c is large, so they come last.
double ByLeastCancelling(double a, double b, double c, double x, StopTest stopTest) {
  const double s = 1 - x;
  if (x > kDirectSeriesUpTo) {
    const SeriesSum nearOne = AroundOne(a, b, c, s, stopTest);
    return nearOne.Loss() <= kLargestLossNearOne || !std::isfinite(nearOne.sum)
               ? nearOne.sum
               : Reported(MathErrorKind::TotalLoss, kNan);
  }

  const SeriesSum direct = SumSeries(a, b, c, x);
  if (direct.Loss() <= kAcceptableLoss) return direct.sum;
  const SeriesSum euler = Scaled(SumSeries(Less(c, a), Less(c, b), c, x), std::pow(s, c - a - b));
  if (euler.Loss() <= kAcceptableLoss) return euler.sum;
  return ValueOrNan(LessCancelled(LessCancelled(AroundOne(a, b, c, s, stopTest), direct), euler));
}

// A polynomial is returned whatever it has lost, but above x = 0.99, where every form gives NaN
// with fewer than about ten digits left. There a sum that overflowed has lost all it had: its
// terms left the doubles, whatever its value.
double PolynomialValue(SeriesSum polynomial, double x) {
  const bool lost = x > kDirectSeriesUpTo && !(polynomial.Loss() <= kLargestLossNearOne);
  return lost && !std::isnan(polynomial.sum) ? Reported(MathErrorKind::TotalLoss, kNan)
                                             : polynomial.sum;
}

double ValueOf(double a, double b, double c, double x, StopTest stopTest) {
  if (!AllFinite(x, a, b, c)) return kNan;
  if (!IsInDomain(a, b, c, x)) return DomainError();

  // The closed forms, the polynomials and the pole of c hold at the exact integers and equalities
  // only: just beside them the value moves on smoothly, as the forms below follow it.
  if (std::abs(x) < 1) {
    if (b == c) return std::pow(1 - x, -a);
    if (a == c) return std::pow(1 - x, -b);
  }
  const auto endsBeforePole = [c](double v) { return IsNonPositiveInteger(v) && c < v; };
  if (IsNonPositiveInteger(c) && !endsBeforePole(a) && !endsBeforePole(b)) return OverflowError();
  if (IsNonPositiveInteger(a) || IsNonPositiveInteger(b)) {
    return PolynomialValue(SumSeries(a, b, c, x), x);
  }
  if (x == 1) return ValueAtOne(a, b, c);

  // Euler's transformation, 15.3.3, where it leaves a polynomial. Its other parameter is taken
  // unrounded: the polynomial may cancel to the little that a tiny a or b adds.
  const DoubleDouble cLessA = Less(c, a), cLessB = Less(c, b);
  if (IsExactlyNonPositiveInteger(cLessA) || IsExactlyNonPositiveInteger(cLessB)) {
    return std::pow(1 - x, c - a - b) * PolynomialValue(SumSeries(cLessA, cLessB, c, x), x);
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
