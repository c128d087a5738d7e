// The exports declared in <quolsar/signals.h>.
#include <quolsar/signals.h>

#include "fft/convolution.h"
#include "foundation/status.h"
#include "signal/convolution_2d.h"
#include "signal/correlation.h"
#include "signal/deconvolution.h"
#include "signal/patterns.h"
#include "signal/periodic_waves.h"

using namespace quolsar;

// --- Noise and random sequences

// --- Periodic waveforms and test patterns

QvmStatus QVM_CALL QvmFunc159(int32_t n, double amplitude, double frequency, double* phase,
                              double* out) {
  return GenerateSineWave(n, amplitude, frequency, phase, out);
}

QvmStatus QVM_CALL QvmFunc179(int32_t n, double amplitude, double frequency, double* phase,
                              double* out) {
  return GenerateTriangleWave(n, amplitude, frequency, phase, out);
}

QvmStatus QVM_CALL QvmFunc151(int32_t n, double amplitude, double frequency, double* phase,
                              double* out) {
  return GenerateSawtoothWave(n, amplitude, frequency, phase, out);
}

QvmStatus QVM_CALL QvmFunc165(int32_t n, double amplitude, double frequency, double* phase,
                              double duty, double* out) {
  return GenerateSquareWave(n, amplitude, frequency, phase, duty, out);
}

QvmStatus QVM_CALL QvmFunc9(int32_t n, double amplitude, double frequency, double* phase,
                            const double* table, int32_t size, int32_t interpolation, double* out) {
  return GenerateArbitraryWave(n, amplitude, frequency, phase, table, size, interpolation, out);
}

QvmStatus QVM_CALL QvmFunc158(int32_t n, double amplitude, double phase, double cycles,
                              double* out) {
  return GenerateSinePattern(n, amplitude, phase, cycles, out);
}

QvmStatus QVM_CALL QvmFunc28(int32_t n, double amplitude, double f1, double f2, double* out) {
  return GenerateChirpPattern(n, amplitude, f1, f2, out);
}

QvmStatus QVM_CALL QvmFunc141(int32_t n, double amplitude, int32_t delay, int32_t width,
                              double* out) {
  return GeneratePulsePattern(n, amplitude, delay, width, out);
}

QvmStatus QVM_CALL QvmFunc93(int32_t n, double amplitude, int32_t index, double* out) {
  return GenerateImpulsePattern(n, amplitude, index, out);
}

QvmStatus QVM_CALL QvmFunc145(int32_t n, double start, double end, double* out) {
  return GenerateRamp(n, start, end, out);
}

QvmStatus QVM_CALL QvmFunc178(int32_t n, double amplitude, double* out) {
  return GenerateTrianglePattern(n, amplitude, out);
}

QvmStatus QVM_CALL QvmFunc157(int32_t n, double amplitude, double delay, double dt, double* out) {
  return GenerateSincPattern(n, amplitude, delay, dt, out);
}

QvmStatus QVM_CALL QvmFunc349(int32_t n, double amplitude, double delay, double dt, int32_t order,
                              double* out) {
  return GeneratePeriodicSincPattern(n, amplitude, delay, dt, order, out);
}

QvmStatus QVM_CALL QvmFunc347(int32_t n, double amplitude, double delay, double dt,
                              double centreFrequency, double* out) {
  return GenerateGaussianMonopulse(n, amplitude, delay, dt, centreFrequency, out);
}

QvmStatus QVM_CALL QvmFunc348(int32_t n, double amplitude, double delay, double dt,
                              double centreFrequency, double bandwidth, double attenuation,
                              double* out) {
  return GenerateGaussianModulatedSine(n, amplitude, delay, dt, centreFrequency, bandwidth,
                                       attenuation, out);
}

QvmStatus QVM_CALL QvmFunc350(int32_t n, double amplitude, double delay, double dt, double width,
                              double skew, double* out) {
  return GenerateTrianglePulse(n, amplitude, delay, dt, width, skew, out);
}

// --- Spectra and network functions

// --- Tone extraction and harmonic analysis

// --- Measurements on a spectrum

