// Cascades for tests, and the true frequency responses to compare them with.
#pragma once

#include <quolsar/quolsar.h>

#include <complex>
#include <functional>
#include <memory>

#include "support/arrays.h"

namespace quolsar {

using Cascade = std::unique_ptr<QvmIirCascade, decltype(&QvmFunc234)>;
using Response = std::complex<long double>;

inline constexpr int32_t kFilterTypes[] = {QvmFilterLowpass, QvmFilterHighpass, QvmFilterBandpass,
                                           QvmFilterBandstop};

// The edges of most designs in the tests, at a sampling frequency of kFs.
inline constexpr double kFs = 1000, kLow = 100, kHigh = 200;

inline Cascade NewCascade(int32_t type, int32_t order) {
  return {QvmFunc233(type, order), QvmFunc234};
}

inline Reals Feedback(const QvmIirCascade& c) { return {c.feedback, c.feedback + c.feedbackCount}; }
inline Reals Feedforward(const QvmIirCascade& c) {
  return {c.feedforward, c.feedforward + c.feedforwardCount};
}

// The sum of c[k] / z^k.
inline Response OnUnitCircle(const double* c, int32_t count, double frequency) {
  const Response delay = std::polar(1.0L, -2 * kExactPi * frequency / kFs);
  Response sum = 0;
  for (int32_t k = count - 1; k >= 0; --k) sum = sum * delay + static_cast<long double>(c[k]);
  return sum;
}

inline Response ResponseOf(const QvmIirCascade& cascade, double frequency) {
  const int32_t sections = cascade.feedforwardCount - cascade.feedbackCount;
  const int32_t m = cascade.feedbackCount / sections;
  Response product = 1;
  for (int32_t s = 0; s < sections; ++s) {
    double denominator[5] = {1};
    std::copy_n(cascade.feedback + s * m, m, denominator + 1);
    product *= OnUnitCircle(cascade.feedforward + s * (m + 1), m + 1, frequency) /
               OnUnitCircle(denominator, m + 1, frequency);
  }
  return product;
}

// The s of the lowpass prototype that a frequency stands for, with the edges kLow and kHigh.
inline Response PrototypePoint(int32_t type, double frequency) {
  const auto warp = [](double f) { return std::tan(kExactPi * f / kFs); };
  const Response s(0, warp(frequency));
  const Response point = type < QvmFilterBandpass ? s / warp(kLow)
                                                  : (s * s + warp(kLow) * warp(kHigh)) /
                                                        ((warp(kHigh) - warp(kLow)) * s);
  return type == QvmFilterLowpass || type == QvmFilterBandpass ? point : 1.0L / point;
}

// The largest distance from `truth` over the whole band; NaN if there is one.
inline double WorstError(const QvmIirCascade& cascade,
                         const std::function<Response(double)>& truth) {
  double worst = 0;
  for (double frequency = 3; frequency < kFs / 2; frequency += 13) {
    const double error = std::abs(ResponseOf(cascade, frequency) - truth(frequency));
    if (std::isnan(error) || error > worst) worst = error;
  }
  return worst;
}

}  // namespace quolsar
