// The exports declared in <quolsar/signals.h>.
#include <quolsar/signals.h>

#include "foundation/status.h"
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

// --- Decimation, integration and differentiation

// --- Triggers and threshold runs

// --- Peak and valley detection
