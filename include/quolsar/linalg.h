/** @file
 *  Linear algebra on real and complex matrices, and polynomial roots.
 *
 *  On the 32-bit DLL an array of more than 2^31 - 1 bytes (2^28 doubles, 2^27 complex values) gives
 *  -20001, or the code of a check that comes first, before any element of it is read or written,
 *  from every call here that uses the array. A 64-bit build never meets this bound. */
#ifndef QUOLSAR_LINALG_H
#define QUOLSAR_LINALG_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Matrix and vector basics
 *  An error leaves the outputs untouched. The data are not tested: NaNs and infinities propagate.
 *  Here and throughout this header, a matrix of 2^31 elements or more, or one too large for the
 *  address space, gives -20001.
 *  @{ */

/** Transpose of a real m × n matrix.
 *  @param[out] at  n × m; null to transpose in place
 *  @return 0; -20003 if m < 1 or n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc177(double* a, int32_t m, int32_t n, double* at);

/** Conjugate (Hermitian) transpose of a complex m × n matrix.
 *  @param[out] ah  n × m; null to transpose in place
 *  @return 0; -20003 if m < 1 or n < 1; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc217(QvmComplex* a, int32_t m, int32_t n, QvmComplex* ah);

/** Matrix multiplication of two real matrices: C (m × n) = A (m × k) · B (k × n). With m = 0 or
 *  n = 0 nothing is written; k = 0 fills C with NaN.
 *  @return 0; -20004 if a size is negative */
QVM_API QvmStatus QVM_CALL QvmFunc119(const double* a, const double* b, int32_t m, int32_t k,
                                      int32_t n, double* c);

/** Matrix multiplication of two complex matrices. Otherwise as QvmFunc119(). */
QVM_API QvmStatus QVM_CALL QvmFunc214(const QvmComplex* a, const QvmComplex* b, int32_t m,
                                      int32_t k, int32_t n, QvmComplex* c);

/** Product of a real matrix and a vector: y (m) = A (m × n) · x (n). With m = 0 or n = 0 nothing
 *  is written.
 *  @return 0; -20004 if a size is negative */
QVM_API QvmStatus QVM_CALL QvmFunc370(const double* a, const double* x, int32_t m, int32_t n,
                                      double* y);

/** Product of a complex matrix and a vector. Otherwise as QvmFunc370(). */
QVM_API QvmStatus QVM_CALL QvmFunc371(const QvmComplex* a, const QvmComplex* x, int32_t m,
                                      int32_t n, QvmComplex* y);

/** Dot product of two real vectors of n values.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc191(const double* x, const double* y, int32_t n, double* result);

/** Dot product of two complex vectors of n values, with neither conjugated.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc221(const QvmComplex* x, const QvmComplex* y, int32_t n,
                                      QvmComplex* result);

/** Outer product of two real vectors: out[i][j] = x[i] · y[j].
 *  @param[out] out  m × n
 *  @return 0; -20003 if m < 1 or n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc203(const double* x, int32_t m, const double* y, int32_t n,
                                      double* out);

/** Outer product of two complex vectors, with neither conjugated. Otherwise as QvmFunc203(). */
QVM_API QvmStatus QVM_CALL QvmFunc224(const QvmComplex* x, int32_t m, const QvmComplex* y,
                                      int32_t n, QvmComplex* out);

/** Kronecker product of two real matrices, A (m × n) and B (p × q).
 *  @param[out] out  m·p × n·q, with out[i·p + r][j·q + s] = A[i][j] · B[r][s]
 *  @return 0; -20003 if a size is below 1 */
QVM_API QvmStatus QVM_CALL QvmFunc358(const double* a, const double* b, int32_t m, int32_t n,
                                      int32_t p, int32_t q, double* out);

/** Kronecker product of two complex matrices. Otherwise as QvmFunc358(). */
QVM_API QvmStatus QVM_CALL QvmFunc359(const QvmComplex* a, const QvmComplex* b, int32_t m,
                                      int32_t n, int32_t p, int32_t q, QvmComplex* out);

/** Trace of a real n × n matrix.
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc175(const double* a, int32_t n, double* trace);

/** Trace of a complex matrix, which need not be square.
 *  @return 0; -20003 if rows < 1 or cols < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc225(const QvmComplex* a, int32_t rows, int32_t cols,
                                      QvmComplex* trace);

/** The matrices that QvmFunc208() and QvmFunc227() build. */
enum QvmSpecialMatrixKind {
  QvmIdentityMatrix = 0,    /**< n × n */
  QvmDiagonalMatrix = 1,    /**< nx × nx, with x on the diagonal */
  QvmToeplitzMatrix = 2,    /**< nx × ny, with first column x and first row y; y[0] is not read */
  QvmVandermondeMatrix = 3, /**< nx × nx; row i holds the powers of x[i], from nx - 1 down to 0 */
  /** (nx - 1) × (nx - 1), for the polynomial x with the highest power first: -x[j + 1] / x[0] in
   *  the first row, ones below the diagonal. x[0] = 0 gives infinities or NaNs, and no error. */
  QvmCompanionMatrix = 4
};

/** Builds a real identity, diagonal, Toeplitz, Vandermonde or companion matrix. An array that the
 *  kind does not use may be null.
 *  @param kind  a ::QvmSpecialMatrixKind
 *  @return 0; -20061 for another kind; -20003 if a size that the kind uses is below 1, but -20006
 *          for a companion matrix if nx < 2 */
QVM_API QvmStatus QVM_CALL QvmFunc208(int32_t kind, int32_t n, const double* x, int32_t nx,
                                      const double* y, int32_t ny, double* out);

/** Builds a complex identity, diagonal, Toeplitz, Vandermonde or companion matrix. Otherwise as
 *  QvmFunc208(). */
QVM_API QvmStatus QVM_CALL QvmFunc227(int32_t kind, int32_t n, const QvmComplex* x, int32_t nx,
                                      const QvmComplex* y, int32_t ny, QvmComplex* out);

/** The norms of QvmFunc394() and QvmFunc395(). */
enum QvmVectorNormKind {
  QvmVectorOneNorm = 0,           /**< the sum of the magnitudes */
  QvmVectorTwoNorm = 1,           /**< the Euclidean length */
  QvmVectorLargestMagnitude = 2,  /**< p = +infinity */
  QvmVectorSmallestMagnitude = 3, /**< p = -infinity */
  QvmVectorPNorm = 4              /**< (Σ |x[i]|^p)^(1/p) for the caller's p, of either sign */
};

/** Norm of a real vector, which is also normalised in place to a unit vector. Squares and powers
 *  are kept from overflow and underflow.
 *  @param[in,out] x  n values; always divided by the norm, unless that is 0
 *  @param kind       a ::QvmVectorNormKind
 *  @param p          read for ::QvmVectorPNorm only
 *  @return 0; -20061 for another kind; -20003 if n < 1; -20068 if p is NaN; -20141 if p is 0 */
QVM_API QvmStatus QVM_CALL QvmFunc394(double* x, int32_t n, int32_t kind, double p, double* norm);

/** Norm of a complex vector, which is also normalised in place to a unit vector. Otherwise as
 *  QvmFunc394(). */
QVM_API QvmStatus QVM_CALL QvmFunc395(QvmComplex* x, int32_t n, int32_t kind, double p,
                                      double* norm);

/** @} */

/** @name LU factors, substitution, inverses and determinants
 *  Matrices are n × n, and vectors have n values. A matrix is singular here only when a pivot is
 *  exactly 0; one that is nearly so gives large results and no warning. NaNs and infinities are
 *  refused only where -20068 is listed.
 *  @{ */

/** What the caller knows about a square matrix. The claim is not tested. */
enum QvmMatrixType {
  QvmGeneralMatrix = 0,          /**< nothing */
  QvmPositiveDefiniteMatrix = 1, /**< symmetric or Hermitian; its lower triangle is used */
  QvmLowerTriangularMatrix = 2,  /**< what lies above the diagonal is taken as 0 */
  QvmUpperTriangularMatrix = 3   /**< what lies below the diagonal is taken as 0 */
};

/** LU decomposition of a real matrix with partial pivoting, in place: P·A = L·U.
 *  @param[in,out] a    becomes U and, below the diagonal, L without its diagonal of ones
 *  @param[out] pivots  n row numbers from 0: step k exchanged rows k and pivots[k], the first
 *                      candidate of the largest magnitude
 *  @param[out] parity  1 after an odd number of exchanges, else 0
 *  @return 0; -20003 if n < 1; the warning 20003 if A is singular, with everything written */
QVM_API QvmStatus QVM_CALL QvmFunc118(double* a, int32_t n, int32_t* pivots, int32_t* parity);

/** LU decomposition of a complex matrix with partial pivoting, in place. The outputs are those of
 *  QvmFunc118().
 *  @return 0; -20003 if n < 1; -20068 if A is not finite; the warning 20003 if A is singular */
QVM_API QvmStatus QVM_CALL QvmFunc213(QvmComplex* a, int32_t n, int32_t* pivots, int32_t* parity);

/** Forward substitution: solves L·x = P·b with the factors and pivots of QvmFunc118().
 *  @param[out] x  null to put the solution into b
 *  @return 0; -20003 if n < 1; -20017 if a pivot is outside 0 .. n-1 */
QVM_API QvmStatus QVM_CALL QvmFunc82(const double* lu, double* b, int32_t n, double* x,
                                     const int32_t* pivots);

/** Back substitution: solves U·x = b for the upper triangle of a real matrix.
 *  @param[out] x  null to put the solution into b
 *  @return 0; -20003 if n < 1; -20041 at a zero on the diagonal, with the later rows solved */
QVM_API QvmStatus QVM_CALL QvmFunc11(const double* u, double* b, int32_t n, double* x);

/** Solves a square real linear system A·x = b by LU decomposition.
 *  @param[out] x  null to put the solution into b
 *  @return 0; -20003 if n < 1; -20001 without memory; -20041 if A is singular */
QVM_API QvmStatus QVM_CALL QvmFunc114(const double* a, double* b, int32_t n, double* x);

/** Inverse of a general real matrix, by LU decomposition.
 *  @param[out] inverse  null to invert in place; an error may leave the LU factors in its place
 *  @return 0; -20003 if n < 1; -20001 without memory; -20041 if A is singular */
QVM_API QvmStatus QVM_CALL QvmFunc105(double* a, int32_t n, double* inverse);

/** Determinant of a real matrix of a given type. It is a plain product of pivots, which may
 *  overflow or underflow on the way. A 2 × 2 matrix is taken as general, whatever its type.
 *  @param type      a ::QvmMatrixType
 *  @param[out] det  NaN after any error
 *  @return 0; -20003 if n < 1; -20061 for another type; -20068 if any element is not finite;
 *          -20001 without memory; -20071 if a matrix given as positive definite is not */
QVM_API QvmStatus QVM_CALL QvmFunc204(const double* a, int32_t n, int32_t type, double* det);

/** Determinant of a general real matrix. Otherwise as QvmFunc204(). */
QVM_API QvmStatus QVM_CALL QvmFunc55(const double* a, int32_t n, double* det);

/** Determinant of a complex matrix of a given type. Otherwise as QvmFunc204(). */
QVM_API QvmStatus QVM_CALL QvmFunc220(const QvmComplex* a, int32_t n, int32_t type,
                                      QvmComplex* det);

/** @} */

/** @name Cholesky factors
 *  Only the upper triangle of the n × n matrix A is used, and it is not tested for NaNs or
 *  infinities. R is upper triangular, with a positive diagonal and zeros below it. A null `r` puts
 *  R into a. After -20071, r holds a copy of A.
 *  @{ */

/** Cholesky decomposition of a real symmetric positive-definite matrix: A = Rᵀ·R.
 *  @return 0; -20003 if n < 1; -20001 without memory; -20071 if A is not positive definite, or if
 *          a diagonal element of R is below 2^-26 (1.4901e-8) times the largest element of R, on
 *          the diagonal or off it */
QVM_API QvmStatus QVM_CALL QvmFunc196(double* a, int32_t n, double* r);

/** Cholesky decomposition of a Hermitian positive-definite matrix: A = Rᴴ·R. The imaginary parts
 *  of the diagonal are set to 0 in r first. A tiny diagonal element is accepted.
 *  @return 0; -20003 if n < 1; -20001 without memory; -20071 if A is not positive definite */
QVM_API QvmStatus QVM_CALL QvmFunc210(QvmComplex* a, int32_t n, QvmComplex* r);

/** @} */

/** @name QR decomposition
 *  A is m × n, Q has orthonormal columns, and R has zeros below its diagonal, whose signs are not
 *  fixed. In the full form Q is m × m and R is m × n; in the economy form, with k = min(m, n), Q is
 *  m × k and R is k × n. A null `q` is not computed. A null `r` puts R into a, which is otherwise
 *  left as it is. With columns whose length nears DBL_MAX, the Householder forms return -20046 and
 *  write neither Q nor R; the Givens forms give infinities in R.
 *  @{ */

/** The methods of QvmFunc192(). */
enum QvmQrMethod {
  QvmHouseholderQr = 0, /**< Householder reflections; the fastest for a dense matrix */
  QvmGivensQr = 1,      /**< Givens rotations, which pass over negligible elements */
  QvmFastGivensQr = 2   /**< Givens rotations without square roots */
};

/** Full QR decomposition of a real matrix by Householder, Givens or fast Givens: A = Q·R. The
 *  Givens methods leave R in echelon form if the columns are dependent, and accept NaNs.
 *  @param method  a ::QvmQrMethod
 *  @return 0; -20061 for another method; -20003 if m < 1 or n < 1; -20068 if A is not finite
 *          (Householder only); -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc192(double* a, int32_t m, int32_t n, int32_t method, double* q,
                                      double* r);

/** Full QR decomposition of a complex matrix: A = Q·R with Q unitary.
 *  @return 0; -20003 if m < 1 or n < 1; -20068 if A is not finite; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc228(QvmComplex* a, int32_t m, int32_t n, QvmComplex* q,
                                      QvmComplex* r);

/** Whether QvmFunc243() and QvmFunc245() exchange columns, and what their `p` receives. */
enum QvmQrPivoting {
  QvmNoPivoting = 0,  /**< nothing; p may be null */
  QvmPivotVector = 1, /**< n column numbers from 0: column j of A·P is column p[j] of A */
  QvmPivotMatrix = 2  /**< the n × n permutation matrix P */
};

/** QR decomposition of a real matrix with column pivoting, full or economy size: A·P = Q·R.
 *  Pivoting makes the magnitudes on the diagonal of R descend, which shows the rank.
 *  @param pivoting  a ::QvmQrPivoting
 *  @param economy   nonzero for the economy form
 *  @return 0; -20061 for another pivoting; -20003 if m < 1 or n < 1; -20068 if A is not finite;
 *          -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc243(double* a, int32_t m, int32_t n, int32_t pivoting,
                                      int32_t economy, int32_t* p, double* q, double* r);

/** QR decomposition of a complex matrix with column pivoting, full or economy size. Otherwise as
 *  QvmFunc243(). */
QVM_API QvmStatus QVM_CALL QvmFunc245(QvmComplex* a, int32_t m, int32_t n, int32_t pivoting,
                                      int32_t economy, int32_t* p, QvmComplex* q, QvmComplex* r);

/** @} */

/** @name Linear systems and inverses by matrix type
 *  `type` is a ::QvmMatrixType. A triangular matrix counts as singular when a diagonal element is
 *  at most DBL_EPSILON times its largest element. A positive-definite one is refused as by
 *  QvmFunc196() or QvmFunc210(), but its lower triangle is the one used.
 *  @{ */

/** Inverse of a real general, positive-definite or triangular matrix. The data are not tested for
 *  NaNs. A singular general matrix leaves its LU factors in the output.
 *  @param[out] inverse  n × n, with both triangles written; null to invert in place
 *  @return 0; -20003 if n < 1; -20061 for an unknown type; -20001 without memory; -20041 if the
 *          matrix is singular; -20071 if it is not positive definite as claimed */
QVM_API QvmStatus QVM_CALL QvmFunc198(double* a, int32_t n, int32_t type, double* inverse);

/** Inverse of a complex general, Hermitian positive-definite or triangular matrix. As
 *  QvmFunc198(), but a general matrix that is not finite gives -20068. */
QVM_API QvmStatus QVM_CALL QvmFunc212(QvmComplex* a, int32_t n, int32_t type, QvmComplex* inverse);

/** Solves a real linear system A·X = B with several right-hand sides, exactly or by least squares.
 *  A general matrix may have any shape and rank. It goes through the SVD, and X is the shortest
 *  solution with the least residual; singular values up to max(m, n) · DBL_EPSILON times the
 *  largest count as zero. The other types must be square. An error leaves X untouched, except that
 *  a singular triangle leaves a copy of B there.
 *  @param a       m × n
 *  @param b       m × nrhs; nrhs may be 0
 *  @param[out] x  n × nrhs; null to overwrite b, unless the matrix is general
 *  @return 0; -20003 if nrhs < 0; -20061 for an unknown type; -20040 if a square matrix is needed;
 *          -20003 if m < 1 or n < 1; -20068 if a or b is not finite; -20001 without memory;
 *          -20071 if the matrix is not positive definite as claimed; -20041 for a singular
 *          triangle; for a general matrix, -20062 or -20046 as from QvmFunc200(), or the warning
 *          20001, with a valid X, if it is singular or rank deficient */
QVM_API QvmStatus QVM_CALL QvmFunc241(const double* a, int32_t m, int32_t n, int32_t type,
                                      double* b, int32_t nrhs, double* x);

/** Solves a complex linear system A·X = B with several right-hand sides, exactly or by least
 *  squares. As QvmFunc241(), but a triangle already counts as singular when a diagonal element is
 *  below about 1.5e-8 of the largest element. */
QVM_API QvmStatus QVM_CALL QvmFunc242(const QvmComplex* a, int32_t m, int32_t n, int32_t type,
                                      QvmComplex* b, int32_t nrhs, QvmComplex* x);

/** Solves a real linear system A·x = b, exactly or by least squares. QvmFunc241() with one
 *  right-hand side; note that here b comes before the type. */
QVM_API QvmStatus QVM_CALL QvmFunc197(const double* a, int32_t m, int32_t n, double* b,
                                      int32_t type, double* x);

/** Solves a complex linear system A·x = b, exactly or by least squares. QvmFunc242() with one
 *  right-hand side; note that here b comes before the type. */
QVM_API QvmStatus QVM_CALL QvmFunc218(const QvmComplex* a, int32_t m, int32_t n, QvmComplex* b,
                                      int32_t type, QvmComplex* x);

/** @} */

/** @name Singular value decomposition
 *  A = U·diag(s)·Vᴴ for an m × n matrix A. With k = min(m, n), s holds the k singular values in
 *  descending order, and columns j of U and V belong to s[j]. V is returned, not its transpose.
 *  What the reduction leaves below 2^-480 times the power of two at or below the largest element of
 *  A, so 1.6e-145 to 3.2e-145 times that element, counts as zero, and a singular value that small
 *  comes back as exactly 0: diag(1, 1e-150) has the singular values 1 and 0. A value beyond
 *  DBL_MAX is infinite.
 *
 *  All of these return 0; -20003 if m < 1 or n < 1; -20068 if an element is a NaN, an infinity or
 *  ±DBL_MAX; -20001 without memory; -20062 if a value has not converged after 99 sweeps.
 *  @{ */

/** Singular values of a real matrix. */
QVM_API QvmStatus QVM_CALL QvmFunc195(const double* a, int32_t m, int32_t n, double* s);

/** Singular values of a complex matrix, as complex numbers with imaginary part 0. */
QVM_API QvmStatus QVM_CALL QvmFunc216(const QvmComplex* a, int32_t m, int32_t n, QvmComplex* s);

/** Economy singular value decomposition (SVD) of a real matrix.
 *  @param[out] u  m × k; null to overwrite the start of a with it
 *  @param[out] v  n × k; null if not wanted */
QVM_API QvmStatus QVM_CALL QvmFunc193(double* a, int32_t m, int32_t n, double* u, double* s,
                                      double* v);

/** Economy singular value decomposition (SVD) of a complex matrix.
 *  @param[out] u  m × k. If it is null, U overwrites the start of a when m < n, and is not returned
 *                 when m >= n.
 *  @param[out] s  k complex numbers with imaginary part 0
 *  @param[out] v  n × k; null if not wanted */
QVM_API QvmStatus QVM_CALL QvmFunc219(QvmComplex* a, int32_t m, int32_t n, QvmComplex* u,
                                      QvmComplex* s, QvmComplex* v);

/** The forms of QvmFunc246() and QvmFunc247(). */
enum QvmSvdOption {
  QvmFullSvd = 0, /**< U is m × m and V is n × n; their first k columns are the economy form's */
  QvmEconomySvd = 1 /**< U is m × k and V is n × k */
};

/** Full or economy singular value decomposition (SVD) of a real matrix. If u or v is null, only s
 *  is computed and the option is ignored.
 *  @param option  a ::QvmSvdOption; any other gives -20061, before the other tests */
QVM_API QvmStatus QVM_CALL QvmFunc246(const double* a, int32_t m, int32_t n, int32_t option,
                                      double* u, double* s, double* v);

/** Full or economy singular value decomposition (SVD) of a complex matrix. As QvmFunc246(); s is
 *  real here. */
QVM_API QvmStatus QVM_CALL QvmFunc247(const QvmComplex* a, int32_t m, int32_t n, int32_t option,
                                      QvmComplex* u, double* s, QvmComplex* v);

/** @} */

/** @name Rank, norms, condition number and pseudo-inverse
 *  The matrix a is m × n. A `tolerance` is absolute: a singular value counts if it is strictly
 *  greater. A negative one selects max(m, n) · DBL_EPSILON times the largest singular value. The
 *  values are those of the SVD above, which are 0 below about 2^-480 (3.2e-145) times the
 *  largest element: whatever the tolerance, even 0, diag(1, 1e-150) has rank 1, a pseudo-inverse
 *  of diag(1, 0) and, in the two-norm, the condition number +infinity.
 *
 *  All of these return 0; -20003 if m < 1 or n < 1; -20068 if an element is a NaN, an infinity or
 *  ±DBL_MAX; -20001 without memory; -20062 if the SVD does not converge. All but the norms return
 *  -20046 if a singular value is too large for a double.
 *  @{ */

/** Moore-Penrose pseudo-inverse of a real matrix. Singular values that do not count are dropped
 *  without a warning; one that counts but is too small to have a reciprocal gives -20046.
 *  @param[out] inverse  n × m; null to overwrite a. An error leaves it untouched. */
QVM_API QvmStatus QVM_CALL QvmFunc200(double* a, int32_t m, int32_t n, double tolerance,
                                      double* inverse);

/** Moore-Penrose pseudo-inverse of a complex matrix. As QvmFunc200(). */
QVM_API QvmStatus QVM_CALL QvmFunc229(QvmComplex* a, int32_t m, int32_t n, double tolerance,
                                      QvmComplex* inverse);

/** Numerical rank of a real matrix: the number of singular values above the tolerance. An error
 *  leaves the rank untouched. */
QVM_API QvmStatus QVM_CALL QvmFunc207(const double* a, int32_t m, int32_t n, double tolerance,
                                      int32_t* rank);

/** Numerical rank of a complex matrix. As QvmFunc207(). */
QVM_API QvmStatus QVM_CALL QvmFunc215(const QvmComplex* a, int32_t m, int32_t n, double tolerance,
                                      int32_t* rank);

/** The norms of a matrix. */
enum QvmNormType {
  QvmMatrixTwoNorm = 0,       /**< the largest singular value */
  QvmMatrixOneNorm = 1,       /**< the largest sum of magnitudes in a column */
  QvmMatrixFrobeniusNorm = 2, /**< the root of the sum of all squared magnitudes */
  QvmMatrixInfinityNorm = 3   /**< the largest sum of magnitudes in a row */
};

/** Two-, one-, Frobenius or infinity norm of a real matrix.
 *  @param type       a ::QvmNormType; any other gives -20061, once the data have been tested
 *  @param[out] norm  untouched after -20003, NaN after any other error */
QVM_API QvmStatus QVM_CALL QvmFunc206(const double* a, int32_t m, int32_t n, int32_t type,
                                      double* norm);

/** Two-, one-, Frobenius or infinity norm of a complex matrix. As QvmFunc206(). */
QVM_API QvmStatus QVM_CALL QvmFunc223(const QvmComplex* a, int32_t m, int32_t n, int32_t type,
                                      double* norm);

/** Condition number of a real matrix: its norm times that of its inverse. In the two-norm that is
 *  the ratio of the extreme singular values, for any shape. The other norms need a square matrix
 *  (-20040), and give -20068 if its inverse overflows.
 *  @param type            a ::QvmNormType; any other gives -20061, once the data have been tested
 *  @param[out] condition  +infinity, with status 0, only where a singular value (two-norm) or a
 *                         pivot of the LU factors (the other norms) is exactly 0; a matrix that
 *                         rounding keeps from being singular gives a large finite number:
 *                         [[1, 2], [2, 4]] gives 1.26e16 in the two-norm (its pivot is exactly
 *                         0, so +infinity in the others), and [[1, 2, 3], [4, 5, 6], [7, 8, 9]]
 *                         1.72e17 to 8.65e17. Untouched after -20003, NaN after any other
 *                         error */
QVM_API QvmStatus QVM_CALL QvmFunc205(const double* a, int32_t m, int32_t n, int32_t type,
                                      double* condition);

/** Condition number of a complex matrix. As QvmFunc205(). */
QVM_API QvmStatus QVM_CALL QvmFunc222(const QvmComplex* a, int32_t m, int32_t n, int32_t type,
                                      double* condition);

/** @} */

/** @name Eigenvalues, eigenvectors and positive-definite tests
 *  The matrix a is n × n, w receives its n eigenvalues, and column j of v (n × n) is the
 *  eigenvector of w[j], of length 1. With ::QvmEigenvaluesOnly, v is not used and a is not
 *  changed. An eigenvalue beyond DBL_MAX is infinite.
 *
 *  The three solvers return 0; -20003 if n < 1; -20061 for an unknown kind or job; -20068 if an
 *  element is a NaN, an infinity or ±DBL_MAX; -20001 without memory; -20062 if the iteration does
 *  not converge, and then the outputs must not be used.
 *  @{ */

/** What an eigenvalue solver is to compute. */
enum QvmEigenJob {
  QvmEigenvaluesOnly = 0,      /**< w */
  QvmEigenvaluesAndVectors = 1 /**< w and v */
};

/** Eigenvalues and eigenvectors of a real symmetric matrix, in ascending order. The lower triangle
 *  defines the matrix; symmetry is not tested.
 *  @param job     a ::QvmEigenJob
 *  @param[out] v  orthonormal columns; null to overwrite a */
QVM_API QvmStatus QVM_CALL QvmFunc202(double* a, int32_t n, int32_t job, double* w, double* v);

/** Eigenvalues and eigenvectors of a real general (non-symmetric) matrix. They are not sorted. A
 *  real eigenvalue has imaginary part exactly 0; a complex pair is adjacent, with the positive
 *  imaginary part first, and has conjugate vectors. A defective matrix gives nearly parallel ones.
 *  @param job     a ::QvmEigenJob
 *  @param[out] v  null if not wanted */
QVM_API QvmStatus QVM_CALL QvmFunc201(const double* a, int32_t n, int32_t job, QvmComplex* w,
                                      QvmComplex* v);

/** What the caller of QvmFunc211() knows about the matrix. The claim is not tested. */
enum QvmEigenproblemKind {
  QvmGeneralEigenproblem = 0, /**< nothing; the eigenvalues are not sorted */
  /** Hermitian, and defined by its lower triangle. The eigenvalues are real and ascending, and the
   *  vectors orthonormal. */
  QvmHermitianEigenproblem = 1
};

/** Eigenvalues and eigenvectors of a complex general or Hermitian matrix.
 *  @param kind    a ::QvmEigenproblemKind
 *  @param job     a ::QvmEigenJob
 *  @param[out] v  null to overwrite a */
QVM_API QvmStatus QVM_CALL QvmFunc211(QvmComplex* a, int32_t n, int32_t kind, int32_t job,
                                      QvmComplex* w, QvmComplex* v);

/** Tests whether a real matrix is symmetric and positive definite. Symmetry must be exact, and
 *  every eigenvalue must exceed DBL_EPSILON times the largest.
 *  @param[out] isPositiveDefinite  1 or 0; 0 also after any error but -20003
 *  @return 0; -20003 if n < 1; for a symmetric matrix, the errors of QvmFunc202(), or -20046 if an
 *          eigenvalue overflows. A NaN off the diagonal merely makes the matrix unsymmetric. */
QVM_API QvmStatus QVM_CALL QvmFunc209(const double* a, int32_t n, int32_t* isPositiveDefinite);

/** Tests whether a complex matrix is Hermitian and positive definite. As QvmFunc209(); the diagonal
 *  must be exactly real, and a NaN anywhere gives the answer 0 with status 0. */
QVM_API QvmStatus QVM_CALL QvmFunc226(const QvmComplex* a, int32_t n, int32_t* isPositiveDefinite);

/** @} */

/** @name Balancing, Hessenberg and Schur forms
 *  The steps of the general eigenproblem, one by one. All matrices are n × n.
 *  @{ */

/** What balancing does to a matrix. */
enum QvmBalanceJob {
  QvmBalanceNothing = 0,     /**< leaves it as it is */
  QvmBalanceByPermuting = 1, /**< moves isolated eigenvalues to the ends of the diagonal */
  QvmBalanceByScaling = 2,   /**< evens out the norms of rows and columns, by powers of two */
  QvmBalanceByBoth = 3       /**< permutes, then scales the middle */
};

/** Balances a real matrix, for more accurate eigenvalues. An error leaves the outputs untouched.
 *  @param job         a ::QvmBalanceJob
 *  @param[out] ilo    the first row and column, from 0, outside which B is triangular already
 *  @param[out] ihi    the last such row and column
 *  @param[out] scale  n values for QvmFunc250(): from ilo to ihi the scale factors, elsewhere the
 *                     rows that were exchanged, which are counted from 1
 *  @param[out] b      the balanced matrix; null to put it into a
 *  @return 0; -20003 if n < 1; -20061 for another job; -20068 if the job scales and A is not
 *          finite; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc248(double* a, int32_t n, int32_t job, int32_t* ilo, int32_t* ihi,
                                      double* scale, double* b);

/** Balances a complex matrix, for more accurate eigenvalues. Otherwise as QvmFunc248(). */
QVM_API QvmStatus QVM_CALL QvmFunc249(QvmComplex* a, int32_t n, int32_t job, int32_t* ilo,
                                      int32_t* ihi, double* scale, QvmComplex* b);

/** Back-transforms the real eigenvectors of a balanced matrix into those of the original. `job`,
 *  `ilo`, `ihi` and `scale` are those of QvmFunc248().
 *  @param v         one eigenvector in each column
 *  @param side      0 for right eigenvectors, anything else for left ones
 *  @param[out] out  null to put the result into v
 *  @return 0; -20003 if n < 1; -20061 for another job; -20017 unless 0 <= ilo <= ihi < n, or if the
 *          job permutes and a row number in scale is outside 1 .. n; -20001 without memory */
QVM_API QvmStatus QVM_CALL QvmFunc250(double* v, int32_t n, int32_t side, int32_t job, int32_t ilo,
                                      int32_t ihi, const double* scale, double* out);

/** Back-transforms the complex eigenvectors of a balanced matrix into those of the original.
 *  Otherwise as QvmFunc250(). */
QVM_API QvmStatus QVM_CALL QvmFunc251(QvmComplex* v, int32_t n, int32_t side, int32_t job,
                                      int32_t ilo, int32_t ihi, const double* scale,
                                      QvmComplex* out);

/** Hessenberg decomposition of a real matrix: A = Q·H·Qᵀ.
 *  @param[out] h  zero below its first subdiagonal; null to put it into a
 *  @param[out] q  orthogonal; null if it is not wanted
 *  @return 0; -20003 if n < 1; -20068 if A is not finite; -20001 without memory; -20046 if the
 *          reduction overflows */
QVM_API QvmStatus QVM_CALL QvmFunc254(double* a, int32_t n, double* h, double* q);

/** Hessenberg decomposition of a complex matrix: A = Q·H·Qᴴ. Otherwise as QvmFunc254(). */
QVM_API QvmStatus QVM_CALL QvmFunc255(QvmComplex* a, int32_t n, QvmComplex* h, QvmComplex* q);

/** The order of the eigenvalues along the diagonal of a Schur or QZ form. */
enum QvmEigenvalueOrder {
  QvmUnordered = 0,          /**< as the iteration leaves them */
  QvmRealPartAscending = 1,  /**< the smallest real part first */
  QvmRealPartDescending = 2, /**< the largest real part first */
  QvmModulusAscending = 3,   /**< the smallest modulus first */
  QvmModulusDescending = 4   /**< the largest modulus first */
};

/** Schur decomposition of a real matrix with ordered eigenvalues: A = Z·T·Zᵀ. T is upper triangular
 *  but for a 2 × 2 block for each complex pair. With any order but 0, a pair whose imaginary part
 *  is lost in rounding becomes two equal real eigenvalues. An error leaves the outputs untouched.
 *  @param order   a ::QvmEigenvalueOrder
 *  @param[out] z  orthogonal; null if it is not wanted
 *  @param[out] t  null if it is not wanted
 *  @param[out] w  the n eigenvalues as they stand in T, a pair's positive imaginary part first
 *  @return 0; -20061 for another order; -20003 if n < 1; -20068 if A is not finite; -20001 without
 *          memory; -20062 without convergence; -20073 if two blocks are too close to exchange;
 *          -20046 if a result overflows; -20999 if underflow has spoilt the factors, which takes
 *          elements some 150 decades apart */
QVM_API QvmStatus QVM_CALL QvmFunc258(const double* a, int32_t n, int32_t order, double* z,
                                      double* t, QvmComplex* w);

/** Schur decomposition of a complex matrix with ordered eigenvalues: A = Z·T·Zᴴ. T is upper
 *  triangular, and any order can be reached. Otherwise as QvmFunc258(). */
QVM_API QvmStatus QVM_CALL QvmFunc259(const QvmComplex* a, int32_t n, int32_t order, QvmComplex* z,
                                      QvmComplex* t, QvmComplex* w);

/** @} */

/** @name Generalised eigenproblems and QZ forms
 *  The problem is A·x = λ·B·x for n × n matrices. Column j of `right` is an x for eigenvalue j, and
 *  column j of `left` a u with uᴴ·A = λ·uᴴ·B. The vectors are not of unit length: the largest
 *  |re| + |im| in each is 1. Any output matrix may be null, and is then not computed.
 *
 *  After their own first tests, all of these return -20068 if A or B is not finite; -20001 without
 *  memory; -20046 if the norm of A or B is above 4e307 or a result overflows; -20062 without
 *  convergence; -20999 if the eigenvectors cannot be formed.
 *  @{ */

/** Generalised eigenvalues and eigenvectors of a pair of real matrices.
 *  @param[out] lambda  n eigenvalues, unordered; an infinite one (B is singular) is given as
 *                      infinities or NaNs, with no error
 *  @return 0; -20003 if n < 1 */
QVM_API QvmStatus QVM_CALL QvmFunc252(const double* a, const double* b, int32_t n,
                                      QvmComplex* lambda, QvmComplex* left, QvmComplex* right);

/** Generalised eigenvalues and eigenvectors of a pair of complex matrices. Otherwise as
 *  QvmFunc252(). */
QVM_API QvmStatus QVM_CALL QvmFunc253(const QvmComplex* a, const QvmComplex* b, int32_t n,
                                      QvmComplex* lambda, QvmComplex* left, QvmComplex* right);

/** QZ (generalised Schur) decomposition of a pair of real matrices, with ordered eigenvalues.
 *  A = Q·S·Zᵀ and B = Q·T·Zᵀ, with Q and Z orthogonal, T upper triangular, and S too but for a
 *  2 × 2 block for each complex pair.
 *  @param order       a ::QvmEigenvalueOrder; an infinite eigenvalue counts as the largest
 *  @param[out] alpha  n numerators: eigenvalue j is alpha[j] / beta[j]
 *  @param[out] beta   n denominators; 0 for an infinite eigenvalue
 *  @return 0; -20003 if n < 1; -20061 for another order; -20073 if two blocks are too close to
 *          exchange; the warning 20005, with everything written unordered, if an order is asked
 *          for and some alpha and its beta are both 0 */
QVM_API QvmStatus QVM_CALL QvmFunc256(const double* a, const double* b, int32_t n, int32_t order,
                                      double* s, double* t, double* q, double* z, QvmComplex* alpha,
                                      double* beta, QvmComplex* left, QvmComplex* right);

/** QZ (generalised Schur) decomposition of a pair of complex matrices, with ordered eigenvalues.
 *  A = Q·S·Zᴴ and B = Q·T·Zᴴ, with S and T upper triangular. The order is tested before n.
 *  Otherwise as QvmFunc256(). */
QVM_API QvmStatus QVM_CALL QvmFunc257(const QvmComplex* a, const QvmComplex* b, int32_t n,
                                      int32_t order, QvmComplex* s, QvmComplex* t, QvmComplex* q,
                                      QvmComplex* z, QvmComplex* alpha, QvmComplex* beta,
                                      QvmComplex* left, QvmComplex* right);

/** @} */

/** @name Correlation matrices for linear prediction
 *  For n samples and a model of order p, R = Xᴴ·X / N. Each row of the data matrix X is
 *  (x[t], x[t-1], ..., x[t-p]), with zeros outside the signal; the method chooses the rows and N.
 *  @{ */

/** The rows of the data matrix, and the divisor. */
enum QvmCorrelationMethod {
  QvmAutocorrelationMethod = 0, /**< t = 0 .. n+p-1; N = n */
  QvmPrewindowedMethod = 1,     /**< t = 0 .. n-1; N = n */
  QvmPostwindowedMethod = 2,    /**< t = p .. n+p-1; N = n */
  QvmCovarianceMethod = 3,      /**< t = p .. n-1; N = n - p */
  /** t = p .. n-1, and each row again, reversed and conjugated; N = 2 (n - p) */
  QvmModifiedCovarianceMethod = 4
};

/** Autocorrelation or covariance matrix of a real signal, for linear prediction (AR models).
 *  @param method  a ::QvmCorrelationMethod
 *  @param[out] r  (p + 1) × (p + 1), exactly symmetric
 *  @return 0; -20003 if n < 1; -20059 if p < 0; -20037 if p >= n with method 3 or 4; -20061 for
 *          another method; -20001 without memory, of which X takes about n·(p + 1) values */
QVM_API QvmStatus QVM_CALL QvmFunc415(const double* x, int32_t n, int32_t p, int32_t method,
                                      double* r);

/** Autocorrelation or covariance matrix of a complex signal, for linear prediction (AR models). R
 *  is exactly Hermitian. Otherwise as QvmFunc415(). */
QVM_API QvmStatus QVM_CALL QvmFunc416(const QvmComplex* x, int32_t n, int32_t p, int32_t method,
                                      QvmComplex* r);

/** @} */

/** @name Polynomial roots
 *  `roots` needs room for n - 1 values. Zero coefficients of the highest powers lower the degree,
 *  and leave as many entries at the end of `roots` untouched. A root beyond the range of double
 *  comes out infinite or NaN, or causes an error. Mind the order of the coefficients.
 *  @{ */

/** Roots (zeros) of a real polynomial by Newton's method with deflation. Roots at 0 come first, the
 *  others in the order the deflation finds them. Each search starts near 0, which favours smaller
 *  roots, but that order is not sorted: the roots 0, 3, -1, 0.5 and 10 come back as 0, 0.5, -1, 10,
 *  3, and 1 to 6 as 1, 2, 4, 3, 6, 5. A real root may carry a tiny imaginary part. A multiple root
 *  is found as that many nearby values, each with only a fraction of the digits.
 *  @param coefficients  n values, the **highest** power first
 *  @return 0; -20003 if n < 1; -20001 without memory; -20063 for a NaN, an infinity or a degree
 *          below 1; -20116 if the derivative overflows; -20062 if a root cannot be found. After the
 *          last two, the roots found until then have been written. */
QVM_API QvmStatus QVM_CALL QvmFunc231(const double* coefficients, int32_t n, QvmComplex* roots);

/** Roots (zeros) of a real polynomial, with multiple roots recognised and found accurately. A root
 *  of multiplicity m is written m times in a row; roots at 0 come last. Each root is exactly real,
 *  or one of an exactly conjugate pair. Roots count as one when a relative change of about 1e-10 in
 *  the coefficients makes them so, which also merges simple roots some 1e-5 apart. Errors are
 *  relative to the largest root: those many decades smaller can be merged or lose all their digits,
 *  and QvmFunc231() is then the better choice. The time grows with the fourth power of the degree.
 *  @param coefficients  n values, the **lowest** power first
 *  @return 0; -20001 if n < 1 or without memory; -20063 for a NaN, an infinity or ±DBL_MAX; -20111
 *          if all coefficients are 0; -20021 for any other constant; -20068 if dividing by the
 *          highest coefficient overflows; -20062 if an iteration does not converge, as befalls a
 *          few even polynomials with close complex roots. An error leaves `roots` untouched. */
QVM_API QvmStatus QVM_CALL QvmFunc299(const double* coefficients, int32_t n, QvmComplex* roots);

/** Roots (zeros) of a complex polynomial, with multiple roots recognised and found accurately. As
 *  QvmFunc299(), except that no root need be exactly real or conjugate to another. */
QVM_API QvmStatus QVM_CALL QvmFunc300(const QvmComplex* coefficients, int32_t n, QvmComplex* roots);

/** @} */

QVM_END_DECLARATIONS

#endif
