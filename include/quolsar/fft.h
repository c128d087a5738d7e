/** @file
 *  FFTs of any length, the transforms built on them, and linear convolution. */
#ifndef QUOLSAR_FFT_H
#define QUOLSAR_FFT_H

#include <quolsar/status.h>

QVM_BEGIN_DECLARATIONS

/** @name FFT plans
 *  A plan holds the tables of one transform length. Every transform makes its own for the length of
 *  the call, unless the program is holding a plan of that length: then all transforms of that
 *  length use it, whether it is passed to them or not. Hold one while repeating a transform.
 *
 *  Any length will do. Those made of 2s and 5s are the fastest, then those whose prime factors are
 *  at most 43. A plan takes about 16 bytes for each point, and 40 if the length is prime.
 *  @{ */

/** A plan. Any number of threads may use one at the same time. */
typedef struct QvmFftPlan QvmFftPlan;

/** Acquires the FFT plan of a length, to make repeated transforms faster.
 *  The same plan serves real and complex data, forward and inverse. Plans are shared: while one is
 *  held, asking for its length gives it again. Release it once for each acquisition.
 *  @param n  the transform length
 *  @return the plan; null if n < 1 or without memory */
QVM_API QvmFftPlan* QVM_CALL QvmFunc260(int32_t n);

/** Releases an FFT plan. The last release frees it.
 *  @param plan  null, or a plan from QvmFunc260() that has not been released; this is not checked
 *  @return **nonzero** on success, also for null; this is not a status code */
QVM_API int32_t QVM_CALL QvmFunc261(QvmFftPlan* plan);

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
