// Reduction of the sample rate by a whole factor, for arrays and for streams. T is double or
// Complex.
#pragma once

#include "foundation/complex.h"
#include "foundation/status.h"
#include "foundation/thread_state.h"

namespace quolsar {

// Writes n / factor values; a null `out` puts them into x.
template <class T>
StatusCode Decimate(T* x, int32_t n, int32_t factor, bool averaging, T* out);
inline constexpr auto& DecimateReal = Decimate<double>;
inline constexpr auto& DecimateComplex = Decimate<Complex>;

// The next block of a stream, in place. `factor` and `startIndex` count only when the stream
// starts.
template <class T>
StatusCode DecimateContinuous(T* x, int32_t n, int32_t factor, bool averaging, int32_t startIndex,
                              bool reset, BasicDecimationState<T>* stream, int32_t* outCount);
inline constexpr auto& DecimateContinuousReal = DecimateContinuous<double>;
inline constexpr auto& DecimateContinuousComplex = DecimateContinuous<Complex>;

}  // namespace quolsar
