// The exports declared in <quolsar/filters.h>.
#include <quolsar/filters.h>

#include "foundation/status.h"

using namespace quolsar;

// --- Windows

// --- Window constants and scaled windows

// --- IIR cascades

// --- IIR design to direct form

// --- One-shot IIR filters

// --- FIR design by windows

// --- Equiripple FIR design

// --- Narrowband FIR filters

// --- Direct-form and zero-phase filtering

// --- Savitzky-Golay and median filters
