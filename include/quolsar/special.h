/** @file
 *  Special functions, probability distributions and statistical tests. */
#ifndef QUOLSAR_SPECIAL_H
#define QUOLSAR_SPECIAL_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Gamma and beta functions
 *  @{ */

/** @} */

/** @name Error function and probability distributions
 *  @{ */

/** @} */

/** @name Analysis of variance
 *  @{ */

/** @} */

/** @name Median, modes, complex RMS and contingency test
 *  @{ */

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
