/** @file
 *  Windows, and the design and running of IIR and FIR filters. */
#ifndef QUOLSAR_FILTERS_H
#define QUOLSAR_FILTERS_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** Which frequencies an IIR or FIR filter passes, for the exports that take a `filterType`. */
enum QvmFilterType {
  QvmFilterLowpass = 0,  /**< those below the cut-off */
  QvmFilterHighpass = 1, /**< those above the cut-off */
  QvmFilterBandpass = 2, /**< those between the two band edges */
  QvmFilterBandstop = 3  /**< all but those between the two band edges */
};

/** @name Windows
 *  Each export multiplies n samples in place by the weights w[0] .. w[n-1]; both parts of a complex
 *  sample get the same weight. To obtain the weights, pass an array of ones. In the formulas d =
 *  |2k/n - 1|, the distance from the middle.
 *
 *  Unless an export says otherwise, the window is periodic, as suits a spectrum: w[n-k] = w[k],
 *  with the peak at n/2 and w[0] standing alone; a single sample is left as it is; and a NaN
 *  parameter is not refused but gives NaN weights. An error leaves the samples untouched.
 *  @{ */

/** The window types, for the exports that take a type code. The cosine sums, 0 to 11, are those of
 *  QvmFunc85() with the coefficients shown; 10 is not a type. */
enum QvmWindowType {
  QvmWindowRectangular = 0,      /**< 1 */
  QvmWindowHanning = 1,          /**< 0.5, 0.5 */
  QvmWindowHamming = 2,          /**< 0.54, 0.46 */
  QvmWindowBlackmanHarris3 = 3,  /**< 0.42323, 0.49755, 0.07922 */
  QvmWindowExactBlackman = 4,    /**< 7938/18608, 9240/18608, 1430/18608 */
  QvmWindowBlackman = 5,         /**< 0.42, 0.5, 0.08 */
  QvmWindowFlatTop = 6,          /**< five terms, for measuring amplitudes */
  QvmWindowBlackmanHarris4 = 7,  /**< 0.35875, 0.48829, 0.14128, 0.01168 */
  QvmWindowBlackmanHarris7 = 8,  /**< seven terms, with the lowest side lobes */
  QvmWindowLowSidelobe = 9,      /**< five terms */
  QvmWindowBlackmanNuttall = 11, /**< 0.3635819, 0.4891775, 0.1365995, 0.0106411 */
  QvmWindowTriangle = 30,        /**< see QvmFunc180() */
  QvmWindowBartlettHann = 31,    /**< see QvmFunc343() */
  QvmWindowBohman = 32,          /**< see QvmFunc344() */
  QvmWindowParzen = 33,          /**< see QvmFunc345() */
  QvmWindowWelch = 34,           /**< see QvmFunc346() */
  QvmWindowKaiser = 60,          /**< the parameter is beta; see QvmFunc113() */
  QvmWindowDolphChebyshev = 61, /**< the parameter is in dB, and 60 if negative; see QvmFunc279() */
  QvmWindowGaussian = 62        /**< the parameter is sigma; see QvmFunc280() */
};

/** Hanning (Hann) window on real samples. w[k] = 0.5 - 0.5 cos(2πk/n).
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc89(double* x, int32_t n);

/** Hanning (Hann) window on complex samples. See QvmFunc89(). */
QVM_API QvmStatus QVM_CALL QvmFunc430(QvmComplex* x, int32_t n);

/** Hamming window on real samples. w[k] = 0.54 - 0.46 cos(2πk/n).
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc88(double* x, int32_t n);

/** Hamming window on complex samples. See QvmFunc88(). */
QVM_API QvmStatus QVM_CALL QvmFunc431(QvmComplex* x, int32_t n);

/** Blackman window on real samples. w[k] = 0.42 - 0.5 cos(2πk/n) + 0.08 cos(4πk/n).
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc14(double* x, int32_t n);

/** Blackman window on complex samples. See QvmFunc14(). */
QVM_API QvmStatus QVM_CALL QvmFunc432(QvmComplex* x, int32_t n);

