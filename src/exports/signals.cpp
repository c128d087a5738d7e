// The exports declared in <quolsar/signals.h>.
#include <quolsar/signals.h>

#include "fft/convolution.h"
#include "foundation/real_arrays.h"
#include "foundation/status.h"
#include "foundation/thread_state.h"
#include "foundation/work_memory.h"
#include "platform/floating_point.h"
#include "signal/ac_dc.h"
#include "signal/calculus.h"
#include "signal/convolution_2d.h"
#include "signal/correlation.h"
#include "signal/decimation.h"
#include "signal/deconvolution.h"
#include "signal/harmonic_analysis.h"
#include "signal/multiple_tones.h"
#include "signal/network_functions.h"
#include "signal/noise.h"
#include "signal/patterns.h"
#include "signal/peak_detector.h"
#include "signal/periodic_waves.h"
#include "signal/pulse_measurements.h"
#include "signal/pulse_parameters.h"
#include "signal/sequences.h"
#include "signal/single_tone.h"
#include "signal/spectra.h"
#include "signal/spectrum_measurements.h"
#include "signal/spectrum_units.h"
#include "signal/state_levels.h"
#include "signal/threshold_runs.h"
#include "signal/transitions.h"
#include "signal/triggers.h"

using namespace quolsar;

// --- Noise and random sequences

QvmStatus QVM_CALL QvmFunc84(int32_t n, double standardDeviation, int32_t seed, double* out) {
  platform::FloatingPointDefaults fp;
  ThreadState* thread = GetThreadState();
  // The generator and its flag live in the thread state, so without that state nothing can be
  // drawn. The test has to come before the first use of a member below.
  if (!thread) return status::OutOfMemory;
  // The flag tells a generator that has not been used on this thread from a running one. Seeding
  // must come before generating, since the generator reads this state.
  SeedOnFirstUse(seed, &thread->gaussianNoise, &thread->gaussianNoiseNeedsInit);
  // The two spare fields go along with the generator state, so that a value left over from one
  // call can be used by the next call on the same thread. The three belong together and should not
  // be reset singly.
  return GenerateGaussianNoise(n, standardDeviation, seed, out, &thread->gaussianNoise,
                               &thread->gaussianSpareValid, &thread->gaussianSpare);
}

QvmStatus QVM_CALL QvmFunc182(int32_t n, int32_t seed, double* out) {
  platform::FloatingPointDefaults fp;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // These deviates have their own generator and flag. Drawing from them does not move the sequence
  // of QvmFunc84 or QvmFunc185 on the same thread.
  SeedOnFirstUse(seed, &thread->uniformDeviates, &thread->uniformDeviatesNeedsInit);
  return GenerateUniformDeviates(n, seed, out, &thread->uniformDeviates);
}

QvmStatus QVM_CALL QvmFunc185(int32_t n, double amplitude, int32_t seed, double* out) {
  platform::FloatingPointDefaults fp;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // Kept apart from the state of QvmFunc182, although both are uniform, so each of the two has its
  // own first use and its own seed.
  SeedOnFirstUse(seed, &thread->uniformNoise, &thread->uniformNoiseNeedsInit);
  return GenerateUniformNoise(n, amplitude, seed, out, &thread->uniformNoise);
}

QvmStatus QVM_CALL QvmFunc387(int32_t n, double amplitude, int32_t seed, double* out) {
  platform::FloatingPointDefaults fp;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // The periodic noise also has a generator of its own, so the order in which a program mixes
  // these exports does not change what each one returns.
  SeedOnFirstUse(seed, &thread->periodicNoise, &thread->periodicNoiseNeedsInit);
  return GeneratePeriodicRandomNoise(n, amplitude, seed, out, &thread->periodicNoise);
}

QvmStatus QVM_CALL QvmFunc388(int32_t n, int32_t order, int32_t seed, int32_t reset, double* out) {
  platform::FloatingPointDefaults fp;
  // The arguments are checked before the thread state is touched. A refused call thus leaves the
  // generator and its flag as they were, and the caller can repeat it with reset still set.
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (order < 1) return status::NumberNotPositive;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // SeedOnReset returns the seed that the generator has to be given, and it replaces the caller's
  // value. Passing the original seed on would leave out what was decided here.
  seed = SeedOnReset(seed, reset, &thread->gammaNoise, &thread->gammaNoiseNeedsInit);
  return GenerateGammaNoise(n, order, seed, out, &thread->gammaNoise);
}

QvmStatus QVM_CALL QvmFunc389(int32_t n, double mean, int32_t seed, int32_t reset, double* out) {
  platform::FloatingPointDefaults fp;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // Written as a negated range so that NaN is refused as well: both comparisons are false for it,
  // and the negation makes the test true. The form mean < 0 || mean > limit would let it through.
  // Both ends are allowed, so a mean of 0 is accepted.
  if (!(mean >= 0 && mean <= kLargestPoissonMean)) return status::InvalidSelection;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  seed = SeedOnReset(seed, reset, &thread->poissonNoise, &thread->poissonNoiseNeedsInit);
  return GeneratePoissonNoise(n, mean, seed, out, &thread->poissonNoise);
}

QvmStatus QVM_CALL QvmFunc390(int32_t n, int32_t trials, double p, int32_t seed, int32_t reset,
                              int32_t* out) {
  platform::FloatingPointDefaults fp;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // Zero trials are allowed; only a negative number is refused.
  if (trials < 0) return status::NegativeNumber;
  // The probabilities 0 and 1 are valid, and NaN is refused in the same way as in QvmFunc389.
  if (!(p >= 0 && p <= 1)) return status::ProbabilityOutOfRange;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // The cache has to be cleared before SeedOnReset is called, because that call gets the address
  // of the flag tested here and can change it. With the two lines exchanged, a first call could go
  // on with a cache that was never set up.
  if (reset || thread->binomialNoiseNeedsInit) ResetBinomialCache(&thread->binomialCache);
  seed = SeedOnReset(seed, reset, &thread->binomialNoise, &thread->binomialNoiseNeedsInit);
  // The cache stays in the thread state between calls, next to the generator, and is passed by
  // address so that later calls can use what this one leaves in it.
  return GenerateBinomialNoise(n, trials, p, seed, out, &thread->binomialNoise,
                               &thread->binomialCache);
}

