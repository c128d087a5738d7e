// Riemann's zeta function of a real argument.
#pragma once

namespace quolsar {

// +inf at the pole x = 1, and NaN below -30.8148.
double RiemannZeta(double x);

}  // namespace quolsar