/** Exact Blackman window on real samples. The cosine sum of ::QvmWindowExactBlackman.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc72(double* x, int32_t n);

/** Exact Blackman window on complex samples. See QvmFunc72(). */
QVM_API QvmStatus QVM_CALL QvmFunc435(QvmComplex* x, int32_t n);

/** Three-term Blackman-Harris window on real samples. The cosine sum of
 *  ::QvmWindowBlackmanHarris3.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc15(double* x, int32_t n);

/** Three-term Blackman-Harris window on complex samples. See QvmFunc15(). */
QVM_API QvmStatus QVM_CALL QvmFunc433(QvmComplex* x, int32_t n);

/** Blackman-Nuttall window on real samples. The cosine sum of ::QvmWindowBlackmanNuttall.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc336(double* x, int32_t n);

/** Blackman-Nuttall window on complex samples. See QvmFunc336(). */
QVM_API QvmStatus QVM_CALL QvmFunc434(QvmComplex* x, int32_t n);

/** Flat-top window on real samples. The cosine sum with the coefficients 0.215578948,
 *  0.41663158, 0.277263158, 0.083578947 and 0.006947368.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc80(double* x, int32_t n);

/** Flat-top window on complex samples. See QvmFunc80(). */
QVM_API QvmStatus QVM_CALL QvmFunc436(QvmComplex* x, int32_t n);

/** General cosine-sum window on real samples. w[k] is the sum of (-1)^j coefficients[j]
 *  cos(2πjk/n) over j = 0 .. count-1.
 *  @return 0; -20003 if n < 1, or if n > 1 and count < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc85(double* x, int32_t n, const double* coefficients,
                                     int32_t count);

/** General cosine-sum window on complex samples. See QvmFunc85(). */
QVM_API QvmStatus QVM_CALL QvmFunc437(QvmComplex* x, int32_t n, const double* coefficients,
                                      int32_t count);

/** Triangle (Bartlett) window on real samples. w[k] = 1 - d. x[0] is set to 0, even if it is the
 *  only sample.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc180(double* x, int32_t n);

/** Triangle (Bartlett) window on complex samples. See QvmFunc180(). */
QVM_API QvmStatus QVM_CALL QvmFunc439(QvmComplex* x, int32_t n);

/** Bartlett-Hann window on real samples. w[k] = 0.62 - 0.24 d + 0.38 cos(πd).
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc343(double* x, int32_t n);

/** Bartlett-Hann window on complex samples. See QvmFunc343(). */
QVM_API QvmStatus QVM_CALL QvmFunc446(QvmComplex* x, int32_t n);

/** Bohman window on real samples. w[k] = (1 - d) cos(πd) + sin(πd)/π.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc344(double* x, int32_t n);

/** Bohman window on complex samples. See QvmFunc344(). */
QVM_API QvmStatus QVM_CALL QvmFunc447(QvmComplex* x, int32_t n);

/** Parzen window on real samples. w[k] = 1 - 6d² + 6d³ up to d = 1/2, and 2(1 - d)³ beyond.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc345(double* x, int32_t n);

/** Parzen window on complex samples. See QvmFunc345(). */
QVM_API QvmStatus QVM_CALL QvmFunc448(QvmComplex* x, int32_t n);

/** Welch window on real samples. w[k] = 1 - d².
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc346(double* x, int32_t n);

/** Welch window on complex samples. See QvmFunc346(). */
QVM_API QvmStatus QVM_CALL QvmFunc449(QvmComplex* x, int32_t n);

/** Kaiser window on real samples. w[k] = I0(beta sqrt(1 - d²)) / I0(beta), to 1e-8, for any
 *  finite beta. A single sample is divided by I0(beta).
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc113(double* x, int32_t n, double beta);

/** Kaiser window on complex samples. See QvmFunc113(). */
QVM_API QvmStatus QVM_CALL QvmFunc440(QvmComplex* x, int32_t n, double beta);

/** Dolph-Chebyshev window on real samples. It is the window of n + 1 points whose side lobes all
 *  lie `sidelobeDb` below the main lobe, scaled to a peak of 1, without its last point. A
 *  negative level means 0 dB.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc279(double* x, int32_t n, double sidelobeDb);

/** Dolph-Chebyshev window on complex samples. See QvmFunc279(). */
QVM_API QvmStatus QVM_CALL QvmFunc442(QvmComplex* x, int32_t n, double sidelobeDb);

