/** @file
 *  Special functions, probability distributions and statistical tests.
 *
 *  On the 32-bit DLL an array of more than 2^31 - 1 bytes (2^28 doubles, 2^27 complex values) gives
 *  -20001, or the code of a check that comes first, before any element of it is read or written,
 *  from every call here that uses the array. A 64-bit build never meets this bound. */
#ifndef QUOLSAR_SPECIAL_H
#define QUOLSAR_SPECIAL_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Gamma and beta functions
 *  These return their value and no status. A NaN argument, or one outside the domain, gives NaN;
 *  a result too large for a double is an infinity. docs/accuracy.md bounds their errors, range by
 *  range.
 *  @{ */

/** Gamma function Γ(a), or the regularised lower incomplete gamma function P(a, x).
 *  Γ is NaN at its poles, 0 and the negative integers, and +∞ from a = 171.63 on.
 *  P(a, x) is the integral of e^-t t^(a-1) from 0 to x, over Γ(a), for a > 0 and x >= 0. It is 1
 *  at x = +∞ whatever a is.
 *  @param x  null for Γ(a); otherwise points to x */
QVM_API double QVM_CALL QvmFunc309(double a, const double* x);

/** Regularised upper incomplete gamma function Q(a, x) = 1 - P(a, x). For a > 0 and x >= 0. From
 *  x = 1 on a small upper tail keeps its relative accuracy: the relative error is below 4.9e-13
 *  for 1e-12 <= a <= 120 and 1 <= x <= 700. Below x = 1 it is 1 - P, whose absolute error is
 *  below 1.2e-14 there (1e-10 <= x <= 1) but whose relative error is no better:
 *  Q(1e-10, 0.5) = 5.6e-11 is off by 6.4e-5 of itself, Q(1e-8, 0.01) by 1.4e-8. It is 0 at
 *  x = +∞ whatever a is. With a = +∞ a negative x gives +∞, not NaN. */
QVM_API double QVM_CALL QvmFunc310(double a, double x);

/** Natural logarithm of the gamma function, ln Γ(x). It is +∞ at 0 and NaN for every negative x,
 *  also where Γ(x) is positive. */
QVM_API double QVM_CALL QvmFunc312(double x);

/** Stirling's asymptotic formula for the gamma function of large x. Its relative error is below
 *  1.2e-15 from x = 33 to 171.6 and 3.0e-11 from 10 to 33; it has three digits at 1 and none
 *  below (432.6 at 0.1): for Γ itself use QvmFunc309(). It is +∞ at 0 and NaN for x < 0. */
QVM_API double QVM_CALL QvmFunc314(double x);

/** Digamma (psi) function, the derivative of ln Γ(x). It is +∞ at 0 and the negative integers. */
QVM_API double QVM_CALL QvmFunc313(double x);

/** Factorial n!. It is NaN for n < 0 and +∞ from n = 171 on. */
QVM_API double QVM_CALL QvmFunc308(int32_t n);

/** Natural logarithm of the factorial, ln n!. It is NaN for n < 0. */
QVM_API double QVM_CALL QvmFunc311(int32_t n);

/** Beta function B(a, b), or the regularised incomplete beta function I_x(a, b).
 *  B(a, b) = Γ(a) Γ(b) / Γ(a + b) is NaN where a, b or a + b is a pole of Γ; with one of them
 *  below -170, where Γ underflows, it is 0 or NaN whatever the true value.
 *  I_x(a, b) is the integral of t^(a-1) (1-t)^(b-1) from 0 to x, over B(a, b), for a, b >= 0 and
 *  0 <= x <= 1; inside that interval a = 0 gives 1, b = 0 gives 0 and both give NaN. Its error
 *  grows with a + b, and when a or b is below 1e-4. An infinite argument gives NaN in both.
 *  @param x  null for B(a, b); otherwise points to x */
QVM_API double QVM_CALL QvmFunc307(double a, double b, const double* x);

/** @} */

/** @name Error function and probability distributions
 *  A distribution function (CDF) gives p, the probability of a value at or below its argument; a
 *  quantile function is its inverse, and gives the ends of the distribution, which may be infinite,
 *  for p = 0 and p = 1. The t, F and chi-square quantiles are found by bisection and lie up to 1e-4
 *  below the true value, however small that is, wherever the density there is above about 1e-12.
 *  Further into the upper tail the distribution function, whose steps near 1 are 1.1e-16, cannot
 *  resolve p, and the result lies about 6e-17 / density below: 1.8e-3 below t = 3.18e6 at
 *  p = 1 - 1e-7 with 1 degree of freedom, 45 below x = 4.05e11 for F at p = 0.999999 with (1, 1).
 *  An error leaves the output untouched, but -20104 writes NaN.
 *  @{ */

/** Error function erf(x).
 *  @return 0, also for a NaN, which gives NaN */
QVM_API QvmStatus QVM_CALL QvmFunc70(double x, double* result);

/** Complementary error function erfc(x) = 1 - erf(x). It is 0 from x = 26.65 on.
 *  @return 0, also for a NaN, which gives NaN */
QVM_API QvmStatus QVM_CALL QvmFunc71(double x, double* result);

/** Distribution function (CDF) of the standard normal distribution (Gaussian), to five decimals.
 *  The absolute error is below 2.3e-5; for full precision take erfc(-x / √2) / 2 from QvmFunc71().
 *  @return 0, also for a NaN, which gives NaN */
QVM_API QvmStatus QVM_CALL QvmFunc134(double x, double* p);

/** Quantile (inverse CDF) of the standard normal (Gaussian) distribution, to three decimals. The
 *  absolute error is below 8.9e-4 for every p from 1e-300 to 1 - 1e-16 (at most 4.44e-4 found,
 *  near p = 0.36 and p = 2.3e-14).
 *  @return 0; -20053 unless 0 <= p <= 1 */
QVM_API QvmStatus QVM_CALL QvmFunc106(double p, double* x);

/** Student t distribution function (CDF) with df degrees of freedom.
 *  @return 0; -20052 if df < 1; -20104 if t is NaN */
QVM_API QvmStatus QVM_CALL QvmFunc181(double t, int32_t df, double* p);

/** Quantile (inverse CDF) of the Student t distribution with df degrees of freedom. It stops at
 *  -1.3e154, which the true value passes for df = 1 and p < 2e-155. In the far upper tail it is
 *  less accurate than 1e-4 (see above): for df = 1 beyond about p = 1 - 1e-6, for df = 2 beyond
 *  1 - 1e-8, for df = 10 beyond 1 - 1e-11.
 *  @return 0; -20052 if df < 1; -20053 unless 0 <= p <= 1 */
QVM_API QvmStatus QVM_CALL QvmFunc107(double p, int32_t df, double* t);

/** F distribution function (CDF) with df1 numerator and df2 denominator degrees of freedom.
 *  @return 0; -20052 if df1 < 1 or df2 < 1; -20104 if x is NaN */
QVM_API QvmStatus QVM_CALL QvmFunc83(double x, int32_t df1, int32_t df2, double* p);

/** Quantile (inverse CDF) of the F distribution with df1 numerator and df2 denominator degrees of
 *  freedom. For p > 0 it is at least 1e-6. In the far upper tail it is less accurate than 1e-4
 *  (see above): for (1, 1) beyond about p = 1 - 1e-4 (0.045 below 4.05e9 at p = 1 - 1e-5), for
 *  (5, 5) beyond 1 - 1e-8, for (1, 30) beyond 1 - 1e-11.
 *  @return 0; -20052 if df1 < 1 or df2 < 1; -20053 unless 0 <= p <= 1 */
QVM_API QvmStatus QVM_CALL QvmFunc104(double p, int32_t df1, int32_t df2, double* x);

/** Chi-square distribution function (CDF) with df degrees of freedom.
 *  @return 0, also for a NaN, which gives NaN; -20052 if df < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc190(double x, int32_t df, double* p);

/** Quantile (inverse CDF) of the chi-square distribution with df degrees of freedom.
 *  @return 0; -20053 unless 0 <= p <= 1; -20052 if df < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc108(double p, int32_t df, double* x);

/** @} */

/** @name Analysis of variance
 *  `y` holds the observations, and each `level` array the label of one factor's level for every
 *  observation: any integers, in any order. A p-value is the probability of a larger F ratio if
 *  there is no effect. Degenerate data are no error: a zero denominator gives F = +∞ and p = 0, and
 *  constant data give NaN in both.
 *
 *  The two- and three-way analyses need a balanced design, with `perCell` observations for every
 *  combination of levels. A positive level count makes its factor fixed, a negative one random. An
 *  effect is tested against the error, or against its interaction with the one random factor that
 *  is not part of it. Their `table` has four columns: sum of squares, degrees of freedom, mean
 *  square and F ratio (0 for the error). An error leaves their outputs untouched.
 *  @{ */

/** One-way analysis of variance (ANOVA) of `count` observations in groups of any sizes.
 *  @param[out] ssBetween  the sum of squares between the groups; meaningless after -20044
 *  @param[out] ssTotal    the total sum of squares; meaningless after -20043
 *  @return 0; -20003 if count < 1; -20042 unless 2 <= levelCount < count; -20001 without memory;
 *          -20043 if there are more distinct labels than levelCount; -20044 if there are fewer */
QVM_API QvmStatus QVM_CALL QvmFunc6(const double* y, const int32_t* level, int32_t count,
                                    int32_t levelCount, double* ssBetween, double* msBetween,
                                    double* f, double* p, double* ssWithin, double* msWithin,
                                    double* ssTotal);

/** Two-way analysis of variance (ANOVA) of a balanced design with fixed or random factors. With
 *  perCell = 1 the interaction serves as the error: its own row and pAB are then 0, which does not
 *  mean that it is significant.
 *  @param a,b  the signed level counts
 *  @param[out] table  4 × 4 values; the rows are A, B, AB and error
 *  @return 0; -20045 unless count = |a| |b| perCell; -20042 if |a| < 2 or |b| < 2; -20044 if
 *          perCell < 1; -20048 if perCell = 1 and a factor is random; -20001 without memory; -20043
 *          if a factor has more distinct labels than levels; -20047 if the design is unbalanced */
QVM_API QvmStatus QVM_CALL QvmFunc7(const double* y, const int32_t* levelA, const int32_t* levelB,
                                    int32_t count, int32_t perCell, int32_t a, int32_t b,
                                    double* table, double* pA, double* pB, double* pAB);

/** Three-way analysis of variance (ANOVA) of a balanced design with fixed or random factors. A
 *  factor cannot be tested when both others are random; its F ratio and p-value are then -1.
 *  @param a,b,c  the signed level counts
 *  @param[out] table  8 × 4 values; the rows are A, B, C, AB, AC, BC, ABC and error
 *  @return 0; -20045 unless count = |a| |b| |c| perCell; -20166, which has no text, if perCell < 2;
 *          -20042 if |a|, |b| or |c| is below 2; -20001 without memory; -20043 if a factor has more
 *          distinct labels than levels; -20047 if the design is unbalanced */
QVM_API QvmStatus QVM_CALL QvmFunc8(const double* y, const int32_t* levelA, const int32_t* levelB,
                                    const int32_t* levelC, int32_t count, int32_t perCell,
                                    int32_t a, int32_t b, int32_t c, double* table, double* pA,
                                    double* pB, double* pC, double* pAB, double* pAC, double* pBC,
                                    double* pABC);

/** @} */

/** @name Median, modes, complex RMS and contingency test
 *  @{ */

/** Median of n samples. For even n it is the mean of the two middle values.
 *  @param[out] median  untouched on -20003, NaN on the other errors
 *  @return 0; -20003 if n < 1; -20001 if the samples take more than 2^31 - 1 bytes (2^28 on the
 *          32-bit DLL), before any is read; -20104 if a sample is NaN; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc123(const double* x, int32_t n, double* median);

/** All modes of n samples: the most frequent values, or the centres of the fullest histogram bins.
 *  There is no mode if n = 1, or if no value or bin occurs twice. NaNs are passed over.
 *  @param intervals  the number of equal bins from the smallest sample to the largest (if those are
 *                    equal, that value is the mode); 0 or less to count the values themselves, of
 *                    which those within a relative 2.2e-16 are one
 *  @param[out] modes  the first modes in ascending order, as many as fit; untouched on an error
 *  @param[in,out] count  in: the capacity of `modes`, where a negative one counts as 0; out: the
 *                        number of modes found, which may be more, and 0 on an error
 *  @return 0; -20003 if n < 1; -20001 if the samples, or the capacity of `modes`, take more than
 *          2^31 - 1 bytes (2^28 on the 32-bit DLL), before any is read; -20068 if intervals > 0,
 *          n > 1 and a sample is infinite; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc340(const double* x, int32_t n, int32_t intervals, double* modes,
                                      int32_t* count);

/** Root mean square (RMS) of the magnitudes of n complex samples. The squares are summed plainly,
 *  as by the real RMS: a magnitude above 1.34e154, or squares that sum beyond DBL_MAX, give
 *  +infinity, and magnitudes below 1.5e-154 lose digits as their squares underflow (8e-9 relative
 *  at 1e-158; 0 below 1e-162).
 *  @return 0; -20003 if n < 1, or -20001 if the values take more than 2^31 - 1 bytes, and then
 *          rms is NaN */
QVM_API QvmStatus QVM_CALL QvmFunc369(const QvmComplex* z, int32_t n, double* rms);

/** Pearson's chi-square test of independence on a contingency table. No continuity correction is
 *  made. A row or column of zeros gives NaN in both outputs, with status 0; an error leaves them
 *  untouched.
 *  @param counts  rows × cols observed counts
 *  @param[out] chi2  the statistic, with (rows - 1)(cols - 1) degrees of freedom
 *  @param[out] p     the probability of a larger one if rows and columns are independent
 *  @return 0; -20056 if rows < 0 or cols < 0; -20055 if rows < 2 or cols < 2; -20001 for 2^31
 *          counts or more, or if they take more than 2^31 - 1 bytes (2^29 counts on the 32-bit
 *          DLL), before any is read; -20001 without memory; -20056 if a count is negative */
QVM_API QvmStatus QVM_CALL QvmFunc31(int32_t rows, int32_t cols, const int32_t* counts,
                                     double* chi2, double* p);

/** @} */

/** @name Elliptic integrals and Jacobi elliptic functions
 *  All take the parameter m = k², with 0 <= m <= 1, and an amplitude in radians. Any other m, and
 *  an argument that is NaN or infinite, gives NaN.
 *  @{ */

/** Elliptic integral of the first kind, complete K(m) or incomplete F(phi | m). K(1) is +∞. Within
 *  7e-6 of m = 1, K has a relative error below 3.1e-6, and F one below 6.1e-6 for |phi| <= 20,
 *  the most just beyond |phi| = π/2. Farther from 1 the relative error of K is below 7.1e-16, and
 *  that of F below 2.5e-14 for |phi| <= 20.
 *  @param phi  null for K(m); otherwise points to the amplitude, of any size */
QVM_API double QVM_CALL QvmFunc318(double m, const double* phi);

/** Elliptic integral of the second kind, complete E(m) or incomplete E(phi | m). Within 7e-6 of
 *  m = 1 (from m = 0.999993 on) the incomplete integral has a relative error below 5.1e-6 for
 *  |phi| <= 20, the most at the lower end of that range just beyond |phi| = π/2 (2.52e-6 found at
 *  m = 0.999993, phi = 1.861); below it the relative error stays below 6.6e-15 for |phi| <= 20,
 *  and that of E(m) below 4.6e-16 for every m.
 *  @param phi  null for E(m); otherwise points to the amplitude, of any size */
QVM_API double QVM_CALL QvmFunc319(double m, const double* phi);

/** Jacobi elliptic functions cn, sn and dn of u, and their amplitude phi. Note that cn comes first.
 *  Each output may be null. Bad input gives NaN in phi and leaves cn, sn and dn untouched. */
QVM_API void QVM_CALL QvmFunc332(double u, double m, double* cn, double* sn, double* dn,
                                 double* phi);

/** @} */

/** @name Gauss hypergeometric function
 *  2F1(a, b; c; x) for -1 <= x <= 1; note that x comes first. The result is NaN for any other x,
 *  for x = 1 unless c > a + b, and for an argument that is NaN or infinite. It is +∞ when c is
 *  exactly 0 or a negative integer, unless a or b ends the series before that pole, or equals c
 *  with |x| < 1; just beside such a c it is the large finite value, or NaN where that exceeds the
 *  doubles. The polynomials of an integer a, b, c - a or c - b and the closed forms (1 - x)^-a for
 *  b = c and (1 - x)^-b for a = c are taken only where the parameters are exactly so; just beside
 *  them the value is that of the general forms.
 *  For x <= 0.99 the relative error is at most 1.5e-10 with parameters up to ±10, but for x < 0
 *  with c within 1e-4 of a pole and a tiny a or b, where 7.8e-9 has been seen, and 6e-5 up to ±30
 *  (the worst found, with c just beside a pole). With larger parameters the series may cancel
 *  entirely: the result is then NaN, or for a polynomial wrong without notice. Above 0.99 it is NaN
 *  where fewer than about ten digits would be left, as beside a zero of 2F1, a polynomial included,
 *  and so is a polynomial whose terms overflow, and short of x = 1 any other result with a, b, c,
 *  c - a or c - b above 171, whose gamma functions leave the doubles; with parameters up to ±10 the
 *  relative error there is at most 1.1e-9 (NaN at 4 of 32000 random points). With a and b up to ±6
 *  and c - a - b an integer from -2 to 3 or within 1e-2 of one, at any distance from it, the error
 *  above 0.99 is at most 5.0e-10, and 1.4e-11 at the integer itself, with no NaN at 112000 random
 *  points; with a or b also at or beside an integer from -6 to 6, at most 1.1e-11, NaN at 155 of
 *  80000 random points. Just beside c = 0 (1e-17 <= |c| <= 1e-9), where a tiny a or b (1e-17 to
 *  1e-12 in size, the other up to ±6) keeps 2F1 finite, it is at most 1.5e-10 for 0 < x < 1, with
 *  no NaN at 160000 random points. These hold away from the zeros of 2F1: next to one the relative
 *  error has no bound below x = 0.99, and above it the worst found is 5.4e-10. Each bound is twice
 *  the worst error that random samples and a local search from their worst points found; see
 *  docs/accuracy.md.
 *  @{ */

/** Gauss hypergeometric function 2F1(a, b; c; x). */
QVM_API double QVM_CALL QvmFunc315(double x, double a, double b, double c);

/** Gauss hypergeometric function 2F1(a, b; c; x), with a looser tolerance for integer c - a - b.
 *  There it may be less accurate than QvmFunc315(): for 0.2 <= x <= 0.99 with parameters up to ±10
 *  its error is at most 3.6e-11 (QvmFunc315(): 5.1e-12), above 0.99 with a and b up to ±6 1.1e-10
 *  (1.4e-11). Everywhere else the two are identical. */
QVM_API double QVM_CALL QvmFunc386(double x, double a, double b, double c);

/** @} */

/** @name Confluent hypergeometric and parabolic cylinder functions
 *  These take x first and return their value, or NaN outside the domain and for a NaN argument.
 *  docs/accuracy.md bounds their errors, range by range; next to a zero of a function, where it
 *  crosses 0 as an argument moves, the relative error has no bound.
 *  @{ */

/** Kummer's confluent hypergeometric function M(a, b, x) = 1F1(a; b; x). It is NaN at the poles
 *  (b = 0, -1, -2, ..., unless the series ends first or x = 0), on overflow, and where no method
 *  is sure of four digits: each expansion estimates its error from the rounding of its terms and
 *  partial sums, and of the Bessel functions it is made of, and a value is returned only where
 *  that estimate is below 2^-13, about 1.2e-4. Beside a zero of M, where the value is far below the
 *  terms and the relative error has no bound, this leaves four digits or NaN: of 6941 points
 *  within a relative 1e-6 of zeros in x, with |x| <= 30, |a| <= 10 and |b| <= 10, 43 % gave NaN
 *  and none an error above 7.8e-5, nor did a local search from the worst of them. With a, b or x
 *  in the hundreds it is often NaN, and already about 50 it can be where the value is tiny beside
 *  the terms: for 45 <= x <= 50, -50 <= a <= -45 and 45 <= b <= 50, where the true values are
 *  about 1e-15, about half the points give NaN (15 of a grid of 27). For x < 0 it loses digits
 *  where b is next to a pole.
 *  Infinite arguments give NaN but for these: a = b = ±∞ gives e^x; with a finite x, an infinite b
 *  alone gives 1, and a = +∞ alone gives +∞ unless x = 0. */
QVM_API double QVM_CALL QvmFunc316(double x, double a, double b);

/** Tricomi's confluent hypergeometric function of the second kind U(a, b, x). For x >= 0; an
 *  infinite argument gives NaN. It is +∞ for every x below 2.2e-16, also where the true value is
 *  finite. For x < 6 a b within 1e-4 of an integer gives about six digits: a relative error
 *  below 6.3e-6 for |a| <= 15 and |b| < 15. */
QVM_API double QVM_CALL QvmFunc317(double x, double a, double b);

/** Parabolic cylinder function D_v(x) of real order, in Whittaker's notation. It equals
 *  U(-v - 1/2, x). An infinite x gives the limit. For x <= 1/2 it is NaN on overflow. For x < 0 a
 *  fractional order above 30 loses digits, down to NaN. */
QVM_API double QVM_CALL QvmFunc327(double x, double v);

/** @} */

/** @name Bessel, Airy, Kelvin and Struve functions
 *  These return their value, or write it, and no status. A NaN argument, or one outside the domain,
 *  gives NaN; so does an infinite x, unless a limit is named. The Bessel functions take the order
 *  first, the Kelvin and Struve functions take x first. At integer orders above a million the
 *  errors of J and Y, against max(|value|, √(2/πx)), grow in proportion to the order: for
 *  1e6 < n <= 3e7 and 1.1 n <= x <= 3 n they are below 1.6e-15 and 1.9e-15 times the order.
 *  docs/accuracy.md bounds the errors, range by range; next to a zero of a function that the
 *  bounding measure does not cover, as of J or Y at a negative order below x = |v|, the relative
 *  error has no bound.
 *  @{ */

/** Bessel function of the first kind J_v(x), of integer or real order. An integer order allows any
 *  finite x. Any other must be above -200 and needs x >= 0; it gives 0 at x = 0, even if it is
 *  negative. */
QVM_API double QVM_CALL QvmFunc302(double v, double x);

/** Bessel function of the second kind (Neumann function) Y_v(x), of integer or real order. For
 *  x > 0: it is NaN at 0. The order is a 32-bit integer, or any number between -200 and 200. One
 *  within 1e-8 of an integer counts as that integer, which leaves about seven digits: the error,
 *  against max(|value|, √(2/πx)), is below 2.6e-7 there for |v| <= 20 and 1e-8 <= x <= 50.
 *  Values up to the largest double are kept; beyond it the result is an infinity at integer and
 *  half-integer orders, and an infinity or NaN at the others. */
QVM_API double QVM_CALL QvmFunc301(double v, double x);

/** Modified Bessel function of the first kind I_v(x), of integer or real order. An integer order
 *  allows a negative x. Any other must be above -200 and needs x >= 0; a negative one gives ±∞ at
 *  0, and below about -50 loses digits around x = 0.6 |v|, down to NaN. It is +∞ at x = +∞, and
 *  may be NaN when both v and x are in the millions. */
QVM_API double QVM_CALL QvmFunc305(double v, double x);

/** Modified Bessel function of the second kind K_n(x), of integer order. For x >= 0; it is +∞ at 0.
 *  From about x = 742, where K_0 underflows, up to +∞ it is 0 whatever the order. */
QVM_API double QVM_CALL QvmFunc306(int32_t n, double x);

/** Spherical Bessel function of the first kind j_n(x). For n >= -200 and x >= 0. At x = 0 it is 1
 *  for n = 0 and 0 for every other n; at +∞ it is 0. */
QVM_API double QVM_CALL QvmFunc303(int32_t n, double x);

/** Spherical Bessel function of the second kind y_n(x). For -200 <= n < 200 and x >= 0. At x = 0 it
 *  is -∞ for every n; at +∞ it is 0. */
QVM_API double QVM_CALL QvmFunc304(int32_t n, double x);

/** Airy functions Ai(x) and Bi(x). Above x = 103.892 they are 0 and +∞; at -∞ both are 0. For x < 0
 *  the error in their phase grows as 1e-16 |x|^1.5. */
QVM_API void QVM_CALL QvmFunc330(double x, double* ai, double* bi);

/** Kelvin functions ber_n(x) and bei_n(x), of integer order. For |x| < 1000.
 *  @param[out] out  ber as the real part, bei as the imaginary part */
QVM_API void QVM_CALL QvmFunc333(double x, int32_t n, QvmComplex* out);

/** Kelvin functions ker_n(x) and kei_n(x), of integer order. For x > 0; overflow gives NaN in both.
 *  Around x = 10, where the method changes, the error is below 2.5e-9 of the pair's modulus for
 *  |n| <= 10. Above x = 1000, where order 0 underflows, every order loses digits, and from about
 *  1050 on is 0.
 *  @param[out] out  ker as the real part, kei as the imaginary part */
QVM_API void QVM_CALL QvmFunc334(double x, int32_t n, QvmComplex* out);

/** Struve function H_v(x), of real order. For -171 <= v <= 170. A negative x needs an integer
 *  order, and x = 0 needs v >= 0. It is NaN where (x/2)^(v-1) overflows. Its error, against
 *  max(|value|, √(2/πx)), is below 8.7e-9 for 10 <= x <= 60 and -2 <= v <= 30, and below 9.0e-9
 *  for x <= 100 and -30 <= v <= -2, the most near x = 19, where neither of its two series is
 *  exact. From x = 18 on, where H_v may be taken as Y_v and a series, an order within 1e-8 of an
 *  integer counts as that integer in Y_v, as it does in QvmFunc301: the error there is below
 *  2.6e-8 for -2 <= v <= 30 (1.7e-8 from x = 60 on) and below 5.1e-8 for -30 <= v <= -2.
 *  Near x = v the error grows with v well before 100: within 1% of x = v it is below 5.0e-12 for
 *  1 <= v <= 40, then below 3.5e-11 for v to 50, 4.5e-10 to 60, 4.7e-9 to 70, 4.5e-8 to 80,
 *  4.7e-7 to 90, 1.7e-6 to 95 and 6.2e-6 to 100. Beyond v = 100 it is unreliable there: below
 *  5.8e-5 to 110 and 5.5e-4 to 120; past 120 it has no bound, and from about 150 on no digit is
 *  left. */
QVM_API double QVM_CALL QvmFunc328(double x, double v);

/** @} */

/** @name Exponential and trigonometric integrals, Dawson, Fresnel, Spence and zeta functions
 *  These return their value, or write it, and no status. A NaN argument, or one outside the domain,
 *  gives NaN. docs/accuracy.md bounds their errors, range by range.
 *  @{ */

/** Exponential integral E_n(x), the integral of e^(-xt) / t^n from t = 1 to ∞. For n >= 0 and
 *  x >= 0. At x = 0 it is +∞ for n < 2. It is 0 above x = 709.78, but NaN at +∞. */
QVM_API double QVM_CALL QvmFunc321(double x, int32_t n);

/** Sine integral Si(x), the integral of sin(t) / t from 0 to x. It is ±π/2 at ±∞. */
QVM_API double QVM_CALL QvmFunc323(double x);

/** Cosine integral Ci(x), minus the integral of cos(t) / t from |x| to ∞. It is -∞ at 0, and 0 at
 *  ±∞. */
QVM_API double QVM_CALL QvmFunc322(double x);

/** Hyperbolic sine integral Shi(x), the integral of sinh(t) / t from 0 to x. It is ±∞ beyond
 *  ±709.78. */
QVM_API double QVM_CALL QvmFunc325(double x);

/** Hyperbolic cosine integral Chi(x) = γ + ln |x| + the integral of (cosh(t) - 1) / t from 0 to x.
 *  It is -∞ at 0, and +∞ beyond ±709.78. */
QVM_API double QVM_CALL QvmFunc324(double x);

/** Dawson's integral, e^(-x²) times the integral of e^(t²) from 0 to x. It is NaN at ±∞. */
QVM_API double QVM_CALL QvmFunc320(double x);

/** Fresnel integrals S(x) and C(x), of sin(πt²/2) and cos(πt²/2) from 0 to x. Beyond ±36974 both
 *  are their limit ±1/2, which is up to 9e-6 off.
 *  @param[out] s, c  either may be null */
QVM_API void QVM_CALL QvmFunc331(double x, double* s, double* c);

/** Spence's function, the dilogarithm of 1 - x. It is the integral of ln(t) / (1 - t) from 1 to x,
 *  for a finite x >= 0. */
QVM_API double QVM_CALL QvmFunc326(double x);

/** Riemann zeta function ζ(x). For x >= -30.8148. It is +∞ at the pole x = 1, and 1 at +∞. At the
 *  negative even integers it is exactly 0, and beside them its error stays relative. */
QVM_API double QVM_CALL QvmFunc329(double x);

/** @} */

QVM_END_DECLARATIONS

#endif
