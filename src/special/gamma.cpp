// The gamma family: recurrence into [2, 3) and a rational fit there, Stirling's series beyond.
#include "special/gamma.h"

#include <algorithm>
#include <cmath>

#include "special/polynomial.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

constexpr double kSqrtTwoPi = 2.5066282746310007;
constexpr double kLogSqrtTwoPi = 0.9189385332046728;

constexpr double kStirlingFrom = 33;
// Beyond this x^(x - 1/2) overflows although Gamma(x) does not.
constexpr double kStirlingSplitFrom = 143.01608;
constexpr double kRatioBySeriesFrom = 1e6;

// Gamma(2 + t) for 0 <= t < 1.
constexpr double kGammaNumerator[] = {0.00016011952247675185,
                                      0.0011913514700658638,
                                      0.010421379756176156,
                                      0.04763678004571372,
                                      0.20744822764843598,
                                      0.4942148268014971,
                                      1.0};
constexpr double kGammaDenominator[] = {
    -2.3158187332412014e-05, 0.0005396055804933034, -0.004456419138517973, 0.011813978522206043,
    0.035823639860549865,    -0.23459179571824335,  0.0714304917030273,    1.0};

// ln Gamma(2 + t) / t for 0 <= t < 1.
constexpr double kLogGammaNumerator[] = {-1378.2515256912086, -38801.631513463784,
                                         -331612.9927388712,  -1162370.974927623,
                                         -1721737.0082083966, -853555.6642457654};
constexpr double kLogGammaDenominator[] = {1.0,
                                           -351.81570143652345,
                                           -17064.210665188115,
                                           -220528.59055385445,
                                           -1139334.4436798252,
                                           -2532523.0717758294,
                                           -2018891.4143353277};

// The asymptotic corrections: in 1/x for Gamma, in 1/x² for the others.
constexpr double kStirlingCorrection[] = {0.0007873113957930937, -0.00022954996161337813,
                                          -0.0026813261780578124, 0.0034722222160545866,
                                          0.08333333333334822};
constexpr double kLogGammaCorrection[] = {0.0008116141674705085, -0.0005950619042843014,
                                          0.0007936503404577169, -0.002777777777300997,
                                          0.08333333333333319};
constexpr double kLogGammaShortCorrection[] = {1.0 / 1260, -1.0 / 360, 1.0 / 12};
constexpr double kDigammaCorrection[] = {
    0.08333333333333333,  -0.021092796092796094, 0.007575757575757576, -0.004166666666666667,
    0.003968253968253968, -0.008333333333333333, 0.08333333333333333};

// B_2k / (2k (2k - 1)) for k = 1 .. 7, the coefficients of Stirling's series for ln Gamma. From 10
// on, the next would add less than 5e-17 of a secant's slope.
constexpr double kStirlingSeries[] = {1.0 / 12,   -1.0 / 360,      1.0 / 1260, -1.0 / 1680,
                                      1.0 / 1188, -691.0 / 360360, 1.0 / 156};
constexpr double kStirlingSlopeFrom = 10;

constexpr int32_t kLastTabulatedFactorial = 33;
constexpr int32_t kLastMultipliedFactorial = 50;
constexpr double kFactorials[kLastTabulatedFactorial + 1] = {1,
                                                             1,
                                                             2,
                                                             6,
                                                             24,
                                                             120,
                                                             720,
                                                             5040,
                                                             40320,
                                                             362880,
                                                             3628800,
                                                             39916800,
                                                             479001600,
                                                             6227020800,
                                                             87178291200,
                                                             1307674368000,
                                                             20922789888000,
                                                             355687428096000,
                                                             6402373705728000,
                                                             1.21645100408832e+17,
                                                             2.43290200817664e+18,
                                                             5.109094217170944e+19,
                                                             1.1240007277776077e+21,
                                                             2.585201673888498e+22,
                                                             6.204484017332394e+23,
                                                             1.5511210043330986e+25,
                                                             4.0329146112660565e+26,
                                                             1.0888869450418352e+28,
                                                             3.0488834461171387e+29,
                                                             8.841761993739702e+30,
                                                             2.6525285981219107e+32,
                                                             8.222838654177922e+33,
                                                             2.631308369336935e+35,
                                                             8.683317618811886e+36};