/** Gaussian window on real samples. The standard deviation is sigma (n + 1) samples; a sigma
 *  that is 0 or negative means 0.2.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc280(double* x, int32_t n, double sigma);

/** Gaussian window on complex samples. See QvmFunc280(). */
QVM_API QvmStatus QVM_CALL QvmFunc441(QvmComplex* x, int32_t n, double sigma);

/** Tukey (tapered cosine) window on real samples. For a ratio below 1 it is symmetric, not
 *  periodic: with m = floor(ratio n / 2), the first m weights are sin²(πk/2m), the last m mirror
 *  them, and the others are 1. A ratio of 0 or less, or NaN, changes nothing; one of 1 or more
 *  gives the periodic window of QvmFunc89().
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc278(double* x, int32_t n, double ratio);

/** Tukey (tapered cosine) window on complex samples. See QvmFunc278(). */
QVM_API QvmStatus QVM_CALL QvmFunc438(QvmComplex* x, int32_t n, double ratio);

/** Cosine taper over the first and last tenth of real samples. This is QvmFunc278() with the
 *  ratio 0.2. */
QVM_API QvmStatus QVM_CALL QvmFunc35(double* x, int32_t n);

/** Exponential window on real samples. w[k] = finalValue^(k/(n-1)), which runs from 1 to
 *  `finalValue`.
 *  @return 0; -20006 if n < 2; -20027 if finalValue <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc74(double* x, int32_t n, double finalValue);

/** Exponential window on complex samples. See QvmFunc74(). */
QVM_API QvmStatus QVM_CALL QvmFunc444(QvmComplex* x, int32_t n, double finalValue);

/** Force (impact) window on real samples. Keeps the first floor(dutyPercent n / 100) samples and
 *  sets the others to 0. A negative or NaN duty keeps none.
 *  @return 0; -20006 if n < 2 */
QVM_API QvmStatus QVM_CALL QvmFunc81(double* x, int32_t n, double dutyPercent);

/** Force (impact) window on complex samples. See QvmFunc81(). */
QVM_API QvmStatus QVM_CALL QvmFunc443(QvmComplex* x, int32_t n, double dutyPercent);

/** Symmetric window of any type on real samples. Here w[n-1-k] = w[k], as suits the design of a
 *  filter: the weights are the periodic window of n - 1 points, then w[0] again (so two Hanning
 *  weights are 1, 1). The Dolph-Chebyshev window is the equiripple one of n points, and the
 *  Gaussian has a standard deviation of sigma n samples.
 *  @param type a ::QvmWindowType, which also says what `parameter` is
 *  @return 0, for n = 1 whatever the type; -20003 if n < 1; -20001 without memory; -20061 for an
 *      invalid type */
QVM_API QvmStatus QVM_CALL QvmFunc281(double* x, int32_t n, int32_t type, double parameter);

/** Symmetric window of any type on complex samples. See QvmFunc281(). */
QVM_API QvmStatus QVM_CALL QvmFunc429(QvmComplex* x, int32_t n, int32_t type, double parameter);

/** @} */

/** @name Window constants and scaled windows
 *  A window lowers a tone by its coherent gain, and widens each bin, for noise, to its equivalent
 *  noise bandwidth. All the windows here are periodic.
 *  @{ */

/** The two numbers that correct a spectrum for a window of n weights w. */
typedef struct QvmWindowConstants {
  double enbw;         /**< equivalent noise bandwidth in bins: n Σw² / (Σw)² */
  double coherentGain; /**< the mean weight: Σw / n */
} QvmWindowConstants;

/** Tabled noise bandwidth and coherent gain of a window type. The values are those of a long
 *  window, to 3e-6. An error leaves them untouched.
 *  @param type a ::QvmWindowType from 0 to 11 or from 31 to 34
 *  @return 0; -20061 for any other type */
QVM_API QvmStatus QVM_CALL QvmFunc282(int32_t type, QvmWindowConstants* constants);

