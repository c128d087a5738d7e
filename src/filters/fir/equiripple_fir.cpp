// Equiripple FIR design: the checks, the general entries and the four fixed shapes.
#include "filters/fir/equiripple_fir.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "filters/fir/fft_filtering.h"
#include "filters/fir/remez_taps.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Checks an equiripple request, runs the exchange on a coarse grid, looks for peaks that grid
// missed, and turns the resulting polynomial into taps. The design entries all end in RemezDesign:
// the band records and the fixed shapes are first unpacked into its parallel arrays of gains,
// weights and edges. The filtering entry designs taps for a shape and then convolves the signal
// with them.
constexpr int32_t kFewestTaps = 3;

// Distances from fs/2, in the units of fs: within the first an edge counts as fs/2 itself, and a
// differentiator of odd length must keep the second.
constexpr double kNyquistTolerance = 0.001;
constexpr double kDifferentiatorClearance = 0.01;

// Between the points of a grid the error may exceed the deviation by this factor, as it can in a
// wide band too.
constexpr double kOvershootAllowance = 1.1;

StatusCode CheckNotNegative(double value) {
  if (!std::isfinite(value)) return status::FilterDesignFailed;
  return value < 0 ? status::BandEdgesOutOfRange : status::Success;
}

// Zero of either sign is reported like a negative value. NaN is unequal to 0 and so falls through
// to the finiteness check.
StatusCode CheckPositive(double value) {
  return value == 0 ? status::BandEdgesOutOfRange : CheckNotNegative(value);
}

// The bands must reach each end of the axis, except where the symmetry forces a zero on them.
StatusCode CheckOuterEdges(const EquirippleRequest& request, double first, double last) {
  // An absolute distance, not a fraction of fs: at fs = 48000 a last edge of 23999.9995 counts as
  // fs/2, but 23999.99 does not.
  const double gap = std::abs(last - request.fs / 2);
  const auto antisymmetricEndFits = [&](double clearance) {
    // Antisymmetric taps of odd length have a zero at fs/2, so the band must stop short of it;
    // those of even length have none there, and the band must reach it.
    return request.IsOdd() ? gap >= clearance : gap <= kNyquistTolerance;
  };
  bool fits = true;
  if (request.type == EquirippleType::Multiband) {
    fits = first == 0 && gap <= kNyquistTolerance;
  } else if (request.type == EquirippleType::Differentiator) {
    fits = first == 0 && antisymmetricEndFits(kDifferentiatorClearance);
  } else if (request.type == EquirippleType::Hilbert) {
    // Antisymmetric taps always have a zero at frequency 0, which a Hilbert band of constant gain
    // cannot include.
    fits = first != 0 && antisymmetricEndFits(kNyquistTolerance);
  }
  return fits ? status::Success : status::FilterDesignFailed;
}

StatusCode CheckRequest(const EquirippleRequest& request) {
  if (request.tapCount < kFewestTaps) return status::FilterDesignFailed;
  RETURN_IF_ERROR(CheckMatrixSize<double>(request.bandCount, 2));
  RETURN_IF_ERROR(CheckPositive(request.fs));

  const double *edges = request.edges, *end = edges + ptrdiff_t{2} * request.bandCount;
  // Finiteness comes before the comparisons below, since a NaN compares false and would pass them.
  for (const double* edge = edges; edge != end; ++edge) RETURN_IF_ERROR(CheckNotNegative(*edge));
  for (int32_t band = 0; band < request.bandCount; ++band) {
    RETURN_IF_ERROR(CheckPositive(request.weights[band]));
    RETURN_IF_ERROR(CheckNotNegative(request.desired[band]));
  }
  // Only the last edge is held against fs/2; the ascending order required next bounds the others.
  if (end[-1] / request.fs > 0.5) return status::CutoffOutOfRange;
  // Equal neighbours are refused too, so each transition has some width: 0, 0.2, 0.2, 0.5 fails at
  // the repeated 0.2.
  if (std::adjacent_find(edges, end, std::greater_equal()) != end) {
    return status::BandEdgesOutOfRange;
  }
  RETURN_IF_ERROR(CheckOuterEdges(request, edges[0], end[-1]));
  // Symmetric taps of even length have a zero at fs/2, so their last band can only have gain 0.
  if (request.IsSymmetric() && !request.IsOdd() && request.desired[request.bandCount - 1] != 0) {
    return status::CoefficientCountNotOdd;
  }
  return request.CosineCount() > kMaxCosineCount ? status::OutOfMemory : status::Success;
}

