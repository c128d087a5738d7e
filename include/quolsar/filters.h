/** @file
 *  Windows, and the design and running of IIR and FIR filters.
 *
 *  On the 32-bit DLL an array of more than 2^31 - 1 bytes (2^28 doubles, 2^27 complex values) gives
 *  -20001, or the code of a check that comes first, before any element of it is read or written,
 *  from every call here that uses the array. A 64-bit build never meets this bound. */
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
 *  sample get the same weight. To obtain the weights, pass an array of ones. In the formulas
 *  d = |2k/n - 1|, the distance from the middle.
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
 *  finite beta; an infinite or NaN beta makes every sample NaN, the middle one of an even n
 *  included. A single sample is divided by I0(beta).
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc113(double* x, int32_t n, double beta);

/** Kaiser window on complex samples. See QvmFunc113(). */
QVM_API QvmStatus QVM_CALL QvmFunc440(QvmComplex* x, int32_t n, double beta);

/** Dolph-Chebyshev window on real samples. It is the window of n + 1 points whose side lobes all
 *  lie `sidelobeDb` below the main lobe, scaled to a peak of 1, without its last point. A
 *  negative level means 0 dB; one above 6100 dB may overflow and give NaN.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc279(double* x, int32_t n, double sidelobeDb);

/** Dolph-Chebyshev window on complex samples. See QvmFunc279(). */
QVM_API QvmStatus QVM_CALL QvmFunc442(QvmComplex* x, int32_t n, double sidelobeDb);

/** Gaussian window on real samples. The standard deviation is sigma (n + 1) samples; a sigma
 *  that is 0 or negative means 0.2. For n > 1 a NaN sigma makes every sample NaN, the middle one
 *  of an even n included.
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
 *  `finalValue`. A NaN finalValue makes every sample NaN, x[0] included.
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
 *  Gaussian has a standard deviation of sigma n samples. For n > 1, a NaN parameter of the Kaiser,
 *  Dolph-Chebyshev and Gaussian types, and an infinite beta, make every sample NaN.
 *  @param type  a ::QvmWindowType, which also says what `parameter` is
 *  @return 0, for n = 1 whatever the type; -20003 if n < 1; -20001 without memory; -20061 for an
 *          invalid type */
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

/** Tabled equivalent noise bandwidth (ENBW) and coherent gain of a window type. The values are
 *  those of a long window, to 3e-6. An error leaves them untouched.
 *  @param type  a ::QvmWindowType from 0 to 11 or from 31 to 34
 *  @return 0; -20061 for any other type */
QVM_API QvmStatus QVM_CALL QvmFunc282(int32_t type, QvmWindowConstants* constants);