QvmStatus QVM_CALL QvmFunc414(int32_t n, double p, int32_t seed, int32_t reset, int32_t* out) {
  platform::FloatingPointDefaults fp;
  // Measured in int32_t, the element type of out, since this export writes whole numbers.
  RETURN_IF_ERROR(CheckArraySize<int32_t>(n));
  if (p < 0 || p > 1) return status::ProbabilityOutOfRange;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // Comes after the checks above, so that a probability outside the range does not use up a reset.
  seed = SeedOnReset(seed, reset, &thread->bernoulliNoise, &thread->bernoulliNoiseNeedsInit);
  return GenerateBernoulliNoise(n, p, seed, out, &thread->bernoulliNoise);
}

QvmStatus QVM_CALL QvmFunc412(int32_t n, int32_t base, int32_t reset, double* out) {
  platform::FloatingPointDefaults fp;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // The base argument is read only on a reset or on first use. After a first call with base 2, a
  // call with base 3 and no reset goes on with base 2.
  if (reset || thread->haltonNeedsInit) {
    // Tested before the three assignments. If the base is refused, a sequence already running
    // keeps its base and index, and a thread that had none still counts as not started.
    if (!IsHaltonBase(base)) return status::InvalidSelection;
    thread->haltonBase = base;
    // A new base always starts its sequence from the beginning; an index from the old base would
    // have no meaning for it.
    thread->haltonIndex = 0;
    thread->haltonNeedsInit = false;
  }
  // Uses the stored base, not the argument. The index goes by address so that the next call can
  // continue where this block ends.
  return GenerateHaltonSequence(n, thread->haltonBase, &thread->haltonIndex, out);
}

QvmStatus QVM_CALL QvmFunc413(int32_t n, double step, int32_t reset, double* out) {
  platform::FloatingPointDefaults fp;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // The step follows the same rule as the base in QvmFunc412: it is taken on a reset or on first
  // use, and otherwise ignored. Changing the step therefore needs a reset, which also puts the
  // phase back to 0.
  if (reset || thread->sawtoothNeedsInit) {
    thread->sawtoothStep = step;
    thread->sawtoothPhase = 0;
    thread->sawtoothNeedsInit = false;
  }
  // The phase goes by address and stays in the thread state, so blocks from successive calls join
  // into one wave.
  return GenerateUnitSawtooth(n, thread->sawtoothStep, &thread->sawtoothPhase, out);
}

QvmStatus QVM_CALL QvmFunc396(double* x, int32_t n, int32_t seed, int32_t* index) {
  platform::FloatingPointDefaults fp;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // There is no reset argument here. The seed and the flag go to SeedOnFirstUse, which decides
  // whether the generator has to be set up.
  SeedOnFirstUse(seed, &thread->permuteReal, &thread->permuteRealNeedsInit);
  // The signature has no second array for the values, so x is shuffled in place. The original
  // order is lost unless the caller keeps a copy.
  return ShuffleRealArray(n, seed, x, &thread->permuteReal, index);
}

QvmStatus QVM_CALL QvmFunc397(Complex* x, int32_t n, int32_t seed, int32_t* index) {
  platform::FloatingPointDefaults fp;
  // Checked with the element type of x, so that the size in bytes is judged for what the array
  // really holds. The two other shuffles do the same with their own types.
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  SeedOnFirstUse(seed, &thread->permuteComplex, &thread->permuteComplexNeedsInit);
  return ShuffleComplexArray(n, seed, x, &thread->permuteComplex, index);
}

QvmStatus QVM_CALL QvmFunc398(int32_t* x, int32_t n, int32_t seed, int32_t* index) {
  platform::FloatingPointDefaults fp;
  RETURN_IF_ERROR(CheckArraySize<int32_t>(n));
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // Each of the three shuffles has a generator of its own. Shuffling a double array does not
  // change the order which a later int32_t array gets on this thread.
  SeedOnFirstUse(seed, &thread->permuteInteger, &thread->permuteIntegerNeedsInit);
  return ShuffleIntArray(n, seed, x, &thread->permuteInteger, index);
}

// --- Periodic waveforms and test patterns

QvmStatus QVM_CALL QvmFunc159(int32_t n, double amplitude, double frequency, double* phase,
                              double* out) {
  platform::FloatingPointDefaults fp;
  // Here phase is a pointer, so the call can leave in it the phase at which the next block has to
  // start. A program that makes two waves needs a variable for each, or they would disturb each
  // other.
  return GenerateSineWave(n, amplitude, frequency, phase, out);
}

QvmStatus QVM_CALL QvmFunc179(int32_t n, double amplitude, double frequency, double* phase,
                              double* out) {
  platform::FloatingPointDefaults fp;
  return GenerateTriangleWave(n, amplitude, frequency, phase, out);
}

QvmStatus QVM_CALL QvmFunc151(int32_t n, double amplitude, double frequency, double* phase,
                              double* out) {
  platform::FloatingPointDefaults fp;
  return GenerateSawtoothWave(n, amplitude, frequency, phase, out);
}

QvmStatus QVM_CALL QvmFunc165(int32_t n, double amplitude, double frequency, double* phase,
                              double duty, double* out) {
  platform::FloatingPointDefaults fp;
  // The duty value stands behind the phase in both signatures. It is a double like the amplitude
  // and frequency, so the compiler would not notice an exchange.
  return GenerateSquareWave(n, amplitude, frequency, phase, duty, out);
}

QvmStatus QVM_CALL QvmFunc9(int32_t n, double amplitude, double frequency, double* phase,
                            const double* table, int32_t size, int32_t interpolation, double* out) {
  platform::FloatingPointDefaults fp;
  // The table is only read, and size is its own length, independent of n, the number of output
  // samples. The interpolation choice is passed as a plain number.
  return GenerateArbitraryWave(n, amplitude, frequency, phase, table, size, interpolation, out);
}

