// FIR design by the window method: a truncated ideal response times a symmetric window.
#pragma once

#include "filters/filter_type.h"
#include "filters/windows/window_type.h"
#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// The four ideal responses. These do not compare the edges with fs/2; DesignIdealFir does.
StatusCode ComputeIdealLowpass(double* h, double fs, double fc, int32_t tapCount);
StatusCode ComputeIdealHighpass(double* h, double fs, double fc, int32_t tapCount);
StatusCode ComputeIdealBandpass(double* h, double fs, double fLow, double fHigh, int32_t tapCount);
StatusCode ComputeIdealBandstop(double* h, double fs, double fLow, double fHigh, int32_t tapCount);

// Lowpass and highpass ignore fHigh. An error leaves h untouched.
StatusCode DesignIdealFir(FilterType type, double fs, double fLow, double fHigh, int32_t tapCount,
                          double* h);

// With any window type, and its parameter as ApplyWindowByType takes it.
StatusCode DesignWindowedFir(FilterType type, double fs, double fLow, double fHigh,
                             int32_t tapCount, WindowType windowType, double parameter, double* h);

// With the window of a QvmFirWindow.
StatusCode DesignWindowedLowpass(double fs, double fc, int32_t tapCount, double* h,
                                 int32_t selector);
StatusCode DesignWindowedHighpass(double fs, double fc, int32_t tapCount, double* h,
                                  int32_t selector);
StatusCode DesignWindowedBandpass(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                                  int32_t selector);
StatusCode DesignWindowedBandstop(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                                  int32_t selector);

// A negative beta stands for the default.
StatusCode DesignKaiserLowpass(double fs, double fc, int32_t tapCount, double* h, double beta);
StatusCode DesignKaiserHighpass(double fs, double fc, int32_t tapCount, double* h, double beta);
StatusCode DesignKaiserBandpass(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                                double beta);
StatusCode DesignKaiserBandstop(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                                double beta);

// y receives n + tapCount - 1 values. The window's parameter is as the exports take it.
template <class T>
StatusCode FilterByWindowedFir(const T* x, int32_t n, int32_t tapCount, FilterType type, double fs,
                               double fLow, double fHigh, WindowType windowType, double parameter,
                               T* y);

}  // namespace quolsar
