// Uniform deviates turned into other distributions. Seeds must reproduce their sequences, so the
// order of the draws and each acceptance test are fixed.
#include "signal/noise.h"

#include <cmath>

#include "fft/fft_1d.h"
#include "foundation/constants.h"
#include "foundation/work_memory.h"
#include "special/gamma.h"

namespace quolsar {
namespace {

// From these sizes on, rejection replaces the methods whose cost grows with the parameter.
constexpr int32_t kGammaRejectionOrder = 6;
constexpr double kPoissonRejectionMean = 12;
constexpr int32_t kBinomialRejectionTrials = 25;

// The draws work on a copy of the state, which can stay in registers.
template <class T, class Draw>
StatusCode FillWithDraws(int32_t n, int32_t seed, T* out, WichmannHillState* state, Draw draw) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  SeedWichmannHill(seed, state);
  WichmannHillState source = *state;
  for (int32_t i = 0; i < n; ++i) out[i] = draw(&source);
  *state = source;
  return status::Success;
}

// Uniform over the square of side 2 about the origin.
Complex DrawPointInSquare(WichmannHillState* source) {
  const double re = 2 * WichmannHillNext(source) - 1;
  return {re, 2 * WichmannHillNext(source) - 1};
}

// Two independent normal deviates, by Marsaglia's polar method.
Complex DrawNormalPair(WichmannHillState* source) {
  for (;;) {
    const Complex point = DrawPointInSquare(source);
    const double r = SquaredMagnitude(point);
    if (r < 1 && r != 0) return point * std::sqrt(-2 * std::log(r) / r);
  }
}

// The sum of `order` exponential waiting times.
double DrawGammaBySum(int32_t order, WichmannHillState* source) {
  double product = 1;
  for (int32_t k = 0; k < order; ++k) product *= WichmannHillNext(source);
  return -std::log(product);
}

// The slope of a random point in the unit disc is a Lorentzian deviate.
double DrawGammaByRejection(double mode, double spread, WichmannHillState* source) {
  for (;;) {
    const Complex point = DrawPointInSquare(source);
    if (SquaredMagnitude(point) > 1) continue;
    const double y = point.im / point.re;
    const double x = spread * y + mode;
    if (x <= 0) continue;
    const double ratio = (1 + y * y) * std::exp(mode * std::log(x / mode) - spread * y);
    if (WichmannHillNext(source) <= ratio) return x;
  }
}

// A count in [0, end), by rejection under a Lorentzian. The law's probability of a count, over the
// height of the Lorentzian at its centre, is scale * exp(logWeight(count)).
template <class LogWeight>
double DrawCountByRejection(double centre, double spread, double end, double scale,
                            LogWeight logWeight, WichmannHillState* source) {
  for (;;) {
    const double y = std::tan(kPi * WichmannHillNext(source));
    const double x = spread * y + centre;
    if (x < 0 || x >= end) continue;
    const double count = std::floor(x);
    const double ratio = scale * (1 + y * y) * std::exp(logWeight(count));
    if (WichmannHillNext(source) <= ratio) return count;
  }
}

// Events in unit time: multiplying deviates adds their exponential waiting times.
double DrawPoissonByProduct(double zeroProbability, WichmannHillState* source) {
  double count = 0;
  for (double t = WichmannHillNext(source); t > zeroProbability; t *= WichmannHillNext(source)) {
    ++count;
  }
  return count;
}

int32_t DrawBinomialByTrials(int32_t trials, double p, WichmannHillState* source) {
  int32_t successes = 0;
  for (int32_t k = 0; k < trials; ++k) successes += WichmannHillNext(source) < p;
  return successes;
}

// Less than one success is expected, and the count is taken as Poisson.
int32_t DrawRareSuccesses(int32_t trials, double zeroProbability, WichmannHillState* source) {
  double product = 1;
  for (int32_t count = 0;; ++count) {
    product *= WichmannHillNext(source);
    if (product < zeroProbability || count == trials) return count;
  }
}

void UpdateBinomialCache(int32_t trials, double p, BinomialCache* cache) {
  if (trials != cache->lastTrials) {
    cache->lastTrials = trials;
    cache->trials = trials;
    cache->lgammaTrials = LogGamma(cache->trials + 1);
  }
  if (p != cache->lastP) {
    cache->lastP = p;
    cache->q = 1 - p;
    cache->lnP = std::log(p);
    cache->lnQ = std::log(cache->q);
  }
}

int32_t DrawBinomialByRejection(double mean, const BinomialCache& law, WichmannHillState* source) {
  const double spread = std::sqrt(2 * mean * law.q);
  const auto logProbability = [&](double k) {
    return law.lgammaTrials - LogGamma(k + 1) - LogGamma(law.trials - k + 1) + k * law.lnP +
           (law.trials - k) * law.lnQ;
  };
  return static_cast<int32_t>(
      DrawCountByRejection(mean, spread, law.trials + 1, 1.2 * spread, logProbability, source));
}

}  // namespace

