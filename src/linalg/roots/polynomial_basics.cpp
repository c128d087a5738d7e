// The roots of a polynomial as eigenvalues.
#include "linalg/roots/polynomial_basics.h"

#include "linalg/complex_eigen.h"
#include "linalg/real_eigen.h"
#include "linalg/special_matrices.h"

namespace quolsar {

// Builds the companion matrix in `work`, which needs room for (n - 1)² elements, then has the real
// or the complex solver, chosen at compile time by T, find its eigenvalues without vectors.
template <class T>
StatusCode PolynomialCompanionRoots(const T* a, int32_t n, T* work, Complex* roots) {
  RETURN_IF_ERROR(CompanionMatrix(a, n, work));
  if constexpr (kIsComplex<T>) {
    return ComplexGeneralEigen(work, n - 1, EigenJob::ValuesOnly, roots, nullptr);
  } else {
    return RealGeneralEigen(work, n - 1, EigenJob::ValuesOnly, roots, nullptr);
  }
}
QVM_INSTANTIATE_TWINS(PolynomialCompanionRoots);

}  // namespace quolsar
