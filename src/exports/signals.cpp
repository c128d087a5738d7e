// The exports declared in <quolsar/signals.h>.
#include <quolsar/signals.h>

#include "foundation/status.h"

using namespace quolsar;

// --- Noise and random sequences

// --- Periodic waveforms and test patterns

// --- Spectra and network functions

// --- Tone extraction and harmonic analysis

// --- Measurements on a spectrum

// --- Waveform measurements

// --- Correlation, deconvolution and two-dimensional convolution

// --- Decimation, integration and differentiation

// --- Triggers and threshold runs

// --- Peak and valley detection
