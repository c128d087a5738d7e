// Gaussian noise.
#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>
#include <gsl/gsl_statistics_double.h>
#include <quolsar/quolsar.h>

#include <cmath>

#include "contest.h"

namespace quolsar::bench {
namespace {

// The generators differ, so only the spread of the samples can be compared.
void GaussianNoise() {
  constexpr int n = 100'000;
  std::vector<double> ours(n), theirs(n);
  gsl_rng* generator = gsl_rng_alloc(gsl_rng_mt19937);
  const auto spread = [](const std::vector<double>& x) { return gsl_stats_sd(x.data(), 1, n); };

  // The standard deviation of 10^5 samples strays by about 1 / sqrt(2 * 10^5) = 0.0022, and the
  // difference of two by about 0.0032, so 0.01 leaves room for chance.
  Run({.name = "10^5 Gaussian samples",
       .peer = "GSL",
       .bar = 0.7,
       .ours = [&] { QvmFunc84(n, 1, 0, ours.data()); },
       .theirs =
           [&] {
             for (double& sample : theirs) sample = gsl_ran_gaussian(generator, 1);
           },
       .difference = [&] { return std::abs(spread(ours) - spread(theirs)); },
       .tolerance = 0.01});
  // Only after Run, whose timed calls keep drawing from the generator.
  gsl_rng_free(generator);
}

const Group group("signal", GaussianNoise);

}  // namespace
}  // namespace quolsar::bench
