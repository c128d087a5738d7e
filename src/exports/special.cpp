// The exports declared in <quolsar/special.h>.
#include <quolsar/special.h>

#include "foundation/status.h"

using namespace quolsar;

// --- Gamma and beta functions

// --- Error function and probability distributions

// --- Analysis of variance

// --- Median, modes, complex RMS and contingency test

// --- Elliptic integrals and Jacobi elliptic functions

// --- Gauss hypergeometric function

// --- Confluent hypergeometric and parabolic cylinder functions

// --- Bessel, Airy, Kelvin and Struve functions

// --- Exponential and trigonometric integrals, Dawson, Fresnel, Spence and zeta functions
