// Peaks of a power spectrum: summed, or placed between two bins by the shape of the window.
#include "signal/spectrum_measurements.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "filters/windows/cosine_windows.h"
#include "foundation/constants.h"
#include "foundation/real_arrays.h"

namespace quolsar {
namespace {

// In bins, by window type.
constexpr double kSixDbBandwidths[] = {1.21, 2.0, 1.81, 1.81, 2.13, 2.35, 4.0, 2.72, 4.0};

constexpr double kOffsetTolerance = 1e-8;  // in bins
constexpr int32_t kMaxBisections = 100;
// Neighbours that agree this closely put the peak on the bin between them.
constexpr double kEqualNeighbours = 1e-7;
// Stands for a distortion that has nothing to be compared with.
constexpr double kUndefinedDistortion = 1e9;

struct WindowShape {
  double length;
  int32_t termCount;
  double coefficients[kMaxCosineTerms];
};

struct SpectralPeak {
  double amplitude;
  double position;  // in bins
};

// The first of n >= 1 values if all are NaN.
int32_t IndexOfLargest(const double* x, int32_t n) {
  double max, min;
  int32_t maxIndex, minIndex;
  FindMaxMin(x, n, &max, &maxIndex, &min, &minIndex);
  return std::max(maxIndex, 0);
}

double DirichletKernel(double length, double x) {
  const double sine = std::sin(kPi * x);
  return std::abs(sine) <= kEpsilon ? length : std::sin(length * kPi * x) / sine;
}

// The amplitude response x cycles per sample from a tone; the window's length at x = 0.
double WindowKernelAtOffset(const WindowShape& shape, double x) {
  const double length = shape.length;
  double sum = shape.coefficients[0] * DirichletKernel(length, x);
  for (int32_t i = 1; i < shape.termCount; ++i) {
    sum += shape.coefficients[i] / 2 *
           (DirichletKernel(length, x + i / length) + DirichletKernel(length, x - i / length));
  }
  return sum / shape.coefficients[0];
}

// The tone that gives two adjacent bins these amplitudes, by bisection. Its position counts from
// the near bin towards the far one.
SpectralPeak SolveBinOffset(const WindowShape& shape, double nearAmplitude, double farAmplitude) {
  const double ratio = nearAmplitude / farAmplitude;
  const double bin = 1 / shape.length;
  double offset = bin / 2, step = bin / 4;
  double nearGain = WindowKernelAtOffset(shape, offset);
  for (int32_t i = 0; ratio != 1 && step > kOffsetTolerance * bin && i < kMaxBisections; ++i) {
    nearGain = WindowKernelAtOffset(shape, offset);
    const double modelled = std::abs(nearGain / WindowKernelAtOffset(shape, bin - offset));
    if (!std::islessgreater(modelled, ratio)) break;
    offset += modelled > ratio ? step : -step;
    step /= 2;
  }
  return {shape.length * nearAmplitude / nearGain, shape.length * offset};
}

// The peak among the first `span` of the `available` bins at x. Neighbours outside the span count
// as 0, except that a span of one bin looks at the next.
SpectralPeak RefineSpectralPeak(const double* x, int32_t span, int32_t available,
                                const WindowShape& shape) {
  const int32_t k = IndexOfLargest(x, span);
  const double left = k > 0 ? x[k - 1] : 0;
  const double right = k + 1 < (k == 0 ? available : span) ? x[k + 1] : 0;
  const bool leansRight = k == 0 || right >= left;
  const double larger = leansRight ? right : left;
  if (std::abs(right - left) <= kEqualNeighbours * larger) {
    return {std::sqrt(x[k]), static_cast<double>(k)};
  }
  const SpectralPeak peak = SolveBinOffset(shape, std::sqrt(x[k]), std::sqrt(larger));
  return {peak.amplitude, leansRight ? k + peak.position : k - peak.position};
}

// Measures up to `count` components, as far as the spectrum goes, and returns their number. The
// harmonics are sought at multiples of the refined fundamental: those of its bin would drift off.
int32_t MeasureComponents(const double* spectrum, int32_t n, const WindowShape& shape, double fs,
                          int32_t fundamentalBin, int32_t reach, int32_t count,
                          const HarmonicResults& out) {
  const int32_t span = 2 * reach + 1;
  double fundamentalPosition = fundamentalBin;
  for (int32_t i = 0; i < count; ++i) {
    const double start = std::floor((i + 1) * fundamentalPosition + 0.5) - reach;
    if (!(start >= 0 && start + span <= n)) return i;
    const auto first = static_cast<int32_t>(start);
    const SpectralPeak peak = RefineSpectralPeak(spectrum + first, span, n - first, shape);
    if (i == 0) fundamentalPosition = start + peak.position;
    out.frequencies[i] = (start + peak.position) * fs / shape.length;
    out.amplitudes[i] = peak.amplitude;
  }
  return count;
}

// The bins from `lobe` on that are at least `lobe` from the fundamental, against all from there on.
double DistortionPlusNoise(const double* spectrum, int32_t n, int32_t fundamentalBin,
                           int32_t lobe) {
  double total = 0, noise = 0;
  for (int32_t k = lobe; k < n; ++k) {
    total += spectrum[k];
    if (std::abs(k - fundamentalBin) >= lobe) noise += spectrum[k];
  }
  return total == 0 ? kUndefinedDistortion : 100 * std::sqrt(noise) / std::sqrt(total);
}

}  // namespace

StatusCode MeasureSpectralPeak(const double* spectrum, int32_t n, double searchFrequency,
                               double enbw, double df, int32_t span, double* frequency,
                               double* power) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));

  const double searchBin = std::trunc(searchFrequency / df);
  const bool inside = searchFrequency >= 0 && searchBin >= 0 && searchBin < n;
  const int32_t centre = inside ? static_cast<int32_t>(searchBin) : IndexOfLargest(spectrum, n);
  const int32_t reach = std::max(span / 2, 1);
  const int32_t last = centre + std::min(reach, n - 1 - centre);

  double sum = 0, moment = 0;
  for (int32_t k = std::max(centre - reach, 0); k <= last; ++k) {
    sum += spectrum[k];
    moment += k * spectrum[k];
  }
  *power = sum / enbw;
  *frequency = sum > 0 ? moment * df / sum : centre * df;
  return status::Success;
}

