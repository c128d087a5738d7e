// The Bessel lowpass prototype, 3 dB down at frequency 1. Its poles have no closed form.
#pragma once

#include "filters/iir/band_transform.h"
#include "foundation/complex.h"

namespace quolsar {

// Writes `order` poles, conjugates side by side; the product of their magnitudes is scale^order.
StatusCode ComputeBesselPoles(int32_t order, Complex* poles, double* scale);

// 1/w for the w > 0 at which the polynomial (ascending, with c[0] = 1) has |P(jw)|² = 2.
StatusCode FindBesselCutoffScale(int32_t count, const double* c, double* scale);

// Writes the sections of the real poles, then those of the pairs; `poles` is overwritten. Each has
// scale or scale² for its numerator, so that only the whole cascade has gain 1.
StatusCode StoreBesselSections(const BandTransform& transform, int32_t order, Complex* poles,
                               double scale, double* feedback, double* feedforward);

}  // namespace quolsar
