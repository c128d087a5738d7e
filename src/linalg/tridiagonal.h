// Reduction of a symmetric or Hermitian matrix to a real tridiagonal one, and the QL iterations
// that make that diagonal. d is the diagonal; e[i] couples d[i] and d[i + 1], and e[n - 1] is 0.
#pragma once

#include "linalg/eigen_job.h"
#include "linalg/matrix.h"

namespace quolsar {

// Both triangles of a must be set. If vectors are asked for, row j of a becomes column j of the Q
// with A = Q T Qᴴ. `scratch` holds 2n values.
template <class T>
void Tridiagonalize(MatrixBlock<T> a, EigenJob job, double* d, double* e, T* scratch);
inline constexpr auto& RealSymmetricTridiagonalize = Tridiagonalize<double>;

// These leave the eigenvalues in d, unsorted, and rotate the n rows of `vectors`, which may be
// empty. The real form judges each coupling by its neighbours, the Hermitian one by the largest
// row so far.
StatusCode RealTridiagonalQl(double* d, double* e, MatrixBlock<double> vectors);
StatusCode HermitianTridiagonalQl(double* d, double* e, MatrixBlock<Complex> vectors);

}  // namespace quolsar
