/* Measures a distorted tone: generates it with noise and interference, cleans it with a lowpass
 * filter, and prints its frequency, amplitude and distortion beside the values that went in. */
#include <math.h>
#include <quolsar/quolsar.h>
#include <stdio.h>
#include <stdlib.h>

enum {
  SAMPLES = 32768,
  SETTLING = 512, /* samples at the start in which the filter's transient dies away */
  HARMONICS = 5
};

static const double sampleRate = 48000;                          /* Hz */
static const double frequency = 997.3;                           /* Hz */
static const double amplitude = 2;                               /* V */
static const double secondHarmonic = 0.02, thirdHarmonic = 0.01; /* of the amplitude */

static void Check(QvmStatus status) {
  if (status == QvmSuccess) return;
  fprintf(stderr, "status %d: %s\n", (int)status, QvmFunc240(status));
  exit(EXIT_FAILURE);
}

static void AddTone(double* signal, double hertz, double volts) {
  static double tone[SAMPLES];
  double phase = 0;
  Check(QvmFunc159(SAMPLES, volts, hertz / sampleRate, &phase, tone)); /* sine wave */
  Check(QvmFunc3(signal, tone, SAMPLES, signal));                      /* add */
}

static void Generate(double* signal) {
  const int32_t seed = 1;
  Check(QvmFunc84(SAMPLES, 0.005, seed, signal)); /* Gaussian noise */
  AddTone(signal, frequency, amplitude);
  AddTone(signal, 2 * frequency, secondHarmonic * amplitude);
  AddTone(signal, 3 * frequency, thirdHarmonic * amplitude);
  AddTone(signal, 15500, 1.5 * amplitude); /* interference, stronger than the tone itself */
}

static void Lowpass(double* signal, double cutoff) {
  QvmIirCascade* filter = QvmFunc233(QvmFilterLowpass, 8); /* a cascade of order 8 */
  if (!filter) Check(QvmOutOfMemory);
  Check(QvmFunc18(sampleRate, cutoff, 0, filter));   /* Butterworth design */
  Check(QvmFunc91(signal, SAMPLES, filter, signal)); /* filter in place */
  QvmFunc234(filter);
}

/* Returns whether the measured value is within the tolerance of the one that went in. */
static int Report(const char* quantity, double wentIn, double measured, double tolerance) {
  printf("%-16s %10.4f %10.4f\n", quantity, wentIn, measured);
  return fabs(measured - wentIn) <= tolerance;
}

int main(void) {
  static double signal[SAMPLES];
  const double* settled = signal + SETTLING;
  const int32_t n = SAMPLES - SETTLING;
  double hertz, volts, phase, amplitudes[HARMONICS], frequencies[HARMONICS], thd, thdPlusNoise;
  int good = 1;

  Generate(signal);
  Lowpass(signal, 6000);
  /* The strongest tone, then its harmonics. */
  Check(QvmFunc377(settled, n, 1 / sampleRate, NULL, &hertz, &volts, &phase));
  Check(QvmFunc362(settled, n, HARMONICS, sampleRate, hertz, amplitudes, frequencies, &thd,
                   &thdPlusNoise));

  printf("%-16s %10s %10s\n", "", "went in", "measured");
  good &= Report("frequency (Hz)", frequency, hertz, 0.001);
  good &= Report("amplitude (V)", amplitude, volts, 0.001);
  good &= Report("distortion (%)", 100 * hypot(secondHarmonic, thirdHarmonic), thd, 0.01);
  return good ? EXIT_SUCCESS : EXIT_FAILURE;
}
