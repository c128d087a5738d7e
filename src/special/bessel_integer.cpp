// Orders 0 and 1 from fitted forms, the others by recurrence in the direction that is stable.
#include "special/bessel_integer.h"

#include <cstdlib>
#include <utility>

#include "foundation/complex.h"
#include "special/bessel_large_order.h"
#include "special/bessel_series.h"
#include "special/bessel_tables.h"
#include "special/scalar.h"
#include "special/scaling.h"

namespace quolsar {
namespace {

constexpr double kTwoOverPi = 2 / kPi;

// Where the forms for large arguments take over.
constexpr double kHankelStart = 5;
constexpr double kIFarStart = 8;
constexpr double kKFarStart = 2;

// Taking these factors out of the fits keeps the relative error small near the zeros.
constexpr double kJ0ZerosSquared[] = {5.783185962946784, 30.471262343662087};
constexpr double kJ1ZerosSquared[] = {14.681970642123893, 49.2184563216946};

// Miller's start order for I does not grow with x, and is too low beyond this.
constexpr double kIMillerEnd = 30;
// J and Y take a step for each order, which beyond this one would run into seconds.
constexpr int64_t kLastRecurredOrder = 1'000'000;

// J + iY = sqrt(2 / (pi x)) (P + iQ) exp(ix) turn / sqrt(2). Turning the phase by a product, not by
// subtracting an angle from x, keeps it right however large x is.
template <class P, class Q>
Complex HankelForm(double x, const P& p, const Q& q, Complex turn) {
  const double w = kHankelStart / x;
  const double z = w * w;
  const Complex amplitude = Complex{p(z), w * q(z)} * turn;
  return amplitude * FromPolar(std::numbers::inv_sqrtpi / std::sqrt(x), x);
}

Complex HankelForm0(double x) { return HankelForm(x, kHankelP0, kHankelQ0, {1, -1}); }
Complex HankelForm1(double x) { return HankelForm(x, kHankelP1, kHankelQ1, {-1, -1}); }

// Three values in proportion to a solution of the recurrence.
struct MillerValues {
  double atOrder = 0;
  double atZero = 1;
  double evenSum = 0;  // over the orders 0, 2, 4, ...
};

// Miller's algorithm: f(j - 1) = (2j/x) f(j) + sign f(j + 1) from arbitrary values at an even order
// so high that only the decaying solution is left on the way down.
MillerValues RecurDownward(int64_t start, int64_t order, double x, double sign) {
  constexpr double kLarge = 1e10, kShrink = 1e-10;
  double above = 0, current = 1, atOrder = 0, evenSum = 0;
  for (int64_t j = start; j >= 1; --j) {
    double below = 2.0 * j / x * current + sign * above;
    if (std::abs(below) > kLarge) {
      for (double* value : {&below, &current, &atOrder, &evenSum}) *value *= kShrink;
    }
    if (j % 2 != 0) evenSum += below;
    if (j == order) atOrder = current;
    above = std::exchange(current, below);
  }
  return {atOrder, current, evenSum};
}

int64_t MillerStart(int64_t order) {
  return order + static_cast<int64_t>(std::sqrt(100.0 * order));
}

// For order >= 2 and x > 0.
double HigherOrderJ(int64_t order, double x) {
  if (order > kLastRecurredOrder) return BesselOfLargeOrder(order, x).re;
  if (x > order) return RecurBesselUpward(order, x, -1, BesselJ0(x), BesselJ1(x));
  if (BesselUnderflows(order, x)) return 0;
  if (x < kBesselSmallArgument) return BesselJSeries(order, x);
  // J0 + 2 J2 + 2 J4 + ... = 1
  const MillerValues values = RecurDownward(MillerStart(order) / 2 * 2, order, x, -1);
  return values.atOrder / (2 * values.evenSum - values.atZero);
}

double HigherOrderY(int64_t order, double x) {
  if (order > kLastRecurredOrder) return BesselOfLargeOrder(order, x).im;
  return RecurBesselUpward(order, x, -1, BesselY0(x), BesselY1(x));
}

double HigherOrderI(int64_t order, double x) {
  if (x < kBesselSmallArgument || x > kIMillerEnd) return BesselISeries(order, x);
  if (BesselUnderflows(order, x)) return 0;
  const MillerValues values = RecurDownward(2 * MillerStart(order), order, x, 1);
  return BesselI0(x) * (values.atOrder / values.atZero);
}

}  // namespace

double RecurBesselUpward(double v, double x, double sign, double previous, double current) {
  for (double order = 1 + (v - std::round(v)); order < v - 0.5 && !std::isinf(current); ++order) {
    double next = 2 * order / x * current + sign * previous;
    // The first product can pass the top of the range where the next value does not; halved, it
    // cannot.
    if (std::isinf(next)) next = 2 * (order / x * current + sign * (0.5 * previous));
    previous = std::exchange(current, next);
  }
  return current;
}

double BesselJ0(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  const double size = std::abs(x);
  if (size > kHankelStart) return HankelForm0(size).re;
  const double z = x * x;
  if (size < 1e-5) return 1 - z / 4;
  return (z - kJ0ZerosSquared[0]) * (z - kJ0ZerosSquared[1]) * kJ0Near(z);
}

double BesselJ1(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (std::abs(x) > kHankelStart) return std::copysign(1.0, x) * HankelForm1(std::abs(x)).re;
  const double z = x * x;
  return x * ((z - kJ1ZerosSquared[0]) * (z - kJ1ZerosSquared[1]) * kJ1Near(z));
}

double BesselJn(int32_t n, double x) {
  if (n == 0) return BesselJ0(x);
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x == 0) return 0;
  const int64_t order = std::abs(int64_t{n});
  const double size = std::abs(x);
  return ParitySign(n, (n < 0) != (x < 0)) *
         (order == 1 ? BesselJ1(size) : HigherOrderJ(order, size));
}

