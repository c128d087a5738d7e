// Fitted forms for x >= 0, and the functional equation for x < 0.
#include "special/zeta.h"

#include <iterator>

#include "special/gamma.h"
#include "special/scalar.h"
#include "special/zeta_tables.h"

namespace quolsar {
namespace {

constexpr double kLowestArgument = -30.8148;

// Closer to 0 than this, 1 - x rounds away the distance to the pole that the reflection needs.
constexpr double kTaylorStart = -1e-5;
constexpr double kTaylorAtZero[] = {-1.0031782279542925, -0.9189385332046728, -0.5};

double ZetaByReflection(double x) {
  return std::pow(kTwoPi, x) * SinPi(x / 2) * Gamma(1 - x) * RiemannZeta(1 - x) / kPi;
}

// zeta(x) (1 - 2^-x) is the sum over the odd numbers.
double ZetaByOddTerms(double x) {
  double sum = 0, term;
  double base = 1;
  do {
    base += 2;
    sum += term = std::pow(base, -x);
  } while (term > kEpsilon * sum);
  const double halves = std::pow(2, -x);
  return 1 + (sum + halves) / (1 - halves);
}

}  // namespace

double RiemannZeta(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 1);
  if (x < kLowestArgument) return Reported(MathErrorKind::Overflow, kNan);
  if (x <= kTaylorStart) return ZetaByReflection(x);
  if (x < 0) return EvaluatePolynomial(x, kTaylorAtZero);
  if (x == 1) return SingularityError();
  if (IsInteger(x) && x < std::size(kZetaLessOne)) {
    return 1 + kZetaLessOne[static_cast<int32_t>(x)];
  }
  if (x < 1) return 1 + kZetaBelowPole(x) / (1 - x);
  if (x <= 10) return 1 + x * kZetaAbovePole(1 / x) / (std::pow(2, x) * (x - 1));
  if (x <= 50) return std::pow(2, -x) + std::exp(kZetaTail(x)) + 1;
  return x < 127 ? ZetaByOddTerms(x) : 1;
}

}  // namespace quolsar
