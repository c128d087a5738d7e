// Complex numbers in vector registers, one or two at a time, each real part beside its imaginary
// part. Sums and real multiples are those of the vector; what mixes the parts is here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "foundation/lanes.h"

namespace quolsar {

using OneComplex = double __attribute__((vector_size(2 * sizeof(double))));
using TwoComplex = FourLanes;

QVM_INLINE TwoComplex Join(OneComplex first, OneComplex second) {
  return __builtin_shufflevector(first, second, 0, 1, 2, 3);
}
QVM_INLINE OneComplex First(TwoComplex z) { return __builtin_shufflevector(z, z, 0, 1); }
QVM_INLINE OneComplex Second(TwoComplex z) { return __builtin_shufflevector(z, z, 2, 3); }

QVM_INLINE OneComplex SwapParts(OneComplex z) { return __builtin_shufflevector(z, z, 1, 0); }
QVM_INLINE TwoComplex SwapParts(TwoComplex z) { return __builtin_shufflevector(z, z, 1, 0, 3, 2); }

// Negates the lanes in which `signs` is -0.0.
template <class V>
QVM_INLINE V FlipSigns(V z, V signs) {
  using Bits = decltype(z < z);
  return reinterpret_cast<V>(reinterpret_cast<Bits>(z) ^ reinterpret_cast<Bits>(signs));
}

QVM_INLINE OneComplex TimesI(OneComplex z) { return FlipSigns(SwapParts(z), OneComplex{-0.0, 0}); }
QVM_INLINE TwoComplex TimesI(TwoComplex z) {
  return FlipSigns(SwapParts(z), TwoComplex{-0.0, 0, -0.0, 0});
}

// z * (c + i d), where c and d are numbers, or vectors with each value twice.
template <class V, class Factor>
QVM_INLINE V Rotate(V z, Factor c, Factor d) {
  return z * c + TimesI(z) * d;
}

// The twiddle factors of one bin of a level of radix R, and of the bins after it.
template <int R>
struct TwiddleRow {
  QVM_INLINE TwiddleRow(const double* twRe, const double* twIm, ptrdiff_t bin)
      : re(twRe + (bin - 1) * (R - 1)), im(twIm + (bin - 1) * (R - 1)) {}

  QVM_INLINE OneComplex Apply(OneComplex z, int block) const {
    return block == 0 ? z : Rotate(z, re[block - 1], im[block - 1]);
  }

  // To this bin and the next.
  QVM_INLINE TwoComplex Apply(TwoComplex z, int block) const {
    if (block == 0) return z;
    const int at = block - 1, next = at + R - 1;
    return Rotate(z, TwoComplex{re[at], re[at], re[next], re[next]},
                  TwoComplex{im[at], im[at], im[next], im[next]});
  }

  const double* re;
  const double* im;
};

}  // namespace quolsar
