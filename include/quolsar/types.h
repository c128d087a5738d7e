/** @file
 *  Linkage, calling convention and the complex number. */
#ifndef QUOLSAR_TYPES_H
#define QUOLSAR_TYPES_H

#include <stdint.h>

/** @def QVM_CALL
 *  The calling convention of every export: stdcall on 32-bit Windows, the default elsewhere. There
 *  each export also runs under the default x87 control word and MXCSR (64-bit x87 precision,
 *  rounding to nearest, every exception masked, no flush to zero) and gives the caller's back on
 *  return, so that a caller's own settings change no result. */
/** @def QVM_CDECL
 *  Marks a function of your own as cdecl on 32-bit Windows; empty elsewhere. */
/** @def QVM_STDCALL
 *  Marks a function of your own as stdcall on 32-bit Windows; empty elsewhere. */
#if defined(_WIN32) && !defined(_WIN64)
#define QVM_CDECL __cdecl
#define QVM_STDCALL __stdcall
#else
#define QVM_CDECL
#define QVM_STDCALL
#endif
#define QVM_CALL QVM_STDCALL

/** @cond */
#if !defined(_WIN32)
#define QVM_API __attribute__((visibility("default")))
#elif defined(QVM_BUILDING_LIBRARY)
#define QVM_API
#else
#define QVM_API __declspec(dllimport)
#endif

#ifdef __cplusplus
#define QVM_BEGIN_DECLARATIONS extern "C" {
#define QVM_END_DECLARATIONS }
#else
#define QVM_BEGIN_DECLARATIONS
#define QVM_END_DECLARATIONS
#endif
/** @endcond */

/** A complex number, laid out as C's `double complex` and C++'s `std::complex<double>` are. */
typedef struct QvmComplex {
  double re; /**< real part */
  double im; /**< imaginary part */
} QvmComplex;

#endif
