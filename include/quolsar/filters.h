/** @file
 *  Windows, and the design and running of IIR and FIR filters. */
#ifndef QUOLSAR_FILTERS_H
#define QUOLSAR_FILTERS_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Windows
 *  @{ */

/** @} */

/** @name Window constants and scaled windows
 *  @{ */

/** @} */

/** @name IIR cascades
 *  @{ */

/** @} */

/** @name IIR design to direct form
 *  @{ */

/** @} */

/** @name One-shot IIR filters
 *  @{ */

/** @} */

/** @name FIR design by windows
 *  @{ */

/** @} */

/** @name Equiripple FIR design
 *  @{ */

/** @} */

/** @name Narrowband FIR filters
 *  @{ */

/** @} */

/** @name Direct-form and zero-phase filtering
 *  @{ */

/** @} */

/** @name Savitzky-Golay and median filters
 *  @{ */

/** @} */

QVM_END_DECLARATIONS

#endif
