/** @file
 *  Signal generation, spectral analysis and waveform measurement. */
#ifndef QUOLSAR_SIGNALS_H
#define QUOLSAR_SIGNALS_H

#include <quolsar/fft.h>
#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Noise and random sequences
 *  @{ */

/** @} */

/** @name Periodic waveforms and test patterns
 *  Each writes n samples to `out`; an error leaves the outputs untouched.
 *
 *  A wave takes its frequency in cycles per sample and its phase in degrees. On entry `*phase` is
 *  the phase of sample 0; on return it is that of sample n, in [0, 360), so that the next call
 *  continues the wave.
 *
 *  A pattern with `delay` and `dt`, which share one unit of time, has sample i at
 *  t = i * dt - delay.
 *  @{ */

/** How QvmFunc9() reads between the entries of its table. */
enum QvmTableInterpolation {
  QvmInterpolationNone = 0,  /**< The entry at or before the position. Any unknown code too. */
  QvmInterpolationLinear = 1 /**< A straight line to the next entry; the first follows the last. */
};

/** Sine wave that continues from call to call. The samples come from a recurrence and never exceed
 *  |amplitude|. Their error grows with n: after 10^6 samples it is about 1e-10 of the amplitude,
 *  but 3e-5 for frequencies very near 0.25. Each call starts the recurrence afresh.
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

/** Square wave with a duty cycle that continues from call to call. It is `amplitude` for the first
 *  `duty` percent of each period and -`amplitude` for the rest.
 *  @param duty  in percent; clamped to [0, 100], and NaN acts as 0
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc165(int32_t n, double amplitude, double frequency, double* phase,
                                      double duty, double* out);

/** Arbitrary wave from a table of one period that continues from call to call. With size < 1 the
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

/** Linear chirp (swept sine). out[i] = amplitude * sin(2 pi f1 i + pi (f2 - f1) i^2 / n).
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

/** Sinc pattern. out[i] = amplitude * sin(pi t) / (pi t), and `amplitude` at t = 0.
 *  @return 0; -20003 if n < 1; -20016 if dt <= 0 or NaN */
QVM_API QvmStatus QVM_CALL QvmFunc157(int32_t n, double amplitude, double delay, double dt,
                                      double* out);

/** Periodic sinc (Dirichlet kernel). out[i] = amplitude * sin(order t / 2) / (order sin(t / 2)).
 *  Its peaks lie at the multiples of 2 pi; for an even order they alternate in sign.
 *  @return 0; -20140 if order < 1; -20003 if n < 1; -20016 if dt <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc349(int32_t n, double amplitude, double delay, double dt,
                                      int32_t order, double* out);

/** Gaussian monopulse, the derivative of a Gaussian. With u = pi * centreFrequency * t it is
 *  proportional to u exp(-2 u^2), and reaches plus and minus `amplitude` at u = 1/2 and -1/2.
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
 *  skew * width, and is zero elsewhere.
 *  @return 0; -20003 if n < 1; -20140 if width <= 0; -20016 if dt <= 0; -20053 unless
 *          0 <= skew <= 1 */
QVM_API QvmStatus QVM_CALL QvmFunc350(int32_t n, double amplitude, double delay, double dt,
                                      double width, double skew, double* out);

/** @} */

/** @name Spectra and network functions
 *  @{ */

/** @} */

/** @name Tone extraction and harmonic analysis
 *  @{ */

/** @} */

/** @name Measurements on a spectrum
 *  @{ */

/** @} */

/** @name Waveform measurements
 *  @{ */

/** @} */

/** @name Correlation, deconvolution and two-dimensional convolution
 *  The correlation at lag m is r[m] = Σ conj(x[j - m])·y[j], so it peaks at a positive lag when y
 * is a delayed x. `out` receives the nx + ny - 1 lags from -(nx - 1) to ny - 1. No mean is removed.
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
 *  @return 0; -20003 if a side is below 1; -20061 for an unknown algorithm; -20001 without memory
 */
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
 *  @{ */

/** @} */

/** @name Triggers and threshold runs
 *  @{ */

/** @} */

/** @name Peak and valley detection
 *  @{ */

/** @} */

QVM_END_DECLARATIONS

#endif
