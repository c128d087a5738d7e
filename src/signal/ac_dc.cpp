// Mean and RMS through a Hanning window.
#include "signal/ac_dc.h"

#include <algorithm>
#include <cmath>

#include "filters/windows/cosine_windows.h"
#include "foundation/numeric_guards.h"
#include "foundation/statistics.h"
#include "foundation/work_memory.h"

namespace quolsar {

StatusCode EstimateAcDc(const double* x, int32_t n, double* ac, double* dc) {
  constexpr double kWindowMean = 0.5;
  constexpr double kWindowMeanSquare = 0.375;

  double mean;
  RETURN_IF_ERROR(ComputeMean(x, n, &mean));
  WorkArray<double> windowed(n);
  if (!windowed) return status::OutOfMemory;
  std::transform(x, x + n, windowed.data(), [=](double sample) { return sample - mean; });
  RETURN_IF_ERROR(ApplyCosineWindow(windowed.data(), n, WindowType::Hanning, false));

  // The DC that the plain mean missed takes the shape of the window, whose variance is half its
  // squared mean. For a constant record the difference can round to just below zero.
  double residue, variance;
  RETURN_IF_ERROR(ComputeMeanAndVariance(windowed.data(), n, &residue, &variance));
  *ac = std::sqrt(std::max(variance - 0.5 * Square(residue), 0.0) / kWindowMeanSquare);
  *dc = mean + residue / kWindowMean;
  return status::Success;
}

}  // namespace quolsar
