/** @file
 *  Linear algebra on real and complex matrices, and polynomial roots. */
#ifndef QUOLSAR_LINALG_H
#define QUOLSAR_LINALG_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Matrix and vector basics
 *  @{ */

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
