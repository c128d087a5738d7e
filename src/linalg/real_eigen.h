// Eigenvalues and eigenvectors of a real general matrix.
#pragma once

#include "linalg/eigen_job.h"

namespace quolsar {

// w is unsorted; a complex pair is adjacent, its positive imaginary part first. Column j of v
// (n × n) is the unit eigenvector of w[j]. A null v is not returned.
StatusCode RealGeneralEigen(const double* a, int32_t n, EigenJob job, Complex* w, Complex* v);

}  // namespace quolsar
