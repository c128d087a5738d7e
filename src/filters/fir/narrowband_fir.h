// The record of a narrowband (interpolated) FIR filter, and filtering with it.
#pragma once

#include <quolsar/filters.h>

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

using NarrowbandFir = QvmNarrowbandFir;

enum class NarrowbandPart { Whole, Model, Suppressor };

// Makes a new record with both arrays, or one array of an existing record. A count of 0 gives a
// null array. A failure releases the whole record.
StatusCode AllocNarrowbandFir(int32_t modelCount, int32_t suppressorCount, NarrowbandPart part,
                              NarrowbandFir** record);
// Leaves null, and a count of 0, in place of what it gives back. A null record is left alone.
void ReleaseNarrowbandFir(NarrowbandFir** record, NarrowbandPart part);

// Whether the taps are those of the complementary filter, negated: the delayed input is to be
// added.
constexpr bool IsComplemented(int32_t storedType) {
  return storedType == QvmFilterBandstop || storedType == QvmNarrowbandWideLowpass ||
         storedType == QvmNarrowbandWideHighpass;
}

// y receives the full convolution with both stages.
StatusCode FilterNarrowbandFir(const double* x, int32_t n, int32_t filterType, int32_t factor,
                               int32_t modelCount, const double* modelTaps, int32_t suppressorCount,
                               const double* suppressorTaps, double* y);
StatusCode FilterNarrowbandFirComplex(const Complex* x, int32_t n, int32_t filterType,
                                      int32_t factor, int32_t modelCount, const double* modelTaps,
                                      int32_t suppressorCount, const double* suppressorTaps,
                                      Complex* y);

}  // namespace quolsar
