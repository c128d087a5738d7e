// Ordering the eigenvalues along the diagonal of a Schur or generalised Schur form.
#pragma once

#include <quolsar/linalg.h>

#include "linalg/matrix.h"

namespace quolsar {

enum class EigenvalueOrder : int32_t {
  None = QvmUnordered,
  RealAscending = QvmRealPartAscending,
  RealDescending = QvmRealPartDescending,
  ModulusAscending = QvmModulusAscending,
  ModulusDescending = QvmModulusDescending,
};

constexpr bool IsValid(EigenvalueOrder order) {
  return order >= EigenvalueOrder::None && order <= EigenvalueOrder::ModulusDescending;
}

// The real part or the modulus, as the order asks.
double EigenvalueKey(EigenvalueOrder order, Complex value);

// Each of these is true when its first eigenvalue must come after its second. A tie or a NaN is in
// order. A generalised eigenvalue is a quotient, and an infinite one is the largest.
bool CompareEigenvalueKeys(EigenvalueOrder order, double a, double b);
bool CompareGeneralizedEigenvaluesReal(EigenvalueOrder order, double keyA, double keyB,
                                       double betaA, double betaB);
bool CompareGeneralizedEigenvaluesComplex(EigenvalueOrder order, Complex alphaA, Complex alphaB,
                                          Complex betaA, Complex betaB);

// The diagonal blocks of a column-major Schur form: 2 × 2 for a complex pair in a real form,
// otherwise 1 × 1.
template <class T>
struct DiagonalBlocks {
  const T* columns;
  int32_t n;

  bool StartsPair(int32_t i) const {
    return !kIsComplex<T> && i + 1 < n && columns[i * n + i + 1] != T{};
  }
  int32_t After(int32_t i) const { return i + (StartsPair(i) ? 2 : 1); }
  int32_t PairCount() const {
    int32_t pairs = 0;
    for (int32_t i = 0; i < n; ++i) pairs += StartsPair(i);
    return pairs;
  }
};

// Two neighbouring blocks, in rows [upper, lower) and [lower, end).
struct BlockPair {
  int32_t upper;
  int32_t lower;
  int32_t end;
};

// A bubble sort, since only neighbours can be exchanged. isOutOfOrder(i, k) compares the blocks
// that start in rows i and k; exchange(BlockPair) changes the form and returns a status.
template <class T, class IsOutOfOrder, class Exchange>
StatusCode SortDiagonalBlocks(DiagonalBlocks<T> blocks, IsOutOfOrder isOutOfOrder,
                              Exchange exchange) {
  for (int32_t last = blocks.n - 1; last >= 1; --last) {
    if (blocks.StartsPair(last - 1)) continue;
    const int32_t pairsBefore = blocks.PairCount();
    for (int32_t i = 0; i < last && blocks.After(i) <= last;) {
      const int32_t next = blocks.After(i), end = blocks.After(next);
      if (isOutOfOrder(i, next)) {
        RETURN_IF_ERROR(exchange(BlockPair{i, next, end}));
        i += end - next;
      } else {
        i = next;
      }
    }
    // Rounding can split a pair into two real eigenvalues, which the passes so far took as one.
    if (blocks.PairCount() < pairsBefore) last = blocks.n;
  }
  return status::Success;
}

// From the info of LAPACK's exchange routines.
constexpr StatusCode ExchangeStatus(int32_t info) {
  if (info < 0) return status::InternalFailure;
  return info > 0 ? status::EigenvaluesTooClose : status::Success;
}

}  // namespace quolsar
