// Pseudo-inverse, least squares, rank, matrix norms and condition numbers.
#include "linalg/svd_measures.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "linalg/lu.h"
#include "linalg/matrix_basics.h"
#include "linalg/row_operations.h"
#include "linalg/svd.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

// Singular values count when above absolute + relative · s[0].
struct Cutoff {
  double absolute = 0;
  double relative = 0;
};

// A tolerance of 0 is absolute and keeps every positive singular value. A negative one gives, for
// a 4 × 3 matrix, a relative cut-off of 4 epsilon.
Cutoff CutoffForTolerance(double tolerance, int32_t m, int32_t n) {
  return tolerance < 0 ? Cutoff{.relative = std::max(m, n) * kEpsilon}
                       : Cutoff{.absolute = tolerance};
}

// Needs at least one value, in descending order, so that the ones counted are the first `count`.
// With s = {8, 2, 0} and an absolute cut-off of 1 the count is 2. The comparison is strict, so a
// zero matrix has rank 0 even when the threshold is 0.
StatusCode CountValuesAbove(Cutoff cutoff, const WorkArray<double>& s, int32_t* count) {
  // A relative threshold would be infinite as well, and no value could exceed it.
  if (std::isinf(s[0])) return status::Overflow;
  const double threshold = cutoff.absolute + cutoff.relative * s[0];
  *count = static_cast<int32_t>(
      std::count_if(s.begin(), s.end(), [=](double x) { return x > threshold; }));
  return status::Success;
}

template <class T>
StatusCode TakeSingularValues(const T* a, int32_t m, int32_t n, WorkArray<double>* s) {
  *s = WorkArray<double>(std::min(m, n));
  // The array is replaced even if the allocation or the decomposition then fails, so callers read
  // it only after success.
  return *s ? SingularValues(a, m, n, s->data()) : status::OutOfMemory;
}

// V diag(1 / s) Uᴴ over the values that count. `out` may be a, and is written only on success.
template <class T>
StatusCode InvertBySvd(const T* a, int32_t m, int32_t n, Cutoff cutoff, T* out, int32_t* rank) {
  const int32_t k = std::min(m, n);
  WorkArray<T> u(m, k), v(n, k);
  WorkArray<double> s(k);
  if (!u || !v || !s) return status::OutOfMemory;
  RETURN_IF_ERROR(SvdByOption(a, m, n, QvmEconomySvd, u.data(), s.data(), v.data()));
  RETURN_IF_ERROR(CountValuesAbove(cutoff, s, rank));
  // The last value that counts is the smallest of them and has the largest reciprocal, so this one
  // test covers them all. It fails for tiny subnormal values such as 0x1p-1074. The test for a
  // positive rank keeps the index from becoming -1.
  if (*rank > 0 && std::isinf(1 / s[*rank - 1])) return status::Overflow;

  for (int32_t i = 0; i < k; ++i) {
    // Scales column i of V. Columns past the rank become zero, and the reciprocal of a zero
    // singular value is never taken.
    const double reciprocal = i < *rank ? 1 / s[i] : 0;
    for (int32_t r = 0; r < n; ++r) v[r * k + i] *= reciprocal;
  }
  // Turns u into the k × m matrix Uᴴ in its own array, ready for the product of n × k and k × m.
  RETURN_IF_ERROR(ConjugateTranspose<T>(u.data(), m, k, nullptr));
  return MatrixMultiply(v.data(), u.data(), n, k, m, out);
}

// Of `count` lines of `length` elements each: the rows of a matrix, or its columns.
template <class T>
double LargestLineSum(const T* a, int32_t count, int32_t lineStride, int32_t length, int32_t step) {
  double largest = 0;
  for (int32_t line = 0; line < count; ++line) {
    // Columns start 1 apart and step by n; rows start n apart and step by 1. For the rows 1 -2 and
    // 3 4 the largest column sum is 6 and the largest row sum is 7.
    largest = std::max(largest, SumOfMagnitudes(a + line * lineStride, length, step));
  }
  return largest;
}

template <class T>
StatusCode ConditionBySvd(const T* a, int32_t m, int32_t n, double* condition) {
  WorkArray<double> s;
  RETURN_IF_ERROR(TakeSingularValues(a, m, n, &s));
  // Otherwise the quotient could be infinity over infinity, which is NaN.
  if (std::isinf(s[0])) return status::Overflow;
  // The order is descending, so the last value is the smallest. Zero is handled apart because a
  // zero matrix would give 0 / 0; {6, 3, 2} gives 3.
  const double smallest = s[s.size() - 1];
  *condition = smallest == 0 ? kInfinity : s[0] / smallest;
  return status::Success;
}