// --- Waveform measurements

// --- Correlation, deconvolution and two-dimensional convolution

QvmStatus QVM_CALL QvmFunc33(const double* x, int32_t nx, const double* y, int32_t ny,
                             double* out) {
  return CorrelateReal(x, nx, y, ny, ConvolutionMethod::Fft, out, QvmCorrelationUnscaled);
}

QvmStatus QVM_CALL QvmFunc373(const double* x, int32_t nx, const double* y, int32_t ny,
                              int32_t algorithm, double* out) {
  return CorrelateReal(x, nx, y, ny, algorithm, out, QvmCorrelationUnscaled);
}

QvmStatus QVM_CALL QvmFunc376(const double* x, int32_t nx, const double* y, int32_t ny,
                              int32_t algorithm, int32_t normalisation, double* out) {
  return CorrelateReal(x, nx, y, ny, algorithm, out, normalisation);
}

QvmStatus QVM_CALL QvmFunc424(const double* x, int32_t n, int32_t normalisation, double* out) {
  return CorrelateReal(x, n, x, n, ConvolutionMethod::Fft, out, normalisation);
}

QvmStatus QVM_CALL QvmFunc421(const Complex* x, int32_t nx, const Complex* y, int32_t ny,
                              int32_t algorithm, Complex* out) {
  return CorrelateComplex(x, nx, y, ny, out, algorithm, QvmCorrelationUnscaled);
}

QvmStatus QVM_CALL QvmFunc490(const Complex* x, int32_t nx, const Complex* y, int32_t ny,
                              int32_t algorithm, int32_t normalisation, Complex* out) {
  return CorrelateComplex(x, nx, y, ny, out, algorithm, normalisation);
}

QvmStatus QVM_CALL QvmFunc425(const Complex* x, int32_t n, int32_t normalisation, Complex* out) {
  return CorrelateComplex(x, n, x, n, out, ConvolutionMethod::Fft, normalisation);
}

QvmStatus QVM_CALL QvmFunc54(const double* y, int32_t ny, const double* h, int32_t nh,
                             double* out) {
  return Deconvolve(y, ny, h, nh, out);
}

QvmStatus QVM_CALL QvmFunc392(const double* x, int32_t xRows, int32_t xCols, const double* y,
                              int32_t yRows, int32_t yCols, int32_t sizeMode, int32_t algorithm,
                              double* out) {
  return ConvolveReal2D(x, xRows, xCols, y, yRows, yCols, out, sizeMode, algorithm);
}

QvmStatus QVM_CALL QvmFunc393(const Complex* x, int32_t xRows, int32_t xCols, const Complex* y,
                              int32_t yRows, int32_t yCols, int32_t sizeMode, int32_t algorithm,
                              Complex* out) {
  return ConvolveComplex2D(x, xRows, xCols, y, yRows, yCols, out, sizeMode, algorithm);
}

QvmStatus QVM_CALL QvmFunc422(const double* x, int32_t xRows, int32_t xCols, const double* y,
                              int32_t yRows, int32_t yCols, int32_t algorithm, double* out) {
  return CorrelateReal2D(x, xRows, xCols, y, yRows, yCols, out, algorithm);
}

QvmStatus QVM_CALL QvmFunc423(const Complex* x, int32_t xRows, int32_t xCols, const Complex* y,
                              int32_t yRows, int32_t yCols, int32_t algorithm, Complex* out) {
  return CorrelateComplex2D(x, xRows, xCols, y, yRows, yCols, out, algorithm);
}

QvmStatus QVM_CALL QvmFunc426(const double* x, int32_t rows, int32_t cols, double* out) {
  return CorrelateReal2D(x, rows, cols, x, rows, cols, out, ConvolutionMethod::Fft);
}

QvmStatus QVM_CALL QvmFunc427(const Complex* x, int32_t rows, int32_t cols, Complex* out) {
  return CorrelateComplex2D(x, rows, cols, x, rows, cols, out, ConvolutionMethod::Fft);
}

// --- Decimation, integration and differentiation

// --- Triggers and threshold runs

// --- Peak and valley detection
