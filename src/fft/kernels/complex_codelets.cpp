// The kernels of the complex FFT. With AVX2 they do two transforms, or two bins, at a time.
#include "fft/kernels/codelets.h"
#include "fft/kernels/modules.h"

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
    Store(re, First(z));
    Store(re + gap, Second(z));
  }
};

struct AdjacentNumbers {
  QVM_INLINE static TwoComplex LoadTwo(const double* re, const double*, ptrdiff_t) {
    return Load<TwoComplex>(re);
  }
  QVM_INLINE static void StoreTwo(double* re, double*, ptrdiff_t, TwoComplex z) { Store(re, z); }
};

// Returns how many transforms it has done.
template <int R, class Layout>
QVM_INLINE int32_t TransformInTwos(const double* inRe, const double* inIm, double* outRe,
                                   double* outIm, ptrdiff_t inStride, ptrdiff_t outStride,
                                   int32_t count) {
  const ptrdiff_t pointStride = count * inStride;
  int32_t t = 0;
  for (; t + 2 <= count; t += 2) {
    ComplexDft<R>(
        [=](int j) QVM_INLINE_LAMBDA {
          const ptrdiff_t at = t * inStride + j * pointStride;
          return Layout::LoadTwo(inRe + at, inIm + at, inStride);
        },
        [=](int q, TwoComplex z) QVM_INLINE_LAMBDA {
          const ptrdiff_t at = (ptrdiff_t{t} * R + q) * outStride;
          Layout::StoreTwo(outRe + at, outIm + at, R * outStride, z);
        });
  }
  return t;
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

// Begins with bin 1 and returns how many bins it has done.
template <int R, class Layout>
QVM_INLINE int32_t TwiddleInTwos(double* outRe, double* outIm, const double* twRe,
                                 const double* twIm, ptrdiff_t stride, int32_t m) {
  const ptrdiff_t blockStride = stride * m;
  ptrdiff_t k = 1;
  for (; k + 2 <= m; k += 2) {
    const TwiddleRow<R> twiddles(twRe, twIm, k);
    double* re = outRe + k * stride;
    double* im = outIm + k * stride;
    ComplexDft<R>(
        [=](int j) QVM_INLINE_LAMBDA {
          const ptrdiff_t at = j * blockStride;
          return twiddles.Apply(Layout::LoadTwo(re + at, im + at, stride), j);
        },
        [=](int q, TwoComplex z) QVM_INLINE_LAMBDA {
          Layout::StoreTwo(re + q * blockStride, im + q * blockStride, stride, z);
        });
  }
  return static_cast<int32_t>(k - 1);
}

template <int R>
void TwiddleOneBin(double* re, double* im, TwiddleRow<R> twiddles, ptrdiff_t blockStride) {
  double z[2 * R];
  for (int j = 0; j < R; ++j) {
    Store(z + 2 * j, twiddles.Apply(OneComplex{re[j * blockStride], im[j * blockStride]}, j));
  }
  ComplexDftModule<R>(z, z + 1, re, im, 2, blockStride);
}

template <int R>
void ComplexTwiddleCodelet(double* outRe, double* outIm, const double* twRe, const double* twIm,
                           ptrdiff_t stride, int32_t m) {
  const ptrdiff_t blockStride = stride * m;
  ComplexDftModule<R>(outRe, outIm, outRe, outIm, blockStride, blockStride);
  const int32_t done = RunIfWide([=]() QVM_INLINE_LAMBDA {
    if (outIm == outRe + 1 && stride == 2) {
      return TwiddleInTwos<R, AdjacentNumbers>(outRe, outIm, twRe, twIm, 2, m);
    }
    return TwiddleInTwos<R, SplitParts>(outRe, outIm, twRe, twIm, stride, m);
  });
  for (ptrdiff_t k = 1 + done; k < m; ++k) {
    TwiddleOneBin<R>(outRe + k * stride, outIm + k * stride, {twRe, twIm, k}, blockStride);
  }
}

}  // namespace

constinit const CodeletTable<ComplexNoTwiddleKernel> kComplexNoTwiddleCodeletTable =
    MakeCodeletTable<ComplexNoTwiddleKernel>(
        []<int R>(Radix<R>) { return &ComplexNoTwiddleCodelet<R>; });

constinit const CodeletTable<ComplexTwiddleKernel> kComplexTwiddleCodeletTable =
    MakeCodeletTable<ComplexTwiddleKernel>(
        []<int R>(Radix<R>) { return &ComplexTwiddleCodelet<R>; });

}  // namespace quolsar
