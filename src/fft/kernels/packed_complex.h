// Complex numbers in vector registers. Every form does the same arithmetic on each number.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "foundation/lanes.h"

namespace quolsar {

// Each real part beside its imaginary part, as in an array of Complex. Sums and real multiples are
// those of the vector.
using OneComplex = double __attribute__((vector_size(2 * sizeof(double))));
using TwoComplex = FourLanes;

template <class V>
concept Interleaved = std::same_as<V, OneComplex> || std::same_as<V, TwoComplex>;

QVM_INLINE TwoComplex Join(OneComplex first, OneComplex second) {
  return __builtin_shufflevector(first, second, 0, 1, 2, 3);
}

// Taken as bytes, a half is stored by one instruction; GCC makes two of a shuffle.
QVM_INLINE OneComplex Half(const TwoComplex& z, int which) {
  return Load<OneComplex>(reinterpret_cast<const double*>(&z) + 2 * which);
}

QVM_INLINE OneComplex SwapParts(OneComplex z) { return __builtin_shufflevector(z, z, 1, 0); }
QVM_INLINE TwoComplex SwapParts(TwoComplex z) { return __builtin_shufflevector(z, z, 1, 0, 3, 2); }
QVM_INLINE TwoComplex SwapNumbers(TwoComplex z) {
  return __builtin_shufflevector(z, z, 2, 3, 0, 1);
}

// In every place.
template <Interleaved V>
inline constexpr V kOneMinusI{1, -1};
template <>
inline constexpr TwoComplex kOneMinusI<TwoComplex>{1, -1, 1, -1};

template <Interleaved V>
QVM_INLINE V Conjugated(V z) {
  using Bits = decltype(z < 0);  // integers of the same size
  const V signBits = kOneMinusI<V> * 0.0;
  return reinterpret_cast<V>(reinterpret_cast<Bits>(z) ^ reinterpret_cast<Bits>(signBits));
}

template <Interleaved V>
QVM_INLINE V TimesI(V z) {
  return SwapParts(Conjugated(z));
}

// z * (c + i d).
template <Interleaved V>
QVM_INLINE V Rotate(V z, double c, double d) {
  return z * c - SwapParts(z) * (kOneMinusI<V> * d);
}

// The parts apart, as those of neighbouring bins are in a halfcomplex spectrum.
struct FourComplex {
  FourLanes re;
  FourLanes im;
};

QVM_INLINE FourComplex operator+(FourComplex x, FourComplex y) {
  return {x.re + y.re, x.im + y.im};
}
QVM_INLINE FourComplex operator-(FourComplex x, FourComplex y) {
  return {x.re - y.re, x.im - y.im};
}
QVM_INLINE FourComplex operator-(FourComplex z) { return {-z.re, -z.im}; }
QVM_INLINE FourComplex operator*(FourComplex z, double a) { return {z.re * a, z.im * a}; }
QVM_INLINE FourComplex operator*(double a, FourComplex z) { return z * a; }
QVM_INLINE FourComplex TimesI(FourComplex z) { return {-z.im, z.re}; }

// c and d are numbers, or have one lane for each z.
template <class Factor>
QVM_INLINE FourComplex Rotate(FourComplex z, Factor c, Factor d) {
  return {z.re * c - z.im * d, z.im * c + z.re * d};
}

QVM_INLINE FourLanes Reversed(FourLanes x) { return __builtin_shufflevector(x, x, 3, 2, 1, 0); }

// Runs `body` compiled for AVX2 and returns how much of the work it did; 0 on other CPUs.
template <class Body>
int32_t RunIfWide(Body body) {
  return RunWidest([=]<class V>() QVM_INLINE_LAMBDA -> int32_t {
    if constexpr (kLaneCount<V> == 1) {
      return 0;
    } else {
      return body();
    }
  });
}

}  // namespace quolsar
