// Comparisons of eigenvalues.
#include "linalg/eigenvalue_order.h"

#include <cmath>

#include "foundation/binary_scaling.h"
#include "linalg/lapack.h"

namespace quolsar {
namespace {

// Relies on both modulus orders being numbered above the others.
bool IsByModulus(EigenvalueOrder order) { return order >= EigenvalueOrder::ModulusAscending; }

double Modulus(Complex z) { return lapack::dlapy2_(z.re, z.im); }

// |beta| times the key of alpha / beta.
double ScaledKey(EigenvalueOrder order, Complex alpha, Complex beta) {
  if (IsByModulus(order)) return Modulus(alpha);
  // Only the direction of beta matters below, so its size can be scaled away before the product.
  ScaleToUnitSize(&beta, 1);
  // For alpha = 6 + 8i and beta = 2i the quotient is 4 - 3i, and the result is 16 / 2 = 8 = |beta|
  // · 4. A zero beta gives no usable key, but the comparison then never reads it.
  return (alpha * Conjugate(beta)).re / Modulus(beta);
}

}  // namespace

double EigenvalueKey(EigenvalueOrder order, Complex value) {
  return IsByModulus(order) ? Modulus(value) : value.re;
}

bool CompareEigenvalueKeys(EigenvalueOrder order, double a, double b) {
  switch (order) {
    case EigenvalueOrder::RealAscending:
    case EigenvalueOrder::ModulusAscending:
      return b < a;
    case EigenvalueOrder::RealDescending:
    case EigenvalueOrder::ModulusDescending:
      return b > a;
    default:
      return false;
  }
}

// The quotients are compared over their common denominator, at a size where no product overflows.
bool CompareGeneralizedEigenvaluesReal(EigenvalueOrder order, double keyA, double keyB,
                                       double betaA, double betaB) {
  // An infinite eigenvalue counts as 1 and a finite one as 0, so two infinite ones tie.
  if (betaA == 0 || betaB == 0) return CompareEigenvalueKeys(order, betaA == 0, betaB == 0);
  double keys[] = {keyA, keyB}, betas[] = {betaA, betaB};
  // Each pair shares one factor, which leaves the comparison unchanged.
  ScaleToUnitSize(keys, 2);
  ScaleToUnitSize(betas, 2);
  for (int i = 0; i < 2; ++i) {
    // The products below use |beta|, so its sign moves to the key; a modulus has no sign to take.
    // Keys 3 and 1 over -1 and 2 compare as -3 · 2 against 1 · 1.
    if (betas[i] < 0 && !IsByModulus(order)) keys[i] = -keys[i];
  }
  return CompareEigenvalueKeys(order, keys[0] * std::abs(betas[1]), keys[1] * std::abs(betas[0]));
}

bool CompareGeneralizedEigenvaluesComplex(EigenvalueOrder order, Complex alphaA, Complex alphaB,
                                          Complex betaA, Complex betaB) {
  // The moduli are never negative, so no key changes its sign there.
  return CompareGeneralizedEigenvaluesReal(order, ScaledKey(order, alphaA, betaA),
                                           ScaledKey(order, alphaB, betaB), Modulus(betaA),
                                           Modulus(betaB));
}

}  // namespace quolsar
