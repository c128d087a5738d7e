// Series and fitted forms near 0, and fitted amplitudes of the asymptotic forms beyond.
#include "special/integrals.h"

#include "foundation/complex.h"
#include "special/convergents.h"
#include "special/gamma.h"
#include "special/integral_tables.h"
#include "special/scalar.h"
#include "special/series.h"

namespace quolsar {
namespace {

// This is Spence(0), and also the constant in the reflection from x to 1 - x.
constexpr double kPiSquaredOver6 = 1.6449340668482264;

// Compared with x * x, so the fits near 0 end at |x| of about 1.6008.
constexpr double kFresnelNearEndSquared = 2.5625;
constexpr double kFresnelLimitStart = 36974;  // the ripple that is left out is below 9e-6

constexpr int32_t kEnLargeOrder = 5000;
// From this order on the logarithmic term of the series of E_n underflows.
constexpr int32_t kEnNoLogarithmOrder = 170;

constexpr double kHyperbolicSeriesEnd = 8;
constexpr double kHyperbolicMiddleEnd = 18;
constexpr double kHyperbolicOverflow = 880;

void WriteIfWanted(double value, double* out) {
  if (out) *out = value;
}

// C + iS for an x >= 0 beyond the fits near 0 (DLMF 7.5.3 and 7.5.4).
Complex FresnelFar(double x) {
  constexpr Complex kLimit = {0.5, 0.5};
  // Infinity leaves here too, as its square would have no phase.
  if (x > kFresnelLimitStart) return kLimit;
  const double square = x * x;
  const double t = kPi * square;
  const double u = 1 / (t * t);
  // With amplitude g + i f and phase c + i s, the product is (g c - f s) + i (f c + g s), so one
  // subtraction from the limit gives both integrals.
  const Complex amplitude = {kFresnelG(u) / t, 1 - u * kFresnelF(u)};
  return kLimit - amplitude * FromPolar(1, kHalfPi * square) / (kPi * x);
}

// DLMF 8.20.6.
double EnForLargeOrder(double n, double x) {
  // n is a double, so n * n cannot overflow an int32_t, as it would from 46341 on. The nested
  // lines build 1 + n y + n (n - 2x) y^2 + n (6x^2 - 8nx + n^2) y^3.
  const double y = 1 / Square(x + n);
  const double third = y * n * (6 * x * x - 8 * n * x + n * n);
  const double second = y * (third + n * (n - 2 * x));
  return (y * (second + n) + 1) * std::exp(-x) / (x + n);
}

// DLMF 8.19.17, for x > 1.
double EnByContinuedFraction(int32_t n, double x) {
  // Seeded with the first two convergents, 1 / x and 1 / (x + n).
  Convergents fraction = {1, x, 1, x + n};
  double value = 1 / (x + n);
  for (int32_t j = 2; j <= kMaxSeriesTerms; ++j) {
    const double previous = value;
    const int32_t k = j / 2;
    // From j = 2 the pairs are (1, x), (n + 1, 1), (2, x), (n + 2, 1) and so on.
    value = j % 2 != 0 ? fraction.Advance(n + k, 1) : fraction.Advance(k, x);
    if (std::abs(previous - value) <= kEpsilon * value) return value * std::exp(-x);
  }
  return kNan;
}

// DLMF 8.19.8, for x <= 1.
double EnBySeries(int32_t n, double x) {
  double sum = n == 1 ? 0 : 1.0 / (1 - n);
  double power = 1;  // (-x)^k / k!
  // For n = 1 the sum starts at 0, which must not end the loop or be divided by.
  for (int32_t k = 1; sum == 0 || std::abs(power / sum) > kEpsilon; ++k) {
    power *= -x / k;
    // The power k = n - 1 would divide by 0; it belongs to the logarithmic term below. For n = 3
    // the sum is -1/2 + x, then skips k = 2.
    if (k != n - 1) sum += power / (k - n + 1);
  }
  if (n >= kEnNoLogarithmOrder) return -sum;
  return std::pow(-x, n - 1) * (Digamma(n) - std::log(x)) / Gamma(n) - sum;
}

// (pi/2 - Si) - i Ci for x > 4 (DLMF 6.2.19 and 6.2.20).
Complex SineCosineRemainders(double x) {
  const double z = 1 / (x * x);
  // Multiplying f + i g by exp(-ix) gives (f cos x + g sin x) + i (g cos x - f sin x), the two
  // remainders.
  const Complex amplitude = x < 8 ? Complex{kSiCiMiddleF(z) / x, z * kSiCiMiddleG(z)}
                                  : Complex{kSiCiFarF(z) / x, z * kSiCiFarG(z)};
  return amplitude * FromPolar(1, -x);
}

// The sum of x^p / (p p!) over p = first, first + 2, ...: Shi from 1, the regular part of Chi
// from 2.
double SumHyperbolicSeries(double x, int32_t first) {
  // The term holds x^p / p! without the further 1 / p, so that each step needs just x^2 / ((p - 1)
  // p). From 2 the sum runs x^2 / 4 + x^4 / 96 + ...
  double term = first == 1 ? x : x * x / 2;
  double sum = term / first;
  for (int32_t p = first + 2; term > kEpsilon * sum; p += 2) {
    term *= x * x / ((p - 1) * p);
    sum += term / p;
  }
  return sum;
}

// That sum for any x >= 0, given its fits.
template <class Middle, class Far>
double HyperbolicIntegral(double x, int32_t first, const Middle& middle, const Far& far) {
  if (x <= kHyperbolicSeriesEnd) return SumHyperbolicSeries(x, first);
  if (x > kHyperbolicOverflow) return std::isinf(x) ? x : OverflowError();
  // The middle argument falls from 2 at x = 8 to -2 at x = 18, and the far one starts again from
  // 2. Both fits give the sum times x exp(-x).
  const double scaled =
      x <= kHyperbolicMiddleEnd ? middle((576 / x - 52) / 10) : far((6336 / x - 212) / 70);
  return scaled / x * std::exp(x);
}

// Spence(1 + w) for |w| <= 1/2.
double SpenceNearOne(double w) { return -w * kSpence(w); }

// For 0 < x <= 3/2.
double SpenceByReflection(double x) {
  if (x >= 0.5) return SpenceNearOne(x - 1);
  // Spence(1 - x) has w = -x, which is within the fit for x < 1/2. At x = 0.25 the fit is taken at
  // w = -0.25.
  return kPiSquaredOver6 - std::log(x) * std::log1p(-x) - SpenceNearOne(-x);
}

}  // namespace

double Dawson(double x) {
  if (!std::isfinite(x)) return kNan;
  if (x == 0) return 0;
  const double size = std::abs(x);
  if (size < 3.25) return x * kDawsonNear(x * x);
  // The correction, about 1 / (2 x^2), is below rounding here, and x * x could overflow for larger
  // x.
  if (size > 1e9) return 0.5 / x;
  const double z = 1 / (x * x);
  return 0.5 * (1 + z * (size < 6.25 ? kDawsonMiddle(z) : kDawsonFar(z))) / x;
}

void Fresnel(double x, double* s, double* c) {
  const double square = x * x;
  if (square < kFresnelNearEndSquared) {
    if (s) *s = x * square * kFresnelSineNear(square * square);
    if (c) *c = x * kFresnelCosineNear(square * square);
    return;
  }
  // Both integrals are odd, so the sign of x goes onto the pair.
  const Complex value = std::copysign(1.0, x) * FresnelFar(std::abs(x));
  WriteIfWanted(value.im, s);
  WriteIfWanted(value.re, c);
}

double ExponentialIntegralEn(int32_t n, double x) {
  if (!std::isfinite(x)) return kNan;
  if (n < 0 || x < 0) return DomainError();
  if (x > kLogLargestDouble) return 0;
  // Comes before the n == 0 case, which divides by x. E_3(0) is 1/2, while orders 0 and 1 diverge.
  if (x == 0) return n > 1 ? 1.0 / (n - 1) : SingularityError();
  if (n == 0) return std::exp(-x) / x;
  if (n > kEnLargeOrder) return EnForLargeOrder(n, x);
  return x > 1 ? EnByContinuedFraction(n, x) : EnBySeries(n, x);
}

void SineCosineIntegrals(double x, double* si, double* ci) {
  const double size = std::abs(x);
  if (x == 0) {
    WriteIfWanted(0, si);
    // WriteIfWanted would evaluate its argument, and so call SingularityError, even when ci is
    // null.
    if (ci) *ci = -SingularityError();
  } else if (size <= 4) {
    if (si) *si = x * kSiNear(x * x);
    if (ci) *ci = std::log(size) + kEulerGamma + x * x * kCiNear(x * x);
  } else {
    // The conjugate gives the zero an imaginary part of -0, so that Ci at infinity comes out as
    // +0.
    const Complex remainders = std::isinf(x) ? Conjugate(Complex{}) : SineCosineRemainders(size);
    WriteIfWanted(std::copysign(kHalfPi - remainders.re, x), si);
    WriteIfWanted(-remainders.im, ci);
  }
}

double SineIntegral(double x) {
  double si;
  SineCosineIntegrals(x, &si, nullptr);
  return si;
}

double CosineIntegral(double x) {
  double ci;
  SineCosineIntegrals(x, nullptr, &ci);
  return ci;
}

double HyperbolicSineIntegral(double x) {
  if (x == 0) return 0;
  return std::copysign(HyperbolicIntegral(std::abs(x), 1, kShiMiddle, kShiFar), x);
}

double HyperbolicCosineIntegral(double x) {
  if (x == 0) return -SingularityError();
  const double size = std::abs(x);
  // The series and both fits leave out the logarithm and Euler's constant, so these are added on
  // every range.
  return std::log(size) + kEulerGamma + HyperbolicIntegral(size, 2, kChiMiddle, kChiFar);
}

double Spence(double x) {
  if (!std::isfinite(x)) return kNan;
  if (x < 0) return DomainError();
  if (x == 1) return 0;
  // The reflection would multiply an infinite logarithm by 0 here.
  if (x == 0) return kPiSquaredOver6;
  if (x <= 1.5) return SpenceByReflection(x);
  // Inversion brings x > 1.5 below 2/3, inside the reflection's range: x = 4 becomes 0.25, which
  // is then reflected to 0.75.
  return -0.5 * Square(std::log(x)) - SpenceByReflection(1 / x);
}

}  // namespace quolsar