// NaN is not caught here but later, by the finiteness checks in CheckRequest.
bool HasInfiniteField(const EquirippleBand& band) {
  return std::isinf(band.gain) || std::isinf(band.lowEdge) || std::isinf(band.highEdge) ||
         std::isinf(band.weight);
}

// The few points of a narrow band can hide a peak of the error thousands of times the deviation.
// If they do, the exchange is run again on the fine grid, which then replaces *grid.
StatusCode RedesignIfPeakIsHidden(const EquirippleRequest& request, int32_t iterationLimit,
                                  RemezGrid* grid, RemezPolynomial* best, bool* converged) {
  RemezGrid fine;
  RETURN_IF_ERROR(BuildRemezGrid(request, GridKind::Fine, &fine));
  // Equal counts are taken to mean that the fine grid adds no points, so there is nothing new to
  // measure.
  if (fine.count == grid->count) return status::Success;

  WorkArray<double> error(fine.count);
  if (!error) return status::OutOfMemory;
  ComputeGridErrors(fine, *best, error.data());
  // With a deviation of 0.01, a peak of 0.0105 on the fine grid is accepted and one of 0.02 starts
  // the second exchange.
  if (LargestMagnitude(error.data(), fine.count) <= kOvershootAllowance * best->deviation) {
    return status::Success;
  }
  *grid = std::move(fine);
  // The grid is replaced together with the polynomial, because the impulse response is later
  // computed from the pair.
  return RemezExchange(*grid, request.CosineCount(), iterationLimit, best, converged);
}

}  // namespace

StatusCode RemezDesign(int32_t bandCount, const double* desired, const double* weights, double fs,
                       const double* edges, EquirippleType type, int32_t tapCount, double* h,
                       double* deviation, int32_t iterationLimit) {
  if (iterationLimit < 1) iterationLimit = kRemezIterationLimit;
  const EquirippleRequest request{bandCount, desired, weights, fs, edges, type, tapCount};
  RETURN_IF_ERROR(CheckRequest(request));

  RemezGrid grid;
  RETURN_IF_ERROR(BuildRemezGrid(request, GridKind::Coarse, &grid));
  RemezPolynomial best;
  bool converged = false;
  RETURN_IF_ERROR(RemezExchange(grid, request.CosineCount(), iterationLimit, &best, &converged));
  if (converged) {
    RETURN_IF_ERROR(RedesignIfPeakIsHidden(request, iterationLimit, &grid, &best, &converged));
  }
  // Kept in a local so that an error while the taps are computed leaves the caller's deviation
  // untouched.
  double achieved = best.deviation;
  if (converged) RETURN_IF_ERROR(RemezImpulseResponse(request, grid, best, h, &achieved));
  *deviation = achieved;
  // Running out of iterations is a failure, though the deviation reached has been handed back by
  // then.
  return converged ? status::Success : status::FilterDesignFailed;
}

StatusCode DesignEquiripple(int32_t bandCount, const double* desired, const double* weights,
                            double fs, const double* edges, EquirippleType type, int32_t tapCount,
                            double* h, double* deviation) {
  return RemezDesign(bandCount, desired, weights, fs, edges, type, tapCount, h, deviation,
                     kRemezIterationLimit);
}

StatusCode DesignEquirippleFromBands(int32_t bandCount, const EquirippleBand* bands, double fs,
                                     int32_t type, int32_t tapCount, double* h, double* deviation,
                                     int32_t iterationLimit) {
  if (tapCount < kFewestTaps || bandCount < 1) return status::FilterDesignFailed;
  WorkArray<double> desired(bandCount), weights(bandCount), edges(bandCount, 2);
  if (!desired || !weights || !edges) return status::OutOfMemory;

  double* edge = edges.data();
  for (int32_t i = 0; i < bandCount; ++i) {
    if (HasInfiniteField(bands[i])) return status::FilterDesignFailed;
    desired[i] = bands[i].gain;
    weights[i] = bands[i].weight;
    *edge++ = bands[i].lowEdge;
    *edge++ = bands[i].highEdge;
  }
  // Type 0 becomes 1. The addition is unsigned because adding 1 to the largest int32_t would be
  // undefined as a signed sum.
  const auto countedFromOne = static_cast<EquirippleType>(static_cast<uint32_t>(type) + 1);
  return RemezDesign(bandCount, desired.data(), weights.data(), fs, edges.data(), countedFromOne,
                     tapCount, h, deviation, iterationLimit);
}