/** Noise bandwidth and coherent gain of a window given by its n weights. If they sum to 0, the
 *  bandwidth is infinite or NaN. An error leaves the constants untouched.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc283(const double* w, int32_t n, QvmWindowConstants* constants);

/** Noise bandwidth and coherent gain of a window of any type and length. The cosine sums give
 *  the values of QvmFunc282() for every n; the other types are measured over n points. An error
 *  sets both constants to NaN.
 *  @param type a ::QvmWindowType, which also says what `parameter` is
 *  @return 0; -20003 if n < 1; -20061 for an invalid type; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc445(int32_t n, int32_t type, double parameter,
                                      QvmWindowConstants* constants);

/** Scaled window of any type on real samples, which keeps the amplitude of a tone. Multiplies x
 *  in place by the window divided by its coherent gain. If the gain is 0 (a triangle of one
 *  point) or too small to have a reciprocal, x stays as it is; so it does on an error.
 *  @param type a ::QvmWindowType, which also says what `parameter` is
 *  @param[out] constants those of the unscaled window, as from QvmFunc445(); untouched if n < 0,
 *      NaN on any other error
 *  @return 0; -20004 if n < 0; -20061 for an invalid type; -20003 if n = 0 and the type is no
 *      cosine sum; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc337(double* x, int32_t n, int32_t type, double parameter,
                                      QvmWindowConstants* constants);

/** Scaled window of any type on complex samples. See QvmFunc337(). */
QVM_API QvmStatus QVM_CALL QvmFunc428(QvmComplex* x, int32_t n, int32_t type, double parameter,
                                      QvmWindowConstants* constants);

/** Scaled window on real samples, for the types without a parameter. This is QvmFunc337() with
 *  the parameter 0, which makes Kaiser rectangular, Dolph-Chebyshev a single spike at x[0], and
 *  the Gaussian sigma 0.2. */
QVM_API QvmStatus QVM_CALL QvmFunc152(double* x, int32_t n, int32_t type,
                                      QvmWindowConstants* constants);

/** @} */

/** @name IIR cascades
 *  @{ */

/** @} */

/** @name IIR design to direct form
 *  @{ */

/** @} */

/** @name One-shot IIR filters
 *  @{ */

/** @} */

/** @name FIR design by windows
 *  @{ */

/** @} */

/** @name Equiripple FIR design
 *  @{ */

/** @} */

/** @name Narrowband FIR filters
 *  @{ */

/** @} */

/** @name Direct-form and zero-phase filtering
 *  The filter is a[0] y[i] = b[0] x[i] + b[1] x[i-1] + ... - a[1] y[i-1] - a[2] y[i-2] - ..., with
 *  real coefficients. y receives n values and may be x itself.
 *
 *  A history holds the values before the block, oldest first, and is left ready for the next block.
 *  Start a stream with histories of zeros; however it is cut into blocks, the result has the same
 *  bits. An error leaves y and the histories untouched.
 *  @{ */

/** FIR filter of real samples, with a history for filtering in blocks. Allocates nothing.
 *  @param[in,out] state the tapCount - 1 inputs before x
 *  @return 0; -20003 if n < 1 or tapCount < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc352(const double* x, int32_t n, const double* taps, double* state,
                                      int32_t tapCount, double* y);

/** FIR filter of complex samples, with a history for filtering in blocks. See QvmFunc352(). */
QVM_API QvmStatus QVM_CALL QvmFunc353(const QvmComplex* x, int32_t n, const double* taps,
                                      QvmComplex* state, int32_t tapCount, QvmComplex* y);

/** Direct-form IIR filter of real samples, with histories for filtering in blocks. An output of
 *  magnitude DBL_MIN or less is stored as 0; a[0] = 0 gives infinities or NaNs. Allocates
 *  nothing.
 *  If `a` or `aState` is null, or aCount < 1, this is QvmFunc352() with the taps b, and a[0]
 *  does not divide: so pass an `aState` that is not null even when aCount is 1.
 *  @param[in,out] aState the aCount - 1 outputs before y
 *  @param[in,out] bState the bCount - 1 inputs before x
 *  @return 0; -20003 if n < 1 or bCount < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc92(const double* x, int32_t n, const double* a, double* aState,
                                     int32_t aCount, const double* b, double* bState,
                                     int32_t bCount, double* y);

/** Direct-form IIR filter of complex samples, with histories for filtering in blocks. See
 *  QvmFunc92(). */
