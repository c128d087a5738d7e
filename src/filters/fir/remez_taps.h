// From the polynomial that the Remez exchange has found to the taps of the filter.
#pragma once

#include "filters/fir/remez_exchange.h"

namespace quolsar {

// Fails, with h untouched, if rounding keeps the taps from meeting the polynomial's deviation.
// Otherwise *deviation is the larger of that deviation and the largest weighted error of the taps
// on the grid: rounding in a wide transition can raise the one above the other.
StatusCode RemezImpulseResponse(const EquirippleRequest& request, const RemezGrid& grid,
                                const RemezPolynomial& polynomial, double* h, double* deviation);

}  // namespace quolsar
