// The regularised incomplete beta function I_x(a, b).
#pragma once

namespace quolsar {

double IncompleteBeta(double a, double b, double x);

// I_x(a, b) for fixed a, b > 0, which forms ln B(a, b) once for any number of evaluations.
class BetaDistribution {
 public:
  BetaDistribution(double a, double b);

  // `complement` is 1 - x, which the caller may know better than a subtraction would.
  double Cdf(double x, double complement) const;

 private:
  double a_, b_, logBeta_;
};

// The continued fractions of I_x(a, b) in x and in x / (1 - x).
double IncompleteBetaFraction1(double a, double b, double x);
double IncompleteBetaFraction2(double a, double b, double x);

}  // namespace quolsar
