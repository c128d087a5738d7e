// The elliptic functions behind the elliptic filter. Each takes the complement of its modulus: kc
// stands for the modulus sqrt(1 - kc²), which keeps the moduli close to 1 apart.
#pragma once

#include <cstdint>

namespace quolsar {

double CompleteEllipticK(double kc);

struct JacobiValues {
  double sn, cn, dn;
};

// For 0 <= u <= K; sn is never negative.
JacobiValues JacobiSnCnDn(double u, double kc);

// The u with sc(u) = x. Good to about 1e-7 for a modulus near 1.
double InverseJacobiSc(double x, double kc);

// The modulus itself, not its complement, whose nome is exp(-pi x). Always below 1.
double EllipticModulusFromNome(double x);

struct EllipticParameters {
  double eps;  // the passband dips to 1/sqrt(1 + eps²)
  // The discrimination, eps over its counterpart in the stopband; its complement; K of each.
  double k1, k1c, K1, K1c;
  // The selectivity, the passband edge over the stopband edge; its complement; K of each.
  double k, kc, Kk, Kkc;
  // How far the poles lie from the line of the passband, and the functions of that for modulus kc.
  double u0;
  double s0, c0, d0;
};

EllipticParameters ComputeEllipticParameters(double rippleDb, double attenuationDb, int32_t order);

}  // namespace quolsar
