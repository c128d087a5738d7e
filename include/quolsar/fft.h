/** @file
 *  FFTs of any length, the transforms built on them, and linear convolution.
 *
 *  On the 32-bit DLL an array of more than 2^31 - 1 bytes (2^28 doubles, 2^27 complex values) gives
 *  -20001, or the code of a check that comes first, before any element of it is read or written,
 *  from every call here that uses the array. A 64-bit build never meets this bound. */
#ifndef QUOLSAR_FFT_H
#define QUOLSAR_FFT_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name FFT plans
 *  A plan holds the tables of one transform length. Every transform makes its own for the length of
 *  the call, unless the program is holding a plan of that length: then all transforms of that
 *  length use it, whether it is passed to them or not. Hold one while repeating a transform.
 *
 *  Any length will do. Those made of 2s and 5s are the fastest, then those whose prime factors are
 *  at most 43. A plan takes about 16 bytes for each point, and 40 if the length is prime.
 *  @{ */

/** A plan. Any number of threads may use one at the same time. */
typedef struct QvmFftPlan QvmFftPlan;

/** Acquires the FFT plan of a length, to make repeated transforms faster.
 *  The same plan serves real and complex data, forward and inverse. Plans are shared: while one is
 *  held, asking for its length gives it again. Release it once for each acquisition.
 *  @param n  the transform length
 *  @return the plan; null if n < 1 or without memory */
QVM_API QvmFftPlan* QVM_CALL QvmFunc260(int32_t n);

/** Releases an FFT plan. The last release frees it.
 *  @param plan  null, or a plan from QvmFunc260() that has not been released; this is not checked
 *  @return **nonzero** on success, also for null; this is not a status code */
QVM_API int32_t QVM_CALL QvmFunc261(QvmFftPlan* plan);

/** @} */

/** @name One-dimensional FFTs
 *  The forward transform of m samples is X[k] = Σ x[j]·e^(-2πi·jk/m), unscaled. Every inverse
 *  carries the factor 1/m. Any length will do. The error is typically 1e-14 of the
 *  largest result or less, and about 1e-13 if the length has a prime factor of 19 or more.
 *
 *  A spectrum is in *natural order*, with bin k at index k, unless `shift` is nonzero. Then it is
 *  *centred*: index i holds bin i - floor(m/2), so that for even m the Nyquist bin comes first.
 *
 *  `plan` is null, or a plan of the transform's length from QvmFunc260(), which stays the caller's.
 *  @{ */

/** Fast Fourier transform (FFT, DFT) of real samples, giving the full complex spectrum.
 *  @param[in]  x        n samples; they are padded with zeros or cut to the transform's length
 *  @param      fftSize  the transform's length m; below 1 for n
 *  @param[out] out      m bins, of which X[m-k] is the conjugate of X[k]
 *  @return 0; -20003 if n < 1; -20070 if the plan has another length; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc262(const double* x, int32_t n, int32_t fftSize,
                                      const QvmFftPlan* plan, int32_t shift, QvmComplex* out);

/** Fast Fourier transform (FFT, DFT) of complex samples.
 *  @param[in]  x        n samples; they are padded with zeros or cut to the transform's length
 *  @param      fftSize  the transform's length m; below 1 for n
 *  @param[out] out      m bins
 *  @return 0; -20003 if n < 1; -20070 if the plan has another length; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc263(const QvmComplex* x, int32_t n, int32_t fftSize,
                                      const QvmFftPlan* plan, int32_t shift, QvmComplex* out);

/** Inverse FFT of a conjugate-symmetric spectrum, giving real samples.
 *  @param[in]  spectrum  n bins. Those of negative frequency are not read, nor are the imaginary
 *                        parts of bin 0 and the Nyquist bin.
 *  @param[out] out       n samples
 *  @return 0; -20003 if n < 1; -20070 if the plan has another length; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc264(const QvmComplex* spectrum, int32_t n, const QvmFftPlan* plan,
                                      int32_t shift, double* out);

/** Inverse FFT of n complex bins, giving n complex samples.
 *  @return 0; -20003 if n < 1; -20070 if the plan has another length; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc265(const QvmComplex* spectrum, int32_t n, const QvmFftPlan* plan,
                                      int32_t shift, QvmComplex* out);

/** FFT in place of n complex samples held as separate real and imaginary arrays.
 *  An error leaves both untouched.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc77(double* re, double* im, int32_t n);

/** Inverse FFT in place of n bins held as separate real and imaginary arrays.
 *  An error leaves both untouched.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc102(double* re, double* im, int32_t n);

/** FFT in place of real samples, giving separate arrays of real and imaginary parts.
 *  @param[in,out] x     n samples; then the real parts of all n bins
 *  @param[out]    imag  the n imaginary parts
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc147(double* x, double* imag, int32_t n);

/** Inverse FFT in place from separate real and imaginary arrays to real samples.
 *  The spectrum is taken as conjugate-symmetric. Unlike QvmFunc264(), this reads the imaginary
 *  parts from the **upper** half.
 *  @param[in,out] re  n real parts, of which 0 .. n/2 are read; then the n samples
 *  @param[in,out] im  n imaginary parts, of which those above n/2 are read; destroyed
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc148(double* re, double* im, int32_t n);

/** @} */

/** @name Two-dimensional FFTs
 *  The forward transform of R × M samples is X[u][v] = Σ x[r][c]·e^(-2πi·(ur/R + vc/M)), unscaled.
 *  The inverses carry the factor 1/(R·M). A nonzero `shift` centres the spectrum both ways, which
 *  puts frequency (0, 0) at row floor(R/2), column floor(M/2). A matrix of more than 2^31 - 1
 *  elements gives -20001.
 *  @{ */

/** Two-dimensional FFT of a real matrix, giving the full complex spectrum.
 *  @param[in]  x                rows × cols samples; padded with zeros or cut to R × M
 *  @param      fftRows,fftCols  R and M; below 1 for `rows` and `cols`
 *  @param[out] out              R × M bins
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc266(const double* x, int32_t rows, int32_t cols, int32_t fftRows,
                                      int32_t fftCols, int32_t shift, QvmComplex* out);

/** Two-dimensional FFT of a complex matrix.
 *  @param[in]  x                rows × cols samples; padded with zeros or cut to R × M
 *  @param      fftRows,fftCols  R and M; below 1 for `rows` and `cols`
 *  @param[out] out              R × M bins
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc267(const QvmComplex* x, int32_t rows, int32_t cols,
                                      int32_t fftRows, int32_t fftCols, int32_t shift,
                                      QvmComplex* out);

/** Two-dimensional inverse FFT of a conjugate-symmetric spectrum, giving a real matrix.
 *  Both are rows × cols. The rows of negative frequency are not read, so for any other spectrum
 *  this is not the real part of the inverse.
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc268(const QvmComplex* spectrum, int32_t rows, int32_t cols,
                                      int32_t shift, double* out);

/** Two-dimensional inverse FFT, giving a complex matrix. Both are rows × cols.
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc269(const QvmComplex* spectrum, int32_t rows, int32_t cols,
                                      int32_t shift, QvmComplex* out);

/** @} */

/** @name Cosine and sine transforms
 *  The cosine transform is orthonormal; the sine transform is not. The two-dimensional forms apply
 *  the one-dimensional one to every row and every column; a matrix of more than 2^31 - 1 elements
 *  gives -20001. `out` may be the input array itself.
 *  @{ */

/** Discrete cosine transform (DCT-II, orthonormal).
 *  y[k] = sqrt(2/m)·c(k)·Σ x[j]·cos(πk(2j + 1)/(2m)), where c(0) = 1/sqrt(2) and otherwise c = 1.
 *  @param[in]  x    n samples; they are padded with zeros or cut to m
 *  @param      m    the transform's length; below 1 for n
 *  @param[out] out  m coefficients
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc270(const double* x, int32_t n, int32_t m, double* out);

/** Inverse discrete cosine transform (DCT-III, orthonormal) of n coefficients.
 *  It undoes QvmFunc270().
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc271(const double* y, int32_t n, double* out);

/** Discrete sine transform (DST-I, unscaled).
 *  y[k] = Σ x[j]·sin(π(j + 1)(k + 1)/(m + 1)), without the factor 2 of some definitions. It is
 *  fastest when m + 1 has only small factors.
 *  @param[in]  x    n samples; they are padded with zeros or cut to m
 *  @param      m    the transform's length; below 1 for n
 *  @param[out] out  m coefficients
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc272(const double* x, int32_t n, int32_t m, double* out);

/** Inverse discrete sine transform (DST-I) of n coefficients.
 *  It is QvmFunc272() times 2/(n + 1).
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc273(const double* y, int32_t n, double* out);

/** Two-dimensional discrete cosine transform (DCT) of a rows × cols matrix.
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc274(const double* x, int32_t rows, int32_t cols, double* out);

/** Two-dimensional inverse discrete cosine transform of a rows × cols matrix.
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc275(const double* y, int32_t rows, int32_t cols, double* out);

/** Two-dimensional discrete sine transform (DST) of a rows × cols matrix.
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc276(const double* x, int32_t rows, int32_t cols, double* out);

/** Two-dimensional inverse discrete sine transform of a rows × cols matrix.
 *  @return 0; -20003 if rows < 1 or cols < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc277(const double* y, int32_t rows, int32_t cols, double* out);

/** @} */

/** @name Hartley and Hilbert transforms
 *  @{ */

/** Discrete Hartley transform of n samples, in place.
 *  H[k] = Σ x[j]·(cos(2π·jk/n) + sin(2π·jk/n)), unscaled.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc78(double* x, int32_t n);

/** Inverse discrete Hartley transform of n values, in place.
 *  It is QvmFunc78() times 1/n.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc103(double* x, int32_t n);

/** Hilbert transform of n samples, in place.
 *  The record is taken as one period. Each cosine in it becomes the sine of the same frequency;
 *  the mean and the Nyquist component are dropped.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc75(double* x, int32_t n);

/** Inverse Hilbert transform of n samples, in place.
 *  It is the negative of QvmFunc75(), and cannot restore what that drops.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc76(double* x, int32_t n);

/** @} */

/** @name Chirp-Z transform
 *  X[k] = Σ x[j]·a^-j·w^jk, for k = 0 .. m-1: the z-transform at the m points a·w^-k of a spiral.
 *  With |a| = |w| = 1 it zooms into a band of the spectrum, and a = 1, w = e^(-2πi/n) gives the
 *  DFT. (If |w| is then one rounding away from 1, the result differs from the FFT's by up to about
 *  n²·1e-16.) An m below 1 means n. An error leaves the output untouched.
 *  @{ */

/** How a chirp-Z transform is computed. */
enum QvmChirpZMethod {
  QvmChirpZDirect = 0, /**< The sum itself, in O(n·m) time. */
  /** Bluestein's FFT convolution. It would lose its accuracy where |ln|w||·max(n, m-1)²/2 > 9, and
   *  its powers of a would leave the range of double where |ln|a||·(n - 1) > 700, so there the
   *  direct method is used instead. Where the convolution passes the top of the range of double
   *  although the results do not (data near 1e308), it is repeated on the data scaled by a power
   *  of two. Its error, relative to Σ|x[j]·a^-j·w^jk|, grows towards that switch, where it reaches
   *  4e-10 (n = 1, m = 42, |w| = 1.011). */
  QvmChirpZBluestein = 1
};

/** Chirp-Z transform (zoom FFT) of n real samples.
 *  @param      method  a ::QvmChirpZMethod
 *  @param[out] out     m values
 *  @return 0; -20003 if n < 1; -20061 for an unknown method; for a, then for w: -20068 if it is
 *          not finite, -20141 if it is 0 or re² + im² underflows to 0, as it does where |re| and
 *          |im| are both below 2^-537.5 ≈ 1.5717e-162 (so 1e-162 and 1.5e-162·(1 + i) are refused
 *          although the square of the latter is not 0, and 1.6e-162 is not); -20001 without
 *          memory; -20046 if x is finite and a result, or a term x[j]·a^-j·w^jk of one, is not,
 *          because it leaves the range of double (four ones with a = w = 1e-150 give about 1e450
 *          at k = 0). A power of a or w, or their product a^-j·w^jk, that overflows or underflows
 *          does not matter where its term is finite: the term is then formed from logarithms, so
 *          {1, 0, 0, 0, 0} with a = 1e-100, w = 1 and m = 3 gives {1, 1, 1}, {0, 0, 0, 0, 1e300}
 *          with a = 1e100 gives 1e-100 at every k, and {0, 1e-200} with a = 1e-100, w = 1e100 and
 *          m = 4 gives {1e-100, 1, 1e100, 1e200}. Such a term is within 4e-13 of itself where
 *          j·k ≤ 55; its error grows with j·k and with |ln|a^-j·w^jk||. Values of x that are
 *          NaN or infinite pass on into the results with status 0. */
QVM_API QvmStatus QVM_CALL QvmFunc341(const double* x, int32_t n, QvmComplex a, QvmComplex w,
                                      int32_t method, int32_t m, QvmComplex* out);

/** Chirp-Z transform (zoom FFT) of n complex samples.
 *  The arguments and codes are those of QvmFunc341(). */
QVM_API QvmStatus QVM_CALL QvmFunc342(const QvmComplex* x, int32_t n, QvmComplex a, QvmComplex w,
                                      int32_t method, int32_t m, QvmComplex* out);

/** Inverse chirp-Z transform: m samples from n ≥ m values on the spiral.
 *  It interpolates, in O(m²) time, at the m consecutive points nearest to the unit circle.
 *
 *  @warning The result is accurate only if those points are spread around the circle. On a short
 *  arc or a steep spiral it is **wrong with status 0**. On the full circle the error is about 1e-13
 *  at m = 64 and 1e-10 at 1024. On half of it, it is 1e-12 at m = 8, 1e-8 at 16, and as large as
 *  the data at 32. With |w| = 0.99 it is 1e-10 at m = 32, and nothing is left at 64.
 *  @param[in,out] values  n values
 *  @param[out]    out     m samples; null puts them at the start of `values`
 *  @return 0; -20003 if n < 1; -20068 and -20141 as for QvmFunc341(); -20008 if m > n; -20001
 *          without memory; -20049 if two of the m points coincide; -20046 if the computation
 *          leaves the range of double */
QVM_API QvmStatus QVM_CALL QvmFunc351(QvmComplex* values, int32_t n, QvmComplex a, QvmComplex w,
                                      QvmComplex* out, int32_t m);

/** @} */

/** @name Complex power and cross spectra
 *  Both are two-sided, with n bins in natural order.
 *  @{ */

/** Two-sided power spectrum of n complex samples: |X[k]|² / n².
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc467(const QvmComplex* x, int32_t n, double* out);

/** Two-sided cross power spectrum of two records of n complex samples: conj(X[k])·Y[k] / n².
 *  It is the first record that is conjugated.
 *  @return 0; -20003 if n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc468(const QvmComplex* x, const QvmComplex* y, int32_t n,
                                      QvmComplex* out);

/** @} */

/** @name Linear convolution
 *  y[k] = Σ x[i]·h[k - i], which has nx + nh - 1 values; more than 2^31 - 1 give -20001. With the
 *  FFT method y may overlap the inputs. An error leaves y untouched.
 *  @{ */

/** How a convolution or a correlation is computed. */
enum QvmConvolutionMethod {
  /** The sums themselves: the faster way when one input is short. */
  QvmConvolutionDirect = 0,
  /** Through spectra. Errors are relative to the largest result, and a NaN reaches every result. */
  QvmConvolutionFft = 1
};

/** Convolution of two real sequences, by FFT.
 *  @return 0; -20003 if nx < 1 or nh < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc32(const double* x, int32_t nx, const double* h, int32_t nh,
                                     double* y);

/** Convolution of two real sequences, direct or by FFT.
 *  @param method  a ::QvmConvolutionMethod
 *  @return 0; -20003 if nx < 1 or nh < 1; -20061 for an unknown method; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc372(const double* x, int32_t nx, const double* h, int32_t nh,
                                      int32_t method, double* y);

/** Convolution of two complex sequences, direct or by FFT.
 *  @param method  a ::QvmConvolutionMethod
 *  @return 0; -20003 if nx < 1 or nh < 1; -20061 for an unknown method; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc391(const QvmComplex* x, int32_t nx, const QvmComplex* h,
                                      int32_t nh, int32_t method, QvmComplex* y);

/** @} */

QVM_END_DECLARATIONS

#endif