// Gamma(-q) = -pi / (q sin(pi q) Gamma(q)), with the sine's argument reduced exactly.
double GammaByReflection(double q) {
  const double whole = std::floor(q);
  if (whole == q) return DomainError();
  const double sine = std::sin(kPi * DistanceToInteger(q));
  return (IsOdd(whole) ? kPi : -kPi) / (q * sine * GammaStirling(q));
}

double GammaByRecurrence(double x) {
  constexpr double kNextToPole = 1e-9;
  double factor = 1;
  while (x >= 3) factor *= --x;
  for (; x < 2; ++x) {
    if (std::abs(x) < kNextToPole) {
      return x == 0 ? DomainError() : factor / ((1 + kEulerGamma * x) * x);
    }
    factor /= x;
  }
  if (x == 2) return factor;
  const double t = x - 2;
  return factor * EvaluatePolynomial(t, kGammaNumerator) / EvaluatePolynomial(t, kGammaDenominator);
}

double LogGammaAsymptotic(double x) {
  const double p = 1 / (x * x);
  const double correction = x >= 1000 ? EvaluatePolynomial(p, kLogGammaShortCorrection)
                                      : EvaluatePolynomial(p, kLogGammaCorrection);
  return (x - 0.5) * std::log(x) - x + kLogSqrtTwoPi + correction / x;
}

double LogGammaByRecurrence(double x) {
  double factor = 1;
  while (x >= 3) factor *= --x;
  for (; x < 2; ++x) factor /= x;
  if (x == 2) return std::log(factor);
  const double t = x - 2;
  return std::log(factor) + t * EvaluatePolynomial(t, kLogGammaNumerator) /
                                EvaluateMonicPolynomial(t, kLogGammaDenominator);
}

// ln Gamma(a) - ln Gamma(a + b). For large a the two cancel, so their Stirling series are
// subtracted term by term.
double LogGammaRatio(double a, double b) {
  if (a < kRatioBySeriesFrom) return LogGamma(a) - LogGamma(a + b);
  return b - (a - 0.5) * std::log1p(b / a) - b * std::log(a + b) + (1 / a - 1 / (a + b)) / 12;
}

// The slope of Stirling's series for ln Gamma between w and w + h, both 10 or more. Each difference
// of powers v^j - u^j, with u = 1/w and v = 1/(w + h), is (v - u) times the sum of v^i u^(j-1-i),
// and v - u = -u v h.
double StirlingSlope(double w, double h) {
  const double u = 1 / w, v = 1 / (w + h);
  double powers = 1, uPower = u, series = 0;  // the sum of v^i u^(j-1-i), and u^j
  for (const double coefficient : kStirlingSeries) {
    series += coefficient * powers;
    for (int32_t step = 0; step < 2; ++step) {
      powers = v * powers + uPower;
      uPower *= u;
    }
  }
  return (w - 0.5) * u * Log1pOverX(h * u) + std::log(w + h) - 1 - u * v * series;
}

double DigammaOfPositive(double x) {
  constexpr double kAsymptoticFrom = 10;
  constexpr double kCorrectionNegligibleFrom = 1e9;
  if (x <= kAsymptoticFrom && IsInteger(x)) {
    double harmonic = -kEulerGamma;
    for (double k = 1; k < x; ++k) harmonic += 1 / k;
    return harmonic;
  }

  double shift = 0;
  for (; x < kAsymptoticFrom; ++x) shift += 1 / x;
  const double z = x < kCorrectionNegligibleFrom ? 1 / (x * x) : 0;
  return std::log(x) - 0.5 / x - z * EvaluatePolynomial(z, kDigammaCorrection) - shift;
}

}  // namespace

double Gamma(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, kInfinity);
  if (x > kStirlingFrom) return GammaStirling(x);
  if (x < -kStirlingFrom) return GammaByReflection(-x);
  return GammaByRecurrence(x);
}

double ReciprocalGamma(double x) {
  return std::isfinite(x) && IsNonPositiveInteger(x) ? 0 : 1 / Gamma(x);
}

double ReciprocalGammaOfSum(double high, double low) {
  constexpr double kLastReflectedPole = -170;  // beyond it Gamma(1 - z) overflows
  const double pole = std::round(high);
  if (!(pole <= 0 && pole >= kLastReflectedPole)) return ReciprocalGamma(high + low);
  // 1 / Gamma(z) = sin(pi z) Gamma(1 - z) / pi, with the offset from the pole formed exactly.
  const double offset = (high - pole) + low;
  return ParitySign(pole) * std::sin(kPi * offset) / kPi * Gamma((1 - pole) - offset);
}

