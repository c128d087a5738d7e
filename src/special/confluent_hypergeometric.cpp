// Kummer's function by the first of its expansions whose own error estimate is small enough.
#include "special/confluent_hypergeometric.h"

#include <algorithm>
#include <utility>

#include "special/bessel_real.h"
#include "special/double_double.h"
#include "special/gamma.h"
#include "special/scalar.h"
#include "special/scaling.h"

namespace quolsar {
namespace {

// An estimate below the first is taken at once; failing that, the best one below the second.
constexpr double kGoodError = 1.8334264312505186e-11;
constexpr double kTolerableError = 0x1p-13;

constexpr Estimate kFailed = {kNan, 1};

constexpr int32_t kMaxBesselTerms = 300;
constexpr double kBesselStop = 100 * kEpsilon;
// The least error counted for each J.
constexpr double kBesselTermError = 1e-14;
// The errors of three J that a residual of their recurrence sees may partly cancel in it.
constexpr double kInconsistencySafetyFactor = 3;

constexpr int32_t kMaxAsymptoticTerms = 200;
constexpr double kAsymptoticSafetyFactor = 30;

double ValueAtInfinity(double a, double b, double x) {
  if (InfinitySign(a) * InfinitySign(b) == 1) return std::exp(x);
  if (!std::isfinite(x)) return kNan;
  if (std::isfinite(a)) return 1;
  return a > 0 && std::isfinite(b) && x != 0 ? kInfinity : kNan;
}

// M(a, b, x) = exp(x) M(b - a, b, -x), whose terms alternate less for x < 0. Beside a zero of M
// the rounding of b - a can matter more than that of the sum, so it is counted.
Estimate KummerTransformedSeries(double a, double b, double x) {
  const DoubleDouble difference = DoubleDouble(b) + -a;
  const Estimate series = Hyp1F1PowerSeries(difference.high, b, -x, difference.low);
  return {TimesExp(series.value, x), series.error};
}

// The multiple of the last term that stands in for the tail of a 2F0 cut after n terms.
double ConvergingFactor(double a, double b, double x, double n, AsymptoticPart part) {
  const double y = 1 / x;
  if (part == AsymptoticPart::Exponential) return 2.0 / 3 - b + 2 * a + y - n;
  return 0.5 + (0.125 + 0.25 * b - 0.5 * a + 0.25 * y - 0.25 * n) / y;
}

// A sum and its absolute error, times exp(exponent) / Gamma(z).
Estimate Weighted(Estimate sum, double exponent, double z) {
  const double weight =
      z >= 0 ? std::exp(exponent - LogGamma(z)) : TimesExp(1 / Gamma(z), exponent);
  return {sum.value * weight, sum.error * std::abs(weight)};
}

// The error of a sum whose terms each err as their J_v(w) does. An error common to all the J would
// only scale the sum, but one that differs from order to order is magnified by its cancellation,
// and it shows where three neighbours miss J_(v-1) + J_(v+1) = (2v / w) J_v; it is charged to each
// of the three terms. Beyond that each J counts an error of kBesselTermError of its size: its
// envelope for w > |v|; below, what its neighbours make it, |J_(v+-1)| w / 2|v|, which next to a
// zero of J in its order is far above J itself.
class BesselTermErrors {
 public:
  explicit BesselTermErrors(double argument)
      : argument_(argument), envelope_(std::sqrt(2 / (kPi * argument))) {}

  // Takes term n, of order `order`, and its J.
  void Add(int32_t n, double order, double bessel, double term) {
    std::shift_left(bessels_, bessels_ + 3, 1);
    std::shift_left(weights_, weights_ + 3, 1);
    bessels_[2] = bessel;
    weights_[2] = std::abs(term / bessel);
    if (n >= 1) {
      AddShare(order - 1, bessels_[1], std::max(std::abs(bessels_[0]), std::abs(bessels_[2])),
               weights_[1]);
    }
    if (n >= 2) {
      const double residual = bessels_[0] + bessels_[2] - 2 * (order - 1) / argument_ * bessels_[1];
      inconsistency_ += std::abs(residual) * (weights_[0] + weights_[1] + weights_[2]);
    }
  }