QvmStatus QVM_CALL QvmFunc158(int32_t n, double amplitude, double phase, double cycles,
                              double* out) {
  platform::FloatingPointDefaults fp;
  // Unlike in the wave exports above, phase is passed by value. Nothing is carried over, and equal
  // arguments describe the same pattern again.
  return GenerateSinePattern(n, amplitude, phase, cycles, out);
}

QvmStatus QVM_CALL QvmFunc28(int32_t n, double amplitude, double f1, double f2, double* out) {
  platform::FloatingPointDefaults fp;
  return GenerateChirpPattern(n, amplitude, f1, f2, out);
}

QvmStatus QVM_CALL QvmFunc141(int32_t n, double amplitude, int32_t delay, int32_t width,
                              double* out) {
  platform::FloatingPointDefaults fp;
  // Here delay and width are whole numbers of samples. The pulses below that take dt have a delay
  // of type double instead.
  return GeneratePulsePattern(n, amplitude, delay, width, out);
}

QvmStatus QVM_CALL QvmFunc93(int32_t n, double amplitude, int32_t index, double* out) {
  platform::FloatingPointDefaults fp;
  return GenerateImpulsePattern(n, amplitude, index, out);
}

QvmStatus QVM_CALL QvmFunc145(int32_t n, double start, double end, double* out) {
  platform::FloatingPointDefaults fp;
  return GenerateRamp(n, start, end, out);
}

QvmStatus QVM_CALL QvmFunc178(int32_t n, double amplitude, double* out) {
  platform::FloatingPointDefaults fp;
  return GenerateTrianglePattern(n, amplitude, out);
}

QvmStatus QVM_CALL QvmFunc157(int32_t n, double amplitude, double delay, double dt, double* out) {
  platform::FloatingPointDefaults fp;
  // The delay is measured in the same unit as dt, not in samples: a delay of 0.5 with dt = 0.1
  // lies five samples after the start.
  return GenerateSincPattern(n, amplitude, delay, dt, out);
}

QvmStatus QVM_CALL QvmFunc349(int32_t n, double amplitude, double delay, double dt, int32_t order,
                              double* out) {
  platform::FloatingPointDefaults fp;
  return GeneratePeriodicSincPattern(n, amplitude, delay, dt, order, out);
}

QvmStatus QVM_CALL QvmFunc347(int32_t n, double amplitude, double delay, double dt,
                              double centreFrequency, double* out) {
  platform::FloatingPointDefaults fp;
  return GenerateGaussianMonopulse(n, amplitude, delay, dt, centreFrequency, out);
}

QvmStatus QVM_CALL QvmFunc348(int32_t n, double amplitude, double delay, double dt,
                              double centreFrequency, double bandwidth, double attenuation,
                              double* out) {
  platform::FloatingPointDefaults fp;
  // Six of these arguments are double values in a row, so a wrong order would compile. Keep them
  // in step with the export's own list.
  return GenerateGaussianModulatedSine(n, amplitude, delay, dt, centreFrequency, bandwidth,
                                       attenuation, out);
}

QvmStatus QVM_CALL QvmFunc350(int32_t n, double amplitude, double delay, double dt, double width,
                              double skew, double* out) {
  platform::FloatingPointDefaults fp;
  return GenerateTrianglePulse(n, amplitude, delay, dt, width, skew, out);
}

// --- Spectra and network functions

QvmStatus QVM_CALL QvmFunc161(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // The one array is both input and output: the signal is replaced by its spectrum. A caller that
  // needs the signal again must copy it first.
  return PowerSpectrumInPlace(x, n);
}

QvmStatus QVM_CALL QvmFunc10(const double* x, int32_t n, double dt, double* power, double* df) {
  platform::FloatingPointDefaults fp;
  return SingleSidedPowerSpectrum(x, n, dt, power, df);
}

QvmStatus QVM_CALL QvmFunc5(const double* x, int32_t n, int32_t unwrap, double dt,
                            double* amplitude, double* phase, double* df) {
  platform::FloatingPointDefaults fp;
  // Whatever is not zero asks for unwrapping. The inner function takes a bool, so the number
  // itself is not passed on.
  return SingleSidedAmplitudeSpectrum(x, n, unwrap != 0, dt, amplitude, phase, df);
}

QvmStatus QVM_CALL QvmFunc36(const double* x, const double* y, int32_t n, double* re, double* im) {
  platform::FloatingPointDefaults fp;
  // The result comes as separate real and imaginary parts. QvmFunc37 gives magnitude and phase
  // instead and also takes dt.
  return CrossPowerSpectrum(x, y, n, re, im);
}

QvmStatus QVM_CALL QvmFunc37(const double* x, const double* y, int32_t n, double dt,
                             double* magnitude, double* phase, double* df) {
  platform::FloatingPointDefaults fp;
  return SingleSidedCrossSpectrum(x, y, n, dt, magnitude, phase, df);
}

QvmStatus QVM_CALL QvmFunc176(const double* stimulus, const double* response, int32_t n, double dt,
                              double* magnitude, double* phase, double* df) {
  platform::FloatingPointDefaults fp;
  // A transfer function is the response divided by the stimulus, so the order of the two matters.
  // Exchanged arrays would compile and give the reciprocal.
  return ComputeTransferFunction(stimulus, response, n, dt, magnitude, phase, df);
}

QvmStatus QVM_CALL QvmFunc94(const double* stimulus, const double* response, int32_t n,
                             double* impulse) {
  platform::FloatingPointDefaults fp;
  return ComputeImpulseResponse(stimulus, response, n, impulse);
}

QvmStatus QVM_CALL QvmFunc129(const double* stimulus, const double* response, int32_t n,
                              int32_t frames, double dt, double* crossMagnitude, double* crossPhase,
                              double* transferMagnitude, double* transferPhase, double* coherence,
                              double* impulse, double* df) {
  platform::FloatingPointDefaults fp;
  // The outputs are packed by position, and the seven of them are double pointers. Adding or
  // moving one means changing the structure and this list together, since the compiler sees no
  // difference between them.
  return AverageNetworkFunctions(
      stimulus, response, n, frames, dt,
      {crossMagnitude, crossPhase, transferMagnitude, transferPhase, coherence, impulse, df});
}

