// The five named curves by their definitions, and their exports behind one signature.
#pragma once

#include <quolsar/quolsar.h>

#include <array>

#include "fitting/exact_least_squares.h"

namespace quolsar::curves {

// Holds the curves, the sample data and the calling code that the curve tests share. A Problem
// carries points, weights and true coefficients, and evaluates its curve, gradient and mean
// residual itself in long double, so that the library is checked against separate formulas. Sample
// builds a Problem, and Fit hands one to the library function for its shape. The order of these
// names matters: they index the coefficient table in Sample, and the first three index the
// function table in Fit.
enum Shape { Line, Exponential, Power, Logarithm, Gaussian };
inline constexpr Shape kShapes[] = {Line, Exponential, Power, Logarithm, Gaussian};

struct Problem {
  Shape shape;
  Reals x;
  Reals y;
  Reals w = {};
  Reals truth = {};
  double base = 10;

  int n() const { return Count(x); }
  int k() const { return shape == Gaussian ? 3 : 2; }
  const double* weights() const { return w.empty() ? nullptr : w.data(); }
  // A negative weight counts by its magnitude, and an empty w gives each point weight 1.
  double Weight(int i) const { return w.empty() ? 1 : std::abs(w[i]); }

  long double Value(const Exacts& p, long double t) const {
    if (shape == Line) return p[0] * t + p[1];
    if (shape == Exponential) return p[0] * std::exp(p[1] * t);
    if (shape == Power) return p[0] * std::pow(t, p[1]);
    if (shape == Logarithm) return p[0] * std::log(p[1] * t) / std::log(1.0L * base);
    return p[0] * std::exp(-(t - p[1]) * (t - p[1]) / (2 * p[2] * p[2]));
  }

  // By central differences, so as to share no formula with the library.
  Exacts Gradient(const Exacts& p, long double t) const {
    if (shape == Line) return {t, 1};
    Exacts gradient;
    for (int j = 0; j < k(); ++j) {
      // The steps are relative, to suit coefficients in any unit, so no coefficient in p may be
      // zero.
      Exacts above = p, below = p;
      above[j] *= 1 + 1e-7L;
      below[j] *= 1 - 1e-7L;
      gradient.push_back((Value(above, t) - Value(below, t)) / (above[j] - below[j]));
    }
    return gradient;
  }

  // Its solution is the step from p towards the least-squares minimum.
  ExactLeastSquares Linearized(const Exacts& p) const {
    Exacts jacobian, residuals;
    for (int i = 0; i < n(); ++i) {
      for (const long double slope : Gradient(p, x[i])) jacobian.push_back(slope);
      // Data minus curve, so that the solution is added to p, not subtracted.
      residuals.push_back(y[i] - Value(p, x[i]));
    }
    return {jacobian, residuals, w};
  }

  double MeanResidual(const Exacts& p, int power) const {
    long double sum = 0;
    for (int i = 0; i < n(); ++i)
      sum += Weight(i) * std::pow(std::abs(y[i] - Value(p, x[i])), power);
    // The divisor is the number of points, not the sum of the weights, so points of weight 0 still
    // count in it.
    return static_cast<double>(sum / n());
  }
};

inline Exacts Widen(const Reals& p) { return {p.begin(), p.end()}; }

// 21 points of a curve of size near 1 in the given units, with uniform noise.
inline Problem Sample(Shape shape, double noise, double xUnit = 1, double yUnit = 1) {
  const Reals truths[] = {{0.2 * yUnit / xUnit, yUnit},
                          {2 * yUnit, -0.2 / xUnit},
                          {0.5 * yUnit / std::pow(xUnit, 0.7), 0.7},
                          {1.5 * yUnit, 3 / xUnit},
                          {2 * yUnit, 6.2 * xUnit, 1.8 * xUnit}};
  // y first holds the random noise, which the loop reads, scales and replaces by the noisy curve
  // value. x runs from 1 to 11 units.
  Problem problem{shape, Ramp(21, xUnit, 0.5 * xUnit), RandomReals(21, 3), {}, truths[shape]};
  for (int i = 0; i < 21; ++i) {
    problem.y[i] = problem.Value(Widen(problem.truth), problem.x[i]) + noise * yUnit * problem.y[i];
  }
  return problem;
}

struct Result {
  QvmStatus status;
  Reals p;
  Reals bestFit;
  double residue;
};

inline Result Fit(const Problem& problem, int32_t method = 0, double tolerance = 1e-10,
                  const double* guess = nullptr) {
  const int n = problem.n();
  // The sentinels in p and residue let a test see that a refused call left them alone.
  Result r{0, Reals(problem.k(), kUntouched), Reals(n), kUntouched};
  const double *x = problem.x.data(), *y = problem.y.data(), *w = problem.weights();
  double *f = r.bestFit.data(), *p = r.p.data();
  if (problem.shape == Logarithm) {
    r.status = QvmFunc289(x, y, w, n, problem.base, method, tolerance, f, p, p + 1, &r.residue);
  } else if (problem.shape == Gaussian) {
    r.status = QvmFunc287(x, y, w, n, method, tolerance, guess, f, p, p + 1, p + 2, &r.residue);
  } else {
    // Must follow the order of Shape. Logarithm and Gaussian take further arguments and so are
    // called above.
    const std::array fits = {QvmFunc288, QvmFunc286, QvmFunc290};
    r.status = fits[problem.shape](x, y, w, n, method, tolerance, f, p, p + 1, &r.residue);
  }
  return r;
}

}  // namespace quolsar::curves
