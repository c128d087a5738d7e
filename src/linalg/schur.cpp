// The Schur decomposition by LAPACK, and its reordering.
#include "linalg/schur.h"

#include <algorithm>
#include <cmath>

#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "linalg/lapack.h"
#include "linalg/matrix.h"
#include "linalg/matrix_basics.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

// The decomposition while it is worked on, column-major. z is empty unless it is wanted.
template <class T>
struct SchurForm {
  // Without vectors z has 0 rows and so no elements, which lets later steps run over it
  // unconditionally. scratch has 2n values because the real routine returns the real and imaginary
  // parts separately.
  SchurForm(int32_t size, bool vectors)
      : n(size), wantZ(vectors), t(n, n), z(wantZ ? n : 0, n), w(n), scratch(2, n) {}
  explicit operator bool() const { return t && z && w && scratch; }
  char Job() const { return wantZ ? 'V' : 'N'; }
  DiagonalBlocks<T> Blocks() const { return {t.data(), n}; }

  // n and wantZ must be declared before the arrays, as members are initialised in this order and
  // the array sizes depend on them.
  int32_t n;
  bool wantZ;
  WorkArray<T> t, z;
  WorkArray<Complex> w;
  WorkArray<double> scratch;
};

template <class T>
StatusCode Decompose(SchurForm<T>& form, EigenvalueSelection<T> select, int32_t& selectedCount) {
  const int32_t n = form.n;
  const WorkArray<int32_t> chosen(select ? n : 0);
  if (!chosen) return status::OutOfMemory;

  const char sort = select ? 'S' : 'N';
  double *re = form.scratch.data(), *im = re + n;
  int32_t outcome = 0;
  RETURN_IF_ERROR(lapack::RunWithWorkspace<T>(outcome, [&](T* work, int32_t size, int32_t& info) {
    // The two trailing ones are the lengths of the character arguments, which Fortran expects
    // after all the others.
    if constexpr (kIsComplex<T>) {
      lapack::zgees_(form.Job(), sort, select, n, form.t.data(), n, selectedCount, form.w.data(),
                     form.z.data(), n, work, size, form.scratch.data(), chosen.data(), info, 1, 1);
    } else {
      lapack::dgees_(form.Job(), sort, select, n, form.t.data(), n, selectedCount, re, im,
                     form.z.data(), n, work, size, chosen.data(), info, 1, 1);
    }
  }));
  // LAPACK reports 1 to n when the QR iteration fails and uses n + 1 and n + 2 for trouble with
  // the reordering, so these two must be tested before the general case.
  if (outcome == n + 1) return status::EigenvaluesTooClose;
  if (outcome == n + 2) return status::ReorderingChangedEigenvalues;
  if (outcome > 0) return status::IterationLimit;

  if constexpr (!kIsComplex<T>) {
    for (int32_t i = 0; i < n; ++i) form.w[i] = {re[i], im[i]};
  }
  return status::Success;
}

// Makes the 2 × 2 block at i triangular. Only the product of its off-diagonal elements is small,
// so the larger one is turned to the top and kept.
void SplitPair(SchurForm<double>& form, int32_t i) {
  const int32_t n = form.n, k = i + 1;
  // These views index column-major data by rows, so t[i][k] is the element below the diagonal and
  // the rows of z are the Schur vectors.
  const MatrixBlock t(form.t.data(), n, n), z(form.z.data(), n, form.wantZ ? n : 0);
  // Swapping both rows and columns is a similarity, and z follows it. A block [2 1e-20; 3 2]
  // becomes [2 3; 0 2] once the small element is dropped.
  if (std::abs(t[i][k]) > std::abs(t[k][i])) {
    t.SwapRows(i, k);
    t.SwapColumns(i, k);
    z.SwapRows(i, k);
  }
  t[i][k] = 0;
  form.w[i].im = form.w[k].im = 0;
}

// Splits a pair only if its imaginary part is negligible both against its real part and against
// the sum of all eigenvalue sizes. It has to run before the sort, which would otherwise move the
// two values as one block.
void SplitNearlyRealPairs(SchurForm<double>& form) {
  double total = 0;
  for (const Complex value : form.w) total += std::abs(value.re) + std::abs(value.im);

  for (int32_t i = 0; i < form.n; ++i) {
    if (!form.Blocks().StartsPair(i)) continue;
    const auto [re, im] = form.w[i];
    // Testing re first avoids a division by zero, and keeps purely imaginary pairs whole.
    const bool genuine =
        re == 0 || std::abs(im / re) > form.n * kEpsilon || std::abs(im) > total * kEpsilon;
    if (!genuine) SplitPair(form, i);
  }
}

// A 2 × 2 block is [a b; c a] with b·c < 0.
void ReadEigenvalues(SchurForm<double>& form, int32_t begin, int32_t end) {
  const MatrixView t{form.t.data(), form.n};
  for (int32_t i = begin; i < end; i = form.Blocks().After(i)) {
    form.w[i] = {t[i][i], 0};
    if (!form.Blocks().StartsPair(i)) continue;
    // Taking the roots separately keeps b·c from overflowing or underflowing. For [1 4; -9 1] this
    // gives 2 · 3 = 6, hence 1 ± 6i.
    form.w[i].im = std::sqrt(std::abs(t[i][i + 1])) * std::sqrt(std::abs(t[i + 1][i]));
    form.w[i + 1] = Conjugate(form.w[i]);
  }
}

