// With z = x exp(i pi/4): ber + i bei = i^n I_n(z) and ker + i kei = (-i)^n K_n(z). Each comes from
// its series until that cancels, and from the large-argument form of K beyond.
#include "special/kelvin.h"

#include <cstdlib>

#include "special/gamma.h"
#include "special/scalar.h"
#include "special/scaling.h"

namespace quolsar {
namespace {

constexpr double kBerSeriesEnd = 40;
constexpr double kBerEnd = 1000;  // close to overflow
constexpr double kKerSeriesEnd = 10;

constexpr Complex kComplexNan = {kNan, kNan};

bool IsFinite(Complex z) { return AllFinite(z.re, z.im); }

// exp(i k pi/4), with exact zeros: one part of a pair can be far smaller than the other.
Complex EighthTurns(int64_t k) {
  constexpr double r = kSqrt2 / 2;
  constexpr Complex kTurns[] = {{1, 0},  {r, r},   {0, 1},  {-r, r},
                                {-1, 0}, {-r, -r}, {0, -1}, {r, -r}};
  return kTurns[k & 7];
}

// The sum over k of weight(k) exp(i (3n/4 + k/2) pi) (x/2)^(n + 2k) / (k! (n + k)!). The weight is
// asked for k = 0, 1, 2, ... in turn.
template <class Weight>
Complex SumAscendingSeries(int64_t n, double x, Weight weight) {
  const double first = n == 0 ? 1 : std::exp(n * LogHalf(x) - LogGamma(n + 1.0));
  Complex term = {1, 0};
  Complex sum = term * weight(0);
  for (int32_t k = 1; SquaredMagnitude(term) > Square(kEpsilon) * SquaredMagnitude(sum); ++k) {
    term *= Complex{0, 0.25 * x * x / (k * (n + k))};
    sum += term * weight(k);
  }
  return sum * EighthTurns(3 * n) * first;
}

// The sum over k < n of exp(i (3n/4 + k/2) pi) (x/2)^(2k - n) (n - k - 1)! / k!, for n >= 1.
Complex SumSingularTerms(int64_t n, double x) {
  const double first = std::exp(LogGamma(n) - n * LogHalf(x));
  if (std::isinf(first)) return kComplexNan;
  Complex term = {1, 0}, sum = term;
  for (int32_t k = 1; k < n; ++k) sum += term *= Complex{0, 0.25 * x * x / (k * (n - k))};
  return sum * EighthTurns(3 * n) * first;
}

// DLMF 10.65.3 and 10.65.4.
Complex KerKeiSeries(int64_t n, double x) {
  const Complex singular = n > 0 ? SumSingularTerms(n, x) : Complex{};
  double digammas = Digamma(1) + Digamma(n + 1.0);
  const Complex regular = SumAscendingSeries(
      n, x, [&](int32_t k) { return k == 0 ? digammas : digammas += 1.0 / k + 1.0 / (n + k); });
  const Complex berBei = SumAscendingSeries(n, x, [](int32_t) { return 1.0; });
  return 0.5 * (Conjugate(singular) + regular) - Complex{LogHalf(x), kPi / 4} * berBei;
}

// K_n(z) for n = 0 or 1, by DLMF 10.40.2 cut at its smallest term.
Complex LargeArgumentK(int32_t n, double x) {
  Complex term = {1, 0}, sum = term;
  for (int32_t k = 1; SquaredMagnitude(term) > Square(kEpsilon); ++k) {
    const double ratio = (4 * n * n - Square(2 * k - 1)) / (8 * k * x);
    if (std::abs(ratio) >= 1) break;
    sum += term *= ratio * EighthTurns(-1);
  }
  const double part = x / kSqrt2;
  return sum * FromPolar(std::sqrt(kHalfPi / x) * std::exp(-part), -part - kPi / 8);
}

struct AdjacentK {
  Complex atOrder;
  Complex above;
};

// K_n(z) and K_(n+1)(z) by upward recurrence, which ends early on overflow and underflow.
AdjacentK RecurK(int64_t n, double x) {
  AdjacentK k = {LargeArgumentK(0, x), LargeArgumentK(1, x)};
  for (int64_t j = 1; j <= n && IsFinite(k.atOrder) && k.above != Complex{}; ++j) {
    k = {k.above, k.atOrder + 2.0 * j / x * EighthTurns(-1) * k.above};
  }
  return k;
}

// From the Wronskian I_n K_(n+1) + I_(n+1) K_n = 1/z and the continued fraction for I_(n+1) / I_n.
Complex BerBeiByWronskian(int64_t n, double x) {
  const AdjacentK k = RecurK(n, x);
  if (!IsFinite(k.above)) return {};
  Complex ratio = {};
  for (int64_t j = n + static_cast<int64_t>(x) + 50; j > n; --j) {
    ratio = Complex{1, 0} / (2.0 * j / x * EighthTurns(-1) + ratio);
  }
  const Complex divisor = k.above + ratio * k.atOrder;
  return IsFinite(divisor) ? EighthTurns(2 * n - 1) / x / divisor : Complex{};
}

}  // namespace

Complex KelvinBerBei(int32_t n, double x) {
  const double size = std::abs(x);
  if (!(size < kBerEnd)) return kComplexNan;
  const int64_t order = std::abs(int64_t{n});
  const Complex value = size <= kBerSeriesEnd
                            ? SumAscendingSeries(order, size, [](int32_t) { return 1.0; })
                            : BerBeiByWronskian(order, size);
  return ParitySign(n, (n < 0) != (x < 0)) * value;
}

Complex KelvinKerKei(int32_t n, double x) {
  if (!std::isfinite(x)) return kComplexNan;
  if (x <= 0) return {DomainError(), DomainError()};
  const int64_t order = std::abs(int64_t{n});
  const Complex value = x <= kKerSeriesEnd ? KerKeiSeries(order, x)
                                           : EighthTurns(-2 * order) * RecurK(order, x).atOrder;
  return IsFinite(value) ? ParitySign(n, n < 0) * value : kComplexNan;
}

}  // namespace quolsar
