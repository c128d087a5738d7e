// Means, moments and the histogram.
#include "foundation/statistics.h"

#include <algorithm>
#include <cmath>

#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Callers check n >= 1 first; with n = 0 the quotient would be 0 / 0, a NaN.
template <class Term>
double Average(const double* x, int32_t n, Term term) {
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += term(x[i]);
  return sum / n;
}

// By repeated squaring, for exponent >= 1.
double RaiseToPower(double base, int32_t exponent) {
  // Strips the factors of two, so that power starts at the lowest set bit. Exponent 6 leaves 3 and
  // base^2 here; the next loop squares that to base^4 and multiplies it in, giving base^6.
  // Exponent 0 would never leave this loop.
  for (; exponent % 2 == 0; exponent /= 2) base *= base;
  double power = base;
  while ((exponent /= 2) != 0) {
    base *= base;
    if (exponent % 2 != 0) power *= base;
  }
  return power;
}

// A power of two that keeps the width of the range, and the bins per unit of it, finite.
double ChooseHistogramUnit(double low, double high, int32_t bins) {
  // Ends of -1.5e308 and 1.5e308 are 3e308 apart, which overflows; halved before the subtraction,
  // they are 1.5e308 apart.
  if (std::isinf(high - low)) return 0.5;
  // One bin over a range of 1e-310 would need a scale of 1e310, which is infinite. Multiplying the
  // range by 2^200 brings the scale down to about 6e249.
  return std::isinf(bins / (high - low)) ? 0x1p200 : 1;
}

}  // namespace

StatusCode ComputeMean(const double* x, int32_t n, double* mean) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  *mean = Average(x, n, [](double value) { return value; });
  return status::Success;
}

// Two passes: the mean of squares less the squared mean cancels on data with an offset.
StatusCode ComputeMeanAndVariance(const double* x, int32_t n, double* mean, double* variance) {
  // This call also checks n for both passes. The samples 2, 4, 6 give mean 4, then variance 8 / 3.
  RETURN_IF_ERROR(ComputeMean(x, n, mean));
  *variance = Average(x, n, [centre = *mean](double value) { return Square(value - centre); });
  return status::Success;
}

StatusCode ComputeMeanAndStdDev(const double* x, int32_t n, double* mean, double* sd) {
  double variance;
  RETURN_IF_ERROR(ComputeMeanAndVariance(x, n, mean, &variance));
  *sd = std::sqrt(variance);
  return status::Success;
}

StatusCode ComputeRms(const double* x, int32_t n, double* rms) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  *rms = std::sqrt(Average(x, n, Square));
  return status::Success;
}

StatusCode ComputeCentralMoment(const double* x, int32_t n, int32_t order, double* moment) {
  double mean;
  RETURN_IF_ERROR(ComputeMean(x, n, &mean));
  // RaiseToPower needs an exponent of at least 1.
  if (order < 1) return status::OrderNotPositive;
  *moment = Average(x, n, [=](double value) { return RaiseToPower(value - mean, order); });
  return status::Success;
}

StatusCode ComputeHistogram(const double* x, int32_t n, double low, double high, int32_t* counts,
                            double* centres, int32_t bins) {
  if (low > high) return status::TopNotAboveBase;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  RETURN_IF_ERROR(CheckArraySize<double>(bins));

  std::fill_n(counts, bins, 0);
  if (low == high) {
    std::fill_n(centres, bins, low);
    counts[bins - 1] = n;
    return status::Success;
  }

  const double unit = ChooseHistogramUnit(low, high, bins);
  const double origin = low * unit;
  const double range = high * unit - origin;
  const double width = range / bins;
  double centre = origin + 0.5 * width;
  for (int32_t k = 0; k < bins; ++k, centre += width) centres[k] = centre / unit;

  // Five bins over [0, 10] give width 2 and scale 0.5: a sample of 4 lands in bin 2, and 10 has
  // position 5, which is clamped to bin 4.
  const double scale = bins / range;
  for (int32_t i = 0; i < n; ++i) {
    if (x[i] >= low && x[i] <= high) ++counts[ClampToBin((x[i] * unit - origin) * scale, bins)];
  }
  return status::Success;
}

StatusCode ComputeMode(const double* x, int32_t n, double low, double high, int32_t bins,
                       double* mode) {
  // Tested before the arrays are made, since a negative count would otherwise come back as
  // OutOfMemory.
  if (bins < 1) return status::SamplesNotPositive;

  WorkArray<int32_t> counts(bins);
  WorkArray<double> centres(bins);
  if (!counts || !centres) return status::OutOfMemory;

  // If no sample lies in the range, all counts are 0 and the mode is the centre of bin 0.
  RETURN_IF_ERROR(ComputeHistogram(x, n, low, high, counts.data(), centres.data(), bins));
  *mode = centres[std::max_element(counts.begin(), counts.end()) - counts.begin()];
  return status::Success;
}

}  // namespace quolsar