  // The absolute error of the sum, once its last term, of order `lastOrder`, is in.
  double Total(double lastOrder) {
    AddShare(lastOrder, bessels_[2], std::abs(bessels_[1]), weights_[2]);
    return kBesselTermError * largestShare_ + kInconsistencySafetyFactor * inconsistency_;
  }

 private:
  void AddShare(double order, double bessel, double neighbour, double weight) {
    const double size =
        argument_ > std::abs(order) ? envelope_ : argument_ / (2 * std::abs(order)) * neighbour;
    largestShare_ = std::max(largestShare_, std::max(std::abs(bessel), size) * weight);
  }

  double argument_, envelope_;
  double bessels_[3] = {}, weights_[3] = {};  // the latest J and |term / J|, the newest last
  double largestShare_ = 0, inconsistency_ = 0;
};

}  // namespace

StatusCode Hyp1F1BesselSeries(double a, double b, double x, Estimate* result) {
  if (b == a + a) return status::DivideByZero;
  const double square = (2 * b - 4 * a) * x;
  if ((a > 0 && x > 0) || (a < 0 && x < 0) || square < 0) return status::NotSupported;
  const double factor = Gamma(b) * std::exp(x / 2) * std::pow(2, b - 1);
  if (!std::isfinite(factor)) return status::NotSupported;

  const double argument = std::sqrt(square);
  double coefficient = 1, next = 0, afterNext = b / 2;
  double term = 1, previous = 1;
  BesselTermErrors errors(argument);
  SeriesSum series;
  int32_t n = 0;
  for (; n < kMaxBesselTerms; ++n) {
    const double negligible = kBesselStop * std::abs(series.sum);
    if (std::abs(term) <= negligible && std::abs(previous) <= negligible) break;
    const double order = n + b - 1;
    // A term that underflowed here would pass for convergence.
    const double bessel = BesselJ(order, argument);
    const double scaledBessel = bessel / std::pow(square, order / 2);
    if (!std::isnormal(scaledBessel)) return status::NotSupported;
    previous = std::exchange(term, scaledBessel * std::pow(x, n) * coefficient);
    series.Add(term);

    errors.Add(n, order, bessel, term);

    const double following = ((2 * a - b) * coefficient + (b + 1 + n) * next) / (n + 3);
    coefficient = std::exchange(next, std::exchange(afterNext, following));
  }

  const double value = factor * series.sum;
  if (value == 0 || !std::isfinite(value)) return status::NotSupported;
  // Next to a pole of Gamma(b), forming the orders rounds away the distance to it.
  const double orderError = b < 0.5 ? kEpsilon * (1 - b) / DistanceToInteger(b) : 0;
  const double sum = std::abs(series.sum);
  const double besselError = errors.Total(n + b - 2);
  *result = {value, (std::abs(term) + besselError) / sum + orderError};
  return status::Success;
}

Estimate Hyp1F1PowerSeries(double a, double b, double x, double aRounding) {
  if (!std::isfinite(x)) return kFailed;
  SeriesSum series(1);
  double term = 1;
  // Each term is rounded, by about a unit of itself, and each partial sum, by at most half a unit.
  double terms = 1, partialSums = 1;
  // How far the terms move with a: the sum of |t_n d ln t_n / da|.
  double logDerivative = 0, sensitivity = 0;
  int32_t n = 0;
  for (; a + n != 0; ++n) {
    if (n == kMaxSeriesTerms) return kFailed;
    // A small term is the last only if neither the next ratio nor a pole of b can raise it again.
    const double ratio = (a + n) * x / ((b + n) * (n + 1));
    if (std::abs(term) <= 4 * kEpsilon * std::abs(series.sum) && b + n > 0 && std::abs(ratio) < 1) {
      break;
    }
    series.Add(term *= ratio);
    if (!std::isfinite(series.sum)) return {series.sum, kFailed.error};
    terms += std::abs(term);
    partialSums += std::abs(series.sum);
    if (aRounding != 0) {
      logDerivative += 1 / (a + n);
      sensitivity += std::abs(term * logDerivative);
    }
  }
  if (series.sum == 0) return {0, kEpsilon * series.largestTerm};
  const double spread = kEpsilon * (terms + 0.5 * partialSums) + std::abs(aRounding) * sensitivity;
  return {series.sum, spread / std::abs(series.sum) + kEpsilon * (n + 1)};
}

Estimate Hyp2F0(double a, double b, double x, AsymptoticPart part) {
  double sum = 0, term = 1, bound = 1e9, largest = 0;
  int32_t n = 1;
  for (; a + (n - 1) != 0 && b + (n - 1) != 0; ++n) {
    const double ratio = (b + (n - 1)) * x / n * (a + (n - 1));
    if (std::abs(ratio) > 1 && largest > kLargestDouble / std::abs(ratio)) {
      return {OverflowError(), kLargestDouble};
    }
    const double size = std::abs(term * ratio);
    const bool growing = size > bound;
    if (!growing) sum += std::exchange(term, term * ratio);
    if (growing || n > kMaxAsymptoticTerms) {
      return {sum + term * ConvergingFactor(a, b, x, n - 1, part),
              kEpsilon * (n - 1 + largest) + size};
    }
    bound = size;
    largest = std::max(largest, size);
    if (size <= kEpsilon) return {sum + term, kEpsilon * (n + 1 + largest)};
  }
  return {sum + term, kEpsilon * (n + largest)};
}

Estimate Hyp1F1Asymptotic(double a, double b, double x) {
  if (!std::isfinite(x)) return kFailed;
  if (x == 0) return {1, 0};

  // Gamma(b) goes into the exponents where it has a logarithm.
  const double logGamma = b > 0 ? LogGamma(b) : 0;
  const double gamma = b > 0 ? 1 : Gamma(b);
  const double logX = std::log(std::abs(x));
  const Estimate algebraic =
      Weighted(Hyp2F0(a, a - b + 1, -1 / x, AsymptoticPart::Algebraic), logGamma - logX * a, b - a);
  const Estimate exponential = Weighted(Hyp2F0(b - a, 1 - a, 1 / x, AsymptoticPart::Exponential),
                                        logGamma + x + logX * (a - b), a);
  if (!AllFinite(gamma, algebraic.value, exponential.value)) return kFailed;

  // Only the part that dominates on this side of 0 is taken, so the other counts as error.
  const double value = gamma * (x > 0 ? exponential : algebraic).value;
  const double omitted = std::abs((x > 0 ? algebraic : exponential).value);
  const double error = std::abs(gamma) * (algebraic.error + exponential.error + omitted);
  return {value, kAsymptoticSafetyFactor * (value == 0 ? error : error / std::abs(value))};
}

double Hyp1F1(double a, double b, double x) {
  if (IsNan(a) || IsNan(b) || IsNan(x)) return kNan;
  if (!AllFinite(a, b, x)) return ValueAtInfinity(a, b, x);
  if (a == 0 || x == 0) return 1;
  if (b == a) return std::exp(x);

  Estimate best = kFailed;
  const auto suffices = [&best](Estimate candidate) {
    if (candidate.error < best.error) best = candidate;
    return best.error < kGoodError;
  };
  Estimate bessel;
  if ((Hyp1F1BesselSeries(a, b, x, &bessel) == status::Success && suffices(bessel)) ||
      suffices(Hyp1F1PowerSeries(a, b, x)) ||
      (x < 0 && !IsNonPositiveInteger(b) && suffices(KummerTransformedSeries(a, b, x))) ||
      suffices(Hyp1F1Asymptotic(a, b, x))) {
    return best.value;
  }
  if (best.error < kTolerableError) return Reported(MathErrorKind::TotalLoss, best.value);
  return DomainError();
}

}  // namespace quolsar
