// Measurements on a single-sided power spectrum that the caller has computed.
#pragma once

#include "foundation/status.h"
#include "signal/harmonic_analysis.h"

namespace quolsar {

// The power and the centre of gravity of `span` bins around a frequency or, if that is outside the
// spectrum, around the largest bin.
StatusCode MeasureSpectralPeak(const double* spectrum, int32_t n, double searchFrequency,
                               double enbw, double df, int32_t span, double* frequency,
                               double* power);

// `windowType` is the cosine sum that the spectrum was taken through. The amplitudes are rms.
StatusCode AnalyzeSpectrumHarmonics(const double* spectrum, int32_t n, int32_t fftSize,
                                    int32_t harmonics, int32_t windowType, double fs,
                                    double fundamentalFrequency, const HarmonicResults& out);

}  // namespace quolsar
