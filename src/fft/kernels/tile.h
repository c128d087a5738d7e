// A few neighbouring values of each block of a level, copied side by side.
//
// Blocks that lie a multiple of 2 KB apart share one or two sets of the first-level cache, which
// cannot hold a line of each. A pass across them would fetch every line again for each vector that
// it loads or stores; through a tile it fetches it twice.
#pragma once

#include <cstddef>

#include "fft/kernels/radix.h"
#include "foundation/lanes.h"

namespace quolsar {

// A set has room for a line of each of 8 blocks, and a radix above 32 has blocks of odd length.
template <int R>
inline constexpr bool kMayNeedTiles = R > 8 && R <= 32;

constexpr bool BlocksCollide(ptrdiff_t blockStride) {
  return blockStride % (2048 / sizeof(double)) == 0;
}

template <int R, int kWidth>
struct Tile {
  QVM_INLINE void Fill(const double* from, ptrdiff_t blockStride) {
    for (int j = 0; j < R; ++j) CopyRow(from + j * blockStride, values + j * kWidth);
  }

  QVM_INLINE void Flush(double* to, ptrdiff_t blockStride) const {
    for (int j = 0; j < R; ++j) CopyRow(values + j * kWidth, to + j * blockStride);
  }

  QVM_INLINE static void CopyRow(const double* from, double* to) {
    QVM_UNROLLED for (int i = 0; i < kWidth; i += 4) Store(to + i, Load<FourLanes>(from + i));
  }

  alignas(FourLanes) double values[R * kWidth];
};

}  // namespace quolsar
