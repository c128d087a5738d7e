// The kernels of the real FFT. With AVX2 and an output stride of 1 they do four transforms, or two
// pairs of bins, at a time.
#include <algorithm>

#include "fft/kernels/codelets.h"
#include "fft/kernels/modules.h"

namespace quolsar {
namespace {

// Lane t of y[0 .. R-1] goes to out[t * R ...].
template <int R>
QVM_INLINE void StoreFourSpectra(double* out, const FourLanes* y) {
  QVM_UNROLLED for (int q = 0; q + 1 < R; q += 2) {
    const FourLanes evenLanes = __builtin_shufflevector(y[q], y[q + 1], 0, 4, 2, 6);
    const FourLanes oddLanes = __builtin_shufflevector(y[q], y[q + 1], 1, 5, 3, 7);
    Store(out + q, First(evenLanes));
    Store(out + q + R, First(oddLanes));
    Store(out + q + 2 * R, Second(evenLanes));
    Store(out + q + 3 * R, Second(oddLanes));
  }
  if constexpr (R % 2 == 1) {
    QVM_UNROLLED for (int t = 0; t < 4; ++t) out[t * R + R - 1] = y[R - 1][t];
  }
}

// For count >= 4. The last four may overlap those before them, which is cheaper than going singly.
template <int R>
QVM_INLINE void TransformInFours(const double* in, double* out, ptrdiff_t inStride, int32_t count) {
  for (ptrdiff_t next = 0; next < count; next += 4) {
    const ptrdiff_t t = std::min<ptrdiff_t>(next, count - 4);
    FourLanes y[R];
    HalfcomplexDft<R>(
        [=](int j) QVM_INLINE_LAMBDA {
          const double* x = in + (t + ptrdiff_t{j} * count) * inStride;
          return FourLanes{x[0], x[inStride], x[2 * inStride], x[3 * inStride]};
        },
        y);
    StoreFourSpectra<R>(out + t * R, y);
  }
}

template <int R>
void RealNoTwiddleCodelet(const double* in, double* out, ptrdiff_t inStride, ptrdiff_t outStride,
                          int32_t count) {
  const int32_t done = outStride != 1 || count < 4 ? 0 : RunIfWide([=]() QVM_INLINE_LAMBDA {
    if (inStride == 1) {
      TransformInFours<R>(in, out, 1, count);
    } else {
      TransformInFours<R>(in, out, inStride, count);
    }
    return count;
  });
  for (ptrdiff_t t = done; t < count; ++t) {
    RealDftModule<R>(in + t * inStride, out + t * R * outStride, count * inStride, outStride);
  }
}

// Bins k and m - k of every block; `lo` and `hi` point at Re and Im of bin k of block 0. Output q
// is bin k + q * m of the level. In the upper half of the spectrum its conjugate is stored, which
// puts -Im in the slot of Re and Re in the slot of Im: the output times i.
template <int R>
void RealTwiddlePairPiece(double* lo, double* hi, TwiddleRow<R> twiddles, ptrdiff_t blockStride) {
  double z[2 * R];
  for (int j = 0; j < R; ++j) {
    Store(z + 2 * j, twiddles.Apply(OneComplex{lo[j * blockStride], hi[j * blockStride]}, j));
  }
  ComplexDftModule<R>(z, z + 1, z, z + 1, 2, 2);
  for (int q = 0; q < R; ++q) {
    const bool upper = 2 * q >= R;
    lo[q * blockStride] = upper ? -z[2 * q + 1] : z[2 * q];
    hi[(R - 1 - q) * blockStride] = upper ? z[2 * q] : z[2 * q + 1];
  }
}

// The pair piece for the bins from 1 on, at stride 1. Returns how many bins it has done.
template <int R>
QVM_INLINE int32_t TwiddlePairsInTwos(double* data, const double* twRe, const double* twIm,
                                      ptrdiff_t m) {
  ptrdiff_t k = 1;
  for (; k + 1 <= (m - 1) / 2; k += 2) {
    const TwiddleRow<R> twiddles(twRe, twIm, k);
    double* lo = data + k;
    double* hi = data + m - k - 1;  // the imaginary parts run backwards
    ComplexDft<R>(
        [=](int j) QVM_INLINE_LAMBDA {
          const FourLanes parts = Join(Load<OneComplex>(lo + j * m), Load<OneComplex>(hi + j * m));
          return twiddles.Apply(__builtin_shufflevector(parts, parts, 0, 3, 1, 2), j);
        },
        [=](int q, TwoComplex z) QVM_INLINE_LAMBDA {
          if (2 * q >= R) z = TimesI(z);
          const FourLanes parts = __builtin_shufflevector(z, z, 0, 2, 3, 1);
          Store(lo + q * m, First(parts));
          Store(hi + (R - 1 - q) * m, Second(parts));
        });
  }
  return static_cast<int32_t>(k - 1);
}

// Bin m/2 of every block, for even m. It is real, so output R - 1 - q is the conjugate of output q.
template <int R>
void RealTwiddleMiddlePiece(double* mid, TwiddleRow<R> twiddles, ptrdiff_t blockStride) {
  if constexpr (R == 2) {
    mid[blockStride] = -mid[blockStride];  // the twiddle factor is exactly -i
  } else {
    double z[2 * R];
    Store(z, OneComplex{mid[0], 0});
    for (int j = 1; j < R; ++j) {
      Store(z + 2 * j, mid[j * blockStride] * OneComplex{twiddles.re[j - 1], twiddles.im[j - 1]});
    }
    ComplexDftModule<R>(z, z + 1, z, z + 1, 2, 2);
    for (int q = 0; q < (R + 1) / 2; ++q) mid[q * blockStride] = z[2 * q];
    for (int q = 0; q < R / 2; ++q) mid[(R - 1 - q) * blockStride] = z[2 * q + 1];
  }
}

template <int R>
void RealTwiddleCodelet(double* data, const double* twRe, const double* twIm, ptrdiff_t stride,
                        int32_t m) {
  const ptrdiff_t blockStride = stride * m;
  RealDftModule<R>(data, data, blockStride, blockStride);
  const int32_t done = stride != 1 ? 0 : RunIfWide([=]() QVM_INLINE_LAMBDA {
    return TwiddlePairsInTwos<R>(data, twRe, twIm, m);
  });
  for (ptrdiff_t k = 1 + done; k <= (m - 1) / 2; ++k) {
    RealTwiddlePairPiece<R>(data + k * stride, data + (m - k) * stride, {twRe, twIm, k},
                            blockStride);
  }
  if (m % 2 == 0) {
    RealTwiddleMiddlePiece<R>(data + m / 2 * stride, {twRe, twIm, m / 2}, blockStride);
  }
}

}  // namespace

constinit const CodeletTable<RealNoTwiddleKernel> kRealNoTwiddleCodeletTable =
    MakeCodeletTable<RealNoTwiddleKernel>([]<int R>(Radix<R>) { return &RealNoTwiddleCodelet<R>; });

constinit const CodeletTable<RealTwiddleKernel> kRealTwiddleCodeletTable =
    MakeCodeletTable<RealTwiddleKernel>([]<int R>(Radix<R>) { return &RealTwiddleCodelet<R>; });

}  // namespace quolsar
