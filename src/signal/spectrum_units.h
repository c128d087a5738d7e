// Converts a single-sided spectrum between power and amplitude, rms and peak, and decibels.
#pragma once

#include "foundation/status.h"

namespace quolsar {

struct SpectrumFormat {
  int32_t kind;     // a QvmSpectrumKind
  int32_t scale;    // a QvmSpectrumScale
  int32_t display;  // a sum of QvmSpectrumDisplay flags
};

// `unit`, unless null, holds the signal's unit and receives that of the result.
StatusCode ConvertSpectrumUnits(const double* spectrum, int32_t n, SpectrumFormat format, double df,
                                double enbw, double* out, char* unit);

}  // namespace quolsar
