// The exports declared in <quolsar/fft.h>.
#include <quolsar/fft.h>

#include "foundation/status.h"

using namespace quolsar;

// --- FFT plans

// --- One-dimensional FFTs

// --- Two-dimensional FFTs

// --- Cosine and sine transforms

// --- Hartley and Hilbert transforms

// --- Chirp-Z transform

// --- Complex power and cross spectra

// --- Linear convolution
