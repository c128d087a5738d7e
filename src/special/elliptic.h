// Elliptic integrals and Jacobi elliptic functions of the parameter m = k², 0 <= m <= 1.
#pragma once

namespace quolsar {

double EllipticK(double m);
double EllipticE(double m);

double IncompleteEllipticF(double phi, double m);
double IncompleteEllipticE(double phi, double m);

// Returns the amplitude. Each output may be null; bad input gives NaN and writes none of them.
double JacobiElliptic(double u, double m, double* cn, double* sn, double* dn);

}  // namespace quolsar
