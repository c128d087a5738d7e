// Padding, centring and split arrays around the FFT drivers.
#include "fft/fft_1d.h"

#include <algorithm>
#include <utility>

#include "fft/drivers.h"
#include "fft/halfcomplex.h"
#include "fft/plan_cache.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// The drivers forbid overlap of input and output, so the result goes to a work block and is copied
// back only on success. After an error, re and im are unchanged.
StatusCode TransformSplitInPlace(double* re, double* im, int32_t n, bool inverse) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n == 1) return status::Success;

  WorkArray<Complex> work(n);  // the kernels are fastest on interleaved parts
  if (!work) return status::OutOfMemory;
  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;

  double* const out = Parts(work.data());
  // The input parts lie in separate arrays at stride 1, the output parts side by side at stride 2.
  RETURN_IF_ERROR(inverse ? InverseComplexFft(plan.get(), re, im, out, out + 1, 1, 2, n)
                          : ComplexFft(plan.get(), re, im, out, out + 1, 1, 2, n));
  for (int32_t k = 0; k < n; ++k) {
    re[k] = work[k].re;
    im[k] = work[k].im;
  }
  return status::Success;
}

}  // namespace

// The n halfcomplex values are first written within the 2n doubles of out and then expanded there,
// so no work memory is needed. x must not overlap out.
StatusCode ComputeSpectrum(const FftPlan* plan, const double* x, bool centred, Complex* out) {
  const int32_t n = plan->n;
  RETURN_IF_ERROR(RealFft(plan, x, HalfcomplexWithin(out, n), 1, 1, n));
  HalfcomplexToComplex(out, n, centred);
  return status::Success;
}

StatusCode ComputeSpectrum(const FftPlan* plan, const Complex* x, bool centred, Complex* out) {
  RETURN_IF_ERROR(ComplexFft(plan, x, out, plan->n));
  if (centred) CentreSpectrum(out, plan->n);
  return status::Success;
}

// InverseRealFft destroys its input, so it gets the copy in `work`, of n doubles, and the caller's
// spectrum survives.
StatusCode InvertSpectrum(const FftPlan* plan, const Complex* spectrum, bool centred, double* work,
                          double* out) {
  ComplexToHalfcomplex(spectrum, plan->n, centred, work);
  return InverseRealFft(plan, work, out, 1, 1, plan->n);
}

StatusCode InvertSpectrum(const FftPlan* plan, const Complex* spectrum, bool centred, Complex* work,
                          Complex* out) {
  const int32_t n = plan->n;
  // This moves the zero frequency from the middle to the front: n = 5 gives the order 2, 3, 4, 0,
  // 1. Without centring `work` is not touched and may be null.
  if (centred) std::rotate_copy(spectrum, spectrum + n / 2, spectrum + n, work);
  return InverseComplexFft(plan, centred ? work : spectrum, out, n);
}

template <class T>
StatusCode ForwardFft(const T* x, int32_t n, int32_t fftSize, const FftPlan* callersPlan,
                      bool centred, Complex* out) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  const int32_t length = ChooseLength(fftSize, n);
  // A plan serves one length only, and here that is the padded or cut length, not n.
  if (callersPlan && callersPlan->n != length) return status::MatrixSizesDiffer;
  if (ByteCount(length, sizeof(Complex)) == kImpossibleSize) return status::OutOfMemory;

  WorkArray<T> padded;
  if (length > n) {
    padded = WorkArray<T>(length);
    if (!padded) return status::OutOfMemory;
    // copy_n returns the end of the copied samples, where the zeros begin: n = 5 and length 8 give
    // five samples and three zeros. A length below n needs no copy, as the transform reads just
    // the first `length` samples.
    std::fill(std::copy_n(x, n, padded.data()), padded.end(), T{});
  }
  const ScopedFftPlan plan(length, callersPlan);
  if (!plan) return status::OutOfMemory;

  return ComputeSpectrum(plan.get(), padded ? padded.data() : x, centred, out);
}

template <class T>
StatusCode InverseFft(const Complex* spectrum, int32_t n, const FftPlan* callersPlan, bool centred,
                      T* out) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  if (callersPlan && callersPlan->n != n) return status::MatrixSizesDiffer;

  WorkArray<T> work;
  // Real output needs the block for halfcomplex values, and centred complex input needs it for the
  // rotation. Otherwise it stays empty.
  if (centred || !kIsComplex<T>) {
    work = WorkArray<T>(n);
    if (!work) return status::OutOfMemory;
  }
  const ScopedFftPlan plan(n, callersPlan);
  if (!plan) return status::OutOfMemory;

  return InvertSpectrum(plan.get(), spectrum, centred, work.data(), out);
}

QVM_INSTANTIATE_TWINS(ForwardFft);
QVM_INSTANTIATE_TWINS(InverseFft);

StatusCode ComplexFftInPlace(double* re, double* im, int32_t n) {
  return TransformSplitInPlace(re, im, n, /*inverse=*/false);
}

StatusCode InverseComplexFftInPlace(double* re, double* im, int32_t n) {
  return TransformSplitInPlace(re, im, n, /*inverse=*/true);
}

StatusCode RealFftSplit(double* x, double* imag, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n == 1) {
    imag[0] = 0;
    return status::Success;
  }

  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;
  // imag serves as the output block, since RealFft cannot write over x. Afterwards x is free to
  // take the real parts.
  RETURN_IF_ERROR(RealFft(plan.get(), x, imag, 1, 1, n));

  x[0] = std::exchange(imag[0], 0);
  // imag[k] holds Re X[k] and imag[n - k] holds Im X[k], so the real part must be saved before
  // imag[k] is overwritten. For x = 1, 2, 3, 4, imag starts as 10, -2, -2, 2; x ends as 10, -2,
  // -2, -2 and imag as 0, 2, 0, -2.
  for (int32_t k = 1; k <= (n - 1) / 2; ++k) {
    x[k] = x[n - k] = imag[k];
    imag[k] = imag[n - k];
    imag[n - k] = -imag[k];
  }
  // For even n, bin n / 2 is its own mirror image and purely real, and the loop stops short of it.
  if (n % 2 == 0) x[n / 2] = std::exchange(imag[n / 2], 0);
  return status::Success;
}

StatusCode InverseRealFftSplit(double* re, double* im, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n == 1) return status::Success;

  const ScopedFftPlan plan(n);
  if (!plan) return status::OutOfMemory;

  // Halfcomplex order wants Im X[k] at n - k, where Im X[n-k], its negative, already stands.
  std::copy_n(re, n / 2 + 1, im);
  // Only the lower half of re and the upper half of im are used, so the spectrum must be conjugate
  // symmetric. For n = 4, im becomes re[0], re[1], re[2], -im[3].
  for (int32_t k = n / 2 + 1; k < n; ++k) im[k] = -im[k];
  // The needed half of re is already copied, so re can take the samples. The contents of im are
  // lost.
  return InverseRealFft(plan.get(), im, re, 1, 1, n);
}

}  // namespace quolsar
