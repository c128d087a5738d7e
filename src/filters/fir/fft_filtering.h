// Designs FIR taps and filters a whole signal with them by FFT convolution.
#pragma once

#include <algorithm>

#include "fft/convolution.h"
#include "foundation/work_memory.h"

namespace quolsar {

// design(taps) writes tapCount real taps. y receives n + tapCount - 1 values, or none on an error.
template <class T, class Design>
StatusCode DesignAndConvolve(const T* x, int32_t n, int32_t tapCount, Design design, T* y) {
  if (!IsValidCount(int64_t{n} + tapCount - 1)) return status::OutOfMemory;
  WorkArray<double> taps(tapCount);
  if (!taps) return status::OutOfMemory;
  RETURN_IF_ERROR(design(taps.data()));

  if constexpr (kIsComplex<T>) {
    WorkArray<Complex> complexTaps(tapCount);
    if (!complexTaps) return status::OutOfMemory;
    std::transform(taps.begin(), taps.end(), complexTaps.begin(), [](double tap) {
      return Complex{tap, 0};
    });
    return ConvolveComplex(x, n, complexTaps.data(), tapCount, y, ConvolutionMethod::Fft);
  } else {
    return ConvolveReal(x, n, taps.data(), tapCount, ConvolutionMethod::Fft, y);
  }
}

}  // namespace quolsar
