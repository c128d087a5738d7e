/** @file
 *  FFTs of any length, the transforms built on them, and linear convolution. */
#ifndef QUOLSAR_FFT_H
#define QUOLSAR_FFT_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name FFT plans
 *  @{ */

/** @} */

/** @name One-dimensional FFTs
 *  @{ */

/** @} */

/** @name Two-dimensional FFTs
 *  @{ */

/** @} */

/** @name Cosine and sine transforms
 *  @{ */

/** @} */

/** @name Hartley and Hilbert transforms
 *  @{ */

/** @} */

/** @name Chirp-Z transform
 *  @{ */

/** @} */

/** @name Complex power and cross spectra
 *  @{ */

/** @} */

/** @name Linear convolution
 *  @{ */

/** @} */

QVM_END_DECLARATIONS

#endif
