// J by its series, by Hankel's expansion, or by recurrence to an order that one of them can serve;
// Y from J, or next to an integer order from an integral; I by its series.
#include "special/bessel_real.h"

#include <algorithm>
#include <utility>

#include "foundation/complex.h"
#include "special/bessel_integer.h"
#include "special/bessel_large_order.h"
#include "special/bessel_series.h"
#include "special/convergents.h"
#include "special/gamma.h"
#include "special/scalar.h"
#include "special/scaling.h"
#include "special/series.h"

namespace quolsar {
namespace {

// The uniform expansion takes over at this order. It has no form for negative orders.
constexpr double kLargeOrder = 200;
// Above this order the series serves for x < kReach sqrt|v|, and Hankel's for |v| < kReach sqrt(x).
constexpr double kModerateOrder = 17;
constexpr double kReach = 3.6;

// An order of Y this close to an integer counts as that integer.
constexpr double kNearIntegerOrder = 1e-8;
// The formula for Y divides the error of J by the distance to an integer, and serves from this one.
constexpr double kYFormulaDistance = 1.0 / 32;
// The recurrence to a negative order of J does the same to its rounding errors.
constexpr double kRecurrenceDistance = 1e-4;

bool FitsInt32(double integer) { return integer >= INT32_MIN && integer <= INT32_MAX; }

// J_v(x) / J_(v-1)(x), by its continued fraction (DLMF 10.10.1).
double AdjacentOrderRatio(double v, double x) {
  Convergents fraction = {0, 1, x, 2 * v};
  double ratio = 1;
  for (int32_t k = 1; k <= kMaxSeriesTerms; ++k) {
    const double previous = std::exchange(ratio, fraction.Advance(-x * x, 2 * (v + k)));
    if (std::abs(previous - ratio) < kEpsilon * std::abs(ratio)) return ratio;
  }
  return kNan;
}

// Whichever of the two expansions is the more accurate.
double SeriesOrHankel(double v, double x) {
  const double size = std::abs(v);
  const double boundary = size >= 26 ? 0.9 * size : (0.0083 * size + 0.09) * size + 12.9;
  return x <= boundary ? BesselJSeries(v, x) : BesselJHankel(v, x);
}

// For v > 0 close to an integer, times a factor. With w = u (1 + iu / 2x), J + iY of order m is the
// wave times the integral of exp(-u) w^(m - 1/2) / Gamma(m + 1/2) over u > 0 (Watson 6.12). In ln u
// the trapezoid rule converges geometrically; it gives the two lowest orders, where nothing
// cancels. The recurrence from them is linear, so the factor may join them at the start.
double YByIntegral(double v, double x, double factor = 1) {
  constexpr double kStep = 0.25, kLowerMargin = 64, kUpperEnd = 4;
  const double m = v - std::round(v), logX = std::log(x);
  Complex lower = {}, upper = {};
  for (double s = kUpperEnd; s > std::min(0.0, logX) - kLowerMargin; s -= kStep) {
    const double u = std::exp(s), half = 0.5 * u;
    const double logW = s + std::log(std::hypot(x, half)) - logX;
    const Complex term =
        FromPolar(std::exp(s - u + (m - 0.5) * logW), (m - 0.5) * std::atan2(half, x));
    lower += term;
    upper += term * Complex{u, u * half / x};
  }
  const double weight = factor * kStep / Gamma(m + 0.5);
  const double lowest = weight * (lower * BesselWave(m, x)).im;
  if (v < 0.5) return lowest;
  return RecurBesselUpward(v, x, -1, lowest,
                           weight / (m + 0.5) * (upper * BesselWave(m + 1, x)).im);
}

// J + iY for v < 0 close to an integer (DLMF 10.4.6).
Complex ByReflection(double v, double x) {
  return Complex{SinPi(0.5 + v), -SinPi(v)} * Complex{BesselJ(-v, x), YByIntegral(-v, x)};
}

// For x > 0, and v >= -200 that is no negative integer.
double PositiveArgumentJ(double v, double x) {
  if (x < kBesselSmallArgument) return BesselJSeries(v, x);
  const double size = std::abs(v);
  const double hankelReach = kReach * std::sqrt(x);
  if (size > kModerateOrder) {
    if (x < kReach * std::sqrt(size)) return BesselJSeries(v, x);
    if (size < hankelReach) return BesselJHankel(v, x);
  }
  if (size >= kLargeOrder) return BesselOfLargeOrder(v, x).re;

  const double directSize = hankelReach > kModerateOrder ? hankelReach : 2;
  if (size <= directSize + 3) return SeriesOrHankel(v, x);
  if (x < -v && DistanceToInteger(v) < kRecurrenceDistance) return ByReflection(v, x).re;

  // The recurrence is stable downward: to the direct order from a positive v, and from it to a
  // negative one.
  double direct = std::floor(std::copysign(directSize, v)) + (v - std::floor(v));
  const double ratio = v > 0 ? BesselJRatio(&v, x, &direct) : BesselJRatio(&direct, x, &v);
  if (ratio == 0) return 0;
  const double value = SeriesOrHankel(direct, x);
  return v > 0 ? value / ratio : value * ratio;
}

double YNextToInteger(double v, double x) {
  double value = v > 0 ? YByIntegral(v, x) : ByReflection(v, x).im;
  // Y_v = cos(pi v) Y_-v - sin(pi v) J_-v, and Y_-v may pass the top of the range where Y_v does
  // not.
  if (v < 0 && !std::isfinite(value)) {
    value = YByIntegral(-v, x, SinPi(0.5 + v)) - SinPi(v) * BesselJ(-v, x);
  }
  return std::isfinite(value) ? value : kNan;
}

// sqrt(pi / 2x), in a form that does not overflow.
double SphericalFactor(double x) { return std::sqrt(kHalfPi) / std::sqrt(x); }

}  // namespace

double BesselJHankel(double v, double x) {
  const double mu = 4 * v * v;
  double term = 1, index = 0;
  const auto nextTerm = [&] {
    index += 1;
    return term *= (mu - Square(2 * index - 1)) / (index * 8 * x);
  };

  Complex amplitude = {1, nextTerm()};  // P + iQ
  Complex best = {};
  double smallest = 1;
  for (double sign = -1;; sign = -sign) {
    amplitude.re += sign * nextTerm();
    amplitude.im += sign * nextTerm();
    const double relative = std::abs(term / amplitude.re);
    if (relative < smallest) {
      smallest = relative;
      best = amplitude;
    } else if (smallest < 1 && relative > smallest) {
      break;
    }
    if (!(relative > kEpsilon)) break;
  }
  return (best * BesselWave(v, x)).re;
}

double BesselJRatio(double* order, double x, double* target) {
  double ratio = AdjacentOrderRatio(*order, x);
  if (*order < 0 && std::abs(ratio) < 0.125) {
    *order -= 1;
    ratio = AdjacentOrderRatio(*order, x);
  }

  double above = 1, current = 1 / ratio, reached = *order - 1;
  do {
    above = std::exchange(current, (current * 2 * reached - above * x) / x);
    reached -= 1;
  } while (reached > *target + 0.5);

  const bool aboveIsLarger = *target >= 0 && std::abs(above) > std::abs(current);
  *target = aboveIsLarger ? reached + 1 : reached;
  return aboveIsLarger ? above : current;
}

double BesselJ(double v, double x) {
  if (!std::isfinite(x) || IsNan(v)) return kNan;
  const bool whole = IsInteger(v);
  if (whole && FitsInt32(std::abs(v))) return BesselJn(static_cast<int32_t>(v), x);
  if (!whole && (v < -kLargeOrder || x < 0)) return DomainError();
  if (x == 0) return Reported(MathErrorKind::Underflow, 0);
  if (!whole) return PositiveArgumentJ(v, x);
  return ParitySign(v, (v < 0) != (x < 0)) * PositiveArgumentJ(std::abs(v), std::abs(x));
}

double BesselY(double v, double x) {
  if (!std::isfinite(x)) return kNan;
  if (x <= 0) return DomainError();
  if (DistanceToInteger(v) < kNearIntegerOrder) {
    if (!FitsInt32(std::round(v))) return DomainError();
    const double value = BesselYn(static_cast<int32_t>(std::round(v)), x);
    return IsInteger(v) ? value : Reported(MathErrorKind::TotalLoss, value);
  }
  if (!(std::abs(v) <= kLargeOrder)) return DomainError();
  if (DistanceToInteger(v) < kYFormulaDistance) return YNextToInteger(v, x);

  // Y_v = (J_v cos(pi v) - J_-v) / sin(pi v). A cosine that should be 0 must not bring in J_v.
  const double reflected = BesselJ(-v, x);
  if (IsInteger(2 * v)) return -reflected / SinPi(v);
  const double direct = BesselJ(v, x);
  if (v < 0 && std::isinf(direct) && std::isfinite(reflected)) {
    // J_v has passed the top of the range, where the cosine may still bring the result within it.
    // That is near x = 0, where J_v is its series: the cosine joins the series' sum.
    const ScaledSeriesSum series = ScaledBesselJSeries(v, x);
    const double cosine = SinPi(0.5 - std::abs(v)), sine = SinPi(v);
    const double value = TimesExp(cosine / sine * series.sum, series.logScale) - reflected / sine;
    return std::isfinite(value) ? value : kNan;
  }
  if (!AllFinite(direct, reflected)) return kNan;
  return (SinPi(0.5 - std::abs(v)) * direct - reflected) / SinPi(v);
}

double BesselI(double v, double x) {
  if (IsNan(x) || IsNan(v) || v == -kInfinity) return kNan;
  if (x == -kInfinity) return DomainError();
  // The leading term (x/2)^v / Gamma(v + 1) is 0/inf or inf/inf.
  if (v == kInfinity) return std::abs(x) < 2 ? 0 : kNan;
  if (x == kInfinity) return kInfinity;
  if (IsInteger(v)) {
    if (FitsInt32(v)) return BesselIn(static_cast<int32_t>(v), x);
    return ParitySign(v, x < 0) * BesselISeries(std::abs(v), std::abs(x));
  }
  if (v < -kLargeOrder || x < 0) return DomainError();
  if (x == 0 && v < 0) return ParitySign(std::ceil(v)) * OverflowError();
  return BesselISeries(v, x);
}

double SphericalBesselJ(int32_t n, double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x < 0) return DomainError();
  if (x == 0) return n == 0 ? 1 : 0;
  return SphericalFactor(x) * BesselJ(n + 0.5, x);
}

double SphericalBesselY(int32_t n, double x) {
  if (!std::isfinite(x)) return LimitOrNan(x, 0);
  if (x < 0) return DomainError();
  if (x == 0) return -SingularityError();
  return SphericalFactor(x) * BesselY(n + 0.5, x);
}

}  // namespace quolsar