QvmStatus QVM_CALL QvmFunc183(double* phase, int32_t n) {
  platform::FloatingPointDefaults fp;
  // Fixes the mode to radians; QvmFunc368 lets the caller choose it. The inner function wants the
  // mode before the length, and both are whole numbers, so check the order when changing this
  // line.
  return UnwrapPhase(phase, QvmUnwrapRadians, n);
}

QvmStatus QVM_CALL QvmFunc368(double* phase, int32_t n, int32_t mode) {
  platform::FloatingPointDefaults fp;
  // Tested first, so an empty array gives WrongArraySize whatever the mode is.
  if (n < 1) return status::WrongArraySize;
  return UnwrapPhase(phase, mode, n);
}

// --- Tone extraction and harmonic analysis

QvmStatus QVM_CALL QvmFunc377(const double* x, int32_t n, double dt, const double* band,
                              double* frequency, double* amplitude, double* phase) {
  platform::FloatingPointDefaults fp;
  // A place for the scalar results that this export does not return. The longer export gets a real
  // address for each, while the two arrays that would need a length are null. One variable serves
  // all three because its value is never read.
  double unused;
  // Goes through the longer export, so the tone is found in one way for both. That call builds a
  // second FloatingPointDefaults inside the life of this one.
  return QvmFunc378(x, n, dt, band, QvmExportNothing, frequency, amplitude, phase, nullptr, &unused,
                    nullptr, &unused, &unused);
}

QvmStatus QVM_CALL QvmFunc378(const double* x, int32_t n, double dt, const double* band,
                              int32_t exportMode, double* frequency, double* amplitude,
                              double* phase, double* exportSignal, double* exportDt,
                              double* exportSpectrum, double* f0, double* df) {
  platform::FloatingPointDefaults fp;
  // With QvmExportNothing the signal and spectrum pointers can be null, which is how QvmFunc377
  // calls this. The structure is filled by position, so exportDt, f0 and df must keep their
  // places.
  return ExtractSingleToneReal(x, n, dt, band, frequency, amplitude, phase,
                               {exportMode, exportSignal, exportDt, exportSpectrum, f0, df});
}

QvmStatus QVM_CALL QvmFunc379(const double* x, int32_t n, double dt, int32_t order,
                              double threshold, int32_t maxTones, int32_t* toneCount,
                              double* frequencies, double* amplitudes, double* phases) {
  platform::FloatingPointDefaults fp;
  double unused;
  // Here the export mode stands between order and threshold, not directly before the frequency
  // output as in QvmFunc378. It is an int32_t next to another int32_t, so exchanging the mode and
  // the order would compile.
  return QvmFunc380(x, n, dt, order, QvmExportNothing, threshold, maxTones, toneCount, frequencies,
                    amplitudes, phases, nullptr, &unused, nullptr, &unused, &unused);
}

QvmStatus QVM_CALL QvmFunc380(const double* x, int32_t n, double dt, int32_t order,
                              int32_t exportMode, double threshold, int32_t maxTones,
                              int32_t* toneCount, double* frequencies, double* amplitudes,
                              double* phases, double* exportSignal, double* exportDt,
                              double* exportSpectrum, double* f0, double* df) {
  platform::FloatingPointDefaults fp;
  // The limit maxTones travels with the arrays it applies to, and toneCount tells the caller how
  // many entries were found. The second group holds the optional export, as in QvmFunc378.
  return ExtractMultipleTonesReal(x, n, dt, order, threshold,
                                  {maxTones, toneCount, frequencies, amplitudes, phases},
                                  {exportMode, exportSignal, exportDt, exportSpectrum, f0, df});
}

QvmStatus QVM_CALL QvmFunc381(const Complex* x, int32_t n, double dt, const double* band,
                              double* frequency, double* amplitude, double* phase) {
  platform::FloatingPointDefaults fp;
  double unused;
  // The complex counterpart of QvmFunc377, with the same null arrays and the same shared variable
  // for the scalars that are dropped.
  return QvmFunc382(x, n, dt, band, QvmExportNothing, frequency, amplitude, phase, nullptr, &unused,
                    nullptr, &unused, &unused);
}

QvmStatus QVM_CALL QvmFunc382(const Complex* x, int32_t n, double dt, const double* band,
                              int32_t exportMode, double* frequency, double* amplitude,
                              double* phase, Complex* exportSignal, double* exportDt,
                              double* exportSpectrum, double* f0, double* df) {
  platform::FloatingPointDefaults fp;
  // Only the exported signal is Complex here. The exported spectrum stays a double array, as do
  // the tone results.
  return ExtractSingleToneComplex(x, n, dt, band, frequency, amplitude, phase,
                                  {exportMode, exportSignal, exportDt, exportSpectrum, f0, df});
}

QvmStatus QVM_CALL QvmFunc383(const Complex* x, int32_t n, double dt, int32_t order,
                              double threshold, int32_t maxTones, int32_t* toneCount,
                              double* frequencies, double* amplitudes, double* phases) {
  platform::FloatingPointDefaults fp;
  double unused;
  // Passes its arguments in the order of QvmFunc380, which the complex export shares, so a change
  // to one pair of signatures should be made in both.
  return QvmFunc384(x, n, dt, order, QvmExportNothing, threshold, maxTones, toneCount, frequencies,
                    amplitudes, phases, nullptr, &unused, nullptr, &unused, &unused);
}

QvmStatus QVM_CALL QvmFunc384(const Complex* x, int32_t n, double dt, int32_t order,
                              int32_t exportMode, double threshold, int32_t maxTones,
                              int32_t* toneCount, double* frequencies, double* amplitudes,
                              double* phases, Complex* exportSignal, double* exportDt,
                              double* exportSpectrum, double* f0, double* df) {
  platform::FloatingPointDefaults fp;
  // Both groups are filled by position, as in the real form; only the type of exportSignal
  // differs.
  return ExtractMultipleTonesComplex(x, n, dt, order, threshold,
                                     {maxTones, toneCount, frequencies, amplitudes, phases},
                                     {exportMode, exportSignal, exportDt, exportSpectrum, f0, df});
}

