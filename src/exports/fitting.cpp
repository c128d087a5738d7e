// The exports declared in <quolsar/fitting.h>.
#include <quolsar/fitting.h>

#include "foundation/status.h"

using namespace quolsar;

// --- General linear and polynomial least squares

// --- Line, exponential, power, logarithm and Gaussian fits

// --- Confidence and prediction bands

// --- Nonlinear fits of your own model

// --- Goodness of fit and point removal

// --- Splines

// --- Interpolation at a point

// --- Integration of sampled data
