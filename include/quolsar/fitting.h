/** @file
 *  Curve fitting, interpolation and the integration of sampled data.
 *
 *  On the 32-bit DLL an array of more than 2^31 - 1 bytes (2^28 doubles, 2^27 complex values) gives
 *  -20001, or the code of a check that comes first, before any element of it is read or written,
 *  from every call here that uses the array. A 64-bit build never meets this bound. */
#ifndef QUOLSAR_FITTING_H
#define QUOLSAR_FITTING_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name General linear and polynomial least squares
 *  These find the coefficients that minimise Σ |w[i]| (y[i] - f[i])², where f is the best fit; mse
 *  is that sum divided by n. The data are not screened: a NaN in y gives NaN coefficients. After an
 *  error the outputs may be partly written.
 *
 *  The solver's errors: -20068 from the SVD, QR, Cholesky or a covariance if the weighted design is
 *  not finite; -20041 from QR or LU at a pivot of exactly 0; -20071 from Cholesky if the normal
 *  matrix, scaled to unit diagonal, is not safely positive definite; -20062 if the SVD does not
 *  converge, and -20046 if it overflows. Terms that depend on one another only to within rounding
 *  are not refused, and give huge coefficients unless the solver is ::QvmFitByTruncatedSvd.
 *
 *  Before anything is formed, the weights, each column and y are brought near unit size by exact
 *  powers of two, taken from the exponents of their elements, and every result is scaled back by
 *  one. So the sizes of the columns, of y and of a factor common to the weights do not matter,
 *  for every solver: a coefficient, covariance, best fit or mse is ±∞, or rounded to a multiple
 *  of 4.9e-324 (perhaps 0), where its true value leaves the range of double, and the status is
 *  still 0. On a grid of column factors, factors of y and common sigma, each from 1e-300 to
 *  1e300, over a random design of 25 × 4, every solver's coefficients stayed within 2.2e-14 of
 *  those of the unscaled design. The scaling has these limits:
 *  - weights of rows that differ by more than about 2^1022 (a sigma 1e154 times another, or a
 *    sigma of 0, weight 1, beside sigma above 1e154) lose the lighter rows: ::QvmFitBySvd and
 *    ::QvmFitByTruncatedSvd may then drop a coefficient that those rows fix, or give NaN, with
 *    status 0, and the other solvers may refuse with -20041, -20068 or -20071;
 *  - a coefficient beyond the range of double makes the best fit and the mse NaN;
 *  - an mse below the rounding of |√w·y|² (about 2.2e-16 of it) is noise, and where |√w·y|²
 *    itself leaves the range such an mse comes out ±∞ or 0; so can a covariance between two
 *    coefficients that is noise beside their variances, with either sign.
 *
 *  Both SVDs take as exactly 0 a singular value below about 2^-480 (3.2e-145) times the largest,
 *  once ::QvmFitBySvd has scaled the columns. They give a column of zeros the singular value 0 and
 *  drop it, but its coefficient is 0 only to rounding, the worst in square designs. In random
 *  designs of up to 46 rows and 6 columns within a factor of 2 in size it was not 0 in a quarter
 *  of them, and up to 4e-14 times the largest coefficient with ::QvmFitBySvd and 3e-14 with
 *  ::QvmFitByTruncatedSvd; with columns from 1e-3 to 1e3 in size, up to 2e-12 and 4e-10. Set it
 *  to 0 where that matters.
 *
 *  Error figures here were found on random designs and then searched for their worst nearby, and
 *  a second search with another seed and three times the designs found none above them.
 *  @{ */

/** The solvers of QvmFunc239() and QvmFunc86(). The codes 2 and 3 also mean QR. */
enum QvmLinearFitAlgorithm {
  QvmFitBySvd = 0, /**< drops only singular values of exactly 0; columns of any size */
  QvmFitByQr = 1,  /**< as accurate, for a design of full rank */
  /** The normal equations of the design with its columns scaled to unit length, so that their
   *  sizes do not matter. Fast, but they lose accuracy as the square of the condition number κ
   *  of the design with unit columns. On random designs of 30 rows and 2 to 5 columns of any
   *  sizes, with κ up to 3e7, the coefficients, each times the length of its column, erred by up
   *  to 4·ε·κ² (ε = 2.2e-16) times the sum of their norm and that of √|w|·y; from κ ≈ 4e7 on the
   *  solve may be refused. The figure grows with the number of rows n, as the rounding of the
   *  sums that form the normal matrix does: up to 5·ε·κ² was found at 1000 rows and 11·ε·κ² at
   *  3000, and designs whose sums round the same way row after row come nearer the worst case,
   *  n·ε·κ² (36·ε·κ² has been met at 677 rows). */
  QvmFitByNormalLu = 4,
  QvmFitByNormalCholesky = 5, /**< the same by Cholesky */
  /** Drops singular values up to n · ε times the largest. The columns are scaled only all
   *  together, by one power of two, so one that is merely small is dropped too: a column f times
   * the size of the others has a singular value of about f times its length times the sine of its
   * angle to them, and where that falls below the threshold its coefficient is lost. In random
   * designs of up to 66 rows and 5 columns of like size that happened from about f = 10 · n · ε
   * (2.2e-13 at n = 100) down, sooner where the angle is small. For f from 1e-12 to 1e-4 its
   * coefficient, times the length of its column, erred by up to 2·ε/f times the sum of the norm of
   * y and that of all coefficients so multiplied. */
  QvmFitByTruncatedSvd = 6
};

/** The solvers of QvmFunc298() and QvmFunc361(); 2 and 3 differ from ::QvmLinearFitAlgorithm. */
enum QvmPolynomialFitAlgorithm {
  QvmPolynomialBySvd = 0,           /**< as ::QvmFitBySvd */
  QvmPolynomialByQr = 1,            /**< as ::QvmFitByQr */
  QvmPolynomialByNormalLu = 2,      /**< as ::QvmFitByNormalLu */
  QvmPolynomialByNormalCholesky = 3 /**< as ::QvmFitByNormalCholesky */
};

/** General linear least-squares fit (multiple regression) of y to the columns of a design matrix.
 *  @param h  n × k, one row for each observation
 *  @param y  n observations
 *  @param[out] coef  k values, for which H · coef is closest to y
 *  @param algorithm  a ::QvmLinearFitAlgorithm
 *  @return 0; -20021 if k < 1; -20037 if n < k; -20061 for another algorithm; -20001 without
 *          memory; the solver's errors */
QVM_API QvmStatus QVM_CALL QvmFunc239(const double* h, int32_t n, int32_t k, const double* y,
                                      double* coef, int32_t algorithm);

/** Weighted general linear least-squares fit, with the covariance of the coefficients. Otherwise as
 *  QvmFunc239().
 *  @param sigma  n standard deviations of y, giving weights 1 / sigma²; a sigma of 0 gives the
 *                weight 1, as a sigma of 1 would. Null for no weights. Where no sigma is 0, a
 *                factor common to all of them changes no coefficient, whatever its size; where
 *                some are 0, a factor common to the others changes the balance between the two.
 *  @param[out] bestFit  n values, or null. Written only if mse is given too.
 *  @param[out] covariance  k × k, or null: the inverse of Hᵀ·W·H, not scaled by the residuals. It
 *                grows as the square of a factor common to all sigma and falls as the product of
 *                the factors of two columns: an element whose true value is beyond the largest
 *                double is then ±∞, and one below 2.2e-308 is rounded to a multiple of 4.9e-324,
 *                perhaps 0. The coefficients are still those of the fit, and the status 0.
 *  @param[out] mse  or null. Written only if bestFit is given too. It grows as the square of a
 *                factor of y and falls as that of a factor common to all sigma, to +∞ or to a
 *                multiple of 4.9e-324 in the same way only where its true value leaves the range.
 */
QVM_API QvmStatus QVM_CALL QvmFunc86(const double* h, int32_t n, int32_t k, const double* y,
                                     const double* sigma, int32_t algorithm, double* bestFit,
                                     double* coef, double* covariance, double* mse);

/** Least-squares polynomial fit to n points, by the SVD. The unit of x does not matter, but its
 *  origin does: subtract a large offset, such as that of time stamps, first. Even on [1, 3], with
 *  11 to 200 evenly spaced points, the coefficients of a fit of order 10 were off by up to 4e-7 of
 *  the largest of them.
 *  @param[out] bestFit  n values, or null. Written only if mse is given too.
 *  @param[out] coef  order + 1 values, lowest power first
 *  @param[out] mse  or null
 *  @return 0; -20103 if order < 0; -20037 if n <= order; -20001 without memory; the solver's
 *          errors; the warning 20031 if order > 25, when the powers above 25 get the
 *          coefficient 0 */
QVM_API QvmStatus QVM_CALL QvmFunc137(const double* x, const double* y, int32_t n, int32_t order,
                                      double* bestFit, double* coef, double* mse);

/** Polynomial fit with fixed coefficients and a choice of solver. Otherwise as QvmFunc137().
 *
 *  The coefficient of the power fixedOrders[i] is held at fixedValues[i], for i < fixedCount. The
 *  last entry for a power holds; one outside 0 .. order is ignored. With fixedCount = 0 both arrays
 *  may be null. With fixedCount > 0, bestFit is written even without mse, and a power above 25 may
 *  be fixed, or fitted if fewer than two lower ones are free.
 *  @param algorithm  a ::QvmPolynomialFitAlgorithm
 *  @return 0; -20061 for another algorithm; -20103 if fixedCount < 0 or order < 0; -20037 if n < 1,
 *          n <= order - fixedCount, or the fitted powers outnumber the points; then as
 *          QvmFunc137() */
QVM_API QvmStatus QVM_CALL QvmFunc298(const double* x, const double* y, int32_t n, int32_t order,
                                      const int32_t* fixedOrders, const double* fixedValues,
                                      int32_t fixedCount, int32_t algorithm, double* bestFit,
                                      double* coef, double* mse);

/** Weighted polynomial fit with fixed coefficients. Otherwise as QvmFunc298().
 *  @param w  n weights, or null. They are not screened, and all 0 does not mean unweighted here.
 *  @param algorithm  a ::QvmPolynomialFitAlgorithm, or 4 to 6 as in ::QvmLinearFitAlgorithm. It is
 *                    tested after the counts, and not at all if every power is fixed. */
QVM_API QvmStatus QVM_CALL QvmFunc361(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t order, const int32_t* fixedOrders,
                                      const double* fixedValues, int32_t fixedCount,
                                      int32_t algorithm, double* bestFit, double* coef,
                                      double* mse);

/** @} */

/** @name Line, exponential, power, logarithm and Gaussian fits
 *  Each fits a curve to the n points (x[i], y[i]), and writes its parameters only on success.
 *  - w is n weights, or null. They enter as their magnitudes. A point of weight 0 is left out, but
 *    still counts in n and must be finite. Weights that are all 0 give the unweighted least-squares
 *    parameters, with every method, and an unweighted residue.
 *  - `tolerance` is the relative change at which an iteration stops; 1e-4 if it is not positive. An
 *    iteration that does not converge is not an error: it returns what it has.
 *  - bestFit, if not null, receives the n values f[i] of the curve.
 *  - `residue` or mse, if not null, receives Σ |w[i]| (y[i] - f[i])² / n or, for
 *    ::QvmLeastAbsoluteResidual, Σ |w[i]| |y[i] - f[i]| / n. y is not screened: a NaN in it shows
 *    as a NaN residue, if not as an error.
 *
 *  The common errors, in order: -20061 for another method; -20006 if n < 2; -20068 for a NaN
 *  weight; -20141 if only one weight is not 0. Later: -20001 without memory; -20068 if the
 *  derivatives of the curve are not finite; -20104 if a robust method meets a NaN residual; and,
 *  except for the line, -20116 if a parameter or a value of the curve is not finite, as when a
 *  large offset in x puts a parameter beyond the range of double.
 *  @{ */

/** What a fit minimises. The robust methods start from least squares, and make up to 50 passes. */
enum QvmFitMethod {
  QvmLeastSquares = 0,          /**< the squared residuals */
  QvmLeastAbsoluteResidual = 1, /**< their magnitudes, so that outliers pull less */
  /** Tukey's bisquare, which gives outliers no weight. It stops when any one parameter settles. */
  QvmBisquare = 2
};

/** Straight-line fit (linear regression) by least squares: y = slope · x + intercept.
 *  @return 0; -20006 if n < 2; -20041 if all x are equal; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc117(const double* x, const double* y, int32_t n, double* bestFit,
                                      double* slope, double* intercept, double* mse);

/** Weighted or robust straight-line fit: y = slope · x + intercept. With n = 2 the robust methods
 *  draw the line through both points, whatever their weights.
 *  @param method  a ::QvmFitMethod
 *  @return 0; the common errors; -20041 if all x of non-zero weight are equal; -20055 from
 *          ::QvmLeastAbsoluteResidual if more than one x is 0 */
QVM_API QvmStatus QVM_CALL QvmFunc288(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t method, double tolerance, double* bestFit,
                                      double* slope, double* intercept, double* residue);

/** Quick exponential fit, y = a · exp(b · x), by a straight line through ln |y| with weights y². It
 *  does not iterate, and leaves out points that are 0 or have the minority's sign.
 *  @return 0; -20006 if n < 2; -20037 if fewer than two points are left; the later common errors */
QVM_API QvmStatus QVM_CALL QvmFunc73(const double* x, const double* y, int32_t n, double* bestFit,
                                     double* a, double* b, double* mse);

/** Weighted or robust exponential fit: y = a · exp(b · x). Undamped Gauss-Newton steps over all the
 *  points refine the estimate of QvmFunc73(), and the best pair seen is returned; with a gross
 *  outlier or heavy noise that may be short of the least-squares minimum.
 *
 *  ::QvmLeastAbsoluteResidual starts from that fit, and with one gross outlier it can stop far
 *  from its own optimum: on x = 1 .. 20 with y = 3·exp(-0.2·x), but y = 245.95 at x = 11, it
 *  gives a = 0.090 and b = 0.0367, with a mean absolute residual of 12.856 against the 12.281 of
 *  the true (3, -0.2). An outlier of 30 there is passed over; one of 100 is not.
 *  @param method  a ::QvmFitMethod
 *  @return 0; the common errors; -20037 if fewer than two y have the majority's sign */
QVM_API QvmStatus QVM_CALL QvmFunc286(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t method, double tolerance, double* bestFit, double* a,
                                      double* b, double* residue);

/** Weighted or robust power-law fit: y = a · x^b. Otherwise as QvmFunc286(), whose outliers may
 *  mislead ::QvmLeastAbsoluteResidual here too: on x = 1 .. 20 with y = 3 x^-0.5, but y = 100 at
 *  x = 20, it gives a = 2.727, b = -7.331 and a mean absolute residual of 5.968, above the 4.967
 *  of the true (3, -0.5).
 *  @return also -20140, after the tests of the weights, if some x <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc290(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t method, double tolerance, double* bestFit, double* a,
                                      double* b, double* residue);

/** Weighted or robust logarithmic fit: y = a · log(s · x). s has the sign of the x. The curve
 *  cannot be a constant: data without any trend give a = 0 and |s| = 1, the zero curve.
 *  @param base  of the logarithm; exactly 2.71828, or any that is not positive, means e
 *  @param method  a ::QvmFitMethod
 *  @return 0; the common errors; -20140 if base = 1; -20036 unless all x are positive or all
 *          negative; -20041 if all x of non-zero weight are equal */
QVM_API QvmStatus QVM_CALL QvmFunc289(const double* x, const double* y, const double* w, int32_t n,
                                      double base, int32_t method, double tolerance,
                                      double* bestFit, double* a, double* s, double* residue);

/** Weighted or robust Gaussian peak fit: y = a · exp(-(x - c)² / (2 s²)), with s > 0.
 *
 *  Without a guess it starts from the largest |y|. If no other point exceeds a tenth of that, the
 *  least-squares result is the curve through the peak and its nearest neighbours of the same sign,
 *  unrefined. The passes of ::QvmBisquare start from the data each time, not from the guess;
 *  they end early if x has a large offset, beside which c seems settled at once.
 *  @param method  a ::QvmFitMethod
 *  @param guess  a, c and s to start from; ignored if null or not finite
 *  @return 0; the common errors, but -20007 if n < 3 and -20141 if only one or two weights are not
 *          0; -20068 if an x is not finite; -20026 if the starting width is 0, or a lone peak lacks
 *          a neighbour */
QVM_API QvmStatus QVM_CALL QvmFunc287(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t method, double tolerance, const double* guess,
                                      double* bestFit, double* a, double* c, double* s,
                                      double* residue);

/** @} */

/** @name Confidence and prediction bands, and confidence intervals of the parameters
 *  Given the n points, the weights (or null) and the fitted parameters, each writes the n values of
 *  `upper` and `lower` between which the truth lies with probability `level`; neither may be null,
 *  whatever the type. A confidence band also gives the half-width of each parameter's interval (dA
 *  for a, and so on), or 0 if it fails after the test of the type. A prediction band leaves those
 *  alone. With either type, any of them may be null and is then not written.
 *
 *  The curve is linearised about its parameters, and the noise is estimated from the residuals,
 *  with n less the number of parameters as degrees of freedom. Student's t is taken low by up to
 *  1.5e-4 of itself for a level from 0.5 to 1 - 1e-6, and by up to 2.3e-4 of itself on to
 *  1 - 1e-12 (from 3 to 300 points). A point of weight 0 still counts in n, and its prediction
 *  band is infinite; weights that are all 0 mean no weights.
 *
 *  The errors, which leave the bands untouched: -20007 if n < 3; -20061 for another type; -20068 if
 *  a parameter is not finite; -20053 unless 0 < level < 1; -20001 without memory; -20068 if a
 *  weight or a derivative of the curve is not finite.
 *  @{ */

/** The `type` of a band: what it is to contain. */
enum QvmIntervalType {
  QvmConfidenceInterval = 0, /**< the true curve */
  QvmPredictionInterval = 1  /**< a new observation with that point's weight */
};

/** Confidence band or prediction band of a straight-line fit, as from QvmFunc288(). */
QVM_API QvmStatus QVM_CALL QvmFunc293(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t type, double level, double slope, double intercept,
                                      double* upper, double* lower, double* dSlope,
                                      double* dIntercept);

/** Confidence band or prediction band of an exponential fit, as from QvmFunc286(). */
QVM_API QvmStatus QVM_CALL QvmFunc291(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t type, double level, double a, double b, double* upper,
                                      double* lower, double* dA, double* dB);

/** Confidence band or prediction band of a power-law fit, as from QvmFunc290().
 *  @return also -20140, after the test of the level, if some x <= 0 */
QVM_API QvmStatus QVM_CALL QvmFunc295(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t type, double level, double a, double b, double* upper,
                                      double* lower, double* dA, double* dB);

/** Confidence band or prediction band of a logarithmic fit, as from QvmFunc289().
 *  @param base  of the logarithm; exactly 2.71828, or base <= 0, means the natural one
 *  @return also -20140, after the test of the type, if base = 1 */
QVM_API QvmStatus QVM_CALL QvmFunc294(const double* x, const double* y, const double* w, int32_t n,
                                      double base, int32_t type, double level, double a, double s,
                                      double* upper, double* lower, double* dA, double* dS);

/** Confidence band or prediction band of a Gaussian peak fit, as from QvmFunc287().
 *  @return -20069 if n < 4, in place of -20007; also -20026, before the test of the level, if
 *          s = 0 */
QVM_API QvmStatus QVM_CALL QvmFunc292(const double* x, const double* y, const double* w, int32_t n,
                                      int32_t type, double level, double a, double c, double s,
                                      double* upper, double* lower, double* dA, double* dC,
                                      double* dS);

/** @} */

/** @name Nonlinear fits of your own model
 *  These minimise chi-square, Σ |w[i]| (y[i] - model(x[i]))² over n points, by the
 *  Levenberg-Marquardt method. `params` holds paramCount start values, and receives the best
 *  parameters found, even if the run then fails. The minimum found is a local one.
 *
 *  The derivatives are central differences over 3e-6 of each parameter (at least 4.5e-14). So start
 *  a parameter at its expected order of magnitude, and measure a position from a nearby origin: the
 *  centre of a peak one second wide cannot be fitted as a time stamp near 1.7e9. Nor can a
 *  parameter much below 1e-12 on which the model depends nonlinearly: give it a smaller unit.
 *
 *  A step that raises chi-square or makes it NaN is rejected, and tried again shorter. The run ends
 *  with success at a step that leaves chi-square as it was; at the second small gain with no
 *  rejection since the first; or when the derivatives are no longer finite. A gain is small below
 *  1e-5 of chi-square, or below 0.001 · min(1, the mean of |w| y²). A run without a limit of yours
 *  that is still creeping on after 20,000 steps ends with -20062.
 *
 *  Each fit comes in two forms, for the two calling conventions of 32-bit Windows. Elsewhere they
 *  are the same.
 *  @{ */

/** A model in the cdecl convention: its value at x. It runs on the caller's thread, about
 *  n · (2 · paramCount + 2) times a step; `params` is valid only during the call. On 32-bit Windows
 *  it runs under the library's x87 and SSE settings (see ::QVM_CALL), not the caller's.
 *  @code
 *  double QVM_CDECL Decay(double x, const double* p, int32_t count) {
 *    return p[0] * exp(-x / p[1]);
 *  }
 *  @endcode */
typedef double(QVM_CDECL* QvmCdeclModel)(double x, const double* params, int32_t paramCount);

/** A model like ::QvmCdeclModel, declared with ::QVM_STDCALL. */
typedef double(QVM_STDCALL* QvmStdcallModel)(double x, const double* params, int32_t paramCount);

/** Nonlinear least-squares curve fit (Levenberg-Marquardt) of a cdecl model. If bestFit or mse
 *  is null, neither is written.
 *  @param[out] bestFit  n values of the fitted model
 *  @param[out] mse      the mean squared error
 *  @return 0; -20003 if n < 1; -20037 if n < paramCount; -20003 if paramCount < 1; -20001 without
 *          memory; -20068 if chi-square or a derivative is not finite at the start values;
 *          -20062, with every output written, if the run creeps on */
QVM_API QvmStatus QVM_CALL QvmFunc130(const double* x, const double* y, double* bestFit, int32_t n,
                                      QvmCdeclModel model, double* params, int32_t paramCount,
                                      double* mse);

/** Nonlinear least-squares curve fit (Levenberg-Marquardt) of a stdcall model. As QvmFunc130(). */
QVM_API QvmStatus QVM_CALL QvmFunc339(const double* x, const double* y, double* bestFit, int32_t n,
                                      QvmStdcallModel model, double* params, int32_t paramCount,
                                      double* mse);

/** Levenberg-Marquardt fit of a cdecl model, with an iteration limit. As QvmFunc130().
 *  @param maxIterations  the most steps to try, rejected ones included; negative for no limit
 *  @return also -20062, with every output written, if the limit ends the run, unless the last step
 *          changed chi-square by less than 1e-6 of it. A limit of 0 always gives -20062. */
QVM_API QvmStatus QVM_CALL QvmFunc131(const double* x, const double* y, double* bestFit, int32_t n,
                                      int32_t maxIterations, QvmCdeclModel model, double* params,
                                      int32_t paramCount, double* mse);

/** Levenberg-Marquardt fit of a stdcall model, with an iteration limit. As QvmFunc131(). */
QVM_API QvmStatus QVM_CALL QvmFunc338(const double* x, const double* y, double* bestFit, int32_t n,
                                      int32_t maxIterations, QvmStdcallModel model, double* params,
                                      int32_t paramCount, double* mse);

/** Weighted Levenberg-Marquardt fit of a cdecl model, with an iteration limit and count. As
 *  QvmFunc131(), except that -20062 leaves bestFit and mse unwritten.
 *  @param weight           n values, whose signs are ignored; a point of weight 0 is left out of
 *                          the fit. Null, or all 0, for an unweighted fit.
 *  @param[out] bestFit     n values, the points left out included; may be null
 *  @param[out] mse         chi-square divided by n; may be null, and is written only with bestFit
 *  @param[out] iterations  the number of steps tried, 0 if the fit could not start; may be null
 *  @return 0; -20003 if n < 1; -20001 without memory; -20068 if a weight is NaN or infinite; then
 *          as QvmFunc131() for the points that take part */
QVM_API QvmStatus QVM_CALL QvmFunc374(const double* x, const double* y, const double* weight,
                                      double* bestFit, int32_t n, int32_t maxIterations,
                                      QvmCdeclModel model, double* params, int32_t paramCount,
                                      double* mse, int32_t* iterations);

/** Weighted Levenberg-Marquardt fit of a stdcall model, with an iteration limit and count. As
 *  QvmFunc374(). */
QVM_API QvmStatus QVM_CALL QvmFunc375(const double* x, const double* y, const double* weight,
                                      double* bestFit, int32_t n, int32_t maxIterations,
                                      QvmStdcallModel model, double* params, int32_t paramCount,
                                      double* mse, int32_t* iterations);

/** @} */

/** @name Goodness of fit and point removal
 *  @{ */

/** Goodness of fit: sum of squared errors, R-squared (R²) and root mean squared error.
 *  @param weight        n values, or null for all 1. Unlike in the fits, their signs count.
 *  @param dof           the residual degrees of freedom; below 1 for n - 2
 *  @param[out] sse      Σ w (y - bestFit)²
 *  @param[out] rSquare  1 - sse / Σ w (y - m)², with m the unweighted mean of y. If that sum is 0:
 *                       1 when sse is 0 too, else +infinity.
 *  @param[out] rmse     √(sse / dof); not finite for n = 2 with dof below 1
 *  @return 0; -20006 if n < 2; -20052 if dof >= n */
QVM_API QvmStatus QVM_CALL QvmFunc284(const double* y, const double* bestFit, const double* weight,
                                      int32_t n, int32_t dof, double* sse, double* rSquare,
                                      double* rmse);

/** Removes data points (outliers) by index, in place. The others move to the front of x, y and
 *  weight (which may be null), in their order.
 *  @param[in,out] n  the number of points; becomes the number kept. An error sets it to 0, although
 *                    it leaves the arrays alone.
 *  @param indices    indexCount positions from 0, in any order; repeats do no harm
 *  @return 0; -20003 if n or indexCount < 1; -20001 without memory; -20017 for an index outside
 *          0 .. n-1 */
QVM_API QvmStatus QVM_CALL QvmFunc296(double* x, double* y, double* weight, int32_t* n,
                                      const int32_t* indices, int32_t indexCount);

/** What the range of QvmFunc297() applies to. */
enum QvmRemovalMode {
  QvmRangeOfY = 0,    /**< two values, for y */
  QvmRangeOfX = 1,    /**< two values, for x */
  QvmRangeOfXAndY = 2 /**< two values for x, then two for y */
};

/** Removes the data points (outliers) outside a range of x, of y or of both, in place. The others
 *  move to the front of x, y and weight (which may be null), in their order.
 *
 *  An error leaves the arrays alone but still writes both counts: after -20010 those that enough
 *  room would have given; after any other, n is 0 and removedCount the old n.
 *  @param[in,out] n  the number of points; becomes the number kept
 *  @param mode       a ::QvmRemovalMode
 *  @param range      rangeCount values. Each pair, in either order, is an open interval: a point on
 *                    its edge is removed. A NaN coordinate counts as inside.
 *  @param[out] removedIndices   the old positions of the points removed, ascending
 *  @param[in,out] removedCount  the room in removedIndices; becomes the number removed
 *  @return 0; -20003 if n or rangeCount < 1; -20061 for another mode; -20001 without memory; -20006
 *          if rangeCount < 2, but -20069 for ::QvmRangeOfXAndY if it is below 4; -20068 if an end
 *          of an interval is NaN; -20010 if removedIndices has too little room */
QVM_API QvmStatus QVM_CALL QvmFunc297(double* x, double* y, double* weight, int32_t* n,
                                      int32_t mode, const double* range, int32_t rangeCount,
                                      int32_t* removedIndices, int32_t* removedCount);

/** @} */

/** @name Splines
 *  @{ */

/** Interpolating cubic spline through n knots, with natural or clamped ends. It is returned as its
 *  second derivatives, for QvmFunc163() to evaluate.
 *  @param x  n knots, increasing or decreasing; their order is not tested
 *  @param slopeFirst,slopeLast    the first derivative at x[0] and at x[n-1]. Above 9.9e29 (pass
 *                                 1e30) the end is natural: its second derivative is 0.
 *  @param[out] secondDerivatives  n values; may be partly written on an error
 *  @return 0; -20003 if n < 1; -20006 if n = 1; -20001 without memory; -20049 if two of any three
 *          consecutive knots are equal, or if n = 2, the knots are equal and an end is clamped */
QVM_API QvmStatus QVM_CALL QvmFunc164(const double* x, const double* y, int32_t n,
                                      double slopeFirst, double slopeLast,
                                      double* secondDerivatives);

/** Cubic spline interpolation at one point x0. Outside the knots, the cubic of the nearer end
 *  interval is continued.
 *  @param x                  n knots, increasing or decreasing
 *  @param secondDerivatives  n values, from QvmFunc164()
 *  @return 0; -20003 if n < 1; -20049 if n = 1 or the interval found has no width */
QVM_API QvmStatus QVM_CALL QvmFunc163(const double* x, const double* y,
                                      const double* secondDerivatives, int32_t n, double x0,
                                      double* y0);

/** Cubic smoothing spline of noisy data, evaluated at the knots. It is the curve f that minimises
 *  p Σ |w[i]| (y[i] - f(x[i]))² + (1 - p) ∫ |λ(x)| f″(x)² dx. Time and memory are linear in n.
 *
 *  Under heavy smoothing the rounding error grows fast with n. At p = 0, on knots up to 0.9 of a
 *  spacing from even and data made of a line, a sine and noise, it was up to 5e-7 of the largest
 *  |y| for a thousand points and 2e-4 for ten thousand, and the result is useless for a hundred
 *  thousand (off by 11 times the largest |y| was seen).
 *
 *  With n = 2 or p = 1 the result is y itself, and the weights are not read. A NaN argument gives
 *  NaN results, or -20068 for n < 7.
 *  @param x        n knots, strictly increasing
 *  @param weight   n values w, or null for all 1
 *  @param balance  p: 1 interpolates, 0 gives the least-squares line. Outside [0, 1] it is replaced
 *                  by 8 / (8 + h³), h = (x[n-1] - x[0]) / n, which smooths alike in any unit of x.
 *  @param roughnessWeight  n - 1 values λ, one for each interval, or null for all 1
 *  @param[out] smoothed    n values; null puts them into y, which is otherwise left alone
 *  @return 0; -20006 if n < 2; -20001 if the n values take more than 2^31 - 1 bytes, which only
 *          the 32-bit DLL meets (n ≥ 2^28); -20002 if x is null; -20001 without memory; -20049 if
 *          the knots do not increase (for p = 1: if two of three consecutive ones are equal, with
 *          the result written); -20141 if a weight of either kind is 0; -20041 if the system is
 *          singular */
QVM_API QvmStatus QVM_CALL QvmFunc285(const double* x, double* y, const double* weight, int32_t n,
                                      double balance, const double* roughnessWeight,
                                      double* smoothed);

/** @} */

/** @name Interpolation at a point
 *  These pass one function through all n points, which may come in any order, and give its value y0
 *  at x0. dy is the last correction made to y0, with its sign: an estimate of the error, 0 for
 *  n = 1. The time grows as n² (n³ where QvmFunc146() takes the barycentric form). They suit a
 *  few points around x0; for a long table, use a spline.
 *  @{ */

/** Polynomial interpolation at one point, with an error estimate (Neville's algorithm).
 *  @return 0; -20003 if n < 1; -20001 without memory; -20049 if two x are equal, leaving a partial
 *          sum in y0 */
QVM_API QvmStatus QVM_CALL QvmFunc138(const double* x, const double* y, int32_t n, double x0,
                                      double* y0, double* dy);

/** Rational-function interpolation at one point, with an error estimate (Bulirsch-Stoer). The
 *  numerator has degree (n - 1) / 2 and the denominator n / 2, both rounded down. The data are
 *  taken as they are: a y of 0, or near it, is interpolated like any other.
 *
 *  The recurrence is kept in double-double arithmetic, and runs in s = 1 / (u - b), where u is x
 *  in half-widths of the table from its middle and b lies half the table's width beyond its end
 *  farther from x0: the function is of its type in s as well (times s, for an even n), and the
 *  whole line beyond the table lies close to the table in s. A y below 1e-3 of a neighbour's is
 *  taken at an end of the recurrence's order of points; with more than two such y, the values are
 *  lifted clear of 0 instead (for an even n, those of r (u - a), a half-width beyond b, with the
 *  point (a, 0) more). Where a step of it breaks down, the value comes instead from the barycentric
 *  form in s, with weights from a QR factorisation of the type's n - 1 conditions, which rests on
 *  no interpolant of fewer points: a step breaks down where two interpolants of fewer points agree
 *  outright (as equal y, side by side or mirrored about a small one, make them), where its
 *  denominator vanishes or cancels to below 1e-16 of its terms, or where a number in it falls
 *  below 2^-969, which leaves double-double short of its digits. dy is y0 less the value through
 *  the points but the first or the last, whichever the recurrence from the point nearest x0 adds
 *  last; it is infinite where that value cannot be had. Where that value grows without bound far
 *  out, dy loses about 1e-16 · |x0| of it, and from about 1e16 widths on means nothing: through
 *  x = {-1, 0, 1, 2}, y = {-0.5, 0, 0.5, 0.4}, dy at -1e20 is -4.9e15 for about 5e19. If x0 is in
 *  the table, y0 is the first such point's y and dy is 0, whatever the other points are. A NaN or
 *  an infinity among x and y, or a NaN x0, gives NaN.
 *
 *  Accuracy, measured on functions of this type through 3 to 10 points 1 apart, with one to three
 *  zeros at nodes or 1e-7 to 1e-1 from them, the other zeros anywhere, complex poles 1 to 3 from
 *  the real line and a real pole 1 to 3 beyond an end, x scaled by 1e-200, 1 or 1e200 and y by
 *  the same or the reciprocal (4000 tables each, then a local search from the 20 worst): within the
 *  table, within 5e-11 of the largest |y|; for the same functions without a real pole (for an odd
 *  n / 2, of a denominator one degree lower), 3 to 100 table widths out, within 2.5e-10 of the
 *  value, and 1e4 widths out, within 2.5e-8. Farther out, the loss grows with the distance where
 *  the denominator has a lower degree than the type, most where the numerator has the higher: for
 *  (x² + 1) / (x + 3) through x = 0 to 4, 2.8e-7 of the value 2.5e7 widths out, 2.8e-3 at 2.5e11,
 *  and all of it from 1e15 on. Where it falls two degrees short, the loss grows as the square of
 *  the distance: for x through 4 or 6 points, and x² or x² + 1 through 5, up to 5.3e-7 of the
 *  value 1e3 to 1e4 widths out, 5.0e-5 at 1e4 to 1e5, 5.4e-3 at 1e5 to 1e6; from 1e6 widths on
 *  the result means nothing, and from 1e7 on it may be -20050. Poles half a spacing from the
 *  table or from the real line cost more: within the table, 2.3e-9 of the largest |y| with one
 *  zero beside a node, 1.4e-8 with three. On tables of integers from -3 to 3 at 3 to 10 points
 *  1 apart, ties among them included (3400 tables, 4 points inside each), within 1.6e-11 of the
 *  larger of the largest |y| and |y0|.
 *
 *  A pole at x0 is a zero of the function's denominator within 1e-10 · |u0 - b| half-widths of x0
 *  (1e-10 to 3e-10 of a half-width in the table, and a fraction of x0's distance beyond it), by a
 *  Newton step on the barycentric form in s, where the numerator has none. That test, with weights
 *  from a QR factorisation of n × (n - 1) conditions in time n³ and memory n² doubles, is made
 *  where neither way gives a value, or y0 is not finite or exceeds 1e6 times the
 *  largest |y|. Of tables of 2 to 10 points with a pole 1e-10 half-widths or less from x0, 99 %
 *  gave -20050; with it 3e-10 away, 0.1 %, and 1e-9 or farther, none. At x0 = ±∞, y0 is the
 *  limit, and a function that grows without bound there gives -20050.
 *  @return 0; -20003 if n < 1; -20001 without memory; -20049 if two x are equal; -20050 for a pole
 *          at x0, or if neither way gives a value, with y0 not meaningful;
 *          -20046 if the value lies beyond the doubles with no pole near x0, y0 then infinite */
QVM_API QvmStatus QVM_CALL QvmFunc146(const double* x, const double* y, int32_t n, double x0,
                                      double* y0, double* dy);

/** @} */

/** @name Integration of sampled data
 *  @{ */

/** The rules of QvmFunc230(). */
enum QvmIntegrationMethod {
  QvmTrapezoidRule = 0,           /**< panels of one interval; exact for straight lines */
  QvmSimpsonRule = 1,             /**< two intervals; exact for cubics */
  QvmSimpsonThreeEighthsRule = 2, /**< three intervals; exact for cubics */
  QvmBooleRule = 3                /**< four intervals; exact for quintics */
};

/** Numerical integration of evenly spaced samples by the trapezoid, Simpson, 3/8 or Boole rule. If
 *  the panels do not divide the n - 1 intervals, those left at the end get the rule of their own
 *  width, and its lower accuracy.
 *  @param dt      the sample spacing; its sign is ignored
 *  @param method  a ::QvmIntegrationMethod
 *  @return 0; -20061 for another method; -20008 if n is too small for one panel */
QVM_API QvmStatus QVM_CALL QvmFunc230(const double* y, int32_t n, double dt, int32_t method,
                                      double* result);

/** @} */

QVM_END_DECLARATIONS

#endif