QvmStatus QVM_CALL QvmFunc362(const double* x, int32_t n, int32_t harmonics, double fs,
                              double approxFrequency, double* amplitudes, double* frequencies,
                              double* thd, double* thdPlusNoise) {
  platform::FloatingPointDefaults fp;
  // The caller's approximate frequency is where the analysis starts from, while the frequencies
  // found come back in the array of that name.
  return AnalyzeHarmonics(x, n, harmonics, fs, approxFrequency,
                          {amplitudes, frequencies, thd, thdPlusNoise});
}

// --- Measurements on a spectrum

QvmStatus QVM_CALL QvmFunc139(const double* powerSpectrum, int32_t n, double searchFrequency,
                              QvmWindowConstants window, double df, int32_t span, double* frequency,
                              double* power) {
  platform::FloatingPointDefaults fp;
  // The caller hands over the whole set of window constants, but only enbw is used. The other
  // constants have no effect on the result.
  return MeasureSpectralPeak(powerSpectrum, n, searchFrequency, window.enbw, df, span, frequency,
                             power);
}

QvmStatus QVM_CALL QvmFunc87(const double* powerSpectrum, int32_t n, int32_t fftSize,
                             int32_t harmonics, int32_t windowType, double fs,
                             double fundamentalFrequency, double* amplitudes, double* frequencies,
                             double* thd, double* thdPlusNoise) {
  platform::FloatingPointDefaults fp;
  // This export takes the window as a type number, where QvmFunc139 and QvmFunc162 take its
  // constants. It also needs fftSize beside n, the length of the spectrum.
  return AnalyzeSpectrumHarmonics(powerSpectrum, n, fftSize, harmonics, windowType, fs,
                                  fundamentalFrequency,
                                  {amplitudes, frequencies, thd, thdPlusNoise});
}

QvmStatus QVM_CALL QvmFunc162(const double* spectrum, int32_t n, int32_t kind, int32_t scale,
                              int32_t display, double df, QvmWindowConstants window, double* out,
                              char* unit) {
  platform::FloatingPointDefaults fp;
  // The three choices are packed by position and are all int32_t, so their order is not checked by
  // the compiler. Of the window constants only enbw is used, as in QvmFunc139.
  return ConvertSpectrumUnits(spectrum, n, {kind, scale, display}, df, window.enbw, out, unit);
}

// --- Waveform measurements

QvmStatus QVM_CALL QvmFunc363(const double* x, int32_t n, int32_t method, int32_t bins,
                              double* high, double* low, double* amplitude) {
  platform::FloatingPointDefaults fp;
  LevelHistogram histogram;
  // The measurement works in this histogram, so it has to exist first. If it cannot be had, the
  // call ends here and the three outputs keep their old values.
  RETURN_IF_ERROR(AllocateLevelHistogram(bins, &histogram));
  StateLevels levels;
  // The status is kept instead of being returned at once, because the outputs are copied whether
  // the measurement succeeded or not. A caller must look at the status before using the values.
  const StatusCode result = MeasureStateLevels(x, n, method, histogram, &levels);
  *high = levels.high;
  *low = levels.low;
  *amplitude = levels.amplitude;
  return result;
}

QvmStatus QVM_CALL QvmFunc364(const double* x, int32_t n, int32_t polarity, int32_t number,
                              double highRef, double midRef, double lowRef, int32_t percent,
                              int32_t method, int32_t bins, double* period, double* duration,
                              double* duty, double* centre, double* lowRefOut, double* midRefOut,
                              double* highRefOut) {
  platform::FloatingPointDefaults fp;
  LevelHistogram histogram;
  // A failure here returns before the first output is written; QvmFunc365 differs in that point.
  RETURN_IF_ERROR(AllocateLevelHistogram(bins, &histogram));
  // The export takes the references from high to low, but the structure holds them from low to
  // high. The arguments 90, 50, 10 thus become {10, 50, 90}. A percent value other than zero
  // becomes true.
  const MeasurementRequest request{
      polarity, number, {lowRef, midRef, highRef}, percent != 0, method};
  PulseMeasurement pulse;
  // Kept until the outputs have been copied, so they are written after a failed measurement too.
  const StatusCode result = MeasurePulse(x, n, request, histogram, &pulse);
  *period = pulse.period;
  *duration = pulse.duration;
  *duty = pulse.duty;
  *centre = pulse.centre;
  // Gives back the references held by the measurement, not those of the request. This group is
  // written from low to high, the reverse of the order in which the export takes them.
  WriteReferences(pulse.references, lowRefOut, midRefOut, highRefOut);
  return result;
}

QvmStatus QVM_CALL QvmFunc365(const double* x, int32_t n, int32_t number, double highRef,
                              double midRef, double lowRef, int32_t percent, int32_t method,
                              int32_t bins, double* mean, double* rms, double* start, double* end,
                              double* lowRefOut, double* midRefOut, double* highRefOut) {
  platform::FloatingPointDefaults fp;
  // This export has no polarity argument, so the request says that either polarity will do.
  const MeasurementRequest request{
      QvmPolarityAny, number, {lowRef, midRef, highRef}, percent != 0, method};
  // Done before the histogram is allocated, so that the caller finds its own references in the
  // outputs even if the allocation fails. Moving this line below the allocation would lose that.
  WriteReferences(request.references, lowRefOut, midRefOut, highRefOut);
  LevelHistogram histogram;
  RETURN_IF_ERROR(AllocateLevelHistogram(bins, &histogram));
  CycleMeasurement cycle;
  // As in QvmFunc364, the status waits until the results have been copied.
  const StatusCode result = MeasureCycleAverageRms(x, n, request, histogram, &cycle);
  *mean = cycle.mean;
  *rms = cycle.rms;
  *start = cycle.start;
  *end = cycle.end;
  // Replaces the references written at the start by those the measurement reports, whatever its
  // status is.
  WriteReferences(cycle.references, lowRefOut, midRefOut, highRefOut);
  return result;
}

