// Eigenvalues and eigenvectors of a complex matrix.
#pragma once

#include "linalg/eigen_job.h"

namespace quolsar {

// w is unsorted. Column j of v (n × n) is the unit eigenvector of w[j]; a null v stands for a.
StatusCode ComplexGeneralEigen(Complex* a, int32_t n, EigenJob job, Complex* w, Complex* v);

// The general or the Hermitian solver, as `kind` says.
StatusCode ComplexEigen(Complex* a, int32_t n, int32_t kind, EigenJob job, Complex* w, Complex* v);

}  // namespace quolsar