double BesselY0(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x <= 0) return DomainError();
  if (x > kHankelStart) return HankelForm0(x).im;
  return kY0Near(x * x) + kTwoOverPi * BesselJ0(x) * std::log(x);
}

double BesselY1(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x <= 0) return DomainError();
  if (x > kHankelStart) return HankelForm1(x).im;
  return x * kY1Near(x * x) + kTwoOverPi * (BesselJ1(x) * std::log(x) - 1 / x);
}

double BesselYn(int32_t n, double x) {
  if (n == 0) return BesselY0(x);
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x <= 0) return DomainError();
  const int64_t order = std::abs(int64_t{n});
  return ParitySign(n, n < 0) * (order == 1 ? BesselY1(x) : HigherOrderY(order, x));
}

double BesselI0(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, kInfinity);
  const double size = std::abs(x);
  if (size <= kIFarStart) return kI0Near(size / 2 - 2) * std::exp(size);
  return kI0Far(32 / size - 2) * std::exp(size) / std::sqrt(size);
}

double BesselI1(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, kInfinity);
  const double size = std::abs(x);
  if (size <= kIFarStart) return kI1Near(size / 2 - 2) * std::exp(size) * x;
  return std::copysign(kI1Far(32 / size - 2) * std::exp(size) / std::sqrt(size), x);
}

double BesselIn(int32_t n, double x) {
  if (n == 0) return BesselI0(x);
  if (!std::isfinite(x)) return LimitOrNan(x, kInfinity);
  if (x == 0) return 0;
  const int64_t order = std::abs(int64_t{n});
  return order == 1 ? BesselI1(x) : ParitySign(n, x < 0) * HigherOrderI(order, std::abs(x));
}

double BesselK0(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x <= 0) return DomainError();
  if (x <= kKFarStart) return kK0Near(x * x - 2) - LogHalf(x) * BesselI0(x);
  return kK0Far(8 / x - 2) * std::exp(-x) / std::sqrt(x);
}

double BesselK1(double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x <= 0) return DomainError();
  if (x <= kKFarStart) return kK1Near(x * x - 2) / x + LogHalf(x) * BesselI1(x);
  return kK1Far(8 / x - 2) * std::exp(-x) / std::sqrt(x);
}

double BesselKn(int32_t n, double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x == 0) return OverflowError();
  if (x < 0) return DomainError();
  const int64_t order = std::abs(int64_t{n});
  if (order == 1) return BesselK1(x);
  const double k0 = BesselK0(x);
  return order == 0 || k0 == 0 ? k0 : RecurBesselUpward(order, x, 1, k0, BesselK1(x));
}

}  // namespace quolsar
