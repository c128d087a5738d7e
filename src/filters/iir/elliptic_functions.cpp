// Elliptic integrals and functions by the arithmetic-geometric mean, and the degree equation.
#include "filters/iir/elliptic_functions.h"

#include <cmath>

#include "filters/iir/request.h"
#include "foundation/constants.h"

namespace quolsar {
namespace {

// The iterations converge quadratically; the limit is for a modulus of 1, and for NaN.
constexpr int kMaxSteps = 25;
constexpr double kTolerance = 1e-15;

// The arithmetic and geometric means of 1 and kc, step by step until they meet.
struct MeanSequence {
  double arithmetic[kMaxSteps], geometric[kMaxSteps];
  int steps = 0;  // that ended with the two still apart
  double limit;

  explicit MeanSequence(double kc) {
    double a = 1, b = kc;
    for (; steps < kMaxSteps; ++steps) {
      arithmetic[steps] = a;
      geometric[steps] = b;
      a = (a + b) * 0.5;
      b = std::sqrt(arithmetic[steps] * b);
      if ((a - b) / a < kTolerance) break;
    }
    limit = a;
  }
};

double Complement(double modulus) { return std::sqrt(1 - modulus * modulus); }

}  // namespace

double CompleteEllipticK(double kc) { return kPi / MeanSequence(kc).limit * 0.5; }

// By the descending Landen transformation: the circular functions of the limit, carried back up.
JacobiValues JacobiSnCnDn(double u, double kc) {
  if (u == 0) return {0, 1, 1};

  const MeanSequence means(kc);
  double mean = means.limit;
  double cs = mean / std::tan(mean * u), dn = 1;
  for (int j = means.steps - 1; j >= 0; --j) {
    const double term = cs * cs / mean;
    cs *= dn;
    mean = means.arithmetic[j];
    dn = (means.geometric[j] + term) / (term + mean);
  }
  const double sn = 1 / std::sqrt(cs * cs + 1);
  return {sn, sn * cs, dn};
}

// Each step doubles the amplitude, of which only the cotangent is kept; so its half turns are
// counted beside it.
double InverseJacobiSc(double x, double kc) {
  constexpr double kMeanTolerance = 1.2e-7;
  double arithmetic = 1, geometric = kc, cotangent = 1 / x;
  int32_t halfTurns = 0;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double product = arithmetic * geometric;
    arithmetic += geometric;
    geometric = 2 * std::sqrt(product);
    cotangent -= product / cotangent;
    if (cotangent == 0) cotangent = std::sqrt(product) * kTolerance;

    const bool converged = std::abs(arithmetic - geometric) < kMeanTolerance * arithmetic;
    if (!converged) halfTurns *= 2;
    if (cotangent < 0) ++halfTurns;
    if (converged) break;
  }
  return (std::atan(arithmetic / cotangent) + halfTurns * kPi) / arithmetic;
}

// k = 4 sqrt(q) (1 + q² + q⁶ + ...)² / (1 + 2q + 2q⁴ + ...)², the square of theta2 over theta3.
double EllipticModulusFromNome(double x) {
  constexpr double kLargestModulus = 0.99999999999999;
  const double nome = std::exp(-kPi * x);
  double theta2 = 1, theta3 = 1, term = 1, power = nome;
  for (int step = 0; step < kMaxSteps; ++step) {
    theta3 += 2 * term * power;
    term = power * power * term;
    theta2 += term;
    power *= nome;
    if (term < kTolerance) break;
  }
  const double modulus = 4 * std::sqrt(nome) * (theta2 * theta2) / (theta3 * theta3);
  return modulus >= 1 ? kLargestModulus : modulus;
}

EllipticParameters ComputeEllipticParameters(double rippleDb, double attenuationDb, int32_t order) {
  EllipticParameters p;
  p.eps = RippleFactor(rippleDb);
  p.k1 = p.eps / RippleFactor(attenuationDb);
  p.k1c = Complement(p.k1);
  p.K1 = CompleteEllipticK(p.k1c);
  p.K1c = CompleteEllipticK(p.k1);

  // The degree equation: K'/K of the selectivity is that of the discrimination over the order.
  p.k = EllipticModulusFromNome(p.K1c / p.K1 / order);
  p.kc = Complement(p.k);
  p.Kk = CompleteEllipticK(p.kc);
  p.Kkc = CompleteEllipticK(p.k);

  p.u0 = InverseJacobiSc(1 / p.eps, p.k1) * (p.Kk / order) / p.K1;
  const JacobiValues offset = JacobiSnCnDn(p.u0, p.k);
  p.s0 = offset.sn;
  p.c0 = offset.cn;
  p.d0 = offset.dn;
  return p;
}

}  // namespace quolsar
