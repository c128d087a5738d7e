// The exports declared in <quolsar/filters.h>.
#include <quolsar/filters.h>

#include "filters/direct_form.h"
#include "filters/median_filter.h"
#include "filters/savitzky_golay.h"
#include "filters/windows/computed_windows.h"
#include "filters/windows/cosine_windows.h"
#include "filters/windows/dolph_chebyshev.h"
#include "filters/windows/parametric_windows.h"
#include "filters/windows/scaled_windows.h"
#include "filters/windows/window_constants.h"
#include "filters/windows/window_selector.h"
#include "foundation/status.h"

using namespace quolsar;

// --- Windows

QvmStatus QVM_CALL QvmFunc89(double* x, int32_t n) {
  return ApplyCosineWindow(x, n, window::Hanning, false);
}

QvmStatus QVM_CALL QvmFunc430(Complex* x, int32_t n) {
  return ApplyCosineWindowComplex(x, n, window::Hanning, false);
}

QvmStatus QVM_CALL QvmFunc88(double* x, int32_t n) {
  return ApplyCosineWindow(x, n, window::Hamming, false);
}

QvmStatus QVM_CALL QvmFunc431(Complex* x, int32_t n) {
  return ApplyCosineWindowComplex(x, n, window::Hamming, false);
}

QvmStatus QVM_CALL QvmFunc14(double* x, int32_t n) {
  return ApplyCosineWindow(x, n, window::Blackman, false);
}

QvmStatus QVM_CALL QvmFunc432(Complex* x, int32_t n) {
  return ApplyCosineWindowComplex(x, n, window::Blackman, false);
}

QvmStatus QVM_CALL QvmFunc72(double* x, int32_t n) {
  return ApplyCosineWindow(x, n, window::ExactBlackman, false);
}

QvmStatus QVM_CALL QvmFunc435(Complex* x, int32_t n) {
  return ApplyCosineWindowComplex(x, n, window::ExactBlackman, false);
}

QvmStatus QVM_CALL QvmFunc15(double* x, int32_t n) {
  return ApplyCosineWindow(x, n, window::BlackmanHarris3, false);
}

QvmStatus QVM_CALL QvmFunc433(Complex* x, int32_t n) {
  return ApplyCosineWindowComplex(x, n, window::BlackmanHarris3, false);
}

QvmStatus QVM_CALL QvmFunc336(double* x, int32_t n) {
  return ApplyCosineWindow(x, n, window::BlackmanNuttall, false);
}

QvmStatus QVM_CALL QvmFunc434(Complex* x, int32_t n) {
  return ApplyCosineWindowComplex(x, n, window::BlackmanNuttall, false);
}

QvmStatus QVM_CALL QvmFunc80(double* x, int32_t n) {
  return ApplyCosineWindow(x, n, window::FlatTop, false);
}

QvmStatus QVM_CALL QvmFunc436(Complex* x, int32_t n) {
  return ApplyCosineWindowComplex(x, n, window::FlatTop, false);
}

QvmStatus QVM_CALL QvmFunc85(double* x, int32_t n, const double* coefficients, int32_t count) {
  return ApplyCosineSumWindow(x, n, coefficients, count, false);
}

QvmStatus QVM_CALL QvmFunc437(Complex* x, int32_t n, const double* coefficients, int32_t count) {
  return ApplyCosineSumWindowComplex(x, n, coefficients, count, false);
}

QvmStatus QVM_CALL QvmFunc180(double* x, int32_t n) { return ApplyTriangleWindow(x, n); }

QvmStatus QVM_CALL QvmFunc439(Complex* x, int32_t n) { return ApplyTriangleWindowComplex(x, n); }

