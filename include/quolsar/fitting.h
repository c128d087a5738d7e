/** @file
 *  Curve fitting, interpolation and the integration of sampled data. */
#ifndef QUOLSAR_FITTING_H
#define QUOLSAR_FITTING_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name General linear and polynomial least squares
 *  @{ */

/** @} */

/** @name Line, exponential, power, logarithm and Gaussian fits
 *  @{ */

/** @} */

/** @name Confidence and prediction bands
 *  @{ */

/** @} */

/** @name Nonlinear fits of your own model
 *  @{ */

/** @} */

/** @name Goodness of fit and point removal
 *  @{ */

/** @} */

/** @name Splines
 *  @{ */

/** @} */

/** @name Interpolation at a point
 *  @{ */

/** @} */

/** @name Integration of sampled data
 *  @{ */

/** @} */

QVM_END_DECLARATIONS

#endif