StatusCode Exchange(SchurForm<double>& form, BlockPair pair) {
  // LAPACK counts from 1, and from and to are variables because dtrexc may write adjusted
  // positions back.
  int32_t from = pair.upper + 1, to = pair.lower + 1, info;
  lapack::dtrexc_(form.Job(), form.n, form.t.data(), form.n, form.z.data(), form.n, from, to,
                  form.scratch.data(), info, 1);
  // Blocks of different sizes shift the positions between them, so w is read again from t over the
  // whole range, even if the exchange failed.
  ReadEigenvalues(form, pair.upper, pair.end);
  return ExchangeStatus(info);
}

StatusCode Exchange(SchurForm<Complex>& form, BlockPair pair) {
  int32_t info;
  lapack::ztrexc_(form.Job(), form.n, form.t.data(), form.n, form.z.data(), form.n, pair.upper + 1,
                  pair.lower + 1, info, 1);
  std::swap(form.w[pair.upper], form.w[pair.lower]);
  return ExchangeStatus(info);
}

template <class T>
StatusCode Reorder(SchurForm<T>& form, EigenvalueOrder order) {
  if constexpr (!kIsComplex<T>) SplitNearlyRealPairs(form);
  // Reads w at each comparison, so every exchange must leave w in step with t.
  const auto isOutOfOrder = [&](int32_t i, int32_t k) {
    return CompareEigenvalueKeys(order, EigenvalueKey(order, form.w[i]),
                                 EigenvalueKey(order, form.w[k]));
  };
  // w is scaled along with t because the real Exchange refills parts of it from t, and keys of
  // both origins are compared.
  const auto scale = [&](int exponent) {
    ScaleByPowerOfTwo(form.t.data(), form.t.size(), exponent);
    ScaleByPowerOfTwo(form.w.data(), form.n, exponent);
  };

  // LAPACK's exchanges take whatever is below about 1e-292 for zero.
  const int lift = LargestPart(form.t.data(), form.t.size()) < 0x1p-512 ? 512 : 0;
  // A lift of 512 still leaves every element below 1, since it is applied only when the largest is
  // below 2^-512.
  scale(lift);
  RETURN_IF_ERROR(SortDiagonalBlocks(form.Blocks(), isOutOfOrder,
                                     [&](BlockPair pair) { return Exchange(form, pair); }));
  scale(-lift);
  return status::Success;
}

// A unitary similarity keeps the Frobenius norms of A and of the identity. The complex iteration
// can fail to: it may take a phase from a subnormal number, which has too few digits for one.
template <class T>
bool KeepsNorms(const T* a, const SchurForm<T>& form) {
  // An infinite norm cannot be compared, so it passes. The absolute term admits a zero matrix and
  // rounding among subnormal numbers; a NaN fails the test.
  const auto hasNorm = [](const WorkArray<T>& x, double norm) {
    const double error = std::abs(EuclideanLength(x.data(), x.size()) - norm);
    return std::isinf(norm) || error <= 1e-11 * norm + kSmallestNormal;
  };
  // The norm ignores the storage order, so the row-major a can be compared with the column-major
  // t. For z it is √n, for example 2 when n = 4.
  return hasNorm(form.t, EuclideanLength(a, form.t.size())) &&
         (!form.wantZ || hasNorm(form.z, std::sqrt(form.n)));
}

}  // namespace

// Works on a transposed copy, as LAPACK is column-major, and transposes the results back. z, t and
// selectedCount may be null, but w is always written on success.
template <class T>
StatusCode Schur(const T* a, int32_t n, EigenvalueOrder order, EigenvalueSelection<T> select,
                 int32_t* selectedCount, T* z, T* t, Complex* w) {
  if (!IsValid(order)) return status::InvalidSelection;
  RETURN_IF_ERROR(CheckFiniteMatrix(a, n, n));
  SchurForm<T> form(n, z != nullptr);
  if (!form) return status::OutOfMemory;

  TransposeInto(a, n, n, form.t.data());
  int32_t selected = 0;
  RETURN_IF_ERROR(Decompose(form, select, selected));
  if (order != EigenvalueOrder::None) RETURN_IF_ERROR(Reorder(form, order));
  RETURN_IF_ERROR(CheckOverflow(form.t.data(), form.t.size()));
  RETURN_IF_ERROR(CheckOverflow(form.z.data(), form.z.size()));
  if (!KeepsNorms(a, form)) return status::InternalFailure;

  // Results are written only after every check has passed, so a failure leaves the caller's arrays
  // as they were. a is no longer read from here on.
  if (t) TransposeInto(form.t.data(), n, n, t);
  if (z) TransposeInto(form.z.data(), n, n, z);
  if (selectedCount) *selectedCount = selected;
  std::copy(form.w.begin(), form.w.end(), w);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(Schur);

}  // namespace quolsar