QvmStatus QVM_CALL QvmFunc343(double* x, int32_t n) {
  return ApplyBartlettHannWindow(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc446(Complex* x, int32_t n) {
  return ApplyBartlettHannWindowComplex(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc344(double* x, int32_t n) { return ApplyBohmanWindow(x, n, nullptr); }

QvmStatus QVM_CALL QvmFunc447(Complex* x, int32_t n) {
  return ApplyBohmanWindowComplex(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc345(double* x, int32_t n) { return ApplyParzenWindow(x, n, nullptr); }

QvmStatus QVM_CALL QvmFunc448(Complex* x, int32_t n) {
  return ApplyParzenWindowComplex(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc346(double* x, int32_t n) { return ApplyWelchWindow(x, n, nullptr); }

QvmStatus QVM_CALL QvmFunc449(Complex* x, int32_t n) {
  return ApplyWelchWindowComplex(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc113(double* x, int32_t n, double beta) {
  return ApplyKaiserWindow(x, n, beta);
}

QvmStatus QVM_CALL QvmFunc440(Complex* x, int32_t n, double beta) {
  return ApplyKaiserWindowComplex(x, n, beta);
}

QvmStatus QVM_CALL QvmFunc279(double* x, int32_t n, double sidelobeDb) {
  return ApplyDolphChebyshevWindow(x, n, SidelobeRatio(sidelobeDb), false);
}

QvmStatus QVM_CALL QvmFunc442(Complex* x, int32_t n, double sidelobeDb) {
  return ApplyDolphChebyshevWindowComplex(x, n, SidelobeRatio(sidelobeDb), false);
}

QvmStatus QVM_CALL QvmFunc280(double* x, int32_t n, double sigma) {
  return ApplyGaussianWindow(x, n, sigma, false);
}

QvmStatus QVM_CALL QvmFunc441(Complex* x, int32_t n, double sigma) {
  return ApplyGaussianWindowComplex(x, n, sigma, false);
}

QvmStatus QVM_CALL QvmFunc278(double* x, int32_t n, double ratio) {
  return ApplyTukeyWindow(x, n, ratio);
}

QvmStatus QVM_CALL QvmFunc438(Complex* x, int32_t n, double ratio) {
  return ApplyTukeyWindowComplex(x, n, ratio);
}

QvmStatus QVM_CALL QvmFunc35(double* x, int32_t n) { return ApplyTukeyWindow(x, n, 0.2); }

QvmStatus QVM_CALL QvmFunc74(double* x, int32_t n, double finalValue) {
  return ApplyExponentialWindow(x, n, finalValue);
}

QvmStatus QVM_CALL QvmFunc444(Complex* x, int32_t n, double finalValue) {
  return ApplyExponentialWindowComplex(x, n, finalValue);
}

QvmStatus QVM_CALL QvmFunc81(double* x, int32_t n, double dutyPercent) {
  return ApplyForceWindow(x, n, dutyPercent);
}

QvmStatus QVM_CALL QvmFunc443(Complex* x, int32_t n, double dutyPercent) {
  return ApplyForceWindowComplex(x, n, dutyPercent);
}

QvmStatus QVM_CALL QvmFunc281(double* x, int32_t n, int32_t type, double parameter) {
  return ApplyWindowByType(type, x, n, ConvertWindowParameter(type, parameter));
}

QvmStatus QVM_CALL QvmFunc429(Complex* x, int32_t n, int32_t type, double parameter) {
  return ApplyWindowByTypeComplex(type, x, n, ConvertWindowParameter(type, parameter));
}

// --- Window constants and scaled windows

QvmStatus QVM_CALL QvmFunc282(int32_t type, WindowConstants* constants) {
  return LookupWindowConstants(type, constants);
}

QvmStatus QVM_CALL QvmFunc283(const double* w, int32_t n, WindowConstants* constants) {
  return ComputeWindowConstants(w, n, constants);
}

QvmStatus QVM_CALL QvmFunc445(int32_t n, int32_t type, double parameter,
                              WindowConstants* constants) {
  return GetWindowConstantsByType(n, type, ConvertWindowParameter(type, parameter), constants);
}

QvmStatus QVM_CALL QvmFunc337(double* x, int32_t n, int32_t type, double parameter,
                              WindowConstants* constants) {
  return ApplyScaledWindow(x, n, type, ConvertWindowParameter(type, parameter), constants);
}

QvmStatus QVM_CALL QvmFunc428(Complex* x, int32_t n, int32_t type, double parameter,
                              WindowConstants* constants) {
  return ApplyScaledWindowComplex(x, n, type, ConvertWindowParameter(type, parameter), constants);
}

QvmStatus QVM_CALL QvmFunc152(double* x, int32_t n, int32_t type, WindowConstants* constants) {
  return ApplyScaledWindow(x, n, type, 0, constants);
}

// --- IIR cascades

// --- IIR design to direct form

// --- One-shot IIR filters

// --- FIR design by windows

// --- Equiripple FIR design

// --- Narrowband FIR filters

// --- Direct-form and zero-phase filtering

QvmStatus QVM_CALL QvmFunc352(const double* x, int32_t n, const double* taps, double* state,
                              int32_t tapCount, double* y) {
  return FilterFirWithState(taps, x, n, state, tapCount, y);
}

QvmStatus QVM_CALL QvmFunc353(const Complex* x, int32_t n, const double* taps, Complex* state,
                              int32_t tapCount, Complex* y) {
  return FilterFirWithStateComplex(taps, x, n, state, tapCount, y);
}

QvmStatus QVM_CALL QvmFunc92(const double* x, int32_t n, const double* a, double* aState,
                             int32_t aCount, const double* b, double* bState, int32_t bCount,
                             double* y) {
  return FilterDirectForm(x, n, a, aState, aCount, b, bState, bCount, y);
}

QvmStatus QVM_CALL QvmFunc354(const Complex* x, int32_t n, const double* a, Complex* aState,
                              int32_t aCount, const double* b, Complex* bState, int32_t bCount,
                              Complex* y) {
  return FilterDirectFormComplex(x, n, a, aState, aCount, b, bState, bCount, y);
}

QvmStatus QVM_CALL QvmFunc385(const double* x, int32_t n, const double* a, int32_t aCount,
                              const double* b, int32_t bCount, double* y) {
  return FilterZeroPhaseFromRest(x, n, a, aCount, b, bCount, y);
}

// --- Savitzky-Golay and median filters

QvmStatus QVM_CALL QvmFunc356(const double* x, int32_t n, int32_t polynomialOrder,
                              int32_t sidePoints, const double* weights, double* y) {
  return FilterSavitzkyGolay(x, n, polynomialOrder, WindowWidth(sidePoints), weights, y);
}

QvmStatus QVM_CALL QvmFunc357(const Complex* x, int32_t n, int32_t polynomialOrder,
                              int32_t sidePoints, const double* weights, Complex* y) {
  return FilterSavitzkyGolayComplex(x, n, polynomialOrder, WindowWidth(sidePoints), weights, y);
}

QvmStatus QVM_CALL QvmFunc355(int32_t polynomialOrder, int32_t sidePoints, const double* weights,
                              int32_t wantCoefficients, double* smoothing, double* coefficients) {
  return ComputeSavitzkyGolayMatrix(polynomialOrder, WindowWidth(sidePoints), weights, smoothing,
                                    wantCoefficients ? coefficients : nullptr);
}

QvmStatus QVM_CALL QvmFunc407(const double* x, int32_t n, int32_t leftRank, int32_t rightRank,
                              double* y) {
  return FilterMedian(x, n, leftRank, rightRank, y);
}
