// Direct and FFT convolution, real and complex.
#include "fft/convolution.h"

#include <algorithm>
#include <functional>

#include "fft/drivers.h"
#include "fft/factorize.h"
#include "fft/plan_cache.h"
#include "foundation/lanes.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// So many outputs stay in the first-level cache while all their terms are added.
constexpr ptrdiff_t kOutputBlock = 1024;

// y[k] += factor * source[k - delay], for those k in [begin, end) that the n source values reach.
template <class T, class Sequence>
QVM_INLINE void AddDelayed(T factor, Sequence source, ptrdiff_t n, ptrdiff_t delay, ptrdiff_t begin,
                           ptrdiff_t end, T* __restrict y) {
  // Source value i lands on output delay + i, so the range is cut to both the block and the reach
  // of the source. With n = 3, delay = 2 and a block of 0 to 4, k runs over 2 and 3; a block out
  // of reach gives an empty loop.
  const ptrdiff_t stop = std::min(end, delay + n);
  for (ptrdiff_t k = std::max(begin, delay); k < stop; ++k) y[k] += factor * source[k - delay];
}

Complex ComplexDot(const Complex* a, int32_t n, const Complex* b) { return SumOfProducts(a, b, n); }

StatusCode ConvolveComplexDirect(const Complex* x, int32_t nx, const Complex* h, int32_t nh,
                                 Complex* y) {
  // Convolution is commutative, so the shorter sequence can be the one that is reversed and held
  // in work memory. The swapped call cannot swap again.
  if (nx > nh) return ConvolveComplexDirect(h, nh, x, nx, y);

  WorkArray<Complex> reversed(nx);
  if (!reversed) return status::OutOfMemory;
  std::reverse_copy(x, x + nx, reversed.data());

  for (int32_t k = 0; k < nx - 1 + nh; ++k) {
    // Output k sums x[k - j] h[j] over the j for which both indices exist. In the reversed copy
    // x[k - j] moves forward with j, which makes the sum a plain dot product. With nx = 2, nh = 3
    // and k = 3, first and last are both 2, and the one term is reversed[0] = x[1] times h[2].
    // Since h is read until the last output, y must not overlap it.
    const int32_t first = std::max(k - (nx - 1), 0);
    const int32_t last = std::min(k, nh - 1);
    y[k] = ComplexDot(&reversed[nx - 1 - (k - first)], last - first + 1, h + first);
  }
  return status::Success;
}

// The cyclic convolution of a and b replaces a; b and `spare` are overwritten.
StatusCode ConvolveCyclically(const FftPlan* plan, double* a, double* b, double* spare) {
  const int32_t n = plan->n;
  // The three buffers rotate: spare takes the spectrum of a, which frees a for the spectrum of b,
  // which frees b for the product. The order of these steps therefore matters.
  RETURN_IF_ERROR(RealFft(plan, a, spare, 1, 1, n));
  RETURN_IF_ERROR(RealFft(plan, b, a, 1, 1, n));
  MultiplyHalfcomplexSpectra(spare, a, b, n);
  return InverseRealFft(plan, b, a, 1, 1, n);
}

StatusCode ConvolveCyclically(const FftPlan* plan, Complex* a, Complex* b, Complex* spare) {
  const int32_t n = plan->n;
  RETURN_IF_ERROR(ComplexFft(plan, a, spare, n));
  RETURN_IF_ERROR(ComplexFft(plan, b, a, n));
  std::transform(spare, spare + n, a, b, std::multiplies());
  return InverseComplexFft(plan, b, a, n);
}

constexpr auto& ConvolveComplexFft = ConvolveByFft<Complex, const Complex*>;

}  // namespace

StatusCode ConvolveReal(const double* x, int32_t nx, const double* h, int32_t nh,
                        ConvolutionMethod method, double* y) {
  RETURN_IF_ERROR(CheckConvolution(nx, nh, method));
  RETURN_IF_ERROR(CheckArraySize<double>(int64_t{nx} + nh - 1));
  if (method == ConvolutionMethod::Fft) return ConvolveByFft(x, nx, h, nh, y);

  // AccumulateConvolution only adds to y, so it must start from zero. Clearing y first also means
  // that it must not overlap x or h here.
  std::fill_n(y, nx - 1 + nh, 0.0);
  AccumulateConvolution(x, nx, h, nh, y);
  return status::Success;
}

StatusCode ConvolveComplex(const Complex* x, int32_t nx, const Complex* h, int32_t nh, Complex* y,
                           ConvolutionMethod method) {
  RETURN_IF_ERROR(CheckConvolution(nx, nh, method));
  RETURN_IF_ERROR(CheckArraySize<Complex>(int64_t{nx} + nh - 1));
  return method == ConvolutionMethod::Fft ? ConvolveComplexFft(x, nx, h, nh, y)
                                          : ConvolveComplexDirect(x, nx, h, nh, y);
}

