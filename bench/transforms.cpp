// The transforms built on the FFT. No plan is held, and the peer plans in each call too.
#include <fftw3.h>
#include <quolsar/quolsar.h>

#include <cmath>

#include "contest.h"

namespace quolsar::bench {
namespace {

// Times a complex FFT and a DCT of 512 x 512 against FFTW, and a direct convolution against plain
// loops. The FFTW sides build their plan inside the timed call and pass it to ExecuteOnce. These
// contests set no bar, so their ratios are printed without a verdict.
constexpr int kSide = 512;

// Takes over the plan and destroys it, so callers must not use it again.
void ExecuteOnce(fftw_plan plan) {
  fftw_execute(plan);
  fftw_destroy_plan(plan);
}

template <class Complex>
Complex* As(std::vector<double>& parts) {
  return reinterpret_cast<Complex*>(parts.data());
}

void MatrixFft() {
  std::vector<double> x = RandomValues(2 * kSide * kSide), ours(x.size()), theirs(x.size());

  Run({.name = "complex FFT of 512 x 512",
       .peer = "FFTW",
       .ours = [&] { QvmFunc267(As<QvmComplex>(x), kSide, kSide, 0, 0, 0, As<QvmComplex>(ours)); },
       .theirs =
           [&] {
             // FFTW_ESTIMATE plans without touching the arrays, so `x` remains the input for both
             // sides.
             ExecuteOnce(fftw_plan_dft_2d(kSide, kSide, As<fftw_complex>(x),
                                          As<fftw_complex>(theirs), FFTW_FORWARD, FFTW_ESTIMATE));
           },
       .difference = [&] { return RelativeDifference(ours, theirs); },
       .tolerance = 1e-12});
}

void MatrixDct() {
  std::vector<double> x = RandomValues(kSide * kSide), ours(x.size()), theirs(x.size());
  const auto orthonormal = [&] {
    // FFTW's DCT is unnormalized. For 512 points, index 0 is scaled by 1 / sqrt(2048) = 0.0221 and
    // the others by 1 / sqrt(1024) = 0.03125, which makes the transform orthonormal.
    const auto scale = [](int k) { return 1 / std::sqrt((k == 0 ? 4 : 2) * kSide); };
    std::vector<double> y = theirs;
    // Row and column each bring a factor: i = 512 is row 1, column 0, so 0.03125 * 0.0221. The
    // copy leaves `theirs` unscaled.
    for (int i = 0; i < kSide * kSide; ++i) y[i] *= scale(i / kSide) * scale(i % kSide);
    return y;
  };

  Run({.name = "DCT of 512 x 512",
       .peer = "FFTW",
       .ours = [&] { QvmFunc274(x.data(), kSide, kSide, ours.data()); },
       .theirs =
           [&] {
             ExecuteOnce(fftw_plan_r2r_2d(kSide, kSide, x.data(), theirs.data(), FFTW_REDFT10,
                                          FFTW_REDFT10, FFTW_ESTIMATE));
           },
       .difference = [&] { return RelativeDifference(ours, orthonormal()); },
       .tolerance = 1e-12});
}

void DirectConvolution() {
  constexpr int nx = 100'000, nh = 32;
  const std::vector<double> x = RandomValues(nx, 1), h = RandomValues(nh, 2);
  // The full convolution has 100'000 + 32 - 1 = 100'031 values.
  std::vector<double> ours(nx + nh - 1), theirs;

  Run({.name = "direct convolution of 10^5 by 32",
       .peer = "plain loops",
       .ours = [&] { QvmFunc372(x.data(), nx, h.data(), nh, QvmConvolutionDirect, ours.data()); },
       .theirs =
           [&] {
             // The loops accumulate, so without this reset each call would add to the last one's
             // result.
             theirs.assign(ours.size(), 0);
             for (int i = 0; i < nx; ++i) {
               for (int j = 0; j < nh; ++j) theirs[i + j] += x[i] * h[j];
             }
           },
       .difference = [&] { return RelativeDifference(ours, theirs); }});
}

const Group group("fft", [] {
  MatrixFft();
  MatrixDct();
  DirectConvolution();
});

}  // namespace
}  // namespace quolsar::bench
