/** @file
 *  Signal generation, spectral analysis and waveform measurement.
 *
 *  On the 32-bit DLL an array of more than 2^31 - 1 bytes (2^28 doubles, 2^27 complex values) gives
 *  -20001, or the code of a check that comes first, before any element of it is read or written,
 *  from every call here that uses the array. A 64-bit build never meets this bound. */
#ifndef QUOLSAR_SIGNALS_H
#define QUOLSAR_SIGNALS_H

#include <quolsar/fft.h>
#include <quolsar/filters.h>
#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Noise and random sequences
 *  Each export here has a generator of its own on each thread, so a sequence continues from call to
 *  call and no other export or thread disturbs it. The random ones use the Wichmann-Hill generator,
 *  which is fit for test signals but not for secrets. An error leaves the outputs untouched.
 *
 *  Where there is a `seed` but no `reset`:
 *  - a positive seed restarts its sequence, at every call;
 *  - 0 continues the thread's sequence, which has the same start on every thread;
 *  - a negative seed takes one from the clock at the thread's first call, and later continues.
 *
 *  Where there is a `reset`, the sequence starts at the thread's first call and whenever `reset` is
 *  nonzero: from a positive seed, from the default start for 0, or from the clock for a negative
 *  seed. Any other call continues it and ignores the seed.
 *  @{ */

/** Gaussian (normal) white noise with mean 0. The deviates come in pairs; one that is left over
 *  opens the next call, unless that has a positive seed.
 *  @return 0; -20001 without memory; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc84(int32_t n, double standardDeviation, int32_t seed,
                                     double* out);

/** Uniform random numbers in [0, 1).
 *  @return 0; -20001 without memory; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc182(int32_t n, int32_t seed, double* out);

/** Uniform white noise in [-amplitude, amplitude).
 *  @return 0; -20001 without memory; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc185(int32_t n, double amplitude, int32_t seed, double* out);

/** Periodic random noise: a flat spectrum with random phases. It is the sum of one cosine of the
 *  given amplitude for each whole number of cycles in the n samples, from 1 to below n / 2. The
 *  phase of each is a whole number of radians from 0 to 32767, as the generator draws it.
 *  @return 0; -20003 if n < 1; -20001 without memory, after which `out` is meaningless */
QVM_API QvmStatus QVM_CALL QvmFunc387(int32_t n, double amplitude, int32_t seed, double* out);

/** Gamma noise of integer order. Each sample is the waiting time for event number `order` of a
 *  Poisson process of rate 1.
 *  @return 0; -20003 if n < 1; -20140 if order < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc388(int32_t n, int32_t order, int32_t seed, int32_t reset,
                                      double* out);

/** Poisson noise: counts with a given mean. Above a mean of about 1e12, rounding distorts their
 *  distribution.
 *  @return 0; -20003 if n < 1; -20061 unless 0 <= mean <= 1e300; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc389(int32_t n, double mean, int32_t seed, int32_t reset,
                                      double* out);

/** Binomial noise: counts of successes in `trials` trials of probability p. From 25 trials on, if
 *  less than one success (or failure) is expected, their count is drawn from the Poisson
 *  distribution of that mean.
 *  @return 0; -20003 if n < 1; -20059 if trials < 0; -20053 unless 0 <= p <= 1; -20001 without
 *          memory */
QVM_API QvmStatus QVM_CALL QvmFunc390(int32_t n, int32_t trials, double p, int32_t seed,
                                      int32_t reset, int32_t* out);

/** Bernoulli noise: 1 with probability p, else 0. A NaN p gives zeros.
 *  @return 0; -20003 if n < 1; -20053 if p < 0 or p > 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc414(int32_t n, double p, int32_t seed, int32_t reset,
                                      int32_t* out);

/** Halton quasi-random sequence in [0, 1). Value k is the digits of k mirrored about the point; in
 *  base 2 it runs 0, 1/2, 1/4, 3/4, 1/8.
 *  @param base  its sign is ignored; read only at the thread's first call and on a reset
 *  @return 0; -20003 if n < 1; -20001 without memory; -20061 if the base is read and is -1, 0 or 1,
 *          which leaves a running sequence as it was */
QVM_API QvmStatus QVM_CALL QvmFunc412(int32_t n, int32_t base, int32_t reset, double* out);

/** Unit sawtooth sequence in [0, 1): the fractional parts of 0, step, 2 step, and so on. An
 *  irrational step makes it quasi-random.
 *  @param step  its sign is ignored; read only at the thread's first call and on a reset
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc413(int32_t n, double step, int32_t reset, double* out);

/** Random permutation (shuffle) of a real array, in place.
 *  @param[out] index  n values: where each element of x stood before
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc396(double* x, int32_t n, int32_t seed, int32_t* index);

/** Random permutation (shuffle) of a complex array, in place. Otherwise as QvmFunc396(). */
QVM_API QvmStatus QVM_CALL QvmFunc397(QvmComplex* x, int32_t n, int32_t seed, int32_t* index);

/** Random permutation (shuffle) of an integer array, in place. Otherwise as QvmFunc396(). */
QVM_API QvmStatus QVM_CALL QvmFunc398(int32_t* x, int32_t n, int32_t seed, int32_t* index);

/** @} */

/** @name Periodic waveforms and test patterns
 *  Each writes n samples to `out`; an error leaves the outputs untouched.
 *
 *  A wave takes its frequency in cycles per sample and its phase in degrees. On entry `*phase` is
 *  the phase of sample 0; on return it is that of sample n, in [0, 360), so that the next call
 *  continues the wave.
 *
 *  A pattern with `delay` and `dt`, which share one unit of time, has sample i at
 *  t = i·dt - delay.
 *  @{ */

/** How QvmFunc9() reads between the entries of its table. */
enum QvmTableInterpolation {
  QvmInterpolationNone = 0,  /**< The entry at or before the position. Any unknown code too. */
  QvmInterpolationLinear = 1 /**< A straight line to the next entry; the first follows the last. */
};

/** Sine wave that continues from call to call. The samples come from a recurrence and never exceed
 *  |amplitude|. Their error grows with n: over the first 10^6 samples it stays within 1.1e-9 of the
 *  amplitude for a frequency from 0 to 0.5 at least 0.01 away from 0.25, within 1.1e-8 from 0.001
 *  to 0.01 away, and within 7.5e-3 nearer (to 1e-9 away). Each call starts the recurrence afresh.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc159(int32_t n, double amplitude, double frequency, double* phase,
                                      double* out);

/** Triangle wave that continues from call to call. It is 0 at 0 degrees, `amplitude` at 90 and
 *  -`amplitude` at 270.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc179(int32_t n, double amplitude, double frequency, double* phase,
                                      double* out);

/** Sawtooth wave that continues from call to call. It is 0 at 0 degrees, rises towards `amplitude`
 *  and jumps to -`amplitude` at 180.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc151(int32_t n, double amplitude, double frequency, double* phase,
                                      double* out);

/** Square wave that continues from call to call, with a duty cycle. It is `amplitude` for the first
 *  `duty` percent of each period and -`amplitude` for the rest.
 *  @param duty  in percent; clamped to [0, 100], and NaN acts as 0
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc165(int32_t n, double amplitude, double frequency, double* phase,
                                      double duty, double* out);

/** Arbitrary wave that continues from call to call, from a table of one period. With size < 1 the
 *  samples and the returned phase are 0.
 *  @param table          `size` values, entry k at 360 k / size degrees; multiplied by `amplitude`
 *  @param interpolation  a ::QvmTableInterpolation
 *  @return 0; -20003 if n < 1; -20068 if the phase or the frequency is not finite, or so large that
 *          the position in the table overflows */
QVM_API QvmStatus QVM_CALL QvmFunc9(int32_t n, double amplitude, double frequency, double* phase,
                                    const double* table, int32_t size, int32_t interpolation,
                                    double* out);

/** Sine pattern with a given number of cycles in n samples. It is the wave of QvmFunc159() at the
 *  frequency cycles / n.
 *  @param phase  of sample 0, in degrees
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc158(int32_t n, double amplitude, double phase, double cycles,
                                      double* out);

/** Linear chirp (swept sine). out[i] = amplitude·sin(2π·f1·i + π(f2 - f1)·i² / n).
 *  @param f1, f2  the frequencies at samples 0 and n, in cycles per sample
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc28(int32_t n, double amplitude, double f1, double f2,
                                     double* out);

/** Rectangular pulse of `width` samples from sample `delay` on, and zero elsewhere.
 *  @return 0; -20003 if n < 1; -20014 if delay < 0, width < 0 or delay + width > n */
QVM_API QvmStatus QVM_CALL QvmFunc141(int32_t n, double amplitude, int32_t delay, int32_t width,
                                      double* out);

/** Impulse at one sample, and zero elsewhere.
 *  @return 0; -20003 if n < 1; -20017 unless 0 <= index < n */
QVM_API QvmStatus QVM_CALL QvmFunc93(int32_t n, double amplitude, int32_t index, double* out);

/** Linear ramp of evenly spaced values. The first is `start` and the last is `end`, exactly.
 *  @return 0; -20006 if n < 2, except that n = 1 with start = end is accepted */
QVM_API QvmStatus QVM_CALL QvmFunc145(int32_t n, double start, double end, double* out);

/** Triangle pattern that fills the array. It rises from 0 at sample 0 to `amplitude` at sample
 *  n / 2 (rounded down) and falls at the same rate, so only an odd n ends at 0.
 *  @return 0; -20006 if n < 2 */
QVM_API QvmStatus QVM_CALL QvmFunc178(int32_t n, double amplitude, double* out);

/** Sinc pattern. out[i] = amplitude·sin(πt) / (πt), and `amplitude` at t = 0.
 *  @return 0; -20003 if n < 1; -20016 if dt <= 0 or NaN */
QVM_API QvmStatus QVM_CALL QvmFunc157(int32_t n, double amplitude, double delay, double dt,
                                      double* out);

/** Periodic sinc (Dirichlet kernel). out[i] = amplitude·sin(order·t / 2) / (order·sin(t / 2)).
 *  Its peaks lie at the multiples of 2π; for an even order they alternate in sign.
 *  @return 0; -20140 if order < 1; -20003 if n < 1; -20016 if dt <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc349(int32_t n, double amplitude, double delay, double dt,
                                      int32_t order, double* out);

/** Gaussian monopulse, the derivative of a Gaussian. With u = π·centreFrequency·t it is
 *  proportional to u·exp(-2u²), and reaches plus and minus `amplitude` at u = 1/2 and -1/2.
 *  @param centreFrequency  in cycles per unit of time
 *  @return 0; -20140 if centreFrequency <= 0; -20003 if n < 1; -20016 if dt <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc347(int32_t n, double amplitude, double delay, double dt,
                                      double centreFrequency, double* out);

/** Gaussian-modulated sinusoid (tone burst). It is a cosine under a Gaussian envelope that reaches
 *  `amplitude` at t = 0.
 *  @param centreFrequency  in cycles per unit of time
 *  @param bandwidth        the full width of the spectrum, as a fraction of centreFrequency
 *  @param attenuation      how many dB below the spectral peak that width is measured
 *  @return 0; -20140 unless those three are above 0; -20003 if n < 1; -20016 if dt <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc348(int32_t n, double amplitude, double delay, double dt,
                                      double centreFrequency, double bandwidth, double attenuation,
                                      double* out);

/** Single triangular pulse with a skew. It lasts from t = 0 to `width`, reaches `amplitude` at
 *  skew·width, and is zero elsewhere.
 *  @return 0; -20003 if n < 1; -20140 if width <= 0; -20016 if dt <= 0; -20053 unless
 *          0 <= skew <= 1 */
QVM_API QvmStatus QVM_CALL QvmFunc350(int32_t n, double amplitude, double delay, double dt,
                                      double width, double skew, double* out);

/** @} */

/** @name Spectra and network functions
 *  X and Y are the discrete Fourier transforms of n real samples, taken `dt` seconds apart. No
 *  window is applied. Phases are in radians, from -π to π.
 *
 *  A single-sided spectrum has n / 2 values, rounded down: the bins from 0 Hz up to, but without,
 *  half the sampling rate, `*df` = 1 / (n·dt) hertz apart. For n = 1, bin 0 is still written unless
 *  the export says otherwise. A bin at which the stimulus is zero gives non-finite network
 *  functions, and no error.
 *  @{ */

/** The units in which QvmFunc368() takes and leaves phases. */
enum QvmUnwrapMode {
  QvmUnwrapRadians = 0,          /**< Radians. */
  QvmUnwrapRadiansToDegrees = 1, /**< Takes radians and leaves degrees. */
  QvmUnwrapDegrees = 2,          /**< Degrees. */
  QvmUnwrapDegreesToRadians = 3  /**< Takes degrees and leaves radians. */
};

/** Two-sided power spectrum of real samples, in place. x[k] becomes |X[k]|² / n², for
 *  k = 0 .. n-1. An error leaves x untouched.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc161(double* x, int32_t n);

/** Single-sided (one-sided) power spectrum of real samples. It is |X[k]|² / n², doubled above bin
 *  0, so a sine on a bin shows the square of its rms amplitude. For n = 1 only `df` is written.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc10(const double* x, int32_t n, double dt, double* power,
                                     double* df);

/** Single-sided amplitude spectrum and phase spectrum of real samples. A sinusoid on a bin shows
 *  its rms amplitude, and its phase as a cosine.
 *  @param unwrap  nonzero to unwrap the phase as QvmFunc183() does
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc5(const double* x, int32_t n, int32_t unwrap, double dt,
                                    double* amplitude, double* phase, double* df);

/** Two-sided cross power spectrum of two real signals.
 *  @param[out] re, im  n values each: the parts of conj(X[k])·Y[k] / n²
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc36(const double* x, const double* y, int32_t n, double* re,
                                     double* im);

/** Single-sided cross power spectrum of two real signals, as magnitude and phase. It is that of
 *  QvmFunc36(), doubled above bin 0.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc37(const double* x, const double* y, int32_t n, double dt,
                                     double* magnitude, double* phase, double* df);

/** Transfer function (frequency response) from a stimulus and its response. It is Y[k] / X[k],
 *  single-sided, as gain and phase.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc176(const double* stimulus, const double* response, int32_t n,
                                      double dt, double* magnitude, double* phase, double* df);

/** Impulse response from a stimulus and its response. The signals are taken as periodic.
 *  @param[out] impulse  n values: the inverse transform of Y[k] / X[k]; meaningless after an error
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc94(const double* stimulus, const double* response, int32_t n,
                                     double* impulse);

/** Coherence, cross spectrum, transfer function and impulse response, averaged over frames. With
 *  Sxy, Sxx and Syy the mean cross and power spectra, the transfer function is Sxy / Sxx.
 *  @param stimulus, response  `frames` consecutive frames of n samples
 *  @param[out] crossMagnitude, crossPhase        single-sided Sxy, as in QvmFunc37()
 *  @param[out] transferMagnitude, transferPhase  single-sided; not written for n = 1
 *  @param[out] coherence  single-sided |Sxy|² / (Sxx·Syy), from 0 to 1; always 1 for one frame
 *  @param[out] impulse    n values
 *  @return 0; -20003 if n < 1 or frames < 1; -20001 if frames·n > 2^31 - 1, or without memory,
 *          after which the outputs are meaningless */
QVM_API QvmStatus QVM_CALL QvmFunc129(const double* stimulus, const double* response, int32_t n,
                                      int32_t frames, double dt, double* crossMagnitude,
                                      double* crossPhase, double* transferMagnitude,
                                      double* transferPhase, double* coherence, double* impulse,
                                      double* df);

/** Unwraps a phase in radians, in place. Whole turns are added to each value after the first, so
 *  that its step from the one before lies in [-π, π).
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc183(double* phase, int32_t n);

/** Unwraps a phase in radians or degrees, in place, and can convert between them. See QvmFunc183().
 *  @param mode  a ::QvmUnwrapMode; any other value means radians
 *  @return 0; -20008 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc368(double* phase, int32_t n, int32_t mode);

/** @} */

/** @name Tone extraction and harmonic analysis
 *  A tone is measured by fitting the response of a Hanning window to the bins around its peak,
 *  which places a clean one to within 2.1e-4 of a bin. Samples are `dt` = 1/fs seconds apart.
 *  Frequencies are in hertz, amplitudes are peak values, and phases are in degrees at sample 0:
 *  - a real tone is a·sin(2πft + phase), with the phase from -90 to 270. An offset is a tone near
 *    0 Hz with phase ±90;
 *  - a complex tone is a·exp(i(2πft + phase)), with f in [-fs/2, fs/2).
 *
 *  The method has limits, and none of them gives an error:
 *  - it needs 5 samples: what comes of 3 or 4 is not to be trusted;
 *  - a real tone merges with its mirror image at 0 and at fs/2. At fs/2 itself its samples are
 *    a·sin(phase)·(-1)^i, and at 0 itself a·sin(phase): they give a·sin(phase), but neither a nor
 *    the phase. Near either end, a·cos(phase) shows only times the distance from it, which the fit
 *    must find to a small part of itself. These figures are for clean samples, each correctly
 *    rounded: near either end one ulp in one sample can move the result far. Each is at least
 *    twice the worst error that random samples and a local search from their worst points found,
 *    rounded up to two significant digits. For n = 4096, such a tone that far below fs/2 is off
 *    by up to:
 *
 *    | bins below fs/2 | amplitude, of itself | phase   | frequency, bins |
 *    |-----------------|----------------------|---------|-----------------|
 *    | 3 to n/4        | 1.1e-5               | 0.037°  | 2.1e-4          |
 *    | 2 to 3          | 1.3e-5               | 0.037°  | 2.1e-4          |
 *    | 1 to 2          | 7.7e-5               | 0.037°  | 2.1e-4          |
 *    | 1e-3 to 1       | 2.2e-6               | 3.7e-4° | 2.0e-6          |
 *    | 1e-4 to 1e-3    | 2.9e-4               | 2.0e-4° | 2.5e-8          |
 *    | 1e-5 to 1e-4    | not to be trusted    | 0.17°   | 9.6e-4          |
 *    | 1e-6 to 1e-5    | not to be trusted    | any     | 1.4e-3          |
 *
 *    At n = 1000 the same holds down to 1 bin; from there to 1e-3 bin the amplitude is off by up
 *    to 3.8e-5, from 1e-3 to 1e-4 bin by up to 0.036 with the phase off by 1.1e-3° and the
 *    frequency by 6.5e-6 bin, and nearer none of the three is to be trusted: the amplitude was
 *    seen 19.9 times too large and the phase 89.7° off, and the frequency, mostly within 5.5e-4
 *    bin, was once 0.035 bin off. For n = 4096 and n = 1000, a clean tone that far above 0 is off
 *    by up to:
 *
 *    | bins above 0 | amplitude, of itself | phase   | frequency, bins |
 *    |--------------|----------------------|---------|-----------------|
 *    | 3 to n/4     | 1.1e-5               | 0.037°  | 2.1e-4          |
 *    | 2 to 3       | 2.0e-8               | 1.1e-4° | 6.0e-7          |
 *    | 1 to 2       | 7.6e-8               | 7.2e-5° | 4.0e-7          |
 *    | 1e-3 to 1    | 4.6e-7               | 3.6e-5° | 1.9e-7          |
 *    | 1e-4 to 1e-3 | 6.1e-4               | 2.4e-3° | 5.0e-8          |
 *    | 1e-5 to 1e-4 | not to be trusted    | 6.6°    | 6.5e-3          |
 *    | 1e-6 to 1e-5 | not to be trusted    | any     | 0.015           |
 *
 *    where "not to be trusted" means that 13 times and 6.1 times too large were seen (below fs/2,
 *    7.3 and 2.6 times).
 *    QvmFunc379() lists a tone when its fitted amplitude reaches the threshold and the highest bin
 *    of its peak in the windowed spectrum, read as the amplitude of a tone at that bin's centre,
 *    reaches 1/1.6 of the threshold. A tone between two bins shows at least 0.84 of itself there,
 *    but within a bin or so of either end it shows together with its image, and may show far less:
 *    at 0 itself that bin reads 2·|a·sin(phase)|, so the tone is left out unless |a·sin(phase)|
 *    reaches threshold/3.2, and 0.3 bin above 0 with phase 120° a tone of amplitude 1 reads 0.44,
 *    and is left out at a threshold above 0.71. At either end, noise or drift can come out as a
 *    tone of far too large an amplitude;
 *  - for an odd n, a real tone less than a bin from fs/2 may be wrong altogether (at n = 4097, an
 *    amplitude 1.4e14 times too large was seen);
 *  - amplitudes must lie between about 1e-150 and 1e150, since they are squared;
 *  - a sample that is not finite gives NaN amplitudes, or an empty list of tones.
 *
 *  The extractions first return -20007 if n < 3, -20016 if dt <= 0, and -20061 for an unknown
 *  `exportMode`. Those with an `exportMode`, a ::QvmToneExport, also write:
 *  - `exportSignal`, n samples, and their spacing `exportDt`;
 *  - `exportSpectrum`, the spectrum of that signal through the window, in dB of the rms amplitude:
 *    (n + 1) / 2 bins of a real signal or n of a complex one, from `f0` hertz in steps of `df`.
 *
 *  The two arrays may be null with ::QvmExportNothing. An error sets these five outputs to 0.
 *  @{ */

/** The signal that a tone extraction hands back, with its spectrum. */
enum QvmToneExport {
  QvmExportNothing = 0, /**< None: the two arrays are left alone. */
  QvmExportInput = 1,   /**< The input. */
  QvmExportTones = 2,   /**< The sum of the tones that were found. */
  QvmExportResidual = 3 /**< The input less those tones. */
};

/** The order of a list of tones. */
enum QvmToneOrder {
  QvmTonesByFrequency = 0, /**< The lowest first. Any unknown code means this. */
  QvmTonesByAmplitude = 1  /**< The strongest first. */
};

/** Frequency, amplitude and phase of the strongest tone of a real signal: the one of the largest
 *  amplitude. Silence gives frequency and amplitude 0. An error sets all three to 0.
 *
 *  The tone is sought under the strongest bin of the windowed spectrum. Within a bin of 0 a tone
 *  and its image add in bins 0 and 1, which then read anywhere from 0 to twice its level: an
 *  offset c reads as a tone of 2·c. So where the strongest bin is 0 or 1 and a peak lies 4 bins or
 *  more above it and below the last bin, both are measured, each freed of the other's leakage,
 *  and the tone above is returned where its amplitude is the larger. Else the component within a
 *  bin of 0 is returned, freed of the other's leakage where that lowers its amplitude and as
 *  measured alone where it raises it. For an offset beside a tone 5 bins or more above 0 and 2
 *  bins or more below fs/2 (clean samples, n of 64 to 4096, amplitudes 1/10 to 10 times each other,
 *  any phases) the stronger is returned wherever it is 1.02 times the other or more; a tone so
 *  returned keeps its own figures, and an offset is off by up to 1.3e-2 of itself and may come
 *  out as a tone up to 0.25 bin above 0, its phase up to 44° off 90° or -90°. Where the strongest
 *  bin lies further up, it decides, as it does near fs/2, where a tone and its image also add:
 *  drift or noise within a bin of 0 fits a tone of almost any amplitude, and must not displace a
 *  tone that stands out. So a tone within a bin of 0 (or of fs/2) whose phase is near 0 or 180°
 *  reads far less than itself and is passed over for a weaker tone: at n = 1000, a tone of 1 at
 *  0.0333 bin with phase 167.9°, beside one of 0.406 at 32.3 bins, gives the second.
 *  @param band  null to search everywhere, or {centre in hertz, width in percent of fs} to search
 *               centre ± width. One of width 0, or wholly outside the spectrum, is ignored.
 *  @return 0; the codes above; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc377(const double* x, int32_t n, double dt, const double* band,
                                      double* frequency, double* amplitude, double* phase);

/** Strongest tone of a real signal, with the tone or the residual as a signal and a spectrum. See
 *  QvmFunc377().
 *  @return 0; the codes above; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc378(const double* x, int32_t n, double dt, const double* band,
                                      int32_t exportMode, double* frequency, double* amplitude,
                                      double* phase, double* exportSignal, double* exportDt,
                                      double* exportSpectrum, double* f0, double* df);

/** Frequencies, amplitudes and phases of all the tones of a real signal above a threshold. Each is
 *  measured with the leakage of the others taken out. If there are more than `maxTones`, the
 *  highest peaks of the spectrum are kept. An error sets the count and the first entries to 0.
 *  @param order           a ::QvmToneOrder
 *  @param threshold       the least amplitude to report
 *  @param[out] toneCount  the number of tones, which may be 0
 *  @param[out] frequencies, amplitudes, phases  room for `maxTones` values each
 *  @return 0; the codes above; -20140 if maxTones < 1; -20001 without memory; -20007 if n < 5 */
QVM_API QvmStatus QVM_CALL QvmFunc379(const double* x, int32_t n, double dt, int32_t order,
                                      double threshold, int32_t maxTones, int32_t* toneCount,
                                      double* frequencies, double* amplitudes, double* phases);

/** All the tones of a real signal, with their sum or the residual as a signal and a spectrum.
 *  See QvmFunc379().
 *  @return 0; the codes above; -20140 if maxTones < 1; -20001 without memory; -20007 if n < 5 */
QVM_API QvmStatus QVM_CALL QvmFunc380(const double* x, int32_t n, double dt, int32_t order,
                                      int32_t exportMode, double threshold, int32_t maxTones,
                                      int32_t* toneCount, double* frequencies, double* amplitudes,
                                      double* phases, double* exportSignal, double* exportDt,
                                      double* exportSpectrum, double* f0, double* df);

/** Frequency, amplitude and phase of the strongest tone of a complex signal. As QvmFunc377(), but
 *  silence gives the frequency of the lowest bin.
 *  @return 0; the codes above; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc381(const QvmComplex* x, int32_t n, double dt, const double* band,
                                      double* frequency, double* amplitude, double* phase);

/** Strongest tone of a complex signal, with the tone or the residual as a signal and a spectrum.
 *  See QvmFunc381().
 *  @return 0; the codes above; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc382(const QvmComplex* x, int32_t n, double dt, const double* band,
                                      int32_t exportMode, double* frequency, double* amplitude,
                                      double* phase, QvmComplex* exportSignal, double* exportDt,
                                      double* exportSpectrum, double* f0, double* df);

/** Frequencies, amplitudes and phases of all the tones of a complex signal above a threshold. As
 *  QvmFunc379(), but each tone is measured on its own. Two clean tones within 6 dB of each other,
 *  14 to 64 bins apart, are placed to 4e-4 of a bin and 0.07° (n = 4096). Real ones, for which
 *  QvmFunc379() takes out the leakage of the others, need only be 8 bins apart for 1.2e-3 bin and
 *  0.2°, at least 3 bins from 0 and fs/2.
 *  @return 0; the codes above; -20140 if maxTones < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc383(const QvmComplex* x, int32_t n, double dt, int32_t order,
                                      double threshold, int32_t maxTones, int32_t* toneCount,
                                      double* frequencies, double* amplitudes, double* phases);

/** All the tones of a complex signal, with their sum or the residual as a signal and a spectrum.
 *  See QvmFunc383().
 *  @return 0; the codes above; -20140 if maxTones < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc384(const QvmComplex* x, int32_t n, double dt, int32_t order,
                                      int32_t exportMode, double threshold, int32_t maxTones,
                                      int32_t* toneCount, double* frequencies, double* amplitudes,
                                      double* phases, QvmComplex* exportSignal, double* exportDt,
                                      double* exportSpectrum, double* f0, double* df);

/** Harmonic analysis of a signal: fundamental, harmonics, total harmonic distortion (THD) and
 *  THD+N. The fundamental is the highest peak within 5 % of fs of `approxFrequency`, from bin 2 on.
 *  Harmonics above fs/2, or in the last bin below it, are not measured, and their entries are 0.
 *  @param harmonics  how many components to measure, the fundamental included; 0 or less for all
 *  @param[out] amplitudes, frequencies  `harmonics` values each, the fundamental first. With
 *                    harmonics <= 0 one for each multiple of it up to fs/2: n / 2 always suffice.
 *  @param[out] thd   the rms sum of the harmonics, in percent of the fundamental
 *  @param[out] thdPlusNoise  the rms of all but the fundamental, in percent of the whole signal's;
 *                    both without DC
 *  @return 0; -20003 if n < 1; -20059 if approxFrequency <= 0 or fs <= 0; -20001 without memory;
 *          -20017 if the search starts beyond the spectrum or peaks in its last bin; -20020 if the
 *          fundamental comes out beyond (0, fs/2]; -20060 if there is no signal */
QVM_API QvmStatus QVM_CALL QvmFunc362(const double* x, int32_t n, int32_t harmonics, double fs,
                                      double approxFrequency, double* amplitudes,
                                      double* frequencies, double* thd, double* thdPlusNoise);

/** @} */

/** @name Measurements on a spectrum
 *  These take n bins of a single-sided spectrum, `df` hertz apart: typically QvmFunc10() of a
 *  signal that went through the scaled window of QvmFunc152(), which also gives the `window`
 *  constants. Of those only the noise bandwidth is read. An error leaves the outputs untouched.
 *  @{ */

/** What a spectrum to be converted holds. */
enum QvmSpectrumKind {
  QvmSpectrumPower = 0,     /**< Squared rms values. */
  QvmSpectrumAmplitude = 1, /**< Rms values. */
  QvmSpectrumOther = 2      /**< A gain, say: left as it is, or 20·log10|x| on either dB scale. */
};

/** The scale of a converted spectrum. */
enum QvmSpectrumScale {
  QvmScaleLinear = 0, /**< Linear. */
  QvmScaleDb = 1,     /**< Decibels of one unit. */
  QvmScaleDbm = 2     /**< Decibels of 0.78 V rms, about 1 mW into 600 Ω; never peak values. */
};

/** What a converted spectrum shows: a sum of these flags. Without any, rms amplitudes. */
enum QvmSpectrumDisplay {
  QvmDisplayPeak = 1,   /**< Peak instead of rms values; bin 0 is the same in both. */
  QvmDisplayPower = 2,  /**< Power instead of amplitude; the same values in decibels. */
  QvmDisplayDensity = 4 /**< Per hertz of noise bandwidth, or per root hertz for amplitudes. */
};

/** Power and frequency of a peak in a power spectrum. They are the sum of some bins, divided by the
 *  noise bandwidth, and the centre of gravity of those bins.
 *  @param searchFrequency  the middle bin is the one at or below this; the largest bin, if this is
 *                          negative or beyond the spectrum
 *  @param span             the number of bins, raised to an odd number of at least 3
 *  @return 0; -20003 if n < 1; -20001 if the n values take more than 2^31 - 1 bytes, which only the
 *          32-bit DLL meets (n ≥ 2^28) */
QVM_API QvmStatus QVM_CALL QvmFunc139(const double* powerSpectrum, int32_t n,
                                      double searchFrequency, QvmWindowConstants window, double df,
                                      int32_t span, double* frequency, double* power);

/** Harmonic analysis of a power spectrum: harmonics, total harmonic distortion (THD) and THD+N.
 *  Each peak is interpolated with the shape of the window. The first 2 to 4 bins, as many as the
 *  window is wide, belong to DC and are left out.
 *  @param fftSize     the number of samples that the spectrum came from; 0 or less means 2n
 *  @param harmonics   how many components to measure, the fundamental included
 *  @param windowType  the window that was applied, from ::QvmWindowRectangular to
 *                     ::QvmWindowBlackmanHarris7
 *  @param fundamentalFrequency  approximately; if it lies at DC or beyond the spectrum of fftSize
 *                     samples, the largest bin is taken. It also limits the components to those of
 *                     its multiples that do not exceed fs/2.
 *  @param[out] amplitudes, frequencies  `harmonics` values each, the fundamental first: rms values
 *                     and hertz, and 0 for those not measured
 *  @param[out] thd    in percent of the fundamental; 1e9 without one
 *  @param[out] thdPlusNoise  in percent of the whole; 1e9 if that is 0. Leakage counts as noise: a
 *                     clean tone between bins reads up to 14.2 % through a Hanning window.
 *  @return 0; -20067 if fundamentalFrequency or fs is 0; -20061 for another window; -20003 if there
 *          are no bins beyond those of DC; -20001 if the n values take more than 2^31 - 1 bytes,
 *          which only the 32-bit DLL meets (n ≥ 2^28) */
QVM_API QvmStatus QVM_CALL QvmFunc87(const double* powerSpectrum, int32_t n, int32_t fftSize,
                                     int32_t harmonics, int32_t windowType, double fs,
                                     double fundamentalFrequency, double* amplitudes,
                                     double* frequencies, double* thd, double* thdPlusNoise);

/** Converts a spectrum's units: power or amplitude, rms or peak, spectral density (PSD), dB or dBm.
 *  @param kind          a ::QvmSpectrumKind
 *  @param scale         a ::QvmSpectrumScale
 *  @param display       a sum of ::QvmSpectrumDisplay flags
 *  @param[out] out      n values; may be `spectrum`
 *  @param[in,out] unit  null, or the signal's unit as text in a buffer of its length + 11 bytes.
 *                       "V" becomes, for example, "Vrms", "dBVpk", "Vrms^2/Hz" or "dBm"; with
 *                       ::QvmSpectrumOther, "" or "dB".
 *  @return 0; -20003 if n < 1; -20061 for an unknown kind, scale or display */
QVM_API QvmStatus QVM_CALL QvmFunc162(const double* spectrum, int32_t n, int32_t kind,
                                      int32_t scale, int32_t display, double df,
                                      QvmWindowConstants window, double* out, char* unit);

/** @} */

/** @name Waveform measurements
 *  Times are in samples from the first sample, interpolated along straight lines.
 *
 *  QvmFunc363() to QvmFunc366() share these arguments:
 *  - `method` is a ::QvmLevelMethod, and `bins` the size of its histogram. `bins` must be at
 *    least 1 even where no histogram is needed. The histogram takes 4 bytes of work memory per bin
 *    with any method, and is cleared and filled wherever levels come from it (always in
 *    QvmFunc366()): 10^8 bins hold 400 MB for about half a second, and 2^31 - 1 bins ask for
 *    8.6 GB.
 *  - `highRef`, `midRef` and `lowRef` are the reference levels: absolute if `percent` is 0, else in
 *    percent of the way from the low state level to the high one. The absolute levels come back
 *    in the opposite order: low, mid, high.
 *  - `number` says which pulse, cycle or edge to measure, counted from 1.
 *
 *  They first return -20317 if bins < 1 and -20001 without memory, with the results untouched; any
 *  later error sets every result to 0. The warning 20021 says that a histogram level held less than
 *  5 % of the samples, and comes with valid results. A NaN sample is never an extreme, unless it is
 *  the first, which makes the state levels NaN. An infinite sample is not refused either: levels
 *  and times that depend on it are not finite.
 *  @{ */

/** How the two state levels of a waveform are found. */
enum QvmLevelMethod {
  /** The centres of the fullest bins in the lowest and in the highest 40 % of the range. A tie goes
   *  to the outer bin. Even a clean square wave so reads half a bin inside its true levels. */
  QvmLevelsHistogram = 0,
  /** The minimum and the maximum. */
  QvmLevelsPeak = 1,
  /** The histogram levels if each holds more than 5 % of the samples, else the extremes. */
  QvmLevelsAutomatic = 2
};

/** The direction of an edge, of a trigger, or of the first edge of a pulse. */
enum QvmPolarity {
  QvmPolarityAny = -1,    /**< Whichever comes first; for QvmFunc364() only. */
  QvmPolarityFalling = 0, /**< From high to low. */
  QvmPolarityRising = 1   /**< From low to high. */
};

/** High and low state levels of a two-level waveform, and their difference.
 *  @return 0 or 20021; -20317; -20001; -20312 if n < 1 or x is null; -20316 for an unknown method;
 *          -20309 if the samples are all equal, except with ::QvmLevelsPeak */
QVM_API QvmStatus QVM_CALL QvmFunc363(const double* x, int32_t n, int32_t method, int32_t bins,
                                      double* high, double* low, double* amplitude);

/** Period, duration (pulse width), duty cycle and centre of one pulse of a pulse train. They are
 *  timed at the middle reference level. A crossing of it counts only after the waveform has left
 *  the band that reaches, on both sides, as far as the nearer of the other two. The record must
 *  hold 2·number + 1 crossings; the period is the time from the last but two of them to the last,
 *  whatever the polarity.
 *  @param polarity   a ::QvmPolarity
 *  @param[out] duty  duration / period, as a fraction
 *  @return 0 or 20021; -20317; -20001; -20323 if number < 1; with `percent`, the errors of
 *          QvmFunc363(), and -20309 if the state levels are equal; -20313 if the references are out
 *          of order; -20312 if n < 1 or x is null; -20311 without memory; -20308 for too few
 *          crossings or an unknown polarity */
QVM_API QvmStatus QVM_CALL QvmFunc364(const double* x, int32_t n, int32_t polarity, int32_t number,
                                      double highRef, double midRef, double lowRef, int32_t percent,
                                      int32_t method, int32_t bins, double* period,
                                      double* duration, double* duty, double* centre,
                                      double* lowRefOut, double* midRefOut, double* highRefOut);

/** Mean and RMS over one whole cycle of a periodic waveform. The cycle is that of QvmFunc364() with
 *  ::QvmPolarityAny; its start and its length are rounded to whole samples for the averages. After
 *  -20317 and -20001 the reference outputs hold the references as they were given.
 *  @param[out] start, end  the times of the cycle's first and last crossing
 *  @return those of QvmFunc364(), and -20001 also if the n values take more than 2^31 - 1 bytes,
 *          which only the 32-bit DLL meets (n ≥ 2^28); then -20319 if infinite samples leave the
 *          cycle without a length */
QVM_API QvmStatus QVM_CALL QvmFunc365(const double* x, int32_t n, int32_t number, double highRef,
                                      double midRef, double lowRef, int32_t percent, int32_t method,
                                      int32_t bins, double* mean, double* rms, double* start,
                                      double* end, double* lowRefOut, double* midRefOut,
                                      double* highRefOut);

/** Rise time or fall time, slew rate, overshoot and undershoot of one edge (transition). The edge
 *  runs from the last crossing of one outer reference level to the first crossing of the other.
 *
 *  The four aberrations are sought up to three edge lengths before and after it, and no further
 *  than halfway to the next edge. They are in percent of the amplitude, and 0 while the waveform
 *  stays within half a bin of its state level. They always refer to the histogram levels, so the
 *  warning 20021 can come with any method. With 3 bins those levels can coincide, which makes an
 *  aberration infinite. The waveform should rest for three samples before the edge: with fewer, the
 *  search can take in the edge's own first sample and report that as an aberration.
 *  @param polarity   ::QvmPolarityRising or ::QvmPolarityFalling; `number` counts only such edges
 *  @param[out] slew  (high reference - low reference) / duration: positive for a falling edge too
 *  @return 0 or 20021; -20317; -20001; -20323 if number < 1; the errors of QvmFunc363(); -20313 if
 *          the references are out of order; -20309 if the samples are all equal; -20311 without
 *          memory; -20313 if the outer references are equal; -20310 if there is no such edge;
 *          -20326 if its duration is 0 */
QVM_API QvmStatus QVM_CALL QvmFunc366(const double* x, int32_t n, int32_t polarity, int32_t number,
                                      double highRef, double midRef, double lowRef, int32_t percent,
                                      int32_t method, int32_t bins, double* slew, double* duration,
                                      double* start, double* end, double* lowRefOut,
                                      double* midRefOut, double* highRefOut, double* preUndershoot,
                                      double* preOvershoot, double* postUndershoot,
                                      double* postOvershoot);

/** Levels, delay, pulse width, rise time and fall time of a single pulse, without any settings. Top
 *  and base are the centres of the fullest bins in the two halves of a histogram of 101 bins.
 *
 *  A record that starts above its 50 % level holds a negative pulse: top and base are then swapped,
 *  and the amplitude and the slew rate are negative. The three percent levels, the overshoot and
 *  the preshoot are not swapped.
 *
 *  The four times are truncated to whole samples. Where the record ends before a level is reached,
 *  the time runs to its end. An error sets them to 0; after -20116 the other results stand.
 *  @param[out] overshoot, preshoot  how far the maximum lies above the upper level, and the minimum
 *                                   below the lower one, in the unit of x
 *  @param[out] delay, width         to the first crossing of 50 %, and from there to the second
 *  @param[out] rise, fall           between 10 % and 90 %, on the first and on the second edge
 *  @param[out] slew                 0.8·amplitude / the untruncated rise; 1e30 if that is 0
 *  @return 0; -20003 if n < 1; -20001 if the n values take more than 2^31 - 1 bytes, which only the
 *          32-bit DLL meets (n ≥ 2^28); -20116 if a time is not finite or lies outside the record,
 *          as for a constant one */
QVM_API QvmStatus QVM_CALL QvmFunc142(const double* x, int32_t n, double* amplitude,
                                      double* level90, double* level50, double* level10,
                                      double* top, double* base, double* overshoot,
                                      double* preshoot, int32_t* delay, int32_t* width,
                                      int32_t* rise, int32_t* fall, double* slew);

/** AC (RMS) and DC content of a signal. A Hanning window makes the estimate hold when the record is
 *  not a whole number of periods long; it needs at least two. The error falls fast with the number
 *  of periods P, and hardly depends on n from 100 to 10^5: for a sine of amplitude A and any phase
 *  it is up to, in the DC, 0.054·A for P from 2 to 3, 0.017·A from 3 to 5, 4.1e-3·A from 5 to
 *  10, 5.6e-4·A from 10 to 20 and 7.5e-5·A from 20 to 50; in the AC, 5.0 %, 0.48 %, 5.5e-4,
 *  3.6e-5 and 2.4e-6 of its value. Each figure is twice the worst error that random samples and
 *  a local search from their worst points found, rounded up to two significant digits.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc2(const double* x, int32_t n, double* ac, double* dc);

/** @} */

/** @name Correlation, deconvolution and two-dimensional convolution
 *  The correlation at lag m is r[m] = Σ conj(x[j - m])·y[j], so it peaks at a positive lag when
 *  y is a delayed x. `out` receives the nx + ny - 1 lags from -(nx - 1) to ny - 1. No mean is
 *  removed.
 *
 *  `algorithm` is a ::QvmConvolutionMethod and `normalisation` a ::QvmCorrelationNormalisation. An
 *  unknown normalisation is refused last, with the unscaled correlation in `out`. A full result of
 *  more than 2^31 - 1 values gives -20001. In two dimensions the FFT has exactly the shape of the
 *  full result, and is fastest when its sides have only small factors.
 *  @{ */

/** What each lag of a correlation is divided by. */
enum QvmCorrelationNormalisation {
  QvmCorrelationUnscaled = 0, /**< nothing */
  QvmCorrelationUnbiased = 1, /**< the number of products in its sum */
  QvmCorrelationBiased = 2    /**< max(nx, ny) */
};

/** Which part of a two-dimensional convolution is returned. */
enum QvmConvolutionSize {
  /** All of it: (xRows + yRows - 1) × (xCols + yCols - 1). */
  QvmConvolutionFull = 0,
  /** xRows × xCols, from row floor(yRows/2) and column floor(yCols/2) of the full result. */
  QvmConvolutionSame = 1,
  /** Where y lies wholly inside x: (xRows - yRows + 1) × (xCols - yCols + 1). */
  QvmConvolutionValid = 2
};

/** Cross-correlation of two real sequences, by FFT.
 *  @return 0; -20003 if nx < 1 or ny < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc33(const double* x, int32_t nx, const double* y, int32_t ny,
                                     double* out);

/** Cross-correlation of two real sequences, direct or by FFT.
 *  @return 0; -20003 if nx < 1 or ny < 1; -20061 for an unknown algorithm; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc373(const double* x, int32_t nx, const double* y, int32_t ny,
                                      int32_t algorithm, double* out);

/** Cross-correlation of two real sequences, with biased or unbiased normalisation.
 *  @return 0; -20003 if nx < 1 or ny < 1; -20061 for an unknown algorithm; -20001 without memory;
 *          -20061 for an unknown normalisation */
QVM_API QvmStatus QVM_CALL QvmFunc376(const double* x, int32_t nx, const double* y, int32_t ny,
                                      int32_t algorithm, int32_t normalisation, double* out);

/** Autocorrelation of n real samples, by FFT.
 *  @param[out] out  2n - 1 values, with lag 0 at index n - 1
 *  @return 0; -20003 if n < 1; -20001 without memory; -20061 for an unknown normalisation */
QVM_API QvmStatus QVM_CALL QvmFunc424(const double* x, int32_t n, int32_t normalisation,
                                      double* out);

/** Cross-correlation of two complex sequences, direct or by FFT.
 *  @return 0; -20003 if nx < 1 or ny < 1; -20061 for an unknown algorithm; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc421(const QvmComplex* x, int32_t nx, const QvmComplex* y,
                                      int32_t ny, int32_t algorithm, QvmComplex* out);

/** Cross-correlation of two complex sequences, with biased or unbiased normalisation.
 *  @return 0; -20003 if nx < 1 or ny < 1; -20061 for an unknown algorithm; -20001 without memory;
 *          -20061 for an unknown normalisation */
QVM_API QvmStatus QVM_CALL QvmFunc490(const QvmComplex* x, int32_t nx, const QvmComplex* y,
                                      int32_t ny, int32_t algorithm, int32_t normalisation,
                                      QvmComplex* out);

/** Autocorrelation of n complex samples, by FFT.
 *  @param[out] out  2n - 1 values, with lag 0 at index n - 1
 *  @return 0; -20003 if n < 1; -20001 without memory; -20061 for an unknown normalisation */
QVM_API QvmStatus QVM_CALL QvmFunc425(const QvmComplex* x, int32_t n, int32_t normalisation,
                                      QvmComplex* out);

/** Deconvolution: the real sequence whose linear convolution with h is y.
 *  It divides the spectra, at the first power of two not below ny. If a bin of h's spectrum is zero
 *  to within rounding, it divides the polynomials instead, in O(ny²) time; errors then grow along
 *  the result if h has a zero outside the unit circle. Nothing is regularised: noise in y is
 *  amplified wherever h is weak.
 *  @param[out] out  ny - nh + 1 values
 *  @return 0; -20003 if ny < 1 or nh < 1; -20008 if nh > ny; -20001 without memory; -20060 if h is
 *          all zero */
QVM_API QvmStatus QVM_CALL QvmFunc54(const double* y, int32_t ny, const double* h, int32_t nh,
                                     double* out);

/** Two-dimensional convolution of two real matrices.
 *  The full result is out[i][j] = Σ x[p][q]·y[i - p][j - q].
 *  @param sizeMode  a ::QvmConvolutionSize, which gives the shape of `out`
 *  @return 0; -20061 for an unknown size mode; -20003 if a side is below 1; -20008 for the valid
 *          size if y is taller or wider than x; -20061 for an unknown algorithm; -20001 without
 *          memory */
QVM_API QvmStatus QVM_CALL QvmFunc392(const double* x, int32_t xRows, int32_t xCols,
                                      const double* y, int32_t yRows, int32_t yCols,
                                      int32_t sizeMode, int32_t algorithm, double* out);

/** Two-dimensional convolution of two complex matrices.
 *  The arguments and codes are those of QvmFunc392(). */
QVM_API QvmStatus QVM_CALL QvmFunc393(const QvmComplex* x, int32_t xRows, int32_t xCols,
                                      const QvmComplex* y, int32_t yRows, int32_t yCols,
                                      int32_t sizeMode, int32_t algorithm, QvmComplex* out);

/** Two-dimensional cross-correlation of two real matrices.
 *  @param[out] out  (xRows + yRows - 1) × (xCols + yCols - 1) values, with lag (0, 0) at row
 *                   xRows - 1, column xCols - 1
 *  @return 0; -20003 if a side is below 1; -20061 for an unknown algorithm; -20001 without
 *          memory */
QVM_API QvmStatus QVM_CALL QvmFunc422(const double* x, int32_t xRows, int32_t xCols,
                                      const double* y, int32_t yRows, int32_t yCols,
                                      int32_t algorithm, double* out);

/** Two-dimensional cross-correlation of two complex matrices.
 *  It is x that is conjugated. The arguments and codes are those of QvmFunc422(). */
QVM_API QvmStatus QVM_CALL QvmFunc423(const QvmComplex* x, int32_t xRows, int32_t xCols,
                                      const QvmComplex* y, int32_t yRows, int32_t yCols,
                                      int32_t algorithm, QvmComplex* out);

/** Two-dimensional autocorrelation of a real matrix, by FFT.
 *  @param[out] out  (2·rows - 1) × (2·cols - 1) values, with lag (0, 0) in the middle
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc426(const double* x, int32_t rows, int32_t cols, double* out);

/** Two-dimensional autocorrelation of a complex matrix, by FFT.
 *  @param[out] out  (2·rows - 1) × (2·cols - 1) values, with lag (0, 0) in the middle
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc427(const QvmComplex* x, int32_t rows, int32_t cols,
                                      QvmComplex* out);

/** @} */

/** @name Decimation, integration and differentiation
 *  Decimation takes the samples in groups of `factor`, and keeps the first of each group or, if
 *  `averaging` is nonzero, its mean. It applies no other filter against aliasing.
 *
 *  An error leaves the outputs untouched.
 *  @{ */

/** Decimation (downsampling) of a real array. Samples after the last whole group are dropped.
 *  @param[out] out  n / factor values; null to put them at the front of x
 *  @return 0; -20003 if n < 1; -20022 unless 1 <= factor <= n */
QVM_API QvmStatus QVM_CALL QvmFunc53(double* x, int32_t n, int32_t factor, int32_t averaging,
                                     double* out);

/** Decimation (downsampling) of a complex array. Otherwise as QvmFunc53(). */
QVM_API QvmStatus QVM_CALL QvmFunc360(QvmComplex* x, int32_t n, int32_t factor, int32_t averaging,
                                      QvmComplex* out);

/** Continuous decimation of a real stream, block by block. The result does not depend on how the
 *  stream is cut; a mean comes with the block that completes its group. Each thread has one such
 *  stream, which starts at its first call and whenever `reset` is nonzero. Only then are `factor`
 *  and `startIndex` read; if one is refused, so is every block until the next reset. A block
 *  without averaging drops a group that an earlier one left incomplete.
 *  @param[in,out] x      n samples, which may be none; the results replace the first of them
 *  @param startIndex     how many samples of the stream to skip
 *  @param[out] outCount  the number of results
 *  @return 0; -20001 without memory; -20003 if n < 0; -20140 if factor < 1; -20059 if
 *          startIndex < 0 */
QVM_API QvmStatus QVM_CALL QvmFunc417(double* x, int32_t n, int32_t factor, int32_t averaging,
                                      int32_t startIndex, int32_t reset, int32_t* outCount);

/** Continuous decimation of a complex stream, block by block. It is as QvmFunc417(), with a stream
 *  of its own. */
QVM_API QvmStatus QVM_CALL QvmFunc418(QvmComplex* x, int32_t n, int32_t factor, int32_t averaging,
                                      int32_t startIndex, int32_t reset, int32_t* outCount);

/** Running (cumulative) integral of a sampled signal by Simpson's rule.
 *  out[k] = out[k-1] + dt (x[k-1] + 4 x[k] + x[k+1]) / 6, starting from 0.
 *  @param initial, final  the samples x[-1] and x[n]
 *  @param[out] out        n values; may be x, and null means x
 *  @return 0; -20003 if n < 1; -20016 if dt <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc95(double* x, int32_t n, double dt, double initial, double final,
                                     double* out);

/** Derivative of a sampled signal by central differences. out[k] = (x[k+1] - x[k-1]) / (2 dt).
 *  @param initial, final  the samples x[-1] and x[n]
 *  @param[out] out        n values; may be x, and null means x
 *  @return 0; -20003 if n < 1; -20016 if dt <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc56(double* x, int32_t n, double dt, double initial, double final,
                                     double* out);

/** The difference formulas of QvmFunc367(), and the samples outside x that each needs. */
enum QvmDerivativeMethod {
  /** (x[k+1] - x[k-1]) / (2 dt); initial = {x[-1]}, final = {x[n]}. */
  QvmDerivativeCentral = 0,
  /** (x[k-2] - 8 x[k-1] + 8 x[k+1] - x[k+2]) / (12 dt); initial = {x[-2], x[-1]},
   *  final = {x[n], x[n+1]}. */
  QvmDerivativeFourthOrder = 1,
  /** (x[k+1] - x[k]) / dt; final = {x[n]}. */
  QvmDerivativeForward = 2,
  /** (x[k] - x[k-1]) / dt; initial = {x[-1]}. */
  QvmDerivativeBackward = 3
};

/** Derivative of a sampled signal by central, fourth-order, forward or backward differences.
 *  @param initial, final  the samples before and after x. The method reads the first one or two of
 *                         each; an array that it does not need may be null.
 *  @param method          a ::QvmDerivativeMethod
 *  @param[out] out        n values; may be x, and null means x
 *  @return 0; -20061 for an unknown method; -20003 if a count is too small for it (-20006 for the
 *          fourth order); -20003 if n < 1; -20016 if dt <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc367(double* x, int32_t n, double dt, const double* initial,
                                      int32_t initialCount, const double* final, int32_t finalCount,
                                      int32_t method, double* out);

/** @} */

/** @name Triggers and threshold runs
 *  Each export with a `reset` follows one stream on each thread, from block to block. The stream
 *  starts at the thread's first call and whenever `reset` is nonzero. An error leaves the outputs
 *  untouched.
 *  @{ */

/** Level trigger (level-crossing detection) with hysteresis on a stream. A rising trigger is armed
 *  by a sample below level - |hysteresis| and then fires at the first one at or above `level`; a
 *  falling one is its mirror image. It stays armed from block to block. Once it has fired, the rest
 *  of that block is not examined, not even to arm it again.
 *  @param slope       ::QvmPolarityRising or ::QvmPolarityFalling; any other never fires
 *  @param[out] index  the sample of this block at which it fired; 0 if it did not
 *  @param[out] found  1 if it fired, else 0
 *  @return 0; -20001 without memory; -20004 if n < 0 */
QVM_API QvmStatus QVM_CALL QvmFunc419(const double* x, int32_t n, double level, double hysteresis,
                                      int32_t slope, int32_t reset, int32_t* index, int32_t* found);

/** Level triggers with hysteresis on several channels of a stream. Each is as in QvmFunc419(), and
 *  every array but x has one entry for each channel.
 *  @param x  `channels` rows of n samples
 *  @return 0; -20003 if channels < 1, n < 1 or their product exceeds 2^31 - 1; -20058 if `channels`
 *          has changed without a reset; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc420(const double* x, int32_t channels, int32_t n,
                                      const double* level, const double* hysteresis,
                                      const int32_t* slope, int32_t reset, int32_t* index,
                                      int32_t* found);

/** Threshold detection: finds the runs of at least `width` samples at or above a threshold. A NaN
 *  counts as above it.
 *  @param[out] indices  the first sample of each run; n / (width + 1) + 2 entries always suffice
 *  @param[out] count    the number of runs
 *  @return 0; -20003 if n < 1; -20013 unless 1 <= width < n */
QVM_API QvmStatus QVM_CALL QvmFunc237(const double* x, int32_t n, double threshold, int32_t width,
                                      int32_t* indices, int32_t* count);

/** Threshold detection on a stream, block by block. Each run of QvmFunc237() is reported once, with
 *  the block in which it reaches `width` samples.
 *  @param lastBlock     nonzero to end the stream after this block; the next call starts a new one
 *  @param[out] indices  the first sample of each run, counted from the start of the stream modulo
 *                       2^32; n / (width + 1) + 2 entries always suffice
 *  @param[out] count    the number of runs reported with this block
 *  @return 0; -20003 if n < 0; -20013 unless 1 <= width <= 2^30; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc493(const double* x, int32_t n, double level, int32_t width,
                                      int32_t reset, int32_t lastBlock, int32_t* indices,
                                      int32_t* count);

/** @} */

/** @name Peak and valley detection
 *  @{ */

/** What QvmFunc194() looks for. */
enum QvmExtremum {
  QvmFindPeaks = 0,  /**< Maxima above the threshold. */
  QvmFindValleys = 1 /**< Minima below the threshold. */
};

/** Peak detection or valley detection in a signal or a stream, by quadratic fits. A parabola is
 *  fitted to every `width` consecutive samples, and reported if its vertex lies in the middle half
 *  of them and beyond the threshold. A second derivative below 1e-10 in magnitude never makes a
 *  peak.
 *
 *  Each thread follows one stream; an error ends it. Of two vertices less than a sample apart the
 *  more extreme is reported, or the first if a call has already returned it.
 *  @param polarity    a ::QvmExtremum; any other finds nothing
 *  @param initialize  nonzero for the first block of a stream
 *  @param endOfData   nonzero for the last block; set both for a whole signal
 *  @param[out] count  the number found with this block; 0 after an error
 *  @param[out] locations, amplitudes, secondDerivatives  each receives a new array of `count`
 *                     values, which the caller gives to free(), or null if there are none: on
 *                     Windows to the free() of msvcrt.dll, which the DLL uses. Locations are in
 *                     samples from the start of the stream.
 *  @return 0; -20061 unless 3 <= width <= 2^30; -20013 if n < width, in any block; -20064 if no
 *          stream is open; -20058 if the width has changed; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc194(const double* x, int32_t n, double threshold, int32_t width,
                                      int32_t polarity, int32_t initialize, int32_t endOfData,
                                      int32_t* count, double** locations, double** amplitudes,
                                      double** secondDerivatives);

/** @} */

QVM_END_DECLARATIONS

#endif
