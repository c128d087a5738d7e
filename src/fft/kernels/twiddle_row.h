// The twiddle factors of one bin of a level of radix R, and of the bins after it.
#pragma once

#include <cstddef>

#include "fft/kernels/packed_complex.h"

namespace quolsar {

template <int R>
struct TwiddleRow {
  QVM_INLINE TwiddleRow(const double* twRe, const double* twIm, ptrdiff_t bin)
      : re(twRe + (bin - 1) * (R - 1)), im(twIm + (bin - 1) * (R - 1)) {}

  // z holds this bin of a block, and as many of the next as it has room for.
  template <class V>
  QVM_INLINE V Apply(V z, int block) const {
    return block == 0 ? z : TimesColumn(z, block - 1);
  }

  const double* re;
  const double* im;

 private:
  QVM_INLINE OneComplex TimesColumn(OneComplex z, int at) const {
    return Rotate(z, re[at], im[at]);
  }

  QVM_INLINE TwoComplex TimesColumn(TwoComplex z, int at) const {
    const int next = at + R - 1;
    const TwoComplex straight = z * FourLanes{re[at], re[at], re[next], re[next]};
    const TwoComplex crossed = SwapParts(z) * FourLanes{im[at], im[at], im[next], im[next]};
    return __builtin_shufflevector(straight - crossed, straight + crossed, 0, 5, 2, 7);
  }

  QVM_INLINE FourComplex TimesColumn(FourComplex z, int at) const {
    return Rotate(z, Column(re, at), Column(im, at));
  }

  // One entry of four rows. Two columns are loaded at a time, so that neighbours share the work.
  QVM_INLINE static FourLanes Column(const double* rows, int at) {
    if constexpr (R == 2) {
      return Load<FourLanes>(rows);
    } else {
      const int start = at == R - 2 ? at - 1 : at / 2 * 2;
      const auto row = [=](int i) QVM_INLINE_LAMBDA {
        return Load<OneComplex>(rows + i * (R - 1) + start);
      };
      const FourLanes even = Join(row(0), row(2)), odd = Join(row(1), row(3));
      return at == start ? __builtin_shufflevector(even, odd, 0, 4, 2, 6)
                         : __builtin_shufflevector(even, odd, 1, 5, 3, 7);
    }
  }
};

}  // namespace quolsar
