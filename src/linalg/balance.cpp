// Balancing and its back-transformation.
#include "linalg/balance.h"

#include <algorithm>

#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "linalg/lapack.h"
#include "linalg/matrix_basics.h"

namespace quolsar {
namespace {

using lapack::Twin;

bool IsValid(BalanceJob job) { return job >= BalanceJob::None && job <= BalanceJob::Both; }
bool Permutes(BalanceJob job) { return job == BalanceJob::Permute || job == BalanceJob::Both; }
bool Scales(BalanceJob job) { return job == BalanceJob::Scale || job == BalanceJob::Both; }
// The job's value is the index, so IsValid must have passed first, and the enum values must run in
// the order of these letters.
char LetterOf(BalanceJob job) { return "NPSB"[static_cast<int32_t>(job)]; }

// LAPACK would index with these numbers unchecked.
bool HasValidRowNumbers(const double* scale, int32_t n, int32_t ilo, int32_t ihi) {
  // A NaN fails both comparisons and is refused.
  const auto isRow = [n](double number) { return number >= 1 && number <= n; };
  // Row numbers stand outside ilo..ihi; the entries within are scaling factors and are not tested.
  // For n = 5, ilo = 1, ihi = 3, that means scale[0] and scale[4].
  return std::all_of(scale, scale + ilo, isRow) && std::all_of(scale + ihi + 1, scale + n, isRow);
}

}  // namespace

template <class T>
StatusCode Balance(BalanceJob job, T* a, int32_t n, int32_t* ilo, int32_t* ihi, double* scale,
                   T* b) {
  if (n < 1) return status::SamplesNotPositive;
  if (!IsValid(job)) return status::InvalidSelection;
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  // The size check above guarantees that n * n fits in 32 bits.
  if (Scales(job) && ContainsNonFinite(a, n * n)) return status::NonFiniteInput;
  const WorkArray<T> columns(n, n);
  if (!columns) return status::OutOfMemory;

  // LAPACK stores matrices by columns, these arrays by rows. Working on a transposed copy also
  // leaves a untouched if LAPACK fails.
  TransposeInto(a, n, n, columns.data());
  int32_t low, high, info;
  // The final 1 is the hidden length of the Fortran character argument.
  Twin<T>(lapack::dgebal_, lapack::zgebal_)(LetterOf(job), n, columns.data(), n, low, high, scale,
                                            info, 1);
  if (info != 0) return status::InternalFailure;

  TransposeInto(columns.data(), n, n, OutputOrInput(b, a));
  *ilo = low - 1;
  *ihi = high - 1;
  return status::Success;
}
QVM_INSTANTIATE_TWINS(Balance);

template <class T>
StatusCode BalanceBackTransform(BalanceJob job, bool leftVectors, int32_t n, int32_t ilo,
                                int32_t ihi, const double* scale, int32_t m, T* v, T* out) {
  if (n < 1 || m < 1) return status::SamplesNotPositive;
  if (!IsValid(job)) return status::InvalidSelection;
  if (ilo < 0 || ihi < ilo || ihi >= n) return status::IndexOutOfRange;
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, m));
  // Without permuting, scale holds no row numbers that LAPACK would use as indices.
  if (Permutes(job) && !HasValidRowNumbers(scale, n, ilo, ihi)) return status::IndexOutOfRange;
  const WorkArray<T> columns(n, m);
  if (!columns) return status::OutOfMemory;

  // The n by m matrix becomes m runs of n elements, one eigenvector each, hence the leading
  // dimension n below.
  TransposeInto(v, n, m, columns.data());
  int32_t info;
  // ilo and ihi go back to counting from 1. Right vectors have their rows multiplied by the
  // scaling factors, left vectors divided by them.
  Twin<T>(lapack::dgebak_, lapack::zgebak_)(LetterOf(job), leftVectors ? 'L' : 'R', n, ilo + 1,
                                            ihi + 1, scale, m, columns.data(), n, info, 1, 1);
  return Transpose(columns.data(), m, n, OutputOrInput(out, v));
}
QVM_INSTANTIATE_TWINS(BalanceBackTransform);

}  // namespace quolsar
