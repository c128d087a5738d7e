// The least-squares polynomial.
#include <gsl/gsl_multifit.h>
#include <quolsar/quolsar.h>

#include <cmath>
#include <memory>

#include "contest.h"

namespace quolsar::bench {
namespace {

// Fits a polynomial of order 7 to 10^4 noisy points of exp(x) and compares the 8 coefficients. GSL
// solves a general linear least-squares problem, so its side first builds a matrix of powers.
void PolynomialFit() {
  constexpr int n = 10'000, order = 7, k = order + 1;
  std::vector<double> x = RandomValues(n), y = RandomValues(n, 2), bestFit(n), ours(k), theirs(k);
  // y starts as uniform noise from its own seed, independent of x, and keeps 0.01 of it.
  for (int i = 0; i < n; ++i) y[i] = std::exp(x[i]) + 0.01 * y[i];
  double mse, chiSquare;

  std::vector<double> powers(n * k), covariances(k * k);
  const gsl_matrix_view design = gsl_matrix_view_array(powers.data(), n, k);
  const gsl_vector_view observations = gsl_vector_view_array(y.data(), n);
  gsl_matrix_view covariance = gsl_matrix_view_array(covariances.data(), k, k);
  gsl_vector_view coef = gsl_vector_view_array(theirs.data(), k);
  // The workspace and the arrays above are made once, so the timed call allocates none of them.
  const std::unique_ptr<gsl_multifit_linear_workspace, decltype(&gsl_multifit_linear_free)> work(
      gsl_multifit_linear_alloc(n, k), gsl_multifit_linear_free);
  const auto fitWithGsl = [&] {
    for (int i = 0; i < n; ++i) {
      double power = 1;
      // The power advances after each store, so x = 0.5 gives the row 1, 0.5, 0.25 and so on up to
      // 0.5^7.
      for (int p = 0; p < k; ++p, power *= x[i]) powers[i * k + p] = power;
    }
    gsl_multifit_linear(&design.matrix, &observations.vector, &coef.vector, &covariance.matrix,
                        &chiSquare, work.get());
  };

  Run({.name = "polynomial fit of order 7 to 10^4 points",
       .peer = "GSL",
       .bar = 1,
       .ours = [&] { QvmFunc137(x.data(), y.data(), n, order, bestFit.data(), ours.data(), &mse); },
       .theirs = fitWithGsl,
       .difference = [&] { return RelativeDifference(ours, theirs); },
       .tolerance = 1e-10});
}

const Group group("fitting", PolynomialFit);

}  // namespace
}  // namespace quolsar::bench