QvmStatus QVM_CALL QvmFunc366(const double* x, int32_t n, int32_t polarity, int32_t number,
                              double highRef, double midRef, double lowRef, int32_t percent,
                              int32_t method, int32_t bins, double* slew, double* duration,
                              double* start, double* end, double* lowRefOut, double* midRefOut,
                              double* highRefOut, double* preUndershoot, double* preOvershoot,
                              double* postUndershoot, double* postOvershoot) {
  platform::FloatingPointDefaults fp;
  LevelHistogram histogram;
  RETURN_IF_ERROR(AllocateLevelHistogram(bins, &histogram));
  // Same turn of the references as in QvmFunc364: they arrive from high to low and are stored from
  // low to high.
  const MeasurementRequest request{
      polarity, number, {lowRef, midRef, highRef}, percent != 0, method};
  TransitionMeasurement edge;
  // The result holds two pairs of undershoot and overshoot, one for the part before the transition
  // and one for the part after it. They are copied below even if the status is an error.
  const StatusCode result = MeasureTransition(x, n, request, histogram, &edge);
  *slew = edge.slew;
  *duration = edge.duration;
  *start = edge.start;
  *end = edge.end;
  // The references come from the measured edge, so they belong to the same result as the slew and
  // the times beside them.
  WriteReferences(edge.references, lowRefOut, midRefOut, highRefOut);
  *preUndershoot = edge.before.undershoot;
  *preOvershoot = edge.before.overshoot;
  *postUndershoot = edge.after.undershoot;
  *postOvershoot = edge.after.overshoot;
  return result;
}

QvmStatus QVM_CALL QvmFunc142(const double* x, int32_t n, double* amplitude, double* level90,
                              double* level50, double* level10, double* top, double* base,
                              double* overshoot, double* preshoot, int32_t* delay, int32_t* width,
                              int32_t* rise, int32_t* fall, double* slew) {
  platform::FloatingPointDefaults fp;
  *delay = *width = *rise = *fall = 0;
  // The four whole-number outputs are already zero at this point. Both error returns below
  // therefore leave zeros in them, not values from an earlier call.
  PulseLevels levels;
  PulseTimes times;
  // After an error here the levels and the slew are not written at all, and only the four zeros
  // reach the caller.
  RETURN_IF_ERROR(PulseParametersCore(x, n, &levels, &times));
  *amplitude = levels.amplitude;
  *level90 = levels.level90;
  *level50 = levels.level50;
  *level10 = levels.level10;
  *top = levels.top;
  *base = levels.base;
  *overshoot = levels.overshoot;
  *preshoot = levels.preshoot;
  *slew = times.slew;
  // Must come before the casts: converting a double that does not fit into int32_t, such as
  // 3000000000, is undefined in C++. The levels and the slew have been written by now, so with
  // NoFeasibleSolution they are still available while the four times stay zero. The casts cut off
  // the fraction, so 12.9 becomes 12.
  if (!TimesFitRecord(times, n)) return status::NoFeasibleSolution;
  *delay = static_cast<int32_t>(times.delay);
  *width = static_cast<int32_t>(times.width);
  *rise = static_cast<int32_t>(times.rise);
  *fall = static_cast<int32_t>(times.fall);
  return status::Success;
}

QvmStatus QVM_CALL QvmFunc2(const double* x, int32_t n, double* ac, double* dc) {
  platform::FloatingPointDefaults fp;
  return EstimateAcDc(x, n, ac, dc);
}

// --- Correlation, deconvolution and two-dimensional convolution

QvmStatus QVM_CALL QvmFunc33(const double* x, int32_t nx, const double* y, int32_t ny,
                             double* out) {
  platform::FloatingPointDefaults fp;
  // The shortest form: the method is fixed to Fft and the result is left unscaled. QvmFunc373
  // opens the first choice to the caller, and QvmFunc376 both.
  return CorrelateReal(x, nx, y, ny, ConvolutionMethod::Fft, out, QvmCorrelationUnscaled);
}

QvmStatus QVM_CALL QvmFunc373(const double* x, int32_t nx, const double* y, int32_t ny,
                              int32_t algorithm, double* out) {
  platform::FloatingPointDefaults fp;
  return CorrelateReal(x, nx, y, ny, ConvolutionMethod{algorithm}, out, QvmCorrelationUnscaled);
}

QvmStatus QVM_CALL QvmFunc376(const double* x, int32_t nx, const double* y, int32_t ny,
                              int32_t algorithm, int32_t normalisation, double* out) {
  platform::FloatingPointDefaults fp;
  // The normalisation goes behind out in the inner call, though it stands before out in the
  // export.
  return CorrelateReal(x, nx, y, ny, ConvolutionMethod{algorithm}, out, normalisation);
}

QvmStatus QVM_CALL QvmFunc424(const double* x, int32_t n, int32_t normalisation, double* out) {
  platform::FloatingPointDefaults fp;
  // An autocorrelation is made by passing the same array and length twice. The array is const, so
  // the two uses cannot disturb each other.
  return CorrelateReal(x, n, x, n, ConvolutionMethod::Fft, out, normalisation);
}

QvmStatus QVM_CALL QvmFunc421(const Complex* x, int32_t nx, const Complex* y, int32_t ny,
                              int32_t algorithm, Complex* out) {
  platform::FloatingPointDefaults fp;
  // The complex function wants out before the method, the reverse of CorrelateReal. A line copied
  // from the real exports needs its arguments reordered.
  return CorrelateComplex(x, nx, y, ny, out, ConvolutionMethod{algorithm}, QvmCorrelationUnscaled);
}

QvmStatus QVM_CALL QvmFunc490(const Complex* x, int32_t nx, const Complex* y, int32_t ny,
                              int32_t algorithm, int32_t normalisation, Complex* out) {
  platform::FloatingPointDefaults fp;
  return CorrelateComplex(x, nx, y, ny, out, ConvolutionMethod{algorithm}, normalisation);
}

