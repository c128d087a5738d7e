// The incomplete gamma functions: a power series below max(1, a), a continued fraction above.
#include "special/incomplete_gamma.h"

#include <algorithm>
#include <cmath>

#include "special/convergents.h"
#include "special/error_function.h"
#include "special/gamma.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

// Beyond this both expansions take too many terms, and their common factor cancels.
constexpr double kNormalApproximationAbove = 1e10;

// x^a e^-x / Gamma(a)
double CommonFactor(double a, double x) { return std::exp(a * std::log(x) - x - LogGamma(a)); }

double LowerBySeries(double a, double x) {
  double denominator = a, term = 1, sum = 1;
  do {
    term *= x / ++denominator;
    sum += term;
  } while (term > kEpsilon * sum);
  return std::min(CommonFactor(a, x) / a * sum, 1.0);  // rounding can pass 1 for tiny a
}

double UpperByFraction(double a, double x) {
  const double factor = CommonFactor(a, x);
  if (factor == 0) return 0;  // the convergents would overflow

  double y = 1 - a, z = y + x + 1;
  Convergents fraction{1, x, x + 1, z * x};
  double value = fraction.p / fraction.q;
  for (double n = 1, change = 1; change > kEpsilon; ++n) {
    fraction.Append(-n * ++y, z += 2);
    if (fraction.q != 0) {
      const double next = fraction.p / fraction.q;
      change = std::abs((value - next) / next);
      value = next;
    }
    if (std::abs(fraction.p) > Convergents::kLarge) fraction.Scale(1 / Convergents::kLarge);
  }
  return value * factor;
}

// Wilson and Hilferty: the cube root of x / a is nearly normal. Q(a, x) is erfc of this, halved.
double NormalDeviate(double a, double x) {
  const double cubeRootLessOne = std::expm1(std::log1p((x - a) / a) / 3);
  return 3 * std::sqrt(a / 2) * (cubeRootLessOne + 1 / (9 * a));
}

bool IsNanOrMinusInfinity(double x) { return !(x > -kInfinity); }

}  // namespace

double IncompleteGammaP(double a, double x) {
  if (x == kInfinity) return 1;
  if (IsNanOrMinusInfinity(x) || IsNanOrMinusInfinity(a)) return kNan;
  if (x < 0 || a <= 0) return DomainError();
  if (x == 0 || a == kInfinity) return 0;
  if (a > kNormalApproximationAbove) return Erfc(-NormalDeviate(a, x)) / 2;
  return x > 1 && x > a ? 1 - UpperByFraction(a, x) : LowerBySeries(a, x);
}

double IncompleteGammaQ(double a, double x) {
  if (x == kInfinity) return 0;
  if (IsNanOrMinusInfinity(x) || IsNanOrMinusInfinity(a)) return kNan;
  if (a == kInfinity) return x < 0 ? kInfinity : 1;
  if (x < 0 || a <= 0) return DomainError();
  if (x == 0) return 1;
  if (a > kNormalApproximationAbove) return Erfc(NormalDeviate(a, x)) / 2;
  return x < 1 || x < a ? 1 - LowerBySeries(a, x) : UpperByFraction(a, x);
}

}  // namespace quolsar
