// The power spectrum. No plan is held, and the peer makes its tables in each call too.
#include <gsl/gsl_fft_real.h>
#include <quolsar/quolsar.h>

#include "contest.h"

namespace quolsar::bench {
namespace {

constexpr int kLength = 4096;

// GSL leaves the parts of bin k at 2k - 1 and 2k.
void PeerPowerSpectrum(std::vector<double> x, std::vector<double>& power) {
  gsl_fft_real_wavetable* table = gsl_fft_real_wavetable_alloc(kLength);
  gsl_fft_real_workspace* work = gsl_fft_real_workspace_alloc(kLength);
  gsl_fft_real_transform(x.data(), 1, kLength, table, work);
  gsl_fft_real_workspace_free(work);
  gsl_fft_real_wavetable_free(table);

  constexpr double scale = 1.0 / kLength / kLength;
  power[0] = x[0] * x[0] * scale;
  for (int k = 1; k < kLength / 2; ++k) {
    power[k] = power[kLength - k] = (x[2 * k - 1] * x[2 * k - 1] + x[2 * k] * x[2 * k]) * scale;
  }
  power[kLength / 2] = x.back() * x.back() * scale;
}

void PowerSpectrum() {
  const std::vector<double> x = RandomValues(kLength);
  std::vector<double> ours(kLength), theirs(kLength);

  Run({.name = "power spectrum of 4096 samples",
       .peer = "GSL",
       .bar = 1.0,
       .ours =
           [&] {
             ours = x;
             QvmFunc161(ours.data(), kLength);
           },
       .theirs = [&] { PeerPowerSpectrum(x, theirs); },
       .difference = [&] { return RelativeDifference(ours, theirs); },
       .tolerance = 1e-12});
}

const Group group("signal", PowerSpectrum);

}  // namespace
}  // namespace quolsar::bench