QvmStatus QVM_CALL QvmFunc425(const Complex* x, int32_t n, int32_t normalisation, Complex* out) {
  platform::FloatingPointDefaults fp;
  return CorrelateComplex(x, n, x, n, out, ConvolutionMethod::Fft, normalisation);
}

QvmStatus QVM_CALL QvmFunc54(const double* y, int32_t ny, const double* h, int32_t nh,
                             double* out) {
  platform::FloatingPointDefaults fp;
  // The order of the two signals matters here, unlike in a convolution: h is taken out of y, not
  // the other way round.
  return Deconvolve(y, ny, h, nh, out);
}

QvmStatus QVM_CALL QvmFunc392(const double* x, int32_t xRows, int32_t xCols, const double* y,
                              int32_t yRows, int32_t yCols, int32_t sizeMode, int32_t algorithm,
                              double* out) {
  platform::FloatingPointDefaults fp;
  // Each array is followed by its own rows and columns. The size mode moves behind out in the
  // inner call, and it is a plain number while the algorithm gets its enum type.
  return ConvolveReal2D(x, xRows, xCols, y, yRows, yCols, out, sizeMode,
                        ConvolutionMethod{algorithm});
}

QvmStatus QVM_CALL QvmFunc393(const Complex* x, int32_t xRows, int32_t xCols, const Complex* y,
                              int32_t yRows, int32_t yCols, int32_t sizeMode, int32_t algorithm,
                              Complex* out) {
  platform::FloatingPointDefaults fp;
  return ConvolveComplex2D(x, xRows, xCols, y, yRows, yCols, out, sizeMode,
                           ConvolutionMethod{algorithm});
}

QvmStatus QVM_CALL QvmFunc422(const double* x, int32_t xRows, int32_t xCols, const double* y,
                              int32_t yRows, int32_t yCols, int32_t algorithm, double* out) {
  platform::FloatingPointDefaults fp;
  // The two-dimensional correlations offer neither a size mode nor a normalisation; the caller
  // chooses only the algorithm.
  return CorrelateReal2D(x, xRows, xCols, y, yRows, yCols, out, ConvolutionMethod{algorithm});
}

QvmStatus QVM_CALL QvmFunc423(const Complex* x, int32_t xRows, int32_t xCols, const Complex* y,
                              int32_t yRows, int32_t yCols, int32_t algorithm, Complex* out) {
  platform::FloatingPointDefaults fp;
  return CorrelateComplex2D(x, xRows, xCols, y, yRows, yCols, out, ConvolutionMethod{algorithm});
}

QvmStatus QVM_CALL QvmFunc426(const double* x, int32_t rows, int32_t cols, double* out) {
  platform::FloatingPointDefaults fp;
  // Correlates the array with itself, as QvmFunc424 does in one dimension, with the method fixed
  // to Fft.
  return CorrelateReal2D(x, rows, cols, x, rows, cols, out, ConvolutionMethod::Fft);
}

QvmStatus QVM_CALL QvmFunc427(const Complex* x, int32_t rows, int32_t cols, Complex* out) {
  platform::FloatingPointDefaults fp;
  return CorrelateComplex2D(x, rows, cols, x, rows, cols, out, ConvolutionMethod::Fft);
}

// --- Decimation, integration and differentiation

QvmStatus QVM_CALL QvmFunc53(double* x, int32_t n, int32_t factor, int32_t averaging, double* out) {
  platform::FloatingPointDefaults fp;
  // The result has its own array, yet x is not const, so the signature does not promise to leave
  // the input unchanged.
  return DecimateReal(x, n, factor, averaging, out);
}

QvmStatus QVM_CALL QvmFunc360(Complex* x, int32_t n, int32_t factor, int32_t averaging,
                              Complex* out) {
  platform::FloatingPointDefaults fp;
  return DecimateComplex(x, n, factor, averaging, out);
}

QvmStatus QVM_CALL QvmFunc417(double* x, int32_t n, int32_t factor, int32_t averaging,
                              int32_t startIndex, int32_t reset, int32_t* outCount) {
  platform::FloatingPointDefaults fp;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // The state stays in the thread between calls, so that a long signal can be handed over block by
  // block. There is one such state for each thread: two real signals decimated in turn on the same
  // thread would share it. The signature has no output array, so x is where samples can come back,
  // with their number in outCount.
  return DecimateContinuousReal(x, n, factor, averaging, startIndex, reset, &thread->decimation,
                                outCount);
}

QvmStatus QVM_CALL QvmFunc418(Complex* x, int32_t n, int32_t factor, int32_t averaging,
                              int32_t startIndex, int32_t reset, int32_t* outCount) {
  platform::FloatingPointDefaults fp;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // Complex signals have their own state, so a real and a complex stream can run side by side on
  // one thread.
  return DecimateContinuousComplex(x, n, factor, averaging, startIndex, reset,
                                   &thread->complexDecimation, outCount);
}

QvmStatus QVM_CALL QvmFunc95(double* x, int32_t n, double dt, double initial, double final,
                             double* out) {
  platform::FloatingPointDefaults fp;
  return Integrate(x, n, dt, initial, final, out);
}

QvmStatus QVM_CALL QvmFunc56(double* x, int32_t n, double dt, double initial, double final,
                             double* out) {
  platform::FloatingPointDefaults fp;
  // The inner function takes arrays of boundary values. This export has one value for each end and
  // passes the addresses of its own parameters, which stay valid until the call returns. The
  // method is fixed to the central one, and QvmFunc367 lets the caller choose.
  return Differentiate(x, n, dt, &initial, &final, QvmDerivativeCentral, out);
}

