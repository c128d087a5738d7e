// Each cosine or sine transform is one FFT of a reordered or mirrored copy (Makhoul, 1980).
#include "fft/dct_dst.h"

#include <cmath>

#include "fft/drivers.h"
#include "fft/fft_1d.h"
#include "fft/halfcomplex.h"
#include "fft/plan_cache.h"
#include "foundation/complex_scalar.h"
#include "foundation/constants.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// The samples at a stride, followed by zeros without end.
struct Samples {
  const double* data;
  ptrdiff_t stride;
  int32_t count;

  // Zeros past count let Dct and Dst pad without a copy: 3 samples taken as 5 read x0, x1, x2, 0,
  // 0.
  double operator[](int32_t j) const { return j < count ? data[j * stride] : 0; }
};

struct Results {
  double* data;
  ptrdiff_t stride;

  double& operator[](int32_t k) const { return data[k * stride]; }
};

// The delay of half a sample at bin k, with the scale that makes the inverse orthonormal.
StatusCode DctTwiddle(int32_t n, int32_t k, double* re, double* im) {
  if (k < 0 || k >= n) return status::InternalFailure;
  // The magnitudes allow for the 1/n of the inverse FFT. For n = 4, bin 0 has 2, and 2 / 4 = 1 /
  // sqrt(4); the others have sqrt(8), and sqrt(8) / 4 = sqrt(2 / 4).
  return WriteParts(FromPolar(std::sqrt(k > 0 ? 2.0 * n : n), k * kPi / (2.0 * n)), re, im);
}

Complex InverseTwiddle(int32_t n, int32_t k, const Complex* table) {
  if (table) return table[k];
  Complex twiddle{};
  DctTwiddle(n, k, &twiddle.re, &twiddle.im);
  return twiddle;
}

// An odd length transforms every sample twice, and so needs half the scale.
Complex ForwardTwiddle(int32_t m, int32_t k, const Complex* table) {
  if (table) return table[k];
  // The turn is opposite to that of the inverse. The scale is 2 / sqrt(8) for m = 4, but 1 /
  // sqrt(6) for m = 3.
  return FromPolar((m % 2 == 0 ? 2 : 1) / std::sqrt(2.0 * m), k * kPi / (-2.0 * m));
}

// The end of both forward cases: the `length` rearranged samples in `work` become m results.
StatusCode TransformAndTurn(const FftPlan* plan, double* work, int32_t length, int32_t m,
                            const Complex* twiddles, Results out) {
  // RealFft needs its input and output apart, so `work` holds 2 * length doubles. The samples are
  // all in `work` before the first write to out, so out may be the input array.
  double* const spectrum = work + length;
  RETURN_IF_ERROR(RealFft(plan, work, spectrum, 1, 1, length));
  for (int32_t k = 0; k < m; ++k) {
    out[k] = (HalfcomplexBin(spectrum, length, k) * ForwardTwiddle(m, k, twiddles)).re;
  }
  // Bin 0 needs a scale smaller by sqrt(2) than the other bins. For m = 4, four ones sum to 4, the
  // twiddle makes that 2.828, and this division leaves 2.
  out[0] /= kSqrt2;
  return status::Success;
}

// Even samples go up from the front and odd ones down from the back, so m = 4 gives x0, x2, x3,
// x1. An FFT of length m is then enough.
StatusCode DctEvenLength(const FftPlan* plan, Samples x, int32_t m, double* work,
                         const Complex* twiddles, Results out) {
  for (int32_t i = 0; i < m / 2; ++i) {
    work[i] = x[2 * i];
    work[m - 1 - i] = x[2 * i + 1];
  }
  return TransformAndTurn(plan, work, m, m, twiddles, out);
}

// The pairing for even lengths would miss the last sample of an odd one. Here the mirror image
// follows the samples instead: m = 3 gives x0, x1, x2, x2, x1, x0.
StatusCode DctOddLength(const FftPlan* plan, Samples x, int32_t m, double* work,
                        const Complex* twiddles, Results out) {
  for (int32_t j = 0; j < m; ++j) work[j] = work[2 * m - 1 - j] = x[j];
  return TransformAndTurn(plan, work, 2 * m, m, twiddles, out);
}

StatusCode InverseDctEvenLength(const FftPlan* plan, Samples in, int32_t n, double* work,
                                const Complex* twiddles, Results out) {
  // Two arrays of n Complex values take up the 4n doubles of `work`.
  Complex* const spectrum = reinterpret_cast<Complex*>(work);
  Complex* const reordered = spectrum + n;
  for (int32_t k = 0; k < n; ++k) spectrum[k] = InverseTwiddle(n, k, twiddles) * in[k];
  RETURN_IF_ERROR(InverseComplexFft(plan, spectrum, reordered, n));

  // This undoes the order of DctEvenLength: for n = 4, out takes the entries 0, 3, 1, 2.
  for (int32_t j = 0; j < n / 2; ++j) {
    out[2 * j] = reordered[j].re;
    out[2 * j + 1] = reordered[n - 1 - j].re;
  }
  return status::Success;
}

// The sine that bin n - k needs for its imaginary part is the cosine of bin k.
StatusCode InverseDctOddLength(const FftPlan* plan, Samples in, int32_t n, double* work,
                               const Complex* twiddles, Results out) {
  double* const spectrum = work + 2 * n;
  // The inverse FFT counts bins 1 to n - 1 twice, the second time as conjugates, but bin 0 once.
  // Hence the doubling.
  spectrum[0] = (in[0] + in[0]) * InverseTwiddle(n, 0, twiddles).re;
  // No input belongs to the middle bin, and `work` may hold old values.
  spectrum[n] = 0;
  for (int32_t k = 1; k < n; ++k) {
    const double cosine = InverseTwiddle(n, k, twiddles).re;
    spectrum[k] = in[k] * cosine;
    // At length 2n, slot n + k holds the imaginary part of bin n - k. For n = 3 and k = 1, slot 4
    // gets in[2] * sqrt(6) * cos(30°), which is the same as sin(60°) for bin 2.
    spectrum[n + k] = in[n - k] * cosine;
  }
  RETURN_IF_ERROR(InverseRealFft(plan, spectrum, work, 1, 1, 2 * n));

  // The second half of the 2n samples mirrors the first and is dropped.
  for (int32_t j = 0; j < n; ++j) out[j] = work[j];
  return status::Success;
}

