// The levels of the real FFT. With AVX2 and a stride of 1 they do four pairs of bins at a time.
#include <algorithm>

#include "fft/kernels/codelets.h"
#include "fft/kernels/modules.h"
#include "fft/kernels/tile.h"
#include "fft/kernels/twiddle_row.h"

namespace quolsar {
namespace {

// Bins k and m - k of every block; `lo` and `hi` point at Re and Im of bin k of block 0. Output q
// is bin k + q * m of the level. In the upper half of the spectrum its conjugate is stored, which
// puts -Im in the slot of Re and Re in the slot of Im: the output times i.
template <int R>
void RealTwiddlePairPiece(double* lo, double* hi, TwiddleRow<R> twiddles, ptrdiff_t blockStride) {
  ComplexDft<R>(
      [=](int j) QVM_INLINE_LAMBDA {
        return twiddles.Apply(OneComplex{lo[j * blockStride], hi[j * blockStride]}, j);
      },
      [=](int q, OneComplex z) QVM_INLINE_LAMBDA {
        if (2 * q >= R) z = TimesI(z);
        lo[q * blockStride] = z[0];
        hi[(R - 1 - q) * blockStride] = z[1];
      });
}

// The pair piece for bins k to k + 3, at stride 1; `hi` belongs to the last of them.
template <int R>
QVM_INLINE void TwiddleFourPairs(double* lo, double* hi, TwiddleRow<R> twiddles,
                                 ptrdiff_t blockStride) {
  ComplexDft<R>(
      [=](int j) QVM_INLINE_LAMBDA {
        const ptrdiff_t at = j * blockStride;
        return twiddles.Apply(
            FourComplex{Load<FourLanes>(lo + at), Reversed(Load<FourLanes>(hi + at))}, j);
      },
      [=](int q, FourComplex z) QVM_INLINE_LAMBDA {
        if (2 * q >= R) z = TimesI(z);
        Store(lo + q * blockStride, z.re);
        Store(hi + (R - 1 - q) * blockStride, Reversed(z.im));
      });
}

// For m a multiple of 32: bins 1 to m/2.
template <int R>
QVM_INLINE int32_t TwiddleInTiles(double* data, const double* twRe, const double* twIm, int32_t m) {
  constexpr int kBins = 16;
  Tile<R, kBins> lo, hi;
  for (int32_t k = 1; k < m / 2; k += kBins) {
    double* hiStart = data + m - k - (kBins - 1);
    lo.Fill(data + k, m);
    hi.Fill(hiStart, m);
    for (int i = 0; i < kBins; i += 4) {
      TwiddleFourPairs<R>(lo.values + i, hi.values + kBins - 4 - i, {twRe, twIm, k + i}, kBins);
    }
    lo.Flush(data + k, m);
    hi.Flush(hiStart, m);
  }
  return m / 2;
}

// As many fours as there are among the bins 1 to m/2. Returns how many bins it has done.
template <int R>
int32_t TwiddleWholeFours(double* data, const double* twRe, const double* twIm, int32_t m) {
  if constexpr (kMayNeedTiles<R>) {
    if (BlocksCollide(m)) {
      return RunIfWide([=]() QVM_INLINE_LAMBDA { return TwiddleInTiles<R>(data, twRe, twIm, m); });
    }
  }
  return RunIfWide([=]() QVM_INLINE_LAMBDA {
    int32_t k = 1;
    for (; k + 3 <= m / 2; k += 4) {
      TwiddleFourPairs<R>(data + k, data + m - k - 3, {twRe, twIm, k}, m);
    }
    return k - 1;
  });
}

// At stride 1. Begins with bin 1 and returns how many pairs it has done.
template <int R>
int32_t TwiddlePairsInFours(double* data, const double* twRe, const double* twIm, int32_t m) {
  // If m is a multiple of 8, the middle bin fills up the last four and is put back afterwards.
  const bool spoilsMiddle = m % 8 == 0;
  double middle[R];
  for (int j = 0; spoilsMiddle && j < R; ++j) middle[j] = data[j * m + m / 2];
  const int32_t done = TwiddleWholeFours<R>(data, twRe, twIm, m);
  for (int j = 0; spoilsMiddle && j < R; ++j) data[j * m + m / 2] = middle[j];
  return std::min(done, (m - 1) / 2);
}

// Bin m/2 of every block, for even m. It is real, so output R - 1 - q is the conjugate of output q.
template <int R>
void RealTwiddleMiddlePiece(double* mid, TwiddleRow<R> twiddles, ptrdiff_t blockStride) {
  if constexpr (R == 2) {
    mid[blockStride] = -mid[blockStride];  // the twiddle factor is exactly -i
  } else {
    ComplexDft<R>(
        [=](int j) QVM_INLINE_LAMBDA {
          if (j == 0) return OneComplex{mid[0], 0};
          return mid[j * blockStride] * OneComplex{twiddles.re[j - 1], twiddles.im[j - 1]};
        },
        [=](int q, OneComplex z) QVM_INLINE_LAMBDA {
          if (q < (R + 1) / 2) mid[q * blockStride] = z[0];
          if (q < R / 2) mid[(R - 1 - q) * blockStride] = z[1];
        });
  }
}

template <int R>
void RealTwiddleCodelet(double* data, const double* twRe, const double* twIm, ptrdiff_t stride,
                        int32_t m) {
  const ptrdiff_t blockStride = stride * m;
  RealDftModule<R>(data, data, blockStride, blockStride);
  const int32_t done = stride == 1 && m >= 8 ? TwiddlePairsInFours<R>(data, twRe, twIm, m) : 0;
  for (ptrdiff_t k = 1 + done; k <= (m - 1) / 2; ++k) {
    RealTwiddlePairPiece<R>(data + k * stride, data + (m - k) * stride, {twRe, twIm, k},
                            blockStride);
  }
  if (m % 2 == 0) {
    RealTwiddleMiddlePiece<R>(data + m / 2 * stride, {twRe, twIm, m / 2}, blockStride);
  }
}

}  // namespace

constinit const CodeletTable<RealTwiddleKernel> kRealTwiddleCodeletTable =
    MakeCodeletTable<RealTwiddleKernel>([]<int R>(Radix<R>) { return &RealTwiddleCodelet<R>; });

}  // namespace quolsar
