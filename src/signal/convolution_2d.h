// Linear convolution and correlation of two row-major matrices, real or complex.
#pragma once

#include <quolsar/signals.h>

#include "fft/convolution.h"
#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// The size mode is a QvmConvolutionSize.
template <class T>
StatusCode Convolve2D(const T* x, int32_t xRows, int32_t xCols, const T* y, int32_t yRows,
                      int32_t yCols, T* out, int32_t sizeMode, ConvolutionMethod algorithm);
inline constexpr auto& ConvolveReal2D = Convolve2D<double>;
inline constexpr auto& ConvolveComplex2D = Convolve2D<Complex>;

// The full convolution of y with x flipped both ways and conjugated.
template <class T>
StatusCode Correlate2D(const T* x, int32_t xRows, int32_t xCols, const T* y, int32_t yRows,
                       int32_t yCols, T* out, ConvolutionMethod algorithm);
inline constexpr auto& CorrelateReal2D = Correlate2D<double>;
inline constexpr auto& CorrelateComplex2D = Correlate2D<Complex>;

}  // namespace quolsar
