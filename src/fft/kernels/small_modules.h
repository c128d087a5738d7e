// The DFTs of the radices that are not generated, as straight-line code.
//
// RealDft(Radix<r>(), x, y) takes its inputs from x(0) .. x(r-1), each once, and leaves their
// spectrum in y in halfcomplex order. It only adds and multiplies by real constants, so V may be a
// double, a vector of four transforms, or packed complex numbers (see modules.h).
//
// The lengths 5, 8, 9 and 16 are Winograd's, with the fewest multiplications.
#pragma once

#include "fft/kernels/prime_modules.h"
#include "fft/kernels/radix.h"
#include "foundation/lanes.h"

namespace quolsar {

inline constexpr double kHalfSqrt2 = 0.7071067811865476;
inline constexpr double kHalfSqrt3 = 0.8660254037844386;

// cos(2 pi k/32) for k = 0 .. 8, from which every 32nd root of unity follows.
inline constexpr double kQuarterWave[] = {
    1,          0.9807852804032304, 0.9238795325112867, 0.8314696123025452,
    kHalfSqrt2, 0.5555702330196022, 0.3826834323650898, 0.19509032201612828,
    0};
// For k = 0 .. 16.
QVM_INLINE constexpr double Cos32(int k) {
  return k <= 8 ? kQuarterWave[k] : -kQuarterWave[16 - k];
}
QVM_INLINE constexpr double Sin32(int k) { return kQuarterWave[k <= 8 ? 8 - k : k - 8]; }

// Every second one of R inputs, from `first` on and round the end.
template <int R, class Input>
QVM_INLINE auto EverySecond(Input x, int first) {
  return [=](int i) QVM_INLINE_LAMBDA { return x((first + 2 * i) % R); };
}

template <class V, class Input>
QVM_INLINE void RealDft(Radix<2>, Input x, V* y) {
  const V x0 = x(0), x1 = x(1);
  y[0] = x0 + x1;
  y[1] = x0 - x1;
}

template <class V, class Input>
QVM_INLINE void RealDft(Radix<3>, Input x, V* y) {
  const V x1 = x(1), x2 = x(2), sum = x1 + x2;
  y[0] = x(0) + sum;
  y[1] = y[0] - 1.5 * sum;
  y[2] = kHalfSqrt3 * (x2 - x1);
}

template <class V, class Input>
QVM_INLINE void RealDft(Radix<4>, Input x, V* y) {
  const V x0 = x(0), x2 = x(2), even = x0 + x2;
  const V x1 = x(1), x3 = x(3), odd = x1 + x3;
  y[0] = even + odd;
  y[1] = x0 - x2;
  y[2] = even - odd;
  y[3] = x3 - x1;
}

template <class V, class Input>
QVM_INLINE void RealDft(Radix<5>, Input x, V* y) {
  // With u = 2 pi/5.
  constexpr double kHalfCosDifference = 0.5590169943749475;  // (cos u - cos 2u) / 2
  constexpr double kSin = 0.9510565162951535;                // sin u
  constexpr double kSinSum = 1.5388417685876268;             // sin u + sin 2u
  constexpr double kSinDifference = 0.36327126400268045;     // sin u - sin 2u

  const V x1 = x(1), x4 = x(4), s1 = x1 + x4, d1 = x1 - x4;
  const V x2 = x(2), x3 = x(3), s2 = x2 + x3, d2 = x3 - x2;
  const V sum = s1 + s2;
  y[0] = x(0) + sum;

  const V mean = y[0] - 1.25 * sum, spread = kHalfCosDifference * (s1 - s2);
  y[1] = mean + spread;
  y[2] = mean - spread;

  const V shared = kSin * (d1 + d2);
  y[4] = kSinSum * d2 - shared;
  y[3] = kSinDifference * d1 - shared;
}

// Bins k and R/2 - k from bin k of the even samples' spectrum and the twiddled bin k of the odd
// samples' spectrum.
template <int R, class V>
QVM_INLINE void JoinHalves(int k, const V* even, V oddRe, V oddIm, V* y) {
  y[k] = even[k] + oddRe;
  y[R / 2 - k] = even[k] - oddRe;
  y[R - k] = oddIm + even[R / 2 - k];
  y[R / 2 + k] = oddIm - even[R / 2 - k];
}

// The bins of a transform of R points that are multiples of R/8, from the spectrum of its even
// samples and the 4-point spectrum of its odd ones.
template <int R, class V>
QVM_INLINE void JoinEighths(const V* even, const V* odd, V* y) {
  y[0] = even[0] + odd[0];
  y[R / 2] = even[0] - odd[0];
  y[R / 4] = even[R / 4];
  y[3 * R / 4] = -odd[2];
  JoinHalves<R>(R / 8, even, kHalfSqrt2 * (odd[1] + odd[3]), kHalfSqrt2 * (odd[3] - odd[1]), y);
}

template <class V, class Input>
QVM_INLINE void RealDft(Radix<8>, Input x, V* y) {
  V even[4], odd[4];
  RealDft(Radix<4>(), EverySecond<8>(x, 0), even);
  RealDft(Radix<4>(), EverySecond<8>(x, 1), odd);
  JoinEighths<8>(even, odd, y);
}

template <class V, class Input>
QVM_INLINE void RealDft(Radix<9>, Input x, V* y) {
  // Of multiples of pi/9.
  constexpr double kCos1 = 0.9396926207859084, kSin1 = 0.3420201433256687;
  constexpr double kCos2 = 0.766044443118978, kSin2 = 0.6427876096865394;
  constexpr double kCos4 = 0.17364817766693036, kSin4 = 0.984807753012208;

  const V x1 = x(1), x8 = x(8), s1 = x1 + x8, d1 = x8 - x1;
  const V x2 = x(2), x7 = x(7), s2 = x2 + x7, d2 = x7 - x2;
  const V x3 = x(3), x6 = x(6), s3 = x3 + x6, d3 = x6 - x3;
  const V x4 = x(4), x5 = x(5), s4 = x4 + x5, d4 = x5 - x4;

  const V sum = s1 + s2 + s4, half = -0.5 * sum;
  y[0] = x(0) + s3 + sum;
  const V thirds = y[0] + (half + half);
  y[3] = thirds + half;
  y[6] = kHalfSqrt3 * (d1 - d2 + d4);

  const V re = thirds - 1.5 * s3;
  const V c12 = kCos2 * (s1 - s2), c24 = kCos1 * (s2 - s4), c14 = kCos4 * (s1 - s4);
  y[1] = re + c12 + c24;
  y[2] = re - c24 + c14;
  y[4] = re - c12 - c14;

  const V im = kHalfSqrt3 * d3;
  const V s12 = kSin2 * (d1 + d2), s24 = kSin1 * (d2 + d4), s14 = kSin4 * (d1 - d4);
  y[8] = s12 + s24 + im;
  y[7] = s14 + s24 - im;
  y[5] = s14 - s12 + im;
}

template <class V, class Input>
QVM_INLINE void RealDft(Radix<16>, Input x, V* y) {
  constexpr double kCos = Cos32(2), kSin = Sin32(2);  // of pi/8
  constexpr double kCosPlusSin = 1.3065629648763766, kCosMinusSin = 0.541196100146197;

  V even[8], sums[4], differences[4], odd[4];
  RealDft(Radix<8>(), EverySecond<16>(x, 0), even);
  QVM_UNROLLED for (int i = 0; i < 4; ++i) {
    const V low = x(2 * i + 1), high = x(2 * i + 9);
    sums[i] = low + high;
    differences[i] = low - high;
  }
  RealDft(
      Radix<4>(), [&](int i) QVM_INLINE_LAMBDA { return sums[i]; }, odd);
  JoinEighths<16>(even, odd, y);

  // Two rotations by pi/8, of three multiplications each.
  const V outerRe = differences[0] - differences[3], innerRe = differences[1] - differences[2];
  const V outerIm = differences[0] + differences[3], innerIm = differences[1] + differences[2];
  const V sharedRe = kSin * (outerRe - innerRe), sharedIm = kCos * (outerIm + innerIm);
  JoinHalves<16>(1, even, kCosPlusSin * outerRe - sharedRe, kCosMinusSin * outerIm - sharedIm, y);
  JoinHalves<16>(3, even, sharedRe - kCosMinusSin * innerRe, kCosPlusSin * innerIm - sharedIm, y);
}

template <class V, class Input>
QVM_INLINE void RealDft(Radix<32>, Input x, V* y) {
  V even[16], odd[16];
  RealDft(Radix<16>(), EverySecond<32>(x, 0), even);
  RealDft(Radix<16>(), EverySecond<32>(x, 1), odd);

  const V oddQuarters[] = {odd[0], odd[4], odd[8], odd[12]};
  JoinEighths<32>(even, oddQuarters, y);
  QVM_UNROLLED for (int k = 1; k < 8; ++k) {
    if (k == 4) continue;
    const V re = odd[k], im = odd[16 - k];
    JoinHalves<32>(k, even, re * Cos32(k) + im * Sin32(k), im * Cos32(k) - re * Sin32(k), y);
  }
}

// Twice an odd length needs no twiddle factors (Good and Thomas): with E and O the spectra of the
// samples 0, 2, ... and h, h + 2, ..., X[k] = E[k mod h] + (-1)^k O[k mod h].
template <int R>
inline constexpr bool kTwiceOdd = R > 2 && R % 4 == 2;

template <int R, class V, class Input>
QVM_INLINE void RealDft(Radix<R>, Input x, V* y) requires(kTwiceOdd<R>) {
  constexpr int h = R / 2;
  V even[h], odd[h];
  RealDft(Radix<h>(), EverySecond<R>(x, 0), even);
  RealDft(Radix<h>(), EverySecond<R>(x, h), odd);

  y[0] = even[0] + odd[0];
  y[h] = even[0] - odd[0];
  QVM_UNROLLED for (int k = 1; k <= h / 2; ++k) {
    const bool flip = k % 2 != 0;
    JoinHalves<R>(k, even, flip ? -odd[k] : odd[k], flip ? -odd[h - k] : odd[h - k], y);
  }
}

}  // namespace quolsar
