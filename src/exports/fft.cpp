// The exports declared in <quolsar/fft.h>.
#include <quolsar/fft.h>

#include "fft/plan_cache.h"
#include "foundation/status.h"

using namespace quolsar;

// --- FFT plans

QvmFftPlan* QVM_CALL QvmFunc260(int32_t n) { return AcquireFftPlan(n); }

int32_t QVM_CALL QvmFunc261(QvmFftPlan* plan) { return ReleaseFftPlan(plan); }

// --- One-dimensional FFTs

// --- Two-dimensional FFTs

// --- Cosine and sine transforms

// --- Hartley and Hilbert transforms

// --- Chirp-Z transform

// --- Complex power and cross spectra

// --- Linear convolution