double GammaStirling(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, kInfinity);
  if (x >= kLogLargestDouble || x == 0) return OverflowError();
  if (x < 0) return DomainError();

  const double w = 1 / x;
  const double correction = 1 + w * EvaluatePolynomial(w, kStirlingCorrection);
  if (!std::isfinite(correction)) return OverflowError();

  const double exponential = std::exp(x);
  if (x <= kStirlingSplitFrom) {
    return std::pow(x, x - 0.5) / exponential * (kSqrtTwoPi * correction);
  }
  const double halfPower = std::pow(x, 0.5 * x - 0.25);
  return halfPower * (halfPower / exponential) * (kSqrtTwoPi * correction);
}

double LogGamma(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, kInfinity);
  if (x < 0) return DomainError();
  if (x == 0) return SingularityError();
  if (x < kSmallestNormal) return -std::log(x);  // 1 / x may overflow
  return x >= kStirlingFrom ? LogGammaAsymptotic(x) : LogGammaByRecurrence(x);
}

double LogBeta(double a, double b) {
  const auto [smaller, larger] = std::minmax(a, b);
  if (larger < kRatioBySeriesFrom) return LogGamma(a) + LogGamma(b) - LogGamma(a + b);
  const double logGamma = LogGamma(smaller);
  if (std::isinf(logGamma)) return smaller > 1 ? -kInfinity : kInfinity;
  return logGamma + LogGammaRatio(larger, smaller);
}

double Beta(double a, double b) {
  if (!AllFinite(a, b)) return kNan;
  if (a > 0 && b > 0) return std::exp(LogBeta(a, b));

  const auto [smaller, larger] = std::minmax(a, b);
  if (a + b > 0) return std::exp(LogGammaRatio(larger, smaller)) * Gamma(smaller);
  return Gamma(a) * Gamma(b) / Gamma(a + b);
}

double Factorial(int32_t n) {
  if (n < 0) return DomainError();
  if (n <= kLastTabulatedFactorial) return kFactorials[n];
  if (n > kLastMultipliedFactorial) return Gamma(n + 1.0);

  double product = kFactorials[kLastTabulatedFactorial];
  for (int32_t k = n; k > kLastTabulatedFactorial; --k) product *= k;
  return product;
}

double LogFactorial(int32_t n) { return n < 0 ? DomainError() : LogGamma(n + 1.0); }

double Digamma(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, kInfinity);
  if (x > 0) return DigammaOfPositive(x);
  if (IsInteger(x)) return kInfinity;
  return DigammaOfPositive(1 - x) - kPi / std::tan(kPi * (x - std::round(x)));
}

double LogGammaSlope(double x, double h) {
  // Gamma(x + j + h) / Gamma(x + j) is Gamma(x + h) / Gamma(x) times N / D, the product of
  // (x + i + h) / (x + i) over i < j; (N - D) / h grows with it without a division.
  double numerator = 1, denominator = 1, differenceOverH = 0;
  for (; std::min(x, x + h) < kStirlingSlopeFrom; ++x) {
    differenceOverH = differenceOverH * x + numerator;
    numerator *= x + h;
    denominator *= x;
  }
  const double shift = differenceOverH / denominator;  // (N / D - 1) / h
  return StirlingSlope(x, h) - shift * Log1pOverX(h * shift);
}

double ReciprocalGammaSlope(double x, double h) {
  if (x + 0.5 * h >= 0.5) {
    const double logSlope = LogGammaSlope(x, h);
    return -logSlope * Expm1OverX(-h * logSlope) * ReciprocalGamma(x);
  }
  // 1 / Gamma(x) = Gamma(1 - x) sin(pi x) / pi, and sin(pi (x + h)) - sin(pi x) is
  // 2 cos(pi (x + h/2)) sin(pi h/2).
  const double w = 1 - x, logSlope = LogGammaSlope(w, -h);
  return Gamma(w) * (-logSlope * Expm1OverX(-h * logSlope) * SinPi(x + h) / kPi +
                     CosPi(x + 0.5 * h) * SinOverX(0.5 * kPi * h));
}

}  // namespace quolsar