StatusCode AnalyzeSpectrumHarmonics(const double* spectrum, int32_t n, int32_t fftSize,
                                    int32_t harmonics, int32_t windowType, double fs,
                                    double fundamentalFrequency, const HarmonicResults& out) {
  if (fundamentalFrequency == 0 || fs == 0) return status::ZeroFrequency;
  if (windowType < 0 || windowType >= std::ssize(kSixDbBandwidths)) return status::InvalidSelection;
  const auto lobe = static_cast<int32_t>(std::ceil(kSixDbBandwidths[windowType]));
  if (n <= lobe) return status::SamplesNotPositive;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (!FitsInBlock<double>(harmonics)) return status::OutOfMemory;

  WindowShape shape = {};
  shape.length = fftSize > 0 ? fftSize : 2.0 * n;
  GetCosineWindowCoefficients(WindowType{windowType}, shape.coefficients, &shape.termCount);

  const double givenBin = std::trunc(shape.length * fundamentalFrequency / fs + 0.5);
  const bool plausible = givenBin > lobe && givenBin <= shape.length / 2 - 1;
  const int32_t fundamentalBin =
      plausible ? static_cast<int32_t>(givenBin) : lobe + IndexOfLargest(spectrum + lobe, n - lobe);
  const int32_t reach = std::min(lobe, (fundamentalBin - 1) / 2);

  const int32_t count = MeasureComponents(spectrum, n, shape, fs, fundamentalBin, reach,
                                          CountHarmonics(fs, fundamentalFrequency, harmonics), out);
  for (int32_t i = count; i < harmonics; ++i) out.amplitudes[i] = out.frequencies[i] = 0;
  const bool hasFundamental = count > 0 && out.amplitudes[0] != 0;
  *out.thd = hasFundamental ? TotalHarmonicDistortion(out.amplitudes, count) : kUndefinedDistortion;
  *out.thdPlusNoise = DistortionPlusNoise(spectrum, n, fundamentalBin, lobe);
  return status::Success;
}

}  // namespace quolsar
