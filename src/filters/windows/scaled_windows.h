// The constants of a periodic window of a given type and length, and that window divided by its
// coherent gain. The cosine sums report tabled constants, the other types measured ones.
#pragma once

#include "filters/windows/window_constants.h"
#include "foundation/complex.h"

namespace quolsar {

// An error sets both constants to NaN.
StatusCode GetWindowConstantsByType(int32_t n, WindowType type, double parameter,
                                    WindowConstants* constants);

// An error leaves x untouched and, unless it is for n < 0, sets both constants to NaN.
template <class T>
StatusCode ApplyScaledWindow(T* x, int32_t n, WindowType type, double parameter,
                             WindowConstants* constants);
inline constexpr auto& ApplyScaledWindowComplex = ApplyScaledWindow<Complex>;

}  // namespace quolsar