void ConvolveStretched(const double* x, int32_t nx, const double* h, int32_t nh, int32_t spacing,
                       double* y) {
  // The last tap starts at (nh - 1) spacing and reaches nx outputs: nx = 4, nh = 3 and spacing = 5
  // give 14. The product is formed in ptrdiff_t so that it does not overflow 32 bits.
  const ptrdiff_t ny = ptrdiff_t{nh - 1} * spacing + nx;
  std::fill_n(y, ny, 0.0);
  RunWidest([&]<class V>() QVM_INLINE_LAMBDA {
    for (ptrdiff_t begin = 0; begin < ny; begin += kOutputBlock) {
      const ptrdiff_t end = std::min(begin + kOutputBlock, ny);
      for (ptrdiff_t j = 0; j < nh; ++j) AddDelayed(h[j], x, nx, j * spacing, begin, end, y);
    }
  });
}

void MultiplyHalfcomplexSpectra(const double* a, const double* b, double* out, int32_t n) {
  out[0] = a[0] * b[0];
  for (int32_t k = 1; k <= (n - 1) / 2; ++k) {
    // The real part of bin k is stored at k and its imaginary part at n - k. Both are read before
    // either is written, which is what lets out be a or b.
    const Complex bin{a[k], a[n - k]};
    const Complex product = a == b ? Complex{SquaredMagnitude(bin)} : bin * Complex{b[k], b[n - k]};
    out[k] = product.re;
    out[n - k] = product.im;
  }
  // For even n the middle bin is real and has no partner. With n = 8 the loop pairs 1 to 3 with 7
  // to 5 and leaves index 4; with n = 7 it covers everything.
  if (n % 2 == 0) out[n / 2] = a[n / 2] * b[n / 2];
}

StatusCode CheckConvolution(int32_t nx, int32_t nh, ConvolutionMethod method) {
  if (nx < 1 || nh < 1) return status::SamplesNotPositive;
  if (method != ConvolutionMethod::Direct && method != ConvolutionMethod::Fft) {
    return status::InvalidSelection;
  }
  // The sum is taken in 64 bits because two lengths that each fit int32_t may not fit together.
  return IsValidCount(int64_t{nx} + nh - 1) ? status::Success : status::OutOfMemory;
}

// The inner loop runs along the longer sequence. Going down h is going up x, so an output takes its
// terms in the same order either way.
template <class T, class Sequence>
void AccumulateConvolution(const T* x, int32_t nx, Sequence h, int32_t nh, T* y) {
  RunWidest([=]<class>() QVM_INLINE_LAMBDA {
    const ptrdiff_t total = nx - 1 + nh;
    for (ptrdiff_t begin = 0; begin < total; begin += kOutputBlock) {
      const ptrdiff_t end = std::min(begin + kOutputBlock, total);
      // Only delays whose copy of the longer sequence touches the block are visited. For lengths
      // 2000 and 1500, the block from 2048 to 3072 needs delays 49 to 1499, as a copy delayed by
      // 48 ends at output 2047.
      const ptrdiff_t first = std::max<ptrdiff_t>(begin - std::max(nx, nh) + 1, 0);
      const ptrdiff_t last = std::min<ptrdiff_t>(end, std::min(nx, nh)) - 1;
      if (nx <= nh) {
        for (ptrdiff_t i = first; i <= last; ++i) AddDelayed(x[i], h, nh, i, begin, end, y);
      } else {
        for (ptrdiff_t j = last; j >= first; --j) AddDelayed(h[j], x, nx, j, begin, end, y);
      }
    }
  });
}

template <class T, class Sequence>
StatusCode ConvolveByFft(Sequence x, int32_t nx, const T* h, int32_t nh, T* y) {
  // Subtracting 1 first keeps the sum within int32_t whenever the result length fits.
  const int32_t total = nx - 1 + nh;
  const int32_t length = NextFftSize(total);
  if (length == 0) return status::OutOfMemory;

  WorkArray<T> work(3, length);
  if (!work) return status::OutOfMemory;
  const ScopedFftPlan plan(length);
  if (!plan) return status::OutOfMemory;

  T* const first = work.data();
  T* const second = first + length;
  T* const spare = second + length;
  // Zeros up to the transform length keep the cyclic result equal to the linear one. Two sequences
  // of length 3 give five outputs; in a transform of length 4 the last would wrap onto the first.
  std::fill(std::copy(x, x + nx, first), second, T{});
  std::fill(std::copy(h, h + nh, second), spare, T{});
  RETURN_IF_ERROR(ConvolveCyclically(plan.get(), first, second, spare));
  // The inputs were copied and every step that can fail is over, so y may overlap them and stays
  // untouched after an error.
  std::copy_n(first, total, y);
  return status::Success;
}

// These templates are defined in this source file, so a combination of types that another file
// needs must be instantiated here to link.
template void AccumulateConvolution(const double*, int32_t, const double*, int32_t, double*);
template void AccumulateConvolution(const double*, int32_t, Backwards, int32_t, double*);
template void AccumulateConvolution(const Complex*, int32_t, const Complex*, int32_t, Complex*);
template StatusCode ConvolveByFft(Backwards, int32_t, const double*, int32_t, double*);

}  // namespace quolsar