QVM_API QvmStatus QVM_CALL QvmFunc354(const QvmComplex* x, int32_t n, const double* a,
                                      QvmComplex* aState, int32_t aCount, const double* b,
                                      QvmComplex* bState, int32_t bCount, QvmComplex* y);

/** Zero-phase (forward-backward) filter of real samples. The two passes square the magnitude
 *  response and cancel the phase. They start from rest, with max(aCount, bCount) zeros added at
 *  each end of x; the longer tail of an IIR filter is cut off there, which shows near the end of
 *  y. A null `a`, or aCount < 1, means an FIR filter.
 *  @return 0, also for n = 0; -20003 if n < 0 or bCount < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc385(const double* x, int32_t n, const double* a, int32_t aCount,
                                      const double* b, int32_t bCount, double* y);

/** @} */

/** @name Savitzky-Golay and median filters
 *  An error leaves the outputs untouched.
 *  @{ */

/** Savitzky-Golay smoothing of real samples. y[i] is the value at i of the least-squares
 *  polynomial through the N = 2 sidePoints + 1 samples around x[i]. The first and the last
 *  `sidePoints` outputs lie on the polynomials of the first and the last window. Accuracy falls
 *  with the order: expect errors of 1e-12 at order 10 and 1e-8 at order 18.
 *  @param weights null, or N weights for the squared errors; their signs are ignored
 *  @param[out] y n values
 *  @return 0; -20063 if polynomialOrder < 1; -20037 if N <= polynomialOrder; -20008 if n < N;
 *      -20001 without memory; -20041 if no more than `polynomialOrder` weights are nonzero;
 *      -20068 for a NaN or infinite weight; -20041 if the fit is numerically singular, as it is
 * from an order of 25 to 35 */
QVM_API QvmStatus QVM_CALL QvmFunc356(const double* x, int32_t n, int32_t polynomialOrder,
                                      int32_t sidePoints, const double* weights, double* y);

/** Savitzky-Golay smoothing of complex samples. Each part is smoothed as by QvmFunc356(), but
 *  here y may be x. */
QVM_API QvmStatus QVM_CALL QvmFunc357(const QvmComplex* x, int32_t n, int32_t polynomialOrder,
                                      int32_t sidePoints, const double* weights, QvmComplex* y);

/** Savitzky-Golay smoothing matrix and polynomial coefficients. Both multiply the N = 2
 *  sidePoints + 1 samples of a window, which lie at t = -sidePoints .. sidePoints.
 *  @param weights as for QvmFunc356()
 *  @param[out] smoothing N × N; row r gives the fitted value at sample r
 *  @param[out] coefficients (polynomialOrder + 1) × N; row k gives the coefficient of t^k, which
 *      is the k-th derivative at the centre over k!. If `wantCoefficients` is 0 it is not
 *      written and may be null.
 *  @return as QvmFunc356(), except for -20008 */
QVM_API QvmStatus QVM_CALL QvmFunc355(int32_t polynomialOrder, int32_t sidePoints,
                                      const double* weights, int32_t wantCoefficients,
                                      double* smoothing, double* coefficients);

/** Median filter (running median) of real samples. y[i] is the median of x[i - leftRank] .. x[i
 *  + rightRank], with zeros beyond the ends of x; for an even count it is the mean of the middle
 *  two. A NaN counts as less than every number.
 *  @param rightRank if negative, the same as leftRank
 *  @param[out] y n values; may be x
 *  @return 0, also for n = 0; -20032 if leftRank < 0; -20004 if n < 0; -20008 if 0 < n <=
 *      rightRank; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc407(const double* x, int32_t n, int32_t leftRank,
                                      int32_t rightRank, double* y);

/** @} */

QVM_END_DECLARATIONS

#endif
