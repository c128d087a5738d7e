// The Kaiser, Gaussian, Tukey, exponential and force windows.
#include "filters/windows/parametric_windows.h"

#include <algorithm>

#include "filters/windows/cosine_windows.h"
#include "filters/windows/weighting.h"
#include "foundation/constants.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

constexpr double kNegligibleI0Term = 1e-8;

// I0 overflows a little above this.
constexpr double kLargestPlainI0Argument = 700;

// exp(-x) I0(x), for x >= 0. Above the limit, the first omitted term of the asymptotic series
// (Abramowitz and Stegun 9.7.1) is below 1e-17.
double ScaledI0(double x) {
  if (x <= kLargestPlainI0Argument) return std::exp(-x) * KaiserI0(x);

  double term = 1, sum = 1;
  for (int k = 1; k <= 5; ++k) sum += term *= Square(2 * k - 1) / (8 * k) / x;
  return sum / (std::sqrt(kTwoPi) * std::sqrt(x));
}

// `weight` takes the argument of I0, which runs from 0 at the edge to beta in the middle.
template <class T, class Weight>
void WeighByBessel(T* x, int32_t n, double beta, Weight weight) {
  x[0] *= weight(0);
  WeighMirroredPairs(
      x, n, [&](int32_t k) { return weight(beta * std::sqrt(1 - Square(1 - 2.0 * k / n))); });
}

}  // namespace

double KaiserI0(double x) {
  double term = 1, sum = 1;
  for (int k = 1; term > kNegligibleI0Term && term < kInfinity; ++k) {
    term *= Square(x) / Square(2 * k);
    sum += term;
  }
  return sum;
}

template <class T>
StatusCode ApplyKaiserWindow(T* x, int32_t n, double beta) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  // An infinite beta makes both Bessel values of every weight infinite, and their ratio NaN.
  if (!std::isfinite(beta)) {
    WeighByNan(x, n);
    return status::Success;
  }

  beta = std::abs(beta);
  if (beta > kLargestPlainI0Argument) {
    WeighByBessel(x, n, beta, [beta, peak = ScaledI0(beta)](double argument) {
      return std::exp(argument - beta) * (ScaledI0(argument) / peak);
    });
  } else {
    WeighByBessel(x, n, beta,
                  [peak = KaiserI0(beta)](double argument) { return KaiserI0(argument) / peak; });
  }
  return status::Success;
}

template <class T>
StatusCode ApplyGaussianWindow(T* x, int32_t n, double sigma, bool symmetric) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (n == 1) return status::Success;
  if (IsNan(sigma)) {
    WeighByNan(x, n);
    return status::Success;
  }
  if (sigma <= 0) sigma = kDefaultGaussianSigma;

  const int32_t period = symmetric ? n - 1 : n;
  const double deviation = sigma * (period + 1.0);
  const auto weight = [&](int32_t k) {
    return std::exp(-0.5 * Square((k - period / 2.0) / deviation));
  };
  const double edgeWeight = weight(0);
  x[0] *= edgeWeight;
  if (symmetric) x[period] *= edgeWeight;
  WeighMirroredPairs(x, period, weight);
  return status::Success;
}

template <class T>
StatusCode ApplyTukeyWindow(T* x, int32_t n, double ratio) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (ratio <= 0 || IsNan(ratio) || n == 1) return status::Success;
  if (ratio >= 1) return ApplyCosineWindow(x, n, WindowType::Hanning, false);

  const auto taperLength = static_cast<int32_t>(ratio * 0.5 * n);
  if (taperLength > 0) x[0] = x[n - 1] = T{};
  for (int32_t k = 1; k < taperLength; ++k) {
    const double weight = Square(std::sin(k * kPi / (2 * taperLength)));
    x[k] *= weight;
    x[n - 1 - k] *= weight;
  }
  return status::Success;
}

template <class T>
StatusCode ApplyExponentialWindow(T* x, int32_t n, double finalValue) {
  if (n < 2) return status::FewerThanTwoSamples;
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (finalValue <= 0) return status::FinalValueNotPositive;
  if (IsNan(finalValue)) {
    WeighByNan(x, n);
    return status::Success;
  }

  const double rate = std::log(finalValue) / (n - 1);
  double exponent = 0;
  for (int32_t k = 0; k < n; ++k, exponent += rate) x[k] *= std::exp(exponent);
  return status::Success;
}

template <class T>
StatusCode ApplyForceWindow(T* x, int32_t n, double dutyPercent) {
  if (n < 2) return status::FewerThanTwoSamples;
  RETURN_IF_ERROR(CheckArraySize<T>(n));

  // Dividing last is exact for whole numbers of samples; 29 * 0.01 * 100 falls short of 29.
  const double duty = dutyPercent * n / 100;
  const int32_t kept = duty > 0 ? static_cast<int32_t>(std::min<double>(duty, n)) : 0;
  std::fill(x + kept, x + n, T{});
  return status::Success;
}

QVM_INSTANTIATE_TWINS(ApplyKaiserWindow);
QVM_INSTANTIATE_TWINS(ApplyGaussianWindow);
QVM_INSTANTIATE_TWINS(ApplyTukeyWindow);
QVM_INSTANTIATE_TWINS(ApplyExponentialWindow);
QVM_INSTANTIATE_TWINS(ApplyForceWindow);

}  // namespace quolsar
