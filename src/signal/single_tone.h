// The strongest tone of a signal.
#pragma once

#include "signal/tone_export.h"

namespace quolsar {

// `band` is as for FindStrongestBin. An error sets every output to 0.
template <class T>
StatusCode ExtractSingleTone(const T* x, int32_t n, double dt, const double* band,
                             double* frequency, double* amplitude, double* phase,
                             const ToneExport<T>& exported);
inline constexpr auto& ExtractSingleToneReal = ExtractSingleTone<double>;
inline constexpr auto& ExtractSingleToneComplex = ExtractSingleTone<Complex>;

}  // namespace quolsar