StatusCode DesignEquirippleShape(const FilterShape& shape, double fs, int32_t tapCount, double* h,
                                 double* ripple) {
  if (PassesNyquist(shape.type) && tapCount % 2 == 0) return status::CoefficientCountNotOdd;

  const int32_t bandCount = IsBandType(shape.type) ? 3 : 2;
  // The zeros supply the first edge. The copy returns the position after the last transition edge,
  // where fs/2 goes: edges[3] for two bands, edges[5] for three.
  double desired[3], weights[3], edges[6] = {};
  *std::copy_n(shape.edges, 2 * (bandCount - 1), edges + 1) = fs / 2;
  bool passes = PassesNyquist(shape.type);
  // Runs downwards because the type tells directly only whether the last band, the one ending at
  // fs/2, passes. Bandpass gives gains 0, 1, 0 and highpass 0, 1.
  for (int32_t band = bandCount - 1; band >= 0; --band, passes = !passes) {
    desired[band] = passes ? 1 : 0;
    // A weight of 10 holds the stopband error to a tenth of that in the passband. As passbands
    // weigh 1, the ripple handed back is the passband's deviation.
    weights[band] = passes ? 1 : shape.stopbandWeight;
  }
  return DesignEquiripple(bandCount, desired, weights, fs, edges, EquirippleType::Multiband,
                          tapCount, h, ripple);
}

StatusCode DesignEquirippleLowpass(double fs, double fPass, double fStop, int32_t tapCount,
                                   double* h, double* ripple) {
  // Leaves the stopband weight at its default of 1, as the three shapes below do, so both kinds of
  // band get the same ripple.
  return DesignEquirippleShape({FilterType::Lowpass, {fPass, fStop}}, fs, tapCount, h, ripple);
}

StatusCode DesignEquirippleHighpass(double fs, double fStop, double fPass, int32_t tapCount,
                                    double* h, double* ripple) {
  return DesignEquirippleShape({FilterType::Highpass, {fStop, fPass}}, fs, tapCount, h, ripple);
}

StatusCode DesignEquirippleBandpass(double fs, double f1, double f2, double f3, double f4,
                                    int32_t tapCount, double* h, double* ripple) {
  // Passes f2 to f3 and stops below f1 and above f4; the bandstop shape swaps these roles.
  return DesignEquirippleShape({FilterType::Bandpass, {f1, f2, f3, f4}}, fs, tapCount, h, ripple);
}

StatusCode DesignEquirippleBandstop(double fs, double f1, double f2, double f3, double f4,
                                    int32_t tapCount, double* h, double* ripple) {
  return DesignEquirippleShape({FilterType::Bandstop, {f1, f2, f3, f4}}, fs, tapCount, h, ripple);
}

template <class T>
StatusCode FilterByEquirippleFir(const T* x, int32_t n, int32_t tapCount, double fs,
                                 const FilterShape& shape, T* y) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (tapCount < kFewestTaps) return status::FilterDesignFailed;
  // 64 becomes 65 and 65 stays. With n = 100, a highpass request for 64 taps therefore writes 164
  // values to y, where a lowpass one writes 163.
  if (PassesNyquist(shape.type)) tapCount |= 1;
  // Captures tapCount by reference after it was raised, so the design and the convolution agree on
  // the length. The ripple is dropped.
  const auto design = [&](double* taps) {
    double ripple = 0;
    return DesignEquirippleShape(shape, fs, tapCount, taps, &ripple);
  };
  return DesignAndConvolve(x, n, tapCount, design, y);
}
QVM_INSTANTIATE_TWINS(FilterByEquirippleFir);

}  // namespace quolsar
