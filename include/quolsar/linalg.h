/** @file
 *  Linear algebra on real and complex matrices, and polynomial roots. */
#ifndef QUOLSAR_LINALG_H
#define QUOLSAR_LINALG_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Matrix and vector basics
 *  An error leaves the outputs untouched. The data are not tested: NaNs and infinities propagate.
 *  Here and throughout this header, a matrix of 2³¹ elements or more, or one too large for the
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

/** Product of two real matrices: C (m × n) = A (m × k) · B (k × n). With m = 0 or n = 0 nothing is
 *  written; k = 0 fills C with NaN.
 *  @return 0; -20004 if a size is negative */
QVM_API QvmStatus QVM_CALL QvmFunc119(const double* a, const double* b, int32_t m, int32_t k,
                                      int32_t n, double* c);

/** Product of two complex matrices. Otherwise as QvmFunc119(). */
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
 *  @{ */

/** @} */

/** @name Cholesky factors
 *  @{ */

/** @} */

/** @name QR decomposition
 *  @{ */

/** @} */

/** @name Linear systems and inverses by matrix type
 *  @{ */

/** @} */

/** @name Singular value decomposition
 *  @{ */

/** @} */

/** @name Rank, norms, condition number and pseudo-inverse
 *  @{ */

/** @} */

/** @name Eigenvalues, eigenvectors and positive-definite tests
 *  @{ */

/** @} */

/** @name Balancing, Hessenberg and Schur forms
 *  @{ */

/** @} */

/** @name Generalised eigenproblems and QZ forms
 *  @{ */

/** @} */

/** @name Correlation matrices for linear prediction
 *  @{ */

/** @} */

/** @name Polynomial roots
 *  @{ */

/** @} */

QVM_END_DECLARATIONS

#endif