// The odd extension of x has the spectrum -2i times its sine transform. The imaginary parts are
// divided by `divisor`.
StatusCode TransformOddExtension(const FftPlan* plan, Samples x, int32_t m, double* work,
                                 double divisor, Results out) {
  const int32_t length = 2 * m + 2;
  // For m = 3 the sequence is 0, x0, x1, x2, 0, -x2, -x1, -x0. It is odd about both zeros, which
  // makes its spectrum purely imaginary.
  work[0] = work[m + 1] = 0;
  for (int32_t j = 0; j < m; ++j) {
    work[j + 1] = x[j];
    work[length - 1 - j] = -work[j + 1];
  }

  double* const spectrum = work + length;
  RETURN_IF_ERROR(RealFft(plan, work, spectrum, 1, 1, length));
  // Bin 0 of an odd sequence is zero, so the results start at bin 1.
  for (int32_t k = 0; k < m; ++k) out[k] = HalfcomplexBin(spectrum, length, k + 1).im / divisor;
  return status::Success;
}

}  // namespace

StatusCode Dct(const FftPlan* plan, const double* x, int32_t n, double* out, ptrdiff_t inStride,
               ptrdiff_t outStride, int32_t m, double* work, const Complex* twiddles) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (m < 1) return status::FftSizeNotPositive;
  const auto transform = m % 2 == 0 ? DctEvenLength : DctOddLength;
  return transform(plan, {x, inStride, n}, m, work, twiddles, {out, outStride});
}

StatusCode InverseDct(const double* in, double* out, ptrdiff_t inStride, ptrdiff_t outStride,
                      int32_t n, double* work, const FftPlan* plan, const Complex* twiddles) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  const auto transform = n % 2 == 0 ? InverseDctEvenLength : InverseDctOddLength;
  return transform(plan, {in, inStride, n}, n, work, twiddles, {out, outStride});
}

StatusCode Dst(const FftPlan* plan, const double* x, int32_t n, double* out, ptrdiff_t inStride,
               ptrdiff_t outStride, int32_t m, double* work) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (m < 1) return status::FftSizeNotPositive;
  // Dividing by -2 leaves the plain sine sum, without an orthonormal scale.
  return TransformOddExtension(plan, {x, inStride, n}, m, work, -2, {out, outStride});
}

StatusCode InverseDst(const double* in, double* out, ptrdiff_t inStride, ptrdiff_t outStride,
                      int32_t n, double* work, const FftPlan* plan) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  // The sine transform undoes itself but for a factor (n + 1) / 2, which the divisor takes in. For
  // n = 1, the value 3 extends to 0, 3, 0, -3; bin 1 is -6i, and -6 / -2 gives 3 back.
  return TransformOddExtension(plan, {in, inStride, n}, n, work, -(n + 1.0), {out, outStride});
}

int64_t PlanLength(TrigTransform kind, int32_t n) {
  // The sum is done in 64 bits, since n = 2^30 already gives 2^31 + 2.
  if (!IsCosine(kind)) return 2 * int64_t{n} + 2;
  return n % 2 == 0 ? n : 2 * int64_t{n};
}

int64_t WorkLength(TrigTransform kind, int32_t n) {
  return kind == TrigTransform::InverseDct ? 4 * int64_t{n} : 2 * PlanLength(kind, n);
}

void FillTwiddles(TrigTransform kind, int32_t n, Complex* twiddles) {
  // Passing a null table makes either function compute the value instead of reading the table
  // being filled.
  const auto twiddle = kind == TrigTransform::Dct ? ForwardTwiddle : InverseTwiddle;
  for (int32_t k = 0; k < n; ++k) twiddles[k] = twiddle(n, k, nullptr);
}

StatusCode RunTrigTransform(TrigTransform kind, const FftPlan* plan, const double* x, int32_t n,
                            int32_t m, double* out, ptrdiff_t stride, double* work,
                            const Complex* twiddles) {
  // The inverses ignore m, and the sine transforms ignore `twiddles`.
  switch (kind) {
    case TrigTransform::Dct:
      return Dct(plan, x, n, out, stride, stride, m, work, twiddles);
    case TrigTransform::InverseDct:
      return InverseDct(x, out, stride, stride, n, work, plan, twiddles);
    case TrigTransform::Dst:
      return Dst(plan, x, n, out, stride, stride, m, work);
    case TrigTransform::InverseDst:
      return InverseDst(x, out, stride, stride, n, work, plan);
  }
  return status::InternalFailure;
}

StatusCode ComputeTrigTransform(TrigTransform kind, const double* x, int32_t n, int32_t m,
                                double* out) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  m = ChooseLength(m, n);

  WorkArray<double> work(WorkLength(kind, m));
  if (!work) return status::OutOfMemory;
  const ScopedFftPlan plan(static_cast<int32_t>(PlanLength(kind, m)));
  if (!plan) return status::OutOfMemory;

  // One transform uses the twiddle of each bin once, so a table would save nothing here.
  return RunTrigTransform(kind, plan.get(), x, n, m, out, 1, work.data(), nullptr);
}

}  // namespace quolsar
