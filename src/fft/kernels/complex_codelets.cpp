// The kernels of the complex FFT. With AVX2 they do two transforms, or two bins, at a time.
#include "fft/kernels/codelets.h"
#include "fft/kernels/modules.h"
#include "fft/kernels/tile.h"
#include "fft/kernels/twiddle_row.h"

namespace quolsar {
namespace {

// How two complex numbers, `gap` doubles apart, get between memory and a register.

struct SplitParts {
  QVM_INLINE static TwoComplex LoadTwo(const double* re, const double* im, ptrdiff_t gap) {
    return TwoComplex{re[0], im[0], re[gap], im[gap]};
  }
  QVM_INLINE static void StoreTwo(double* re, double* im, ptrdiff_t gap, TwoComplex z) {
    re[0] = z[0];
    im[0] = z[1];
    re[gap] = z[2];
    im[gap] = z[3];
  }
};

struct AdjacentParts {
  QVM_INLINE static TwoComplex LoadTwo(const double* re, const double*, ptrdiff_t gap) {
    return Join(Load<OneComplex>(re), Load<OneComplex>(re + gap));
  }
  QVM_INLINE static void StoreTwo(double* re, double*, ptrdiff_t gap, TwoComplex z) {
    Store(re, Half(z, 0));
    Store(re + gap, Half(z, 1));
  }
};

struct AdjacentNumbers {
  QVM_INLINE static TwoComplex LoadTwo(const double* re, const double*, ptrdiff_t) {
    return Load<TwoComplex>(re);
  }
  QVM_INLINE static void StoreTwo(double* re, double*, ptrdiff_t, TwoComplex z) { Store(re, z); }
};

// Calls step(i) for i = first, first + 2, ... while i + 1 < end, and returns the i that is left.
// The shortest kernels take two steps, four bins, in each iteration.
template <int R, class Step>
QVM_INLINE ptrdiff_t ForEachTwo(ptrdiff_t first, ptrdiff_t end, Step step) {
  ptrdiff_t i = first;
  if constexpr (R <= 4) {
    for (; i + 3 < end; i += 4) {
      step(i);
      step(i + 2);
    }
  }
  for (; i + 1 < end; i += 2) step(i);
  return i;
}

// Returns how many transforms it has done.
template <int R, class Layout>
QVM_INLINE int32_t TransformInTwos(const double* inRe, const double* inIm, double* outRe,
                                   double* outIm, ptrdiff_t inStride, ptrdiff_t outStride,
                                   int32_t count) {
  const ptrdiff_t pointStride = count * inStride;
  const ptrdiff_t done = ForEachTwo<R>(0, count, [=](ptrdiff_t t) QVM_INLINE_LAMBDA {
    ComplexDft<R>(
        [=](int j) QVM_INLINE_LAMBDA {
          const ptrdiff_t at = t * inStride + j * pointStride;
          return Layout::LoadTwo(inRe + at, inIm + at, inStride);
        },
        [=](int q, TwoComplex z) QVM_INLINE_LAMBDA {
          const ptrdiff_t at = (t * R + q) * outStride;
          Layout::StoreTwo(outRe + at, outIm + at, R * outStride, z);
        });
  });
  return static_cast<int32_t>(done);
}

template <int R>
void ComplexNoTwiddleCodelet(const double* inRe, const double* inIm, double* outRe, double* outIm,
                             ptrdiff_t inStride, ptrdiff_t outStride, int32_t count) {
  const int32_t done = RunIfWide([=]() QVM_INLINE_LAMBDA {
    if (inIm == inRe + 1 && outIm == outRe + 1 && outStride == 2) {
      return TransformInTwos<R, AdjacentParts>(inRe, inIm, outRe, outIm, inStride, 2, count);
    }
    return TransformInTwos<R, SplitParts>(inRe, inIm, outRe, outIm, inStride, outStride, count);
  });
  for (ptrdiff_t t = done; t < count; ++t) {
    ComplexDftModule<R>(inRe + t * inStride, inIm + t * inStride, outRe + t * R * outStride,
                        outIm + t * R * outStride, count * inStride, outStride);
  }
}

// With one transform of each batch in a vector, an input point is a single load.
template <int R>
void ComplexNoTwiddleTwins(const double* in, double* out, double* twinOut, ptrdiff_t inStride,
                           int32_t count) {
  const int32_t done = RunIfWide([=]() QVM_INLINE_LAMBDA {
    const ptrdiff_t pointStride = count * inStride;
    for (ptrdiff_t t = 0; t < count; ++t) {
      ComplexDft<R>(
          [=](int j)
              QVM_INLINE_LAMBDA { return Load<TwoComplex>(in + t * inStride + j * pointStride); },
          [=](int q, TwoComplex z) QVM_INLINE_LAMBDA {
            const ptrdiff_t at = 2 * (t * R + q);
            Store(out + at, Half(z, 0));
            Store(twinOut + at, Half(z, 1));
          });
    }
    return count;
  });
  if (done == 0) {
    ComplexNoTwiddleCodelet<R>(in, in + 1, out, out + 1, inStride, 2, count);
    ComplexNoTwiddleCodelet<R>(in + 2, in + 3, twinOut, twinOut + 1, inStride, 2, count);
  }
}

template <int R, class Layout>
QVM_INLINE void TwiddleTwoBins(double* re, double* im, TwiddleRow<R> twiddles, ptrdiff_t stride,
                               ptrdiff_t blockStride) {
  ComplexDft<R>(
      [=](int j) QVM_INLINE_LAMBDA {
        const ptrdiff_t at = j * blockStride;
        return twiddles.Apply(Layout::LoadTwo(re + at, im + at, stride), j);
      },
      [=](int q, TwoComplex z) QVM_INLINE_LAMBDA {
        Layout::StoreTwo(re + q * blockStride, im + q * blockStride, stride, z);
      });
}

// For consecutive Complex values. Begins with bin 1 and returns how many bins it has done.
template <int R>
QVM_INLINE int32_t TwiddleInTiles(double* data, const double* twRe, const double* twIm,
                                  ptrdiff_t m) {
  constexpr int kBins = 16, kWidth = 2 * kBins;
  Tile<R, kWidth> tile;
  ptrdiff_t k = 1;
  for (; k + kBins <= m; k += kBins) {
    tile.Fill(data + 2 * k, 2 * m);
    for (int i = 0; i < kBins; i += 2) {
      double* re = tile.values + 2 * i;
      TwiddleTwoBins<R, AdjacentNumbers>(re, re + 1, {twRe, twIm, k + i}, 2, kWidth);
    }
    tile.Flush(data + 2 * k, 2 * m);
  }
  return static_cast<int32_t>(k - 1);
}

// Begins with bin `first` and returns how many bins it has done.
template <int R, class Layout>
QVM_INLINE int32_t TwiddleInTwos(double* re, double* im, const double* twRe, const double* twIm,
                                 ptrdiff_t stride, int32_t m, int32_t first) {
  const ptrdiff_t left = ForEachTwo<R>(first, m, [=](ptrdiff_t k) QVM_INLINE_LAMBDA {
    TwiddleTwoBins<R, Layout>(re + k * stride, im + k * stride, {twRe, twIm, k}, stride,
                              m * stride);
  });
  return static_cast<int32_t>(left - first);
}

template <int R>
void TwiddleOneBin(double* re, double* im, TwiddleRow<R> twiddles, ptrdiff_t blockStride) {
  ComplexDft<R>(
      [=](int j) QVM_INLINE_LAMBDA {
        return twiddles.Apply(OneComplex{re[j * blockStride], im[j * blockStride]}, j);
      },
      [=](int q, OneComplex z) QVM_INLINE_LAMBDA {
        re[q * blockStride] = z[0];
        im[q * blockStride] = z[1];
      });
}

template <int R>
void ComplexTwiddleCodelet(double* outRe, double* outIm, const double* twRe, const double* twIm,
                           ptrdiff_t stride, int32_t m) {
  const ptrdiff_t blockStride = stride * m;
  ComplexDftModule<R>(outRe, outIm, outRe, outIm, blockStride, blockStride);

  const bool consecutive = outIm == outRe + 1 && stride == 2;
  int32_t k = 1;
  if constexpr (kMayNeedTiles<R>) {
    if (consecutive && BlocksCollide(blockStride)) {
      k += RunIfWide([=]() QVM_INLINE_LAMBDA { return TwiddleInTiles<R>(outRe, twRe, twIm, m); });
    }
  }
  k += RunIfWide([=]() QVM_INLINE_LAMBDA {
    return consecutive ? TwiddleInTwos<R, AdjacentNumbers>(outRe, outIm, twRe, twIm, 2, m, k)
                       : TwiddleInTwos<R, SplitParts>(outRe, outIm, twRe, twIm, stride, m, k);
  });
  for (; k < m; ++k) {
    TwiddleOneBin<R>(outRe + k * stride, outIm + k * stride, {twRe, twIm, k}, blockStride);
  }
}

// The radix-2 pass of the level above on a bin, or two neighbouring ones, of both halves: at `low`
// and at `high`, M values later. In place.
template <class V>
QVM_INLINE void JoinHalves(double* low, double* high, V lowValue, V highValue, const double* twRe,
                           const double* twIm, ptrdiff_t bin) {
  const V turned = bin == 0 ? highValue : TwiddleRow<2>(twRe, twIm, bin).Apply(highValue, 1);
  Store(low, lowValue + turned);
  Store(high, lowValue - turned);
}

// Tiles of both halves, whose rows the radix-2 pass then joins on their way back. Begins with bin 1
// and returns how many bins it has done.
template <int R>
QVM_INLINE int32_t TwinsInTilesThenHalves(double* low, double* high, const double* twRe,
                                          const double* twIm, const double* topRe,
                                          const double* topIm, ptrdiff_t m) {
  constexpr int kBins = 16, kWidth = 2 * kBins;
  Tile<R, kWidth> tiles[2];
  ptrdiff_t k = 1;
  for (; k + kBins <= m; k += kBins) {
    for (int half = 0; half < 2; ++half) {
      tiles[half].Fill((half == 0 ? low : high) + 2 * k, 2 * m);
      for (int i = 0; i < kBins; i += 2) {
        double* re = tiles[half].values + 2 * i;
        TwiddleTwoBins<R, AdjacentNumbers>(re, re + 1, {twRe, twIm, k + i}, 2, kWidth);
      }
    }
    for (int j = 0; j < R; ++j) {
      QVM_UNROLLED for (int i = 0; i < kWidth; i += 4) {
        const ptrdiff_t bin = k + j * m + i / 2;
        JoinHalves(low + 2 * bin, high + 2 * bin,
                   Load<TwoComplex>(tiles[0].values + j * kWidth + i),
                   Load<TwoComplex>(tiles[1].values + j * kWidth + i), topRe, topIm, bin);
      }
    }
  }
  return static_cast<int32_t>(k - 1);
}

// The passes of a level of radix R on both halves of a transform of 2 R m values, with the
// radix-2 pass of the top level above them (twiddle table top), in place. Where the blocks are far
// enough apart to go through tiles, the values would not stay in the caches between two passes;
// joined, they are loaded and stored once instead of twice. Elsewhere, and on a CPU without AVX2,
// it returns false and does nothing.
template <int R>
bool ComplexTwiddleTwinsThenHalves(double* low, double* high, const double* twRe,
                                   const double* twIm, const double* topRe, const double* topIm,
                                   int32_t m) {
  if (!BlocksCollide(2 * ptrdiff_t{m})) return false;
  const int32_t done = RunIfWide([=]() QVM_INLINE_LAMBDA {
    const int32_t tiled = TwinsInTilesThenHalves<R>(low, high, twRe, twIm, topRe, topIm, m);
    // Bin 0 and those after the last tile, a pass at a time.
    const ptrdiff_t blockStride = 2 * ptrdiff_t{m};
    for (double* data : {low, high}) {
      ComplexDftModule<R>(data, data + 1, data, data + 1, blockStride, blockStride);
      int32_t k = 1 + tiled;
      k += TwiddleInTwos<R, AdjacentNumbers>(data, data + 1, twRe, twIm, 2, m, k);
      for (; k < m; ++k) {
        TwiddleOneBin<R>(data + 2 * k, data + 2 * k + 1, {twRe, twIm, k}, blockStride);
      }
    }
    const auto joinHalves = [=](ptrdiff_t bin) QVM_INLINE_LAMBDA {
      JoinHalves(low + 2 * bin, high + 2 * bin, Load<OneComplex>(low + 2 * bin),
                 Load<OneComplex>(high + 2 * bin), topRe, topIm, bin);
    };
    for (ptrdiff_t j = 0; j < R; ++j) {
      joinHalves(j * m);
      for (ptrdiff_t k = 1 + tiled; k < m; ++k) joinHalves(k + j * m);
    }
    return 1;
  });
  return done != 0;
}

}  // namespace

constinit const CodeletTable<ComplexTwiddleTwinsThenHalvesKernel>
    kComplexTwiddleTwinsThenHalvesTable = MakeCodeletTable<ComplexTwiddleTwinsThenHalvesKernel>(
        []<int R>(Radix<R>) -> ComplexTwiddleTwinsThenHalvesKernel* {
          if constexpr (kMayNeedTiles<R>) {
            return &ComplexTwiddleTwinsThenHalves<R>;
          } else {
            return nullptr;
          }
        });

constinit const CodeletTable<ComplexNoTwiddleKernel> kComplexNoTwiddleCodeletTable =
    MakeCodeletTable<ComplexNoTwiddleKernel>(
        []<int R>(Radix<R>) { return &ComplexNoTwiddleCodelet<R>; });

constinit const CodeletTable<ComplexNoTwiddleTwinsKernel> kComplexNoTwiddleTwinsTable =
    MakeCodeletTable<ComplexNoTwiddleTwinsKernel>(
        []<int R>(Radix<R>) { return &ComplexNoTwiddleTwins<R>; });

constinit const CodeletTable<ComplexTwiddleKernel> kComplexTwiddleCodeletTable =
    MakeCodeletTable<ComplexTwiddleKernel>(
        []<int R>(Radix<R>) { return &ComplexTwiddleCodelet<R>; });

}  // namespace quolsar