/** Equivalent noise bandwidth (ENBW) and coherent gain of a window given by its n weights. If they
 *  sum to 0, the bandwidth is infinite or NaN. An error leaves the constants untouched.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc283(const double* w, int32_t n, QvmWindowConstants* constants);

/** Equivalent noise bandwidth (ENBW) and coherent gain of a window of any type and length. The
 *  cosine sums give the values of QvmFunc282() for every n; the other types are measured over n
 *  points. An error sets both constants to NaN.
 *  @param type  a ::QvmWindowType, which also says what `parameter` is
 *  @return 0; -20003 if n < 1; -20061 for an invalid type; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc445(int32_t n, int32_t type, double parameter,
                                      QvmWindowConstants* constants);

/** Scaled window of any type on real samples, which keeps the amplitude of a tone. Multiplies x
 *  in place by the window divided by its coherent gain. If the gain is 0 (a triangle of one
 *  point) or too small to have a reciprocal, x stays as it is; so it does on an error.
 *  @param type  a ::QvmWindowType, which also says what `parameter` is
 *  @param[out] constants  those of the unscaled window, as from QvmFunc445(); untouched if n < 0,
 *                         NaN on any other error
 *  @return 0; -20004 if n < 0; -20061 for an invalid type; -20003 if n = 0 and the type is no
 *          cosine sum; -20001 without memory */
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
 *  To filter a stream: create a record with QvmFunc233(), design into it, pass each block through
 *  QvmFunc91(), and free it with QvmFunc234(). A record belongs to one thread at a time.
 *
 *  The designs take the type and the order from the record and write only its coefficients, so a
 *  running filter may be retuned. fs, fLow and fHigh are in one unit. A lowpass or highpass has its
 *  cut-off at fLow and ignores fHigh. The edges are prewarped for the bilinear transform, so they
 *  fall exactly where they are asked for. Fourth-order sections lose accuracy in a narrow band far
 *  below fs (1 to 2 Hz at 48 kHz is too much): decimate first. A NaN argument is not refused but
 *  gives NaN coefficients, as may a level below 1e-15 dB or above 3000 dB.
 *
 *  A design that fails leaves the record untouched. The codes, in the order tested: -20066 if the
 *  record is null; -20021 if its order < 1; -20023 unless fs > 0 and 0 < fLow < fHigh (for a
 *  cut-off, 0 < fLow < fs/2); -20020 if fHigh > fs/2; -20061 for an unknown type; -20066 if the
 *  counts are too small.
 *  @{ */

/** An IIR filter: sections of equal order m, applied one after the other, and their delays.
 *
 *  There are S = (order + 1)/2 sections, with m = 2 for a lowpass or highpass and m = 4 for a
 *  bandpass or bandstop. Each is (b0 + b1/z + .. + bm/z^m) / (1 + a1/z + .. + am/z^m). For an odd
 *  order, the designs make the first one of order m/2 and pad it with zeros. The coefficients may
 *  also be written by hand. */
typedef struct QvmIirCascade {
  int32_t filterType;    /**< a ::QvmFilterType */
  int32_t order;         /**< of the lowpass prototype; a band filter has twice as many poles */
  int32_t resetPending;  /**< nonzero: the next filtering call starts from rest, and clears this */
  int32_t feedbackCount; /**< S·m */
  double* feedback;      /**< a1 .. am of each section */
  int32_t feedforwardCount; /**< S·(m + 1) */
  double* feedforward;      /**< b0 .. bm of each section */
  int32_t stateCount;       /**< S·m */
  double* state;            /**< the m delays of each section in direct form II, newest first */
} QvmIirCascade;

/** The delays of a complex stream that runs through a ::QvmIirCascade. */
typedef struct QvmComplexIirState {
  int32_t count;      /**< S·m */
  QvmComplex* values; /**< laid out like the cascade's `state` */
} QvmComplexIirState;

/** Creates an IIR cascade record (biquads, or fourth-order sections) for a filter type and order.
 *  Its coefficients and delays are zero, so it gives silence until it is designed. Free it with
 *  QvmFunc234().
 *  @return the record; null if filterType is not a ::QvmFilterType, if order < 1, or without
 *          memory */
QVM_API QvmIirCascade* QVM_CALL QvmFunc233(int32_t filterType, int32_t order);

/** Creates the zeroed state for filtering complex samples through an IIR cascade. Give it the
 *  type and order of the cascade, and free it with QvmFunc470().
 *  @return the record; null as for QvmFunc233() */
QVM_API QvmComplexIirState* QVM_CALL QvmFunc469(int32_t filterType, int32_t order);

/** Resets an IIR cascade, so that the next block starts from rest. This only sets
 *  `resetPending`. The next filtering call, real or complex, zeroes the delays that it uses and
 *  clears the flag: one reset does not reach both a real and a complex stream.
 *  @return cascade, which may be null */
QVM_API QvmIirCascade* QVM_CALL QvmFunc235(QvmIirCascade* cascade);

/** Frees an IIR cascade record or a complex IIR state. Null is allowed. */
QVM_API void QVM_CALL QvmFunc234(void* block);

/** Frees an IIR cascade record or a complex IIR state, exactly as QvmFunc234() does. */
QVM_API void QVM_CALL QvmFunc238(void* block);

/** Frees a complex IIR state or an IIR cascade record, exactly as QvmFunc234() does. */
QVM_API void QVM_CALL QvmFunc470(void* block);

/** Designs a Butterworth IIR filter into a cascade record. It is maximally flat, and 3.01 dB
 *  down at the edges.
 *  @return 0, or one of the codes that all the designs share */
QVM_API QvmStatus QVM_CALL QvmFunc18(double fs, double fLow, double fHigh, QvmIirCascade* cascade);

/** Designs a Chebyshev (type I) IIR filter into a cascade record. The passband ripples between 0
 *  and -rippleDb, and leaves that range at the edges.
 *  @return as QvmFunc18(), with -20024 if rippleDb <= 0, tested after -20020 */
QVM_API QvmStatus QVM_CALL QvmFunc24(double fs, double fLow, double fHigh, double rippleDb,
                                     QvmIirCascade* cascade);

/** Designs an inverse Chebyshev (type II) IIR filter into a cascade record. The passband is flat.
 *  The edges are those of the stopband, where the gain first falls to -attenuationDb, which it then
 *  never exceeds.
 *  @return as QvmFunc18(), with -20025 if attenuationDb <= 0, tested before -20020 */
QVM_API QvmStatus QVM_CALL QvmFunc98(double fs, double fLow, double fHigh, double attenuationDb,
                                     QvmIirCascade* cascade);

/** Designs an elliptic (Cauer) IIR filter into a cascade record. The passband ripples between 0 and
 *  -rippleDb up to the edges, the stopband stays below -attenuationDb, and the order sets the
 *  width of the transition. The levels are met to within 1e-5 dB. An order so high that the
 *  transition would be narrower than 1e-14 of the edge (such as 16, for 3 dB and 20 dB) misses
 *  them, and this is not reported.
 *  @return as QvmFunc18(), with these tested after -20020: -20024 if rippleDb <= 0; -20025 if
 *          attenuationDb <= 0; -20028 if rippleDb >= attenuationDb */
QVM_API QvmStatus QVM_CALL QvmFunc61(double fs, double fLow, double fHigh, double rippleDb,
                                     double attenuationDb, QvmIirCascade* cascade);

/** Designs a Bessel IIR filter into a cascade record. It is 3.01 dB down at the edges. The
 *  analog prototype has a maximally flat delay, which a lowpass keeps well below fs/2. Only the
 *  whole cascade has gain 1, not each section. The response is good to 1e-10 up to order 30, and to
 *  1e-4 at the highest orders.
 *  @return as QvmFunc18(); then -20001 without memory; -20063 from about order 150, where the
 *          polynomial overflows; -20062 if its roots cannot be found */
QVM_API QvmStatus QVM_CALL QvmFunc471(double fs, double fLow, double fHigh, QvmIirCascade* cascade);

/** Designs a unit-circle IIR filter into a cascade record. The prototype's poles lie on the unit
 *  circle, with imaginary parts ±(1 - (2k+1)/order). From order 2 on this is not a Butterworth
 *  filter, and it is not 3 dB down at the edges.
 *  @return as QvmFunc18() */
QVM_API QvmStatus QVM_CALL QvmFunc12(double fs, double fLow, double fHigh, QvmIirCascade* cascade);

/** Filters a block of real samples through an IIR cascade, keeping its state. y receives n
 *  samples; it may be x, but not null. Blocks of any lengths give the same bits as one call, and
 *  nothing is allocated. Delays and outputs of magnitude DBL_MIN or less are stored as 0; a NaN
 *  stays in the delays until a reset.
 *  @return 0; -20066 if cascade is null or its counts do not fit its order; -20003 if n < 1, after
 *          a pending reset has been carried out */
QVM_API QvmStatus QVM_CALL QvmFunc91(const double* x, int32_t n, QvmIirCascade* cascade, double* y);

/** Filters a block of complex samples through an IIR cascade, keeping its state. As QvmFunc91()
 *  on each part, with the delays in complexState; the cascade's own are left alone.
 *  @return as QvmFunc91(), with -20066 also if complexState is null or its count is not the
 *          feedbackCount */
QVM_API QvmStatus QVM_CALL QvmFunc466(const QvmComplex* x, int32_t n, QvmIirCascade* cascade,
                                      QvmComplexIirState* complexState, QvmComplex* y);

/** Converts an IIR cascade to one direct-form transfer function. Each array receives order + 1
 *  coefficients, or 2·order + 1 for a bandpass or bandstop, in ascending powers of 1/z; the
 *  denominator starts with 1. At high orders or in narrow bands this form is far more sensitive
 *  to rounding than the cascade. An error leaves the arrays untouched.
 *  @return 0; -20066 if cascade is null; -20021 if its order < 1; -20061 for an unknown type;
 *          -20066 if its counts do not fit, or an array is too short; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc236(const QvmIirCascade* cascade, double* denominator,
                                      int32_t denominatorLength, double* numerator,
                                      int32_t numeratorLength);

/** @} */

/** @name IIR design to direct form
 *  Each export makes the design that it refers to, and returns it as QvmFunc236() does: order + 1
 *  coefficients in each array, or 2·order + 1 for a bandpass or bandstop, ready for QvmFunc92(). An
 *  error leaves the arrays untouched.
 *
 *  The codes, in the order tested: -20021 if order < 1; -20061 if filterType is not a
 *  ::QvmFilterType; -20001 without memory; those of the design; -20066 if an array is too short.
 *  @{ */

/** Designs a Butterworth IIR filter as direct-form coefficients. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc19(int32_t filterType, int32_t order, double fs, double fLow,
                                     double fHigh, double* denominator, int32_t denominatorLength,
                                     double* numerator, int32_t numeratorLength);

/** Designs a Chebyshev (type I) IIR filter as direct-form coefficients. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc25(int32_t filterType, int32_t order, double fs, double fLow,
                                     double fHigh, double rippleDb, double* denominator,
                                     int32_t denominatorLength, double* numerator,
                                     int32_t numeratorLength);

/** Designs an inverse Chebyshev (type II) IIR filter as direct-form coefficients. See
 *  QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc99(int32_t filterType, int32_t order, double fs, double fLow,
                                     double fHigh, double attenuationDb, double* denominator,
                                     int32_t denominatorLength, double* numerator,
                                     int32_t numeratorLength);

/** Designs an elliptic (Cauer) IIR filter as direct-form coefficients. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc62(int32_t filterType, int32_t order, double fs, double fLow,
                                     double fHigh, double rippleDb, double attenuationDb,
                                     double* denominator, int32_t denominatorLength,
                                     double* numerator, int32_t numeratorLength);

/** Designs a unit-circle IIR filter as direct-form coefficients. See QvmFunc12(). */
QVM_API QvmStatus QVM_CALL QvmFunc13(int32_t filterType, int32_t order, double fs, double fLow,
                                     double fHigh, double* denominator, int32_t denominatorLength,
                                     double* numerator, int32_t numeratorLength);

/** @} */

/** @name One-shot IIR filters
 *  Each export makes the design that it refers to, with the cut-off fc or the band fLow to fHigh,
 *  and runs it over n samples, starting from rest and keeping nothing. y receives n samples and may
 *  be x; if y is null, the result replaces x. An error writes nothing.
 *
 *  The real Butterworth, Chebyshev, inverse Chebyshev and elliptic filters allocate nothing, flush
 *  no small value to zero, and accept fc = fs/2. Their codes, in the order tested: -20003 if n < 1;
 *  -20021 if order < 1; -20023 if fs or an edge <= 0; -20024 if rippleDb <= 0; -20025 if
 *  attenuationDb <= 0; -20028 if rippleDb >= attenuationDb; -20023 if fHigh <= fLow; -20020 if fc
 *  or fHigh > fs/2.
 *
 *  The complex filters and the real Bessel filters run through a temporary cascade. Their codes, in
 *  the order tested: -20021 if order < 1; -20001 without memory; those of the design, for which
 *  fc >= fs/2 is -20023; -20003 if n < 1.
 *  @{ */

/** Butterworth lowpass filter of real samples, in one call. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc21(double* x, int32_t n, double fs, double fc, int32_t order,
                                     double* y);

/** Butterworth highpass filter of real samples, in one call. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc20(double* x, int32_t n, double fs, double fc, int32_t order,
                                     double* y);

/** Butterworth bandpass filter of real samples, in one call. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc16(double* x, int32_t n, double fs, double fLow, double fHigh,
                                     int32_t order, double* y);

/** Butterworth bandstop (notch) filter of real samples, in one call. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc17(double* x, int32_t n, double fs, double fLow, double fHigh,
                                     int32_t order, double* y);

/** Butterworth lowpass filter of complex samples, in one call. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc450(QvmComplex* x, int32_t n, double fs, double fc, int32_t order,
                                      QvmComplex* y);

/** Butterworth highpass filter of complex samples, in one call. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc451(QvmComplex* x, int32_t n, double fs, double fc, int32_t order,
                                      QvmComplex* y);

/** Butterworth bandpass filter of complex samples, in one call. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc452(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, int32_t order, QvmComplex* y);

/** Butterworth bandstop (notch) filter of complex samples, in one call. See QvmFunc18(). */
QVM_API QvmStatus QVM_CALL QvmFunc453(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, int32_t order, QvmComplex* y);

/** Chebyshev lowpass filter of real samples, in one call. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc27(double* x, int32_t n, double fs, double fc, double rippleDb,
                                     int32_t order, double* y);

/** Chebyshev highpass filter of real samples, in one call. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc26(double* x, int32_t n, double fs, double fc, double rippleDb,
                                     int32_t order, double* y);

/** Chebyshev bandpass filter of real samples, in one call. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc22(double* x, int32_t n, double fs, double fLow, double fHigh,
                                     double rippleDb, int32_t order, double* y);

/** Chebyshev bandstop filter of real samples, in one call. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc23(double* x, int32_t n, double fs, double fLow, double fHigh,
                                     double rippleDb, int32_t order, double* y);

/** Chebyshev lowpass filter of complex samples, in one call. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc454(QvmComplex* x, int32_t n, double fs, double fc,
                                      double rippleDb, int32_t order, QvmComplex* y);

/** Chebyshev highpass filter of complex samples, in one call. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc455(QvmComplex* x, int32_t n, double fs, double fc,
                                      double rippleDb, int32_t order, QvmComplex* y);

/** Chebyshev bandpass filter of complex samples, in one call. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc456(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, double rippleDb, int32_t order, QvmComplex* y);

/** Chebyshev bandstop filter of complex samples, in one call. See QvmFunc24(). */
QVM_API QvmStatus QVM_CALL QvmFunc457(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, double rippleDb, int32_t order, QvmComplex* y);

/** Inverse Chebyshev lowpass filter of real samples, in one call. See QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc101(double* x, int32_t n, double fs, double fc,
                                      double attenuationDb, int32_t order, double* y);

/** Inverse Chebyshev highpass filter of real samples, in one call. See QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc100(double* x, int32_t n, double fs, double fc,
                                      double attenuationDb, int32_t order, double* y);

/** Inverse Chebyshev bandpass filter of real samples, in one call. See QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc96(double* x, int32_t n, double fs, double fLow, double fHigh,
                                     double attenuationDb, int32_t order, double* y);

/** Inverse Chebyshev bandstop filter of real samples, in one call. See QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc97(double* x, int32_t n, double fs, double fLow, double fHigh,
                                     double attenuationDb, int32_t order, double* y);

/** Inverse Chebyshev lowpass filter of complex samples, in one call. See QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc458(QvmComplex* x, int32_t n, double fs, double fc,
                                      double attenuationDb, int32_t order, QvmComplex* y);

/** Inverse Chebyshev highpass filter of complex samples, in one call. See QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc459(QvmComplex* x, int32_t n, double fs, double fc,
                                      double attenuationDb, int32_t order, QvmComplex* y);

/** Inverse Chebyshev bandpass filter of complex samples, in one call. See QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc460(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, double attenuationDb, int32_t order,
                                      QvmComplex* y);

/** Inverse Chebyshev bandstop filter of complex samples, in one call. See QvmFunc98(). */
QVM_API QvmStatus QVM_CALL QvmFunc461(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, double attenuationDb, int32_t order,
                                      QvmComplex* y);

/** Elliptic lowpass filter of real samples, in one call. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc64(double* x, int32_t n, double fs, double fc, double rippleDb,
                                     double attenuationDb, int32_t order, double* y);

/** Elliptic highpass filter of real samples, in one call. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc63(double* x, int32_t n, double fs, double fc, double rippleDb,
                                     double attenuationDb, int32_t order, double* y);

/** Elliptic bandpass filter of real samples, in one call. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc59(double* x, int32_t n, double fs, double fLow, double fHigh,
                                     double rippleDb, double attenuationDb, int32_t order,
                                     double* y);

/** Elliptic bandstop filter of real samples, in one call. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc60(double* x, int32_t n, double fs, double fLow, double fHigh,
                                     double rippleDb, double attenuationDb, int32_t order,
                                     double* y);

/** Elliptic lowpass filter of complex samples, in one call. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc462(QvmComplex* x, int32_t n, double fs, double fc,
                                      double rippleDb, double attenuationDb, int32_t order,
                                      QvmComplex* y);

/** Elliptic highpass filter of complex samples, in one call. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc463(QvmComplex* x, int32_t n, double fs, double fc,
                                      double rippleDb, double attenuationDb, int32_t order,
                                      QvmComplex* y);

/** Elliptic bandpass filter of complex samples, in one call. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc464(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, double rippleDb, double attenuationDb,
                                      int32_t order, QvmComplex* y);

/** Elliptic bandstop filter of complex samples, in one call. See QvmFunc61(). */
QVM_API QvmStatus QVM_CALL QvmFunc465(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, double rippleDb, double attenuationDb,
                                      int32_t order, QvmComplex* y);

/** Bessel lowpass filter of real samples, in one call. See QvmFunc471(). */
QVM_API QvmStatus QVM_CALL QvmFunc399(double* x, int32_t n, double fs, double fc, int32_t order,
                                      double* y);

/** Bessel highpass filter of real samples, in one call. See QvmFunc471(). */
QVM_API QvmStatus QVM_CALL QvmFunc400(double* x, int32_t n, double fs, double fc, int32_t order,
                                      double* y);

/** Bessel bandpass filter of real samples, in one call. See QvmFunc471(). */
QVM_API QvmStatus QVM_CALL QvmFunc401(double* x, int32_t n, double fs, double fLow, double fHigh,
                                      int32_t order, double* y);

/** Bessel bandstop filter of real samples, in one call. See QvmFunc471(). */
QVM_API QvmStatus QVM_CALL QvmFunc402(double* x, int32_t n, double fs, double fLow, double fHigh,
                                      int32_t order, double* y);

/** Bessel lowpass filter of complex samples, in one call. See QvmFunc471(). */
QVM_API QvmStatus QVM_CALL QvmFunc403(QvmComplex* x, int32_t n, double fs, double fc, int32_t order,
                                      QvmComplex* y);

/** Bessel highpass filter of complex samples, in one call. See QvmFunc471(). */
QVM_API QvmStatus QVM_CALL QvmFunc404(QvmComplex* x, int32_t n, double fs, double fc, int32_t order,
                                      QvmComplex* y);

/** Bessel bandpass filter of complex samples, in one call. See QvmFunc471(). */
QVM_API QvmStatus QVM_CALL QvmFunc405(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, int32_t order, QvmComplex* y);

/** Bessel bandstop filter of complex samples, in one call. See QvmFunc471(). */
QVM_API QvmStatus QVM_CALL QvmFunc406(QvmComplex* x, int32_t n, double fs, double fLow,
                                      double fHigh, int32_t order, QvmComplex* y);

/** @} */

/** @name FIR design by windows
 *  The taps are the ideal (sinc) response, cut to tapCount values and multiplied by a symmetric
 *  window. They are symmetric, delay the signal by (tapCount - 1)/2 samples, and are not scaled to
 *  a gain of exactly 1. Frequencies are in the units of the sampling frequency fs; an edge may be
 *  fs/2 itself. A NaN frequency is not refused but gives NaN taps.
 *
 *  The codes, in the order tested: -20061 for an invalid filter type; -20021 if tapCount < 1;
 *  -20020 for an edge above fs/2; -20023 unless fs > 0 and 0 < fLow < fHigh (or 0 < fc); -20033
 *  for a highpass or bandstop filter of even length. These leave h untouched. Then, leaving the
 *  taps unwindowed: -20001 without memory; -20061 for an invalid window type.
 *
 *  The exports that also filter write the full convolution, n + tapCount - 1 values, computed by
 *  FFT. They first give -20003 if n < 1 and -20021 if tapCount < 1. An error leaves y untouched.
 *  @{ */

/** The windows of the designs that take a `selector`. Any other value means Hamming. */
enum QvmFirWindow {
  QvmFirWindowRectangular = 1, /**< no window */
  QvmFirWindowTriangle = 2,    /**< triangle */
  QvmFirWindowHanning = 3,     /**< Hanning */
  QvmFirWindowHamming = 4,     /**< Hamming */
  QvmFirWindowBlackman = 5     /**< Blackman */
};

/** Ideal (truncated sinc) FIR taps of any filter type, without a window.
 *  @param filterType  a ::QvmFilterType; lowpass and highpass cut off at fLow and ignore fHigh */
QVM_API QvmStatus QVM_CALL QvmFunc79(int32_t filterType, double fs, double fLow, double fHigh,
                                     int32_t tapCount, double* h);

/** Windowed FIR taps of any filter type, with any window.
 *  @param filterType  a ::QvmFilterType; lowpass and highpass cut off at fLow and ignore fHigh
 *  @param windowType,windowParameter  as for QvmFunc281() */
QVM_API QvmStatus QVM_CALL QvmFunc335(int32_t filterType, double fs, double fLow, double fHigh,
                                      int32_t tapCount, int32_t windowType, double windowParameter,
                                      double* h);

/** Lowpass FIR taps with a Hamming, Hanning, Blackman, triangle or rectangular window.
 *  @param selector  a ::QvmFirWindow */
QVM_API QvmStatus QVM_CALL QvmFunc189(double fs, double fc, int32_t tapCount, double* h,
                                      int32_t selector);

/** Highpass FIR taps with a Hamming, Hanning, Blackman, triangle or rectangular window. tapCount
 *  must be odd.
 *  @param selector  a ::QvmFirWindow */
QVM_API QvmStatus QVM_CALL QvmFunc188(double fs, double fc, int32_t tapCount, double* h,
                                      int32_t selector);

/** Bandpass FIR taps with a Hamming, Hanning, Blackman, triangle or rectangular window.
 *  @param selector  a ::QvmFirWindow */
QVM_API QvmStatus QVM_CALL QvmFunc186(double fs, double fLow, double fHigh, int32_t tapCount,
                                      double* h, int32_t selector);

/** Bandstop FIR taps with a Hamming, Hanning, Blackman, triangle or rectangular window. tapCount
 *  must be odd.
 *  @param selector  a ::QvmFirWindow */
QVM_API QvmStatus QVM_CALL QvmFunc187(double fs, double fLow, double fHigh, int32_t tapCount,
                                      double* h, int32_t selector);

/** Lowpass FIR taps with a Kaiser window.
 *  @param beta  the shape of the window; 4.5 if negative */
QVM_API QvmStatus QVM_CALL QvmFunc112(double fs, double fc, int32_t tapCount, double* h,
                                      double beta);

/** Highpass FIR taps with a Kaiser window. tapCount must be odd.
 *  @param beta  the shape of the window; 4.5 if negative */
QVM_API QvmStatus QVM_CALL QvmFunc111(double fs, double fc, int32_t tapCount, double* h,
                                      double beta);

/** Bandpass FIR taps with a Kaiser window.
 *  @param beta  the shape of the window; 4.5 if negative */
QVM_API QvmStatus QVM_CALL QvmFunc109(double fs, double fLow, double fHigh, int32_t tapCount,
                                      double* h, double beta);

/** Bandstop FIR taps with a Kaiser window. tapCount must be odd.
 *  @param beta  the shape of the window; 4.5 if negative */
QVM_API QvmStatus QVM_CALL QvmFunc110(double fs, double fLow, double fHigh, int32_t tapCount,
                                      double* h, double beta);

/** Windowed FIR filter of any type on real samples, in one call. The taps are those of
 *  QvmFunc335(). */
QVM_API QvmStatus QVM_CALL QvmFunc480(const double* x, int32_t n, int32_t tapCount,
                                      int32_t filterType, double fs, double fLow, double fHigh,
                                      int32_t windowType, double windowParameter, double* y);

/** Windowed FIR lowpass filter of real samples, in one call. See QvmFunc480(). */
QVM_API QvmStatus QVM_CALL QvmFunc481(const double* x, int32_t n, int32_t tapCount, double fs,
                                      double fc, int32_t windowType, double windowParameter,
                                      double* y);

/** Windowed FIR highpass filter of real samples, in one call. See QvmFunc480(). */
QVM_API QvmStatus QVM_CALL QvmFunc482(const double* x, int32_t n, int32_t tapCount, double fs,
                                      double fc, int32_t windowType, double windowParameter,
                                      double* y);

/** Windowed FIR bandpass filter of real samples, in one call. See QvmFunc480(). */
QVM_API QvmStatus QVM_CALL QvmFunc483(const double* x, int32_t n, int32_t tapCount, double fs,
                                      double fLow, double fHigh, int32_t windowType,
                                      double windowParameter, double* y);

/** Windowed FIR bandstop filter of real samples, in one call. See QvmFunc480(). */
QVM_API QvmStatus QVM_CALL QvmFunc484(const double* x, int32_t n, int32_t tapCount, double fs,
                                      double fLow, double fHigh, int32_t windowType,
                                      double windowParameter, double* y);

/** Windowed FIR filter of any type on complex samples, in one call. The taps are those of
 *  QvmFunc335(). */
QVM_API QvmStatus QVM_CALL QvmFunc485(const QvmComplex* x, int32_t n, int32_t tapCount,
                                      int32_t filterType, double fs, double fLow, double fHigh,
                                      int32_t windowType, double windowParameter, QvmComplex* y);

/** Windowed FIR lowpass filter of complex samples, in one call. See QvmFunc485(). */
QVM_API QvmStatus QVM_CALL QvmFunc486(const QvmComplex* x, int32_t n, int32_t tapCount, double fs,
                                      double fc, int32_t windowType, double windowParameter,
                                      QvmComplex* y);

/** Windowed FIR highpass filter of complex samples, in one call. See QvmFunc485(). */
QVM_API QvmStatus QVM_CALL QvmFunc487(const QvmComplex* x, int32_t n, int32_t tapCount, double fs,
                                      double fc, int32_t windowType, double windowParameter,
                                      QvmComplex* y);

/** Windowed FIR bandpass filter of complex samples, in one call. See QvmFunc485(). */
QVM_API QvmStatus QVM_CALL QvmFunc488(const QvmComplex* x, int32_t n, int32_t tapCount, double fs,
                                      double fLow, double fHigh, int32_t windowType,
                                      double windowParameter, QvmComplex* y);

/** Windowed FIR bandstop filter of complex samples, in one call. See QvmFunc485(). */
QVM_API QvmStatus QVM_CALL QvmFunc489(const QvmComplex* x, int32_t n, int32_t tapCount, double fs,
                                      double fLow, double fHigh, int32_t windowType,
                                      double windowParameter, QvmComplex* y);

/** @} */

/** @name Equiripple FIR design
 *  The Parks-McClellan method finds the linear-phase taps whose largest weighted error over the
 *  bands is least. That error is the deviation, or ripple: a plain ratio, not dB, measured on a
 *  grid of 16 points for every two taps, with closer ones in a narrow band that needs them.
 *  Frequencies are in the units of the sampling frequency fs. Between the bands the gain is not
 *  controlled, and it can be huge in a transition much wider than the others. Rounding in the taps
 *  then raises their error, and between the points of the grid it can exceed the deviation by up
 *  to half. Nor is the gain controlled within one step of the grid from 0 or fs/2, where the
 *  symmetry of the taps forces it to 0 there.
 *
 *  The codes, in the order tested: -20031 if tapCount < 3; then for fs, each edge, and each band's
 *  weight and gain, -20031 if it is not finite, and -20023 if it is negative (or 0, for fs and a
 *  weight); -20020 for a last edge above fs/2; -20023 unless the edges increase strictly; -20031
 *  if they break the rule of the ::QvmEquirippleType; -20033 for an even number of symmetric taps
 *  whose last band has a gain; -20001 for more than 4090 taps (4091 if antisymmetric) or without
 *  memory; -20031 if the design does not converge or its taps miss twice the deviation. That
 *  befalls ripples below about 1e-6 and very unequal transitions (try fewer taps), and at some
 *  lengths a very narrow band or bands symmetric about fs/4 (try a neighbouring length). An error
 *  leaves h untouched, and the deviation too unless the limit of 100 iterations was the cause.
 *
 *  The exports that also filter write the full convolution, n + tapCount - 1 values, computed by
 *  FFT. They first give -20003 if n < 1. An error leaves y untouched.
 *  @{ */

/** The kinds of equiripple filter, with their rules for the outer band edges. The distances from
 *  fs/2 are in the units of fs, not relative to it. Any other value gives antisymmetric taps and
 *  has no rule. */
enum QvmEquirippleType {
  /** Symmetric taps. The bands start at 0 and end within 0.001 of fs/2. */
  QvmEquirippleMultiband = 1,
  /** Antisymmetric taps with the response j gain f/fs, and an error relative to f/fs where the gain
   *  is at least 0.0001. The bands start at 0; they end within 0.001 of fs/2 for an even length,
   *  and at least 0.01 below it for an odd one. */
  QvmEquirippleDifferentiator = 2,
  /** Antisymmetric taps with the response +j gain. The bands start above 0; they end within 0.001
   *  of fs/2 for an even length, and at least 0.001 below it for an odd one. */
  QvmEquirippleHilbert = 3
};

/** One band of an equiripple design. */
typedef struct QvmEquirippleBand {
  double gain;     /**< the desired response */
  double lowEdge;  /**< in the units of fs */
  double highEdge; /**< in the units of fs */
  double weight;   /**< of the error in this band */
} QvmEquirippleBand;

/** Equiripple (Parks-McClellan) multiband, differentiator or Hilbert FIR taps, from arrays.
 *  @param desired,weights  the gain and the weight of each band
 *  @param edges  the lower and the upper edge of each band, 2 bandCount values
 *  @param type  a ::QvmEquirippleType
 *  @return the codes above, with -20003 if bandCount < 1 after the check of tapCount */
QVM_API QvmStatus QVM_CALL QvmFunc65(int32_t bandCount, const double* desired,
                                     const double* weights, double fs, const double* edges,
                                     int32_t type, int32_t tapCount, double* h, double* deviation);

/** Equiripple (Parks-McClellan) multiband, differentiator or Hilbert FIR taps, from band records.
 *  @param type  one less than the ::QvmEquirippleType: 0 multiband, 1 differentiator, 2 Hilbert
 *  @return -20031 if bandCount < 1 or a field is infinite; then the codes above */
QVM_API QvmStatus QVM_CALL QvmFunc408(int32_t tapCount, double fs, const QvmEquirippleBand* bands,
                                      int32_t bandCount, int32_t type, double* h,
                                      double* deviation);

/** Equiripple lowpass FIR taps, with equal weights. They pass 0 .. fPass and stop fStop .. fs/2. */
QVM_API QvmStatus QVM_CALL QvmFunc69(double fs, double fPass, double fStop, int32_t tapCount,
                                     double* h, double* ripple);

/** Equiripple highpass FIR taps, with equal weights. They stop 0 .. fStop and pass fPass .. fs/2.
 *  @return -20033 for an even tapCount; then the codes above */
QVM_API QvmStatus QVM_CALL QvmFunc68(double fs, double fStop, double fPass, int32_t tapCount,
                                     double* h, double* ripple);

/** Equiripple bandpass FIR taps, with equal weights. They pass f2 .. f3 and stop 0 .. f1 and
 *  f4 .. fs/2. */
QVM_API QvmStatus QVM_CALL QvmFunc66(double fs, double f1, double f2, double f3, double f4,
                                     int32_t tapCount, double* h, double* ripple);

/** Equiripple bandstop FIR taps, with equal weights. They stop f2 .. f3 and pass 0 .. f1 and
 *  f4 .. fs/2.
 *  @return -20033 for an even tapCount; then the codes above */
QVM_API QvmStatus QVM_CALL QvmFunc67(double fs, double f1, double f2, double f3, double f4,
                                     int32_t tapCount, double* h, double* ripple);

/** Equiripple FIR lowpass filter of real samples, in one call. See QvmFunc69(). */
QVM_API QvmStatus QVM_CALL QvmFunc472(const double* x, int32_t n, int32_t tapCount, double fs,
                                      double fPass, double fStop, double* y);

/** Equiripple FIR highpass filter of real samples, in one call. See QvmFunc68().
 *  An even tapCount is raised by one, and y must then hold n + tapCount values. */
QVM_API QvmStatus QVM_CALL QvmFunc473(const double* x, int32_t n, int32_t tapCount, double fs,
                                      double fStop, double fPass, double* y);

/** Equiripple FIR bandpass filter of real samples, in one call. See QvmFunc66(). */
QVM_API QvmStatus QVM_CALL QvmFunc474(const double* x, int32_t n, int32_t tapCount, double fs,
                                      double f1, double f2, double f3, double f4, double* y);

/** Equiripple FIR bandstop filter of real samples, in one call. See QvmFunc67().
 *  An even tapCount is raised by one, and y must then hold n + tapCount values. */
QVM_API QvmStatus QVM_CALL QvmFunc475(const double* x, int32_t n, int32_t tapCount, double fs,
                                      double f1, double f2, double f3, double f4, double* y);

/** Equiripple FIR lowpass filter of complex samples, in one call. See QvmFunc69(). */
QVM_API QvmStatus QVM_CALL QvmFunc476(const QvmComplex* x, int32_t n, int32_t tapCount, double fs,
                                      double fPass, double fStop, QvmComplex* y);

/** Equiripple FIR highpass filter of complex samples, in one call. See QvmFunc68().
 *  An even tapCount is raised by one, and y must then hold n + tapCount values. */
QVM_API QvmStatus QVM_CALL QvmFunc477(const QvmComplex* x, int32_t n, int32_t tapCount, double fs,
                                      double fStop, double fPass, QvmComplex* y);

/** Equiripple FIR bandpass filter of complex samples, in one call. See QvmFunc66(). */
QVM_API QvmStatus QVM_CALL QvmFunc478(const QvmComplex* x, int32_t n, int32_t tapCount, double fs,
                                      double f1, double f2, double f3, double f4, QvmComplex* y);

/** Equiripple FIR bandstop filter of complex samples, in one call. See QvmFunc67().
 *  An even tapCount is raised by one, and y must then hold n + tapCount values. */
QVM_API QvmStatus QVM_CALL QvmFunc479(const QvmComplex* x, int32_t n, int32_t tapCount, double fs,
                                      double f1, double f2, double f3, double f4, QvmComplex* y);

/** @} */

/** @name Narrowband FIR filters
 *  A narrow transition costs far fewer taps as two equiripple stages (an interpolated FIR filter):
 *  a model filter whose taps stand L samples apart, and a short filter that suppresses the images
 *  of its passband. Create a record, design into it, pass its fields to the filter, and free it.
 *  A record must not be designed into while another thread uses it.
 *  @{ */

/** What QvmNarrowbandFir::filterType may hold besides a ::QvmFilterType. For these and for a
 *  bandstop filter the taps are those of the complementary filter, negated, and the filtering adds
 *  the delayed input. */
enum QvmNarrowbandType {
  QvmNarrowbandWideLowpass = 4, /**< a lowpass filter whose passband ends above fs/4 */
  QvmNarrowbandWideHighpass = 5 /**< a highpass filter whose passband starts below fs/4 */
};

/** A narrowband FIR filter. It owns both arrays. */
typedef struct QvmNarrowbandFir {
  int32_t filterType;          /**< a ::QvmFilterType or a ::QvmNarrowbandType */
  int32_t interpolationFactor; /**< L; 1 where a single stage is shorter than two */
  int32_t modelTapCount;       /**< the length of modelTaps */
  double* modelTaps;           /**< the model filter, without the zeros between its taps */
  int32_t suppressorTapCount;  /**< the length of suppressorTaps; 0 if L = 1 */
  double* suppressorTaps;      /**< the image suppressor; null if L = 1 */
} QvmNarrowbandFir;

/** Creates an empty narrowband FIR record. Free it with QvmFunc492().
 *  @return the record, with every field 0; null without memory */
QVM_API QvmNarrowbandFir* QVM_CALL QvmFunc491(void);

/** Frees a narrowband FIR record and its taps.
 *  @param record  from QvmFunc491(), or null */
QVM_API void QVM_CALL QvmFunc492(QvmNarrowbandFir* record);

/** Designs a narrowband (interpolated) FIR filter into a record. Success frees the taps that the
 *  record held before; an error leaves it untouched.
 *  @param f1,f2  the edge of the passband and that of the stopband, in the units of fs. For a
 *                bandpass filter, the width of the passband and the width between the stopbands
 *                (f1 < f2); for a bandstop filter, the width between the passbands and that of the
 *                stopband (f1 > f2)
 *  @param fc  the centre of a bandpass or bandstop filter; otherwise ignored
 *  @param passRipple  a plain ratio. Each stage may deviate by half of it, and so both by all of
 *                     it. In a complementary design it trades places with the stopband's deviation
 *  @param attenuationDb  of the stopband
 *  @param filterType  a ::QvmFilterType
 *  @param record  from QvmFunc491()
 *  @return 0; -20031 for a null record, an invalid type, a value that is not finite, edges out of
 *          order or not inside 0 .. fs/2, passRipple <= 0, or demands so loose that a stage would
 *          have fewer than 3 taps; -20001 without memory or if a stage needs more than 4090 taps
 *          by the estimate made before any stage is designed (so in about 30 µs). A deviation
 *          below 2^-52 in either band (half of passRipple, or 10^(-attenuationDb/20), with the
 *          roles traded in a complementary design), which no length reaches in double, counts as
 *          more, and so does one of 0, as from an attenuation beyond 6,472 dB. Smaller deviations
 *          than 4e-11 are seldom met: in 7,000 trial requests none was, and those above 2^-52
 *          ended in -20031 from the stage design. Over requests of up to 200 dB, a design takes
 *          up to 4 s of processor time and a refusal from a stage up to 3 s, on one core of a 2026
 *          x86-64 server;
 *          any error of QvmFunc65() for a stage, such as -20023 for a band that reaches beyond
 *          0 .. fs/2, or -20031, which a few band designs in a hundred meet, and one in five where
 *          the band is far narrower than its transitions; a slightly different width or centre may
 *          then succeed */
QVM_API QvmStatus QVM_CALL QvmFunc409(double fs, double f1, double f2, double fc, double passRipple,
                                      double attenuationDb, int32_t filterType,
                                      QvmNarrowbandFir* record);

/** Narrowband FIR filter of real samples, given the six fields of a record.
 *  @param y  receives the full convolution, n + order values, delayed by order/2 samples. The order
 *            is (modelTapCount - 1) L + suppressorTapCount - 1, or modelTapCount - 1 if L = 1
 *  @return 0; -20003 if n < 1; -20031 if L < 1; -20003 if a stage in use has no taps;
 *          -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc410(const double* x, int32_t n, int32_t filterType,
                                      int32_t interpolationFactor, int32_t modelTapCount,
                                      const double* modelTaps, int32_t suppressorTapCount,
                                      const double* suppressorTaps, double* y);

/** Narrowband FIR filter of complex samples, given the six fields of a record. See QvmFunc410(). */
QVM_API QvmStatus QVM_CALL QvmFunc411(const QvmComplex* x, int32_t n, int32_t filterType,
                                      int32_t interpolationFactor, int32_t modelTapCount,
                                      const double* modelTaps, int32_t suppressorTapCount,
                                      const double* suppressorTaps, QvmComplex* y);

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
 *  @param[in,out] state  the tapCount - 1 inputs before x
 *  @return 0; -20003 if n < 1 or tapCount < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc352(const double* x, int32_t n, const double* taps, double* state,
                                      int32_t tapCount, double* y);

/** FIR filter of complex samples, with a history for filtering in blocks. See QvmFunc352(). */
QVM_API QvmStatus QVM_CALL QvmFunc353(const QvmComplex* x, int32_t n, const double* taps,
                                      QvmComplex* state, int32_t tapCount, QvmComplex* y);

/** Direct-form IIR filter of real samples, with histories for filtering in blocks. An output of
 *  magnitude DBL_MIN or less is stored as 0; a[0] = 0 gives infinities or NaNs. Allocates nothing.
 *
 *  If `a` or `aState` is null, or aCount < 1, this is QvmFunc352() with the taps b, and a[0]
 *  does not divide: so pass an `aState` that is not null even when aCount is 1.
 *  @param[in,out] aState  the aCount - 1 outputs before y
 *  @param[in,out] bState  the bCount - 1 inputs before x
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
 *  with the order: expect errors of 1e-12 at order 10, 1e-8 at order 18, and 4e-4 at the highest
 *  orders that are accepted.
 *  @param weights  null, or N weights for the squared errors; their signs are ignored
 *  @param[out] y  n values
 *  @return 0; -20063 if polynomialOrder < 1; -20037 if N <= polynomialOrder; -20008 if n < N;
 *          -20001 without memory; -20041 if no more than `polynomialOrder` weights are nonzero;
 *          -20068 for a NaN or infinite weight; -20041 if the fit is numerically singular, as it is
 *          from an order of 25 to 35 */
QVM_API QvmStatus QVM_CALL QvmFunc356(const double* x, int32_t n, int32_t polynomialOrder,
                                      int32_t sidePoints, const double* weights, double* y);

/** Savitzky-Golay smoothing of complex samples. Each part is smoothed as by QvmFunc356(), but
 *  here y may be x. */
QVM_API QvmStatus QVM_CALL QvmFunc357(const QvmComplex* x, int32_t n, int32_t polynomialOrder,
                                      int32_t sidePoints, const double* weights, QvmComplex* y);

/** Savitzky-Golay smoothing matrix and polynomial coefficients. Both multiply the
 *  N = 2 sidePoints + 1 samples of a window, which lie at t = -sidePoints .. sidePoints.
 *  @param weights  as for QvmFunc356()
 *  @param[out] smoothing  N × N; row r gives the fitted value at sample r
 *  @param[out] coefficients  (polynomialOrder + 1) × N; row k gives the coefficient of t^k, which
 *                            is the k-th derivative at the centre over k!. If `wantCoefficients` is
 *                            0 it is not written and may be null.
 *  @return as QvmFunc356(), except for -20008 */
QVM_API QvmStatus QVM_CALL QvmFunc355(int32_t polynomialOrder, int32_t sidePoints,
                                      const double* weights, int32_t wantCoefficients,
                                      double* smoothing, double* coefficients);

/** Median filter (running or moving median) of real samples. y[i] is the median of
 *  x[i - leftRank] .. x[i + rightRank], with zeros beyond the ends of x; for an even count it is
 *  the mean of the middle two. A NaN counts as less than every number.
 *  @param rightRank  if negative, the same as leftRank
 *  @param[out] y  n values; may be x
 *  @return 0, also for n = 0; -20032 if leftRank < 0; -20004 if n < 0; -20008 if
 *          0 < n <= rightRank; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc407(const double* x, int32_t n, int32_t leftRank,
                                      int32_t rightRank, double* y);

/** @} */

QVM_END_DECLARATIONS

#endif
