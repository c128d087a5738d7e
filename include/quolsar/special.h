/** @file
 *  Special functions, probability distributions and statistical tests. */
#ifndef QUOLSAR_SPECIAL_H
#define QUOLSAR_SPECIAL_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Gamma and beta functions
 *  These return their value and no status. A NaN argument, or one outside the domain, gives NaN;
 *  a result too large for a double is an infinity. docs/accuracy.md lists the measured errors.
 *  @{ */

/** Gamma function Γ(a), or the regularised lower incomplete gamma function P(a, x).
 *  Γ is NaN at its poles, 0 and the negative integers, and +∞ from a = 171.63 on.
 *  P(a, x) is the integral of e^-t t^(a-1) from 0 to x, over Γ(a), for a > 0 and x >= 0. It is 1
 *  at x = +∞ whatever a is.
 *  @param x  null for Γ(a); otherwise points to x */
QVM_API double QVM_CALL QvmFunc309(double a, const double* x);

/** Regularised upper incomplete gamma function Q(a, x) = 1 - P(a, x). For a > 0 and x >= 0; a
 *  small upper tail keeps its relative accuracy. It is 0 at x = +∞ whatever a is. With a = +∞ a
 *  negative x gives +∞, not NaN. */
QVM_API double QVM_CALL QvmFunc310(double a, double x);

/** Natural logarithm of the gamma function, ln Γ(x). It is +∞ at 0 and NaN for every negative x,
 *  also where Γ(x) is positive. */
QVM_API double QVM_CALL QvmFunc312(double x);

/** Stirling's asymptotic formula for the gamma function of large x. It has full precision from
 *  x = 33 on, three digits at 1 and none below (432.6 at 0.1): for Γ itself use QvmFunc309(). It
 *  is +∞ at 0 and NaN for x < 0. */
QVM_API double QVM_CALL QvmFunc314(double x);

/** Digamma (psi) function, the derivative of ln Γ(x). It is +∞ at 0 and the negative integers. */
QVM_API double QVM_CALL QvmFunc313(double x);

/** Factorial n!. It is NaN for n < 0 and +∞ from n = 171 on. */
QVM_API double QVM_CALL QvmFunc308(int32_t n);

/** Natural logarithm of the factorial, ln n!. It is NaN for n < 0. */
QVM_API double QVM_CALL QvmFunc311(int32_t n);

/** Beta function B(a, b), or the regularised incomplete beta function I_x(a, b).
 *  B(a, b) = Γ(a) Γ(b) / Γ(a + b) is NaN where a, b or a + b is a pole of Γ.
 *  I_x(a, b) is the integral of t^(a-1) (1-t)^(b-1) from 0 to x, over B(a, b), for a, b >= 0 and
 *  0 <= x <= 1; inside that interval a = 0 gives 1, b = 0 gives 0 and both give NaN. Its error
 *  grows with a + b. An infinite argument gives NaN in both.
 *  @param x  null for B(a, b); otherwise points to x */
QVM_API double QVM_CALL QvmFunc307(double a, double b, const double* x);

/** @} */

/** @name Error function and probability distributions
 *  A distribution function (CDF) gives p, the probability of a value at or below its argument; a
 *  quantile function is its inverse, and gives the ends of the distribution, which may be infinite,
 *  for p = 0 and p = 1. The t, F and chi-square quantiles are found by bisection and lie up to 1e-4
 *  below the true value, however small that is. An error leaves the output untouched, but -20104
 *  writes NaN.
 *  @{ */

/** Error function erf(x).
 *  @return 0, also for a NaN, which gives NaN */
QVM_API QvmStatus QVM_CALL QvmFunc70(double x, double* result);

/** Complementary error function erfc(x) = 1 - erf(x). It is 0 from x = 26.65 on.
 *  @return 0, also for a NaN, which gives NaN */
QVM_API QvmStatus QVM_CALL QvmFunc71(double x, double* result);

/** Standard normal (Gaussian) distribution function, to five decimals. The absolute error is up
 *  to 1.2e-5; for full precision take erfc(-x / √2) / 2 from QvmFunc71().
 *  @return 0, also for a NaN, which gives NaN */
QVM_API QvmStatus QVM_CALL QvmFunc134(double x, double* p);

/** Quantile of the standard normal (Gaussian) distribution, to three decimals. The absolute error
 *  is up to 4.5e-4.
 *  @return 0; -20053 unless 0 <= p <= 1 */
QVM_API QvmStatus QVM_CALL QvmFunc106(double p, double* x);

/** Student t distribution function with df degrees of freedom.
 *  @return 0; -20052 if df < 1; -20104 if t is NaN */
QVM_API QvmStatus QVM_CALL QvmFunc181(double t, int32_t df, double* p);

/** Quantile of the Student t distribution with df degrees of freedom.
 *  @return 0; -20052 if df < 1; -20053 unless 0 <= p <= 1 */
QVM_API QvmStatus QVM_CALL QvmFunc107(double p, int32_t df, double* t);

/** F distribution function with df1 numerator and df2 denominator degrees of freedom.
 *  @return 0; -20052 if df1 < 1 or df2 < 1; -20104 if x is NaN */
QVM_API QvmStatus QVM_CALL QvmFunc83(double x, int32_t df1, int32_t df2, double* p);

/** Quantile of the F distribution with df1 numerator and df2 denominator degrees of freedom. For
 *  p > 0 it is at least 1e-6.
 *  @return 0; -20052 if df1 < 1 or df2 < 1; -20053 unless 0 <= p <= 1 */
QVM_API QvmStatus QVM_CALL QvmFunc104(double p, int32_t df1, int32_t df2, double* x);

/** Chi-square distribution function with df degrees of freedom.
 *  @return 0, also for a NaN, which gives NaN; -20052 if df < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc190(double x, int32_t df, double* p);

/** Quantile of the chi-square distribution with df degrees of freedom.
 *  @return 0; -20053 unless 0 <= p <= 1; -20052 if df < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc108(double p, int32_t df, double* x);

/** @} */

/** @name Analysis of variance
 *  @{ */

/** @} */

/** @name Median, modes, complex RMS and contingency test
 *  @{ */

/** Median of n samples. For even n it is the mean of the two middle values.
 *  @param[out] median  untouched on -20003, NaN on the other errors
 *  @return 0; -20003 if n < 1; -20104 if a sample is NaN; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc123(const double* x, int32_t n, double* median);

/** All modes of n samples: the most frequent values, or the centres of the fullest histogram bins.
 *  There is no mode if n = 1, or if no value or bin occurs twice. NaNs are passed over.
 *  @param intervals  the number of equal bins from the smallest sample to the largest (if those are
 *                    equal, that value is the mode); 0 or less to count the values themselves, of
 *                    which those within a relative 2.2e-16 are one
 *  @param[out] modes  the first modes in ascending order, as many as fit; untouched on an error
 *  @param[in,out] count  in: the capacity of `modes`, where a negative one counts as 0; out: the
 *                        number of modes found, which may be more, and 0 on an error
 *  @return 0; -20003 if n < 1; -20068 if intervals > 0, n > 1 and a sample is infinite; -20001
 *          without memory */
QVM_API QvmStatus QVM_CALL QvmFunc340(const double* x, int32_t n, int32_t intervals, double* modes,
                                      int32_t* count);

/** Root mean square (RMS) of the magnitudes of n complex samples.
 *  @return 0; -20003 if n < 1, and then rms is NaN */
QVM_API QvmStatus QVM_CALL QvmFunc369(const QvmComplex* z, int32_t n, double* rms);

/** Pearson's chi-square test of independence on a contingency table. No continuity correction is
 *  made. A row or column of zeros gives NaN in both outputs, with status 0; an error leaves them
 *  untouched.
 *  @param counts  rows × cols observed counts
 *  @param[out] chi2  the statistic, with (rows - 1)(cols - 1) degrees of freedom
 *  @param[out] p     the probability of a larger one if rows and columns are independent
 *  @return 0; -20056 if rows < 0 or cols < 0; -20055 if rows < 2 or cols < 2; -20001 without
 *          memory or for 2^31 counts or more; -20056 if a count is negative */
QVM_API QvmStatus QVM_CALL QvmFunc31(int32_t rows, int32_t cols, const int32_t* counts,
                                     double* chi2, double* p);

/** @} */

/** @name Elliptic integrals and Jacobi elliptic functions
 *  @{ */

/** @} */

/** @name Gauss hypergeometric function
 *  @{ */

/** @} */

/** @name Confluent hypergeometric and parabolic cylinder functions
 *  @{ */

/** @} */

/** @name Bessel, Airy, Kelvin and Struve functions
 *  @{ */

/** @} */

/** @name Exponential and trigonometric integrals, Dawson, Fresnel, Spence and zeta functions
 *  @{ */

/** @} */

QVM_END_DECLARATIONS

#endif
