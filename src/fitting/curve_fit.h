// What the fits of the named curves have in common: checks of the data, results and stopping tests.
#pragma once

#include <algorithm>
#include <cmath>

#include "fitting/curve_model.h"
#include "fitting/iteration_control.h"
#include "fitting/samples.h"
#include "foundation/status.h"

namespace quolsar {

// The iteration limit that the exports give every robust fit.
inline constexpr int32_t kRobustIterationLimit = 50;

// The result of a fit. The two pointers say where more should go, and may be null.
struct CurveFit {
  CurveParameters parameters = {};
  double* bestFit = nullptr;
  double* residue = nullptr;
};

// Weights that are all 0 mean no weights. Returns true if it has dropped them.
bool DropWeightsIfAllZero(FitSamples& samples);

// Refuses too few points, a NaN weight, then fewer weights other than 0 than there are parameters.
// Weights that are all 0 are dropped instead.
StatusCode CheckSamples(const CurveModel& model, FitSamples& samples);

// +1 if all are positive, -1 if all are negative, else 0. A NaN matters only as the first value.
int32_t GetCommonSign(const double* x, int32_t n);

// -1 if more values are negative than positive, else +1.
int32_t GetMajoritySign(const double* x, int32_t n);

// NaNs pass.
inline bool ContainsNonPositive(const double* x, int32_t n) {
  return std::any_of(x, x + n, [](double value) { return value <= 0; });
}

enum class Residue { MeanSquare, MeanAbsolute };

double MeasureResidue(Residue residue, const FitSamples& samples, const double* fitted);

// The control's floor, lowered in proportion for data that are smaller than 1.
double FloorForData(Residue residue, const FitSamples& samples, const IterationControl& control);

// True while the residue is above the floor and changes by more than the tolerance; false for NaN.
inline bool IsWorthIterating(double previous, double current, double tolerance, double floor) {
  return std::abs(previous - current) > previous * tolerance && current > floor;
}

// Writes the best fit and the residue of the fit's parameters. Except for a line, a parameter or a
// value of the curve that is not finite is an error.
StatusCode CompleteFit(const CurveModel& model, const FitSamples& samples, Residue residue,
                       const CurveFit& fit);

}  // namespace quolsar
