// The Hessenberg decomposition by LAPACK.
#include "linalg/hessenberg.h"

#include <algorithm>

#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "linalg/lapack.h"
#include "linalg/matrix_basics.h"

namespace quolsar {

// LAPACK works on a column-major copy, so a stays intact until the reduction has succeeded and h
// may be a itself.
template <class T>
StatusCode Hessenberg(T* a, int32_t n, int32_t ilo, int32_t ihi, T* h, T* q) {
  using lapack::RunWithWorkspace, lapack::Twin;
  if (n < 1) return status::SamplesNotPositive;
  if (ilo < 0 || ihi < ilo || ihi >= n) return status::IndexOutOfRange;
  RETURN_IF_ERROR(CheckFiniteMatrix(a, n, n));
  // For n = 1 there are no reflections, but tau still gets one element.
  const WorkArray<T> columns(n, n), tau(std::max(n - 1, 1));
  if (!columns || !tau) return status::OutOfMemory;

  TransposeInto(a, n, n, columns.data());
  RETURN_IF_ERROR(RunWithWorkspace<T>([&](T* work, int32_t size, int32_t& info) {
    Twin<T>(lapack::dgehrd_, lapack::zgehrd_)(n, ilo + 1, ihi + 1, columns.data(), n, tau.data(),
                                              work, size, info);
  }));
  RETURN_IF_ERROR(CheckOverflow(columns.data(), n * n));
  RETURN_IF_ERROR(CheckOverflow(tau.data(), n - 1));

  h = OutputOrInput(h, a);
  std::fill_n(h, n * n, T{});
  // Column j of H ends at row j + 1: for n = 4, column 1 gives 3 elements. What lies below them in
  // `columns` describes the reflections, and the next call overwrites the block with Q, so H has
  // to be taken out first.
  for (int32_t j = 0; j < n; ++j) blas::Copy(std::min(j + 2, n), &columns[j * n], 1, h + j, n);
  if (!q) return status::Success;

  RETURN_IF_ERROR(RunWithWorkspace<T>([&](T* work, int32_t size, int32_t& info) {
    Twin<T>(lapack::dorghr_, lapack::zunghr_)(n, ilo + 1, ihi + 1, columns.data(), n, tau.data(),
                                              work, size, info);
  }));
  // Q too arrives by columns and has to be turned into rows.
  return Transpose(columns.data(), n, n, q);
}
QVM_INSTANTIATE_TWINS(Hessenberg);

}  // namespace quolsar
