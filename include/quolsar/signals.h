/** @file
 *  Signal generation, spectral analysis and waveform measurement. */
#ifndef QUOLSAR_SIGNALS_H
#define QUOLSAR_SIGNALS_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name Noise and random sequences
 *  @{ */

/** @} */

/** @name Periodic waveforms and test patterns
 *  @{ */

/** @} */

/** @name Spectra and network functions
 *  @{ */

/** @} */

/** @name Tone extraction and harmonic analysis
 *  @{ */

/** @} */

/** @name Measurements on a spectrum
 *  @{ */

/** @} */

/** @name Waveform measurements
 *  @{ */

/** @} */

/** @name Correlation, deconvolution and two-dimensional convolution
 *  @{ */

/** @} */

/** @name Decimation, integration and differentiation
 *  @{ */

/** @} */

/** @name Triggers and threshold runs
 *  @{ */

/** @} */

/** @name Peak and valley detection
 *  @{ */

/** @} */

QVM_END_DECLARATIONS

#endif
