// Banded systems by LAPACK, and the smallest ones as full matrices.
#include "fitting/banded_systems.h"

#include <cstdlib>

#include "fitting/single_solves.h"
#include "foundation/work_memory.h"
#include "linalg/lapack.h"
#include "linalg/matrix_basics.h"

namespace quolsar {

// Solves a banded system by one of two routes, which the caller picks by size. The general route
// rearranges the band and the right-hand sides by columns for LAPACK, and writes b only after
// success. The small route expands five diagonals to a full matrix.
StatusCode SolveBandedSystem(const double* band, int32_t n, int32_t kl, int32_t ku, double* b,
                             int32_t nrhs) {
  if (n < 1 || nrhs < 1) return status::SamplesNotPositive;
  if (kl < 0 || ku < 0 || int64_t{kl} + ku + 1 > n) return status::WrongArraySize;

  // Each column has kl more rows on top, for what the row exchanges fill in.
  const WorkArray<double> factors(n, 2 * int64_t{kl} + ku + 1), columns(nrhs, n);
  const WorkArray<int32_t> pivots(n);
  if (!factors || !columns || !pivots) return status::OutOfMemory;
  const int32_t diagonals = kl + ku + 1, height = kl + diagonals;
  // For kl = ku = 2 a column takes 7 values, and its 5 diagonals start at offset 2. The stride n
  // walks down one column of the row-wise band.
  for (int32_t j = 0; j < n; ++j) blas::Copy(diagonals, band + j, n, &factors[j * height + kl], 1);
  TransposeInto(b, n, nrhs, columns.data());

  int32_t info = 0;
  lapack::dgbsv_(n, kl, ku, nrhs, factors.data(), height, pivots.data(), columns.data(), n, info);
  // A positive info reports a zero pivot, a negative one an invalid argument.
  if (info != 0) return info > 0 ? status::SingularMatrix : status::InternalFailure;
  TransposeInto(columns.data(), nrhs, n, b);
  return status::Success;
}

StatusCode SolveSmallBandedSystem(const double* band, int32_t n, double* b) {
  // Room for n up to 4, which the caller must ensure.
  double full[kLargestSmallSystem * kLargestSmallSystem];
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      // With n = 3, element (2, 0) comes from row 4 of the band, its lowest subdiagonal.
      full[i * n + j] = std::abs(i - j) <= 2 ? band[(2 + i - j) * n + j] : 0;
    }
  }
  return SolveLeastSquaresSingle(full, n, n, b, b, kDefaultTolerance);
}

}  // namespace quolsar