QvmStatus QVM_CALL QvmFunc367(double* x, int32_t n, double dt, const double* initial,
                              int32_t initialCount, const double* final, int32_t finalCount,
                              int32_t method, double* out) {
  platform::FloatingPointDefaults fp;
  // Differentiate gets the two boundary arrays without their lengths, so this is the last place
  // where the counts can be compared with what the method needs.
  RETURN_IF_ERROR(CheckBoundaryCounts(method, initialCount, finalCount));
  // Either count alone is enough to refuse the call, whatever the size of the other one.
  if (!FitsInBlock<double>(initialCount) || !FitsInBlock<double>(finalCount)) {
    return status::OutOfMemory;
  }
  return Differentiate(x, n, dt, initial, final, method, out);
}

// --- Triggers and threshold runs

QvmStatus QVM_CALL QvmFunc419(const double* x, int32_t n, double level, double hysteresis,
                              int32_t slope, int32_t reset, int32_t* index, int32_t* found) {
  platform::FloatingPointDefaults fp;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // A reference, so the assignments below change the thread state itself. A copy would lose the
  // arming at the end of the call.
  TriggerState& trigger = thread->trigger;
  // Comes before the checks on n, so a requested reset takes effect even if the call is then
  // refused. Without a reset, the arming left by the previous block is kept.
  if (reset || trigger.needsInit) trigger.armed = 0;
  trigger.needsInit = false;
  // Only negative lengths are refused. An empty block with n = 0 goes on to the detector.
  if (n < 0) return status::SamplesNegative;
  if (!FitsInBlock<double>(n)) return status::OutOfMemory;
  int32_t count;
  // The detector works on several channels, so this export passes the addresses of single values
  // as arrays of length one. The arming is kept in the thread state, which lets a trigger be
  // prepared in one block and found in the next. The detector needs a place for count, but this
  // export does not return it.
  DetectTriggers(x, n, 1, &level, &trigger.armed, &hysteresis, &slope, 1, index, &count, found);
  return status::Success;
}

QvmStatus QVM_CALL QvmFunc420(const double* x, int32_t channels, int32_t n, const double* level,
                              const double* hysteresis, const int32_t* slope, int32_t reset,
                              int32_t* index, int32_t* found) {
  platform::FloatingPointDefaults fp;
  // Unlike QvmFunc419, this export refuses an empty block.
  if (MatrixLength(channels, n) < 1) return status::SamplesNotPositive;
  // Multiplied in 64 bits, because the product of two int32_t values can be too large for the
  // type: 70000 channels of 70000 samples make 4900000000, above the limit of 2147483647.
  if (!FitsInBlock<double>(int64_t{channels} * n)) return status::OutOfMemory;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // Has to run before channelArmed is read below, since it gets the trigger state ready for this
  // number of channels and handles the reset.
  RETURN_IF_ERROR(PrepareTriggerChannels(channels, reset, &thread->trigger));
  // Working space with one entry per channel. The detector fills it, but the export has no output
  // for these counts, so it ends with this call.
  WorkArray<int32_t> counts(channels);
  if (!counts) return status::OutOfMemory;
  // The levels, hystereses and slopes are arrays with one entry per channel. The arming comes from
  // channelArmed, while QvmFunc419 uses the single field armed.
  DetectTriggers(x, n, channels, level, thread->trigger.channelArmed, hysteresis, slope, 1, index,
                 counts.data(), found);
  return status::Success;
}

QvmStatus QVM_CALL QvmFunc237(const double* x, int32_t n, double threshold, int32_t width,
                              int32_t* indices, int32_t* count) {
  platform::FloatingPointDefaults fp;
  // Looks at one complete record and touches no thread state. QvmFunc493 is the form for a signal
  // that arrives in blocks.
  return FindThresholdRuns(x, n, threshold, width, indices, count);
}

QvmStatus QVM_CALL QvmFunc493(const double* x, int32_t n, double level, int32_t width,
                              int32_t reset, int32_t lastBlock, int32_t* indices, int32_t* count) {
  platform::FloatingPointDefaults fp;
  if (n < 0) return status::SamplesNotPositive;
  if (!FitsInBlock<double>(n)) return status::OutOfMemory;
  // Both ends of the range are allowed. These checks stand before the thread state is touched, so
  // a refused call leaves a run in progress as it was.
  if (width < 1 || width > kMaxStreamingRunWidth) return status::WidthOutOfRange;
  ThreadState* thread = GetThreadState();
  if (!thread) return status::OutOfMemory;
  // Cleared before the search, so that a run left open by an earlier signal cannot continue into
  // this block.
  if (reset) thread->streamingRun = {};
  *count = FindThresholdRunsStreaming(x, n, level, width, &thread->streamingRun, indices);
  // Cleared after the search, so that this block can still finish a run begun earlier. The next
  // call then starts afresh even without reset. The search returns its count directly and no
  // status, which is why the arguments are checked up here.
  if (lastBlock) thread->streamingRun = {};
  return status::Success;
}

// --- Peak and valley detection

QvmStatus QVM_CALL QvmFunc194(const double* x, int32_t n, double threshold, int32_t width,
                              int32_t polarity, int32_t initialize, int32_t endOfData,
                              int32_t* count, double** locations, double** amplitudes,
                              double** secondDerivatives) {
  platform::FloatingPointDefaults fp;
  // Made before the thread state is asked for, so that the four outputs below can be filled from
  // it even if that state cannot be had.
  PeakResults peaks;
  // The request is filled by position; the last two flags become true for numbers other than zero.
  const PeakRequest request = {x, n, threshold, width, polarity, initialize != 0, endOfData != 0};
  ThreadState* thread = GetThreadState();
  // Without a thread state the detector is not called, and the status becomes OutOfMemory. There
  // is no early return as in the other exports, because the caller's pointers and count are to be
  // set in this case too.
  const StatusCode result = thread ? DetectPeaks(request, thread, &peaks) : status::OutOfMemory;
  *count = peaks.count;
  *locations = peaks.locations.Release();
  *amplitudes = peaks.amplitudes.Release();
  *secondDerivatives = peaks.secondDerivatives.Release();
  // By now the three arrays have been handed over through Release and no longer depend on the
  // local peaks. That is done whatever the status is, so a caller should take charge of the
  // pointers after an error as well.
  return result;
}
