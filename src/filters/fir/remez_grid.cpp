// The dense frequency grid of an equiripple design. Frequencies here are in cycles per sample.
#include "filters/fir/remez_grid.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"

namespace quolsar {
namespace {

constexpr int32_t kPointsPerCosine = 16;
constexpr int32_t kFewestFineSteps = 16;  // across a band

// A differentiator's band with a smaller slope is a stopband, whose error is not taken as relative.
constexpr double kSmallestSlope = 0.0001;

double RemezDesired(const EquirippleRequest& request, int32_t band, double f) {
  const double value = request.desired[band];
  return request.type == EquirippleType::Differentiator ? value * f : value;
}

double RemezWeight(const EquirippleRequest& request, int32_t band, double f) {
  const bool isRelative =
      request.type == EquirippleType::Differentiator && request.desired[band] >= kSmallestSlope;
  return isRelative ? request.weights[band] / f : request.weights[band];
}

// The factor that the symmetry and the parity of the taps force on the response.
double FixedFactor(const EquirippleRequest& request, double f) {
  if (request.IsSymmetric()) return request.IsOdd() ? 1 : std::cos(kPi * f);
  return std::sin(request.IsOdd() ? kTwoPi * f : kPi * f);
}

void SetPoint(const EquirippleRequest& request, int32_t band, double f, int32_t index,
              RemezGrid* grid) {
  const double factor = FixedFactor(request, f);
  grid->abscissa[index] = std::cos(kTwoPi * f);
  grid->desired[index] = RemezDesired(request, band, f) / factor;
  grid->weight[index] = RemezWeight(request, band, f) * factor;
}

// Steps up from the lower edge, and moves the last point onto the upper edge.
void AppendBand(const EquirippleRequest& request, int32_t band, double lower, double upper,
                double spacing, RemezGrid* grid) {
  const int32_t room = grid->abscissa.size(), first = grid->count;
  double f = lower;
  while (grid->count < room && f <= upper) {
    SetPoint(request, band, f, grid->count++, grid);
    f += spacing;
  }
  // A band narrower than the spacing keeps both its edges.
  const int32_t taken = grid->count - first;
  if (grid->count < room && (taken == 0 || (taken == 1 && lower < upper))) ++grid->count;
  SetPoint(request, band, upper, grid->count - 1, grid);
}

void AppendSubdividedBand(const EquirippleRequest& request, int32_t band, double lower,
                          double upper, RemezGrid* grid) {
  for (int32_t step = 0; step <= kFewestFineSteps; ++step) {
    SetPoint(request, band, lower + (upper - lower) * step / kFewestFineSteps, grid->count++, grid);
  }
}

}  // namespace

StatusCode BuildRemezGrid(const EquirippleRequest& request, GridKind kind, RemezGrid* grid) {
  const bool isFine = kind == GridKind::Fine;
  const int32_t cosineCount = request.CosineCount();
  const int64_t room = std::max(kPointsPerCosine * (cosineCount + 2), request.bandCount) +
                       (isFine ? int64_t{kFewestFineSteps + 1} * request.bandCount : 0);
  *grid = {0, WorkArray<double>(room), WorkArray<double>(room), WorkArray<double>(room)};
  if (!grid->abscissa || !grid->desired || !grid->weight) return status::OutOfMemory;

  // The grid stays clear of the zeros that the fixed factor may have at either end of the axis.
  const double spacing = 0.5 / (kPointsPerCosine * cosineCount);
  double upper = 0;
  for (int32_t band = 0; band < request.bandCount; ++band) {
    const double* edges = request.edges + ptrdiff_t{2} * band;
    double lower = edges[0] / request.fs;
    if (band == 0 && !request.IsSymmetric()) lower = std::max(lower, spacing);
    upper = edges[1] / request.fs;
    if (isFine && lower < upper && upper - lower < kFewestFineSteps * spacing) {
      AppendSubdividedBand(request, band, lower, upper, grid);
    } else {
      AppendBand(request, band, lower, upper, spacing, grid);
    }
  }
  if (request.IsSymmetric() != request.IsOdd() && upper > 0.5 - spacing) --grid->count;

  return grid->count > cosineCount ? status::Success : status::FilterDesignFailed;
}

}  // namespace quolsar
