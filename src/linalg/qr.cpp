// QR factorisations by LAPACK.
#include "linalg/qr.h"

#include <algorithm>

#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "linalg/givens_qr.h"
#include "linalg/lapack.h"
#include "linalg/matrix_basics.h"

namespace quolsar {

// A 5 × 3 matrix has 3 reflections; inner is 5, or 3 for economy, and with Q wanted the work
// matrix has 5 or 3 columns. The order of the fields matters: members are initialised as declared,
// and each one here uses those before it.
struct QrShape {
  QrShape(int32_t m, int32_t n, bool economy, bool wantQ)
      : reflections(std::min(m, n)),
        inner(economy ? reflections : m),
        workColumns(wantQ ? std::max(n, inner) : n) {}

  int32_t reflections;
  int32_t inner;        // the columns of Q, and the rows of R
  int32_t workColumns;  // the work matrix holds A, and later Q
};

namespace {

using lapack::RunWithWorkspace;
using lapack::Twin;

// Checks the size of the work matrix, which is at least as wide as A, before m · n is formed for
// the scan.
template <class T>
StatusCode CheckQrInput(const T* a, int32_t m, int32_t n, QrShape shape) {
  if (n < 1) return status::SamplesNotPositive;
  RETURN_IF_ERROR(CheckMatrixSize<T>(m, shape.workColumns));
  return ContainsNonFinite(a, m * n) ? status::NonFiniteInput : status::Success;
}

template <class T>
StatusCode FactorWithPivoting(T* columns, int32_t m, int32_t n, int32_t* pivots, T* tau) {
  // Only the complex LAPACK routine takes a separate real workspace, of 2n elements.
  const WorkArray<double> norms(kIsComplex<T> ? 2 * int64_t{n} : 0);
  if (!norms) return status::OutOfMemory;

  std::fill_n(pivots, n, 0);  // every column is free to move
  RETURN_IF_ERROR(RunWithWorkspace<T>([&](T* work, int32_t size, int32_t& info) {
    if constexpr (kIsComplex<T>) {
      lapack::zgeqp3_(m, n, columns, m, pivots, tau, work, size, norms.data(), info);
    } else {
      lapack::dgeqp3_(m, n, columns, m, pivots, tau, work, size, info);
    }
  }));
  // LAPACK numbers columns from 1. Afterwards pivots[j] is the zero-based column of A that moved
  // to place j.
  for (int32_t j = 0; j < n; ++j) --pivots[j];
  return status::Success;
}

template <class T>
StatusCode QrWithPivotMatrix(T* a, int32_t m, int32_t n, bool economy, int32_t* p, T* q, T* r) {
  if (m < 1) return status::SamplesNotPositive;
  RETURN_IF_ERROR(CheckMatrixSize<int32_t>(n, n));
  const WorkArray<int32_t> pivots(n);
  if (!pivots) return status::OutOfMemory;

  RETURN_IF_ERROR(PivotedQr(a, m, n, economy, pivots.data(), q, r));
  std::fill_n(p, n * n, 0);
  // Gives A·P = Q·R: pivots of {2, 0, 1} put the one of column 0 into row 2. p is written only
  // after the factorisation has succeeded.
  for (int32_t j = 0; j < n; ++j) p[pivots[j] * n + j] = 1;
  return status::Success;
}

}  // namespace

// LAPACK sees the rows of A as the columns of its transpose, whose LQ factors are the transposes
// of R and Q: nothing needs transposing.
template <class T>
StatusCode QrInto(const T* a, int32_t m, int32_t n, bool economy, T* q, T* r) {
  const QrShape shape(m, n, economy, q != nullptr);
  RETURN_IF_ERROR(CheckQrInput(a, m, n, shape));
  const int32_t stride = shape.workColumns;
  const WorkArray<T> factors(m, stride), tau(shape.reflections);
  if (!factors || !tau) return status::OutOfMemory;

  const MatrixView rows{factors.data(), stride};
  // Each row of A fills the first n of `stride` elements; what is left is room for further columns
  // of Q.
  for (int32_t i = 0; i < m; ++i) blas::Copy(n, a + i * n, 1, rows[i], 1);
  RETURN_IF_ERROR(RunWithWorkspace<T>([&](T* work, int32_t size, int32_t& info) {
    Twin<T>(lapack::dgelqf_, lapack::zgelqf_)(n, m, rows.data, stride, tau.data(), work, size,
                                              info);
  }));
  // Goes row by row, because the elements past column n hold no result yet.
  for (int32_t i = 0; i < m; ++i) RETURN_IF_ERROR(CheckOverflow(rows[i], n));
  RETURN_IF_ERROR(CheckOverflow(tau.data(), tau.size()));

  std::fill_n(r, shape.inner * n, T{});
  // R is copied from the diagonal on, as the reflections are stored left of it. It must be taken
  // now, before Q replaces the factors. For a full 5 × 3 factorisation, rows 3 and 4 of r stay
  // zero.
  for (int32_t i = 0; i < shape.reflections; ++i) std::copy_n(rows[i] + i, n - i, r + i * n + i);
  if (!q) return status::Success;

  RETURN_IF_ERROR(RunWithWorkspace<T>([&](T* work, int32_t size, int32_t& info) {
    // LAPACK builds `inner` orthonormal rows of length m; read row by row in our layout, they are
    // the m × inner matrix Q.
    Twin<T>(lapack::dorglq_, lapack::zunglq_)(shape.inner, m, shape.reflections, rows.data, stride,
                                              tau.data(), work, size, info);
  }));
  // Closes the gaps between rows when the work matrix is wider than Q: for a 2 × 5 input the
  // stride is 5 and inner is 2.
  for (int32_t i = 0; i < m; ++i) blas::Copy(shape.inner, rows[i], 1, q + i * shape.inner, 1);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(QrInto);

template <class T>
StatusCode PivotedQr(T* a, int32_t m, int32_t n, bool economy, int32_t* pivots, T* q, T* r) {
  const QrShape shape(m, n, economy, q != nullptr);
  RETURN_IF_ERROR(CheckQrInput(a, m, n, shape));
  const WorkArray<T> factors(m, shape.workColumns), tau(shape.reflections);
  if (!factors || !tau) return status::OutOfMemory;

  const MatrixView columns{factors.data(), m};
  // Pivoting exchanges columns, so here LAPACK must see the columns of A as its own, and a real
  // transposition is needed.
  TransposeInto(a, m, n, columns.data);
  RETURN_IF_ERROR(FactorWithPivoting(columns.data, m, n, pivots, tau.data()));
  // Both overflow checks come before R is stored, so a failure leaves a and r as they were, though
  // pivots is already filled.
  RETURN_IF_ERROR(CheckOverflow(columns.data, m * n));
  RETURN_IF_ERROR(CheckOverflow(tau.data(), tau.size()));

  // A null r puts R over a, which has room because inner never exceeds m.
  const MatrixView upper{OutputOrInput(r, a), n};
  for (int32_t i = 0; i < shape.inner; ++i) {
    for (int32_t j = 0; j < n; ++j) upper[i][j] = j < i ? T{} : columns[j][i];
  }
  if (!q) return status::Success;

  RETURN_IF_ERROR(RunWithWorkspace<T>([&](T* work, int32_t size, int32_t& info) {
    // Overwrites the reflections and R in the work matrix, so it has to follow the copy of R.
    Twin<T>(lapack::dorgqr_, lapack::zungqr_)(m, shape.inner, shape.reflections, columns.data, m,
                                              tau.data(), work, size, info);
  }));
  // Read by rows, the work matrix is the inner × m transpose of Q.
  return Transpose(columns.data, shape.inner, m, q);
}
QVM_INSTANTIATE_TWINS(PivotedQr);

template <class T>
StatusCode QrByPivoting(T* a, int32_t m, int32_t n, QrPivoting pivoting, bool economy, int32_t* p,
                        T* q, T* r) {
  // p is ignored without pivoting, takes n column numbers for PivotVector and n · n elements for
  // PivotMatrix.
  switch (pivoting) {
    case QrPivoting::NoPivoting:
      return Qr(a, m, n, economy, q, r);
    case QrPivoting::PivotVector:
      return PivotedQr(a, m, n, economy, p, q, r);
    case QrPivoting::PivotMatrix:
      return QrWithPivotMatrix(a, m, n, economy, p, q, r);
  }
  return status::InvalidSelection;
}
QVM_INSTANTIATE_TWINS(QrByPivoting);

StatusCode RealQrByMethod(double* a, int32_t m, int32_t n, QrMethod method, double* q, double* r) {
  switch (method) {
    case QrMethod::Householder:
      // Asks for the full form, with an m × m matrix Q and an m × n matrix R.
      return RealQr(a, m, n, false, q, r);
    case QrMethod::Givens:
      return RealGivensQr(a, m, n, q, r);
    case QrMethod::FastGivens:
      return RealFastGivensQr(a, m, n, q, r);
  }
  return status::InvalidSelection;
}

}  // namespace quolsar