StatusCode GenerateUniformDeviates(int32_t n, int32_t seed, double* out, WichmannHillState* state) {
  return FillWithDraws(n, seed, out, state, [](auto* source) { return WichmannHillNext(source); });
}

StatusCode GenerateUniformNoise(int32_t n, double amplitude, int32_t seed, double* out,
                                WichmannHillState* state) {
  return FillWithDraws(n, seed, out, state, [=](auto* source) {
    return (WichmannHillNext(source) - 0.5) * (amplitude + amplitude);
  });
}

StatusCode GenerateGaussianNoise(int32_t n, double sd, int32_t seed, double* out,
                                 WichmannHillState* state, bool* spareValid, double* spare) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (seed > 0) {
    *spareValid = false;
    *spare = 0;
  }
  return FillWithDraws(n, seed, out, state, [=](auto* source) {
    *spareValid = !*spareValid;
    if (!*spareValid) return *spare * sd;
    const Complex pair = DrawNormalPair(source);
    *spare = pair.re;
    return pair.im * sd;
  });
}

// The spectrum is built and transformed with its real parts in `out`.
StatusCode GeneratePeriodicRandomNoise(int32_t n, double amplitude, int32_t seed, double* out,
                                       WichmannHillState* state) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  WorkArray<double> im(n);
  if (!im) return status::OutOfMemory;
  SeedWichmannHill(seed, state);

  out[0] = im[0] = out[n / 2] = im[n / 2] = 0;
  for (int32_t k = 1; k < n - k; ++k) {
    // The integer serves as an angle in radians, which scatters it evenly round the circle.
    const Complex bin = FromPolar(n * amplitude / 2, WichmannHillNext15(state));
    out[k] = out[n - k] = bin.re;
    im[k] = bin.im;
    im[n - k] = -bin.im;
  }
  return InverseRealFftSplit(out, im.data(), n);
}

StatusCode GenerateGammaNoise(int32_t n, int32_t order, int32_t seed, double* out,
                              WichmannHillState* state) {
  const double mode = order - 1;
  const double spread = std::sqrt(2 * mode + 1);
  return FillWithDraws(n, seed, out, state, [=](auto* source) {
    return order < kGammaRejectionOrder ? DrawGammaBySum(order, source)
                                        : DrawGammaByRejection(mode, spread, source);
  });
}

StatusCode GeneratePoissonNoise(int32_t n, double mean, int32_t seed, double* out,
                                WichmannHillState* state) {
  if (mean < kPoissonRejectionMean) {
    const double zeroProbability = std::exp(-mean);
    return FillWithDraws(n, seed, out, state, [=](auto* source) {
      return DrawPoissonByProduct(zeroProbability, source);
    });
  }

  const double spread = std::sqrt(2 * mean);
  const double logMean = std::log(mean);
  const double logPeak = mean * logMean - LogGamma(mean + 1);
  const auto logWeight = [=](double k) { return k * logMean - LogGamma(k + 1) - logPeak; };
  return FillWithDraws(n, seed, out, state, [=](auto* source) {
    return DrawCountByRejection(mean, spread, kInfinity, 0.9, logWeight, source);
  });
}

// Counts whichever of success and failure is the rarer.
StatusCode GenerateBinomialNoise(int32_t n, int32_t trials, double p, int32_t seed, int32_t* out,
                                 WichmannHillState* state, BinomialCache* cache) {
  const double rarer = p <= 0.5 ? p : 1 - p;
  const double mean = trials * rarer;
  const double zeroProbability = std::exp(-mean);
  const auto drawCount = [=](WichmannHillState* source) {
    if (trials < kBinomialRejectionTrials) return DrawBinomialByTrials(trials, rarer, source);
    if (mean < 1) return DrawRareSuccesses(trials, zeroProbability, source);
    UpdateBinomialCache(trials, rarer, cache);
    return DrawBinomialByRejection(mean, *cache, source);
  };
  return FillWithDraws(n, seed, out, state, [=](auto* source) {
    const int32_t count = drawCount(source);
    return p == rarer ? count : trials - count;
  });
}

StatusCode GenerateBernoulliNoise(int32_t n, double p, int32_t seed, int32_t* out,
                                  WichmannHillState* state) {
  return FillWithDraws(n, seed, out, state,
                       [=](auto* source) { return WichmannHillNext(source) - 0.5 < p - 0.5; });
}

}  // namespace quolsar