// The product of the norms of a and of its inverse. For diag(2, 0.5) both one-norms are 2, so the
// condition number is 4.
template <class T>
StatusCode ConditionByInverse(const T* a, int32_t n, NormType type, double* condition) {
  WorkArray<T> inverse(n, n);
  WorkArray<int32_t> pivots(n);
  if (!inverse || !pivots) return status::OutOfMemory;
  double norm, inverseNorm;
  RETURN_IF_ERROR(MatrixNorm(a, n, n, type, &norm));

  // Lu overwrites its argument, so it works on a copy.
  std::copy_n(a, n * n, inverse.data());
  int32_t parity;
  const StatusCode factored = Lu(inverse.data(), n, pivots.data(), &parity);
  RETURN_IF_ERROR(factored);
  // RETURN_IF_ERROR lets this warning pass. A singular matrix has no inverse to measure, and its
  // infinite condition number is a valid answer, not an error.
  if (factored == status::WarningSingularMatrix) {
    *condition = kInfinity;
    return status::Success;
  }
  RETURN_IF_ERROR(InverseFromLu<T>(inverse.data(), pivots.data(), n, nullptr));
  RETURN_IF_ERROR(MatrixNorm(inverse.data(), n, n, type, &inverseNorm));
  *condition = norm * inverseNorm;
  return status::Success;
}

}  // namespace

template <class T>
StatusCode PseudoInverse(T* a, int32_t m, int32_t n, double tolerance, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(m, n));
  int32_t rank;
  // The rank is needed only inside InvertBySvd and is dropped here.
  return InvertBySvd(a, m, n, CutoffForTolerance(tolerance, m, n), OutputOrInput(out, a), &rank);
}
QVM_INSTANTIATE_TWINS(PseudoInverse);

template <class T>
StatusCode MatrixRank(const T* a, int32_t m, int32_t n, double tolerance, int32_t* rank) {
  *rank = -1;
  RETURN_IF_ERROR(CheckMatrixSize<T>(m, n));
  WorkArray<double> s;
  RETURN_IF_ERROR(TakeSingularValues(a, m, n, &s));
  // CountValuesAbove writes the rank only on success, so the -1 set at the start survives a
  // failure.
  return CountValuesAbove(CutoffForTolerance(tolerance, m, n), s, rank);
}
QVM_INSTANTIATE_TWINS(MatrixRank);

template <class T>
StatusCode LeastSquaresSolve(const T* a, int32_t m, int32_t n, const T* b, int32_t nrhs, T* x,
                             double factor) {
  if (nrhs < 0) return status::SamplesNotPositive;
  RETURN_IF_ERROR(CheckMatrixSize<T>(m, n));
  // The larger side covers both b, which is m × nrhs, and x, which is n × nrhs. It comes before m
  // * nrhs is computed. No right-hand sides at all is allowed, and is checked as one.
  RETURN_IF_ERROR(CheckMatrixSize<T>(std::max(m, n), std::max(nrhs, 1)));
  if (ContainsNonFinite(b, m * nrhs)) return status::NonFiniteInput;

  WorkArray<T> inverse(n, m), solution(n, nrhs);
  if (!inverse || !solution) return status::OutOfMemory;
  const Cutoff cutoff{.relative = (factor > 0 ? factor : kEpsilon) * std::max(m, n)};
  int32_t rank;
  RETURN_IF_ERROR(InvertBySvd(a, m, n, cutoff, inverse.data(), &rank));
  // The product goes to an array of its own because x may be b, which is still being read. It also
  // leaves x untouched if a step fails.
  RETURN_IF_ERROR(MatrixMultiply(inverse.data(), b, n, m, nrhs, solution.data()));
  std::copy(solution.begin(), solution.end(), x);
  // With a warning, x still holds the shortest solution, built from the values that count.
  return rank < std::min(m, n) ? status::WarningRankDeficient : status::Success;
}
QVM_INSTANTIATE_TWINS(LeastSquaresSolve);

template <class T>
StatusCode MatrixNorm(const T* a, int32_t m, int32_t n, NormType type, double* norm) {
  if (m < 1 || n < 1) return status::SamplesNotPositive;
  *norm = kNan;
  RETURN_IF_ERROR(CheckFiniteMatrix(a, m, n));
  switch (type) {
    case NormType::TwoNorm: {
      WorkArray<double> s;
      RETURN_IF_ERROR(TakeSingularValues(a, m, n, &s));
      *norm = s[0];
      return status::Success;
    }
    case NormType::OneNorm:
      *norm = LargestLineSum(a, n, 1, m, n);
      return status::Success;
    case NormType::Frobenius:
      *norm = EuclideanLength(a, m * n);
      return status::Success;
    case NormType::InfinityNorm:
      *norm = LargestLineSum(a, m, n, n, 1);
      return status::Success;
  }
  return status::InvalidSelection;
}
QVM_INSTANTIATE_TWINS(MatrixNorm);

template <class T>
StatusCode ConditionNumber(const T* a, int32_t m, int32_t n, NormType type, double* condition) {
  if (m < 1 || n < 1) return status::SamplesNotPositive;
  *condition = kNan;
  RETURN_IF_ERROR(CheckFiniteMatrix(a, m, n));
  // Relies on TwoNorm having the lowest value of the enumeration and InfinityNorm the highest. An
  // unknown type is reported before a matrix that is not square.
  if (type < NormType::TwoNorm || type > NormType::InfinityNorm) return status::InvalidSelection;
  // The ratio of singular values exists for any shape; the other norms need an inverse, and so a
  // square matrix.
  if (type == NormType::TwoNorm) return ConditionBySvd(a, m, n, condition);
  return m == n ? ConditionByInverse(a, n, type, condition) : status::MatrixNotSquare;
}
QVM_INSTANTIATE_TWINS(ConditionNumber);

}  // namespace quolsar
