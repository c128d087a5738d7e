// The normal, Student t, F and chi-square distribution functions and their quantiles.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// Short approximations, good to 1.1e-5 and 4.5e-4.
StatusCode NormalCdf(double x, double* p);
StatusCode InverseNormalCdf(double p, double* x);

StatusCode StudentTCdf(double t, int32_t df, double* p);
StatusCode FCdf(double x, int32_t df1, int32_t df2, double* p);
StatusCode ChiSquareCdf(double x, int32_t df, double* p);

// Each gives the lower end of a bracket of width 1e-4 around the quantile.
StatusCode InverseStudentTCdf(double p, int32_t df, double* t);
StatusCode InverseFCdf(double p, int32_t df1, int32_t df2, double* x);
StatusCode InverseChiSquareCdf(double p, int32_t df, double* x);

}  // namespace quolsar
