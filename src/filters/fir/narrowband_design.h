// Narrowband FIR design by interpolation (Neuvo, Dong and Mitra, 1984): a model filter whose taps
// are spread out, and a second filter that suppresses the images of its passband.
#pragma once

#include "filters/filter_type.h"
#include "filters/fir/narrowband_fir.h"

namespace quolsar {

// Makes a new record; *record is left alone after an error.
StatusCode DesignNarrowbandFir(double fs, double f1, double f2, double fc, double passRipple,
                               double attenuationDb, FilterType type, NarrowbandFir** record);

}  // namespace quolsar
