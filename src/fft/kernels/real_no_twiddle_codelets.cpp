// The leaves of the real FFT. With AVX2 and an output stride of 1 they go four at a time.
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
    Store(out + q, Half(evenLanes, 0));
    Store(out + q + R, Half(oddLanes, 0));
    Store(out + q + 2 * R, Half(evenLanes, 1));
    Store(out + q + 3 * R, Half(oddLanes, 1));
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

}  // namespace

constinit const CodeletTable<RealNoTwiddleKernel> kRealNoTwiddleCodeletTable =
    MakeCodeletTable<RealNoTwiddleKernel>([]<int R>(Radix<R>) { return &RealNoTwiddleCodelet<R>; });

}  // namespace quolsar
