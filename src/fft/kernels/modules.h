// One DFT of each kernel radix, complex and real: on packed values, and on strided arrays.
#pragma once

#include <concepts>
#include <cstddef>

#include "fft/kernels/packed_complex.h"
#include "fft/kernels/small_modules.h"
#include "foundation/lanes.h"

namespace quolsar {

// These modules are too long to be worth a copy in every wide codelet, so they share one.
template <int R>
inline constexpr bool kLongModule = R > 9 && R % 2 == 1;

#ifdef __x86_64__
template <int R>
[[gnu::target("avx2"), gnu::noinline]] void SharedWideDft(const FourLanes* x, FourLanes* y) {
  RealDft(
      Radix<R>(), [=](int j) QVM_INLINE_LAMBDA { return x[j]; }, y);
}
#else
// Only x86-64 has a wide path, so this is never called.
template <int R>
void SharedWideDft(const FourLanes* x, FourLanes* y);
#endif

// RealDft, as the codelets call it.
template <int R, class V, class Input>
QVM_INLINE void HalfcomplexDft(Input x, V* y) {
  if constexpr (kLongModule<R> && std::same_as<V, FourLanes>) {
    V inputs[R];
    for (int j = 0; j < R; ++j) inputs[j] = x(j);
    SharedWideDft<R>(inputs, y);
  } else if constexpr (kLongModule<R> && std::same_as<V, FourComplex>) {
    FourLanes inRe[R], inIm[R], re[R], im[R];
    QVM_UNROLLED for (int j = 0; j < R; ++j) {
      const FourComplex z = x(j);
      inRe[j] = z.re;
      inIm[j] = z.im;
    }
    SharedWideDft<R>(inRe, re);
    SharedWideDft<R>(inIm, im);
    QVM_UNROLLED for (int k = 0; k < R; ++k) y[k] = {re[k], im[k]};
  } else {
    RealDft(Radix<R>(), x, y);
  }
}

// Takes packed complex inputs from x(j) and, after the last of them, hands bin k to out(k, value).
//
// The real module applied to complex values gives the sums C[k] of x[j] cos(2 pi jk/R) and S[k] of
// -x[j] sin(2 pi jk/R); bins k and R - k are C[k] + i S[k] and C[k] - i S[k].
template <int R, class Input, class Output>
QVM_INLINE void ComplexDft(Input x, Output out) {
  decltype(x(0)) y[R];
  HalfcomplexDft<R>(x, y);
  out(0, y[0]);
  QVM_UNROLLED for (int k = 1; k < (R + 1) / 2; ++k) {
    const auto turned = TimesI(y[R - k]);
    out(k, y[k] + turned);
    out(R - k, y[k] - turned);
  }
  if constexpr (R % 2 == 0) out(R / 2, y[R / 2]);
}

// From two transforms of half the length: without twiddle factors if that is odd, else radix 2.
template <int R, class Input, class Output>
QVM_INLINE void ComplexDft(Input x, Output out) requires(kTwiceOdd<R> || R == 32) {
  using V = decltype(x(0));
  constexpr int h = R / 2;
  V even[h], odd[h];
  ComplexDft<h>(EverySecond<R>(x, 0), [&](int k, V z) QVM_INLINE_LAMBDA { even[k] = z; });
  ComplexDft<h>(EverySecond<R>(x, kTwiceOdd<R> ? h : 1), [&](int k, V z) QVM_INLINE_LAMBDA {
    if constexpr (kTwiceOdd<R>) {
      odd[k] = k % 2 == 0 ? z : -z;
    } else {
      odd[k] = k == 0 ? z : Rotate(z, Cos32(k), -Sin32(k));
    }
  });
  QVM_UNROLLED for (int k = 0; k < h; ++k) {
    out(k, even[k] + odd[k]);
    out(k + h, even[k] - odd[k]);
  }
}

// In place if the output is the input, at the same stride.
template <int R>
void ComplexDftModule(const double* inRe, const double* inIm, double* outRe, double* outIm,
                      ptrdiff_t inStride, ptrdiff_t outStride) {
  ComplexDft<R>(
      [=](int j) QVM_INLINE_LAMBDA {
        return OneComplex{inRe[j * inStride], inIm[j * inStride]};
      },
      [=](int k, OneComplex z) QVM_INLINE_LAMBDA {
        outRe[k * outStride] = z[0];
        outIm[k * outStride] = z[1];
      });
}

// Into halfcomplex order. In place if the output is the input, at the same stride.
template <int R>
void RealDftModule(const double* in, double* out, ptrdiff_t inStride, ptrdiff_t outStride) {
  double y[R];
  HalfcomplexDft<R>([=](int j) QVM_INLINE_LAMBDA { return in[j * inStride]; }, y);
  QVM_UNROLLED for (int k = 0; k < R; ++k) out[k * outStride] = y[k];
}

}  // namespace quolsar
