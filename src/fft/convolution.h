// Linear convolution of two sequences, by the double sum or through the FFT.
#pragma once

#include <quolsar/fft.h>

#include <cstdint>
#include <iterator>

#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

enum class ConvolutionMethod : int32_t {
  Direct = QvmConvolutionDirect,
  Fft = QvmConvolutionFft,
};

// y receives nx + nh - 1 values, or nothing after an error. With the FFT method it may overlap the
// inputs. The direct real method takes no memory.
StatusCode ConvolveReal(const double* x, int32_t nx, const double* h, int32_t nh,
                        ConvolutionMethod method, double* y);
StatusCode ConvolveComplex(const Complex* x, int32_t nx, const Complex* h, int32_t nh, Complex* y,
                           ConvolutionMethod method);

// The direct convolution with taps that stand `spacing` samples apart, for checked lengths. y
// receives (nh - 1) spacing + nx values.
void ConvolveStretched(const double* x, int32_t nx, const double* h, int32_t nh, int32_t spacing,
                       double* y);

// The product of two spectra in halfcomplex order; `out` may be either. Given one array twice, it
// gives the power |A|², not the square.
void MultiplyHalfcomplexSpectra(const double* a, const double* b, double* out, int32_t n);

// The checks of every convolution: the lengths, the method, then the length of the result.
StatusCode CheckConvolution(int32_t nx, int32_t nh, ConvolutionMethod method);

// The two methods, for checked lengths. A Sequence is a const T*, or Backwards for a correlation.
using Backwards = std::reverse_iterator<const double*>;

// y[i + j] += x[i] h[j], each output taking its terms in order of increasing i.
template <class T, class Sequence>
void AccumulateConvolution(const T* x, int32_t nx, Sequence h, int32_t nh, T* y);

template <class T, class Sequence>
StatusCode ConvolveByFft(Sequence x, int32_t nx, const T* h, int32_t nh, T* y);

}  // namespace quolsar
