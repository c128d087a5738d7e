/** @file
 *  The whole of Quolsar, for C99 and C++.
 *
 *  Unless an export says otherwise:
 *  - it returns a ::QvmStatus, and lists its errors in the order in which it tests for them;
 *  - the caller owns and sizes every array, and no pointer may be null;
 *  - an output must not overlap an input;
 *  - matrices are row-major: element (r, c) is at index r * cols + c;
 *  - complex arrays are interleaved arrays of ::QvmComplex;
 *  - any number of threads may call it at once. */
#ifndef QUOLSAR_QUOLSAR_H
#define QUOLSAR_QUOLSAR_H

#include <quolsar/fft.h>
#include <quolsar/filters.h>
#include <quolsar/fitting.h>
#include <quolsar/foundation.h>
#include <quolsar/linalg.h>
#include <quolsar/signals.h>
#include <quolsar/special.h>
#include <quolsar/status.h>

#endif
