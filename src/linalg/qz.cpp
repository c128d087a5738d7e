// The generalised Schur form by LAPACK, its reordering and its eigenvectors.
#include "linalg/qz.h"

#include <algorithm>
#include <cmath>

#include "foundation/binary_scaling.h"
#include "linalg/lapack.h"
#include "linalg/matrix_basics.h"
#include "linalg/qr.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

using lapack::RunWithWorkspace;

char JobLetter(bool wanted) { return wanted ? 'V' : 'N'; }

// The decomposition while it is worked on, column-major. Q and Z are kept up only if wanted.
template <class T>
struct Pencil {
  Pencil(int32_t size, const QzOutputs<T>& out)
      : n(size),
        wantQ(out.q || out.left),
        wantZ(out.z || out.right),
        s(n, n),
        t(n, n),
        q(n, n),
        z(n, n),
        alpha(n),
        beta(out.beta),
        scratch(2, n) {}
  explicit operator bool() const { return s && t && q && z && alpha && scratch; }
  DiagonalBlocks<T> Blocks() const { return {s.data(), n}; }

  int32_t n;
  bool wantQ, wantZ;
  WorkArray<T> s, t, q, z;
  WorkArray<Complex> alpha;
  T* beta;
  WorkArray<double> scratch;  // the real routines put the two parts of alpha here
};

// Runs a LAPACK routine that ends in the Schur form, and takes over its eigenvalues.
template <class T, class Routine>
StatusCode Iterate(Pencil<T>& p, Routine routine) {
  int32_t info = 0;
  RETURN_IF_ERROR(RunWithWorkspace<T>(info, routine));
  RETURN_IF_ERROR(CheckOverflow(p.s.data(), p.s.size()));
  RETURN_IF_ERROR(CheckOverflow(p.t.data(), p.t.size()));
  if (info > 0) return status::IterationLimit;

  if constexpr (!kIsComplex<T>) {
    for (int32_t i = 0; i < p.n; ++i) p.alpha[i] = {p.scratch[i], p.scratch[p.n + i]};
  }
  RETURN_IF_ERROR(CheckOverflow(p.alpha.data(), p.n));
  return CheckOverflow(p.beta, p.n);
}

template <class T>
StatusCode IterateFromHessenberg(Pencil<T>& p) {
  const int32_t n = p.n;
  const char onQ = JobLetter(p.wantQ), onZ = JobLetter(p.wantZ);
  return Iterate(p, [&](T* work, int32_t size, int32_t& info) {
    if constexpr (kIsComplex<T>) {
      lapack::zhgeqz_('S', onQ, onZ, n, 1, n, p.s.data(), n, p.t.data(), n, p.alpha.data(), p.beta,
                      p.q.data(), n, p.z.data(), n, work, size, p.scratch.data(), info, 1, 1, 1);
    } else {
      lapack::dhgeqz_('S', onQ, onZ, n, 1, n, p.s.data(), n, p.t.data(), n, &p.scratch[0],
                      &p.scratch[n], p.beta, p.q.data(), n, p.z.data(), n, work, size, info, 1, 1,
                      1);
    }
  });
}

// The iteration judges two neighbouring subdiagonal elements by their product over the norm. If one
// of them underflows there, it throws the other away, however large.
template <class T>
void DropVanishingSubdiagonals(Pencil<T>& p) {
  const double vanishing = 0x1p-960 * LargestPart(p.s.data(), p.s.size());
  const MatrixView s{p.s.data(), p.n};
  for (int32_t i = 0; i + 1 < p.n; ++i) {
    if (Magnitude(s[i][i + 1]) < vanishing) s[i][i + 1] = T{};
  }
}

template <class T>
StatusCode DecomposeStepByStep(const T* a, const T* b, Pencil<T>& p) {
  const int32_t n = p.n;
  // B = Q·T; z and s hold the row-major factors for a moment.
  RETURN_IF_ERROR(QrInto(b, n, n, false, p.z.data(), p.s.data()));
  TransposeInto(p.z.data(), n, n, p.q.data());
  TransposeInto(p.s.data(), n, n, p.t.data());

  // S = Qᴴ·A. To the BLAS the row-major a is the transpose of A.
  std::fill(p.s.begin(), p.s.end(), T{});
  blas::Multiply(blas::ColumnMajor, blas::ConjugateTransposed, blas::Transposed, n, n, n,
                 p.q.data(), n, a, n, p.s.data(), n);

  int32_t info;
  lapack::Twin<T>(lapack::dgghrd_, lapack::zgghrd_)('V', 'I', n, 1, n, p.s.data(), n, p.t.data(), n,
                                                    p.q.data(), n, p.z.data(), n, info, 1, 1);

  // Where a norm or a sum of a few elements overflows, the iteration takes large elements for
  // negligible and reports nothing.
  constexpr double kHeadroom = 4;
  for (const T* matrix : {p.s.data(), p.t.data()}) {
    if (!std::isfinite(kHeadroom * EuclideanLength(matrix, n * n))) return status::Overflow;
  }
  DropVanishingSubdiagonals(p);
  return IterateFromHessenberg(p);
}

StatusCode DecomposeByDriver(const double* a, const double* b, Pencil<double>& p) {
  const int32_t n = p.n;
  TransposeInto(a, n, n, p.s.data());
  TransposeInto(b, n, n, p.t.data());
  return Iterate(p, [&](double* work, int32_t size, int32_t& info) {
    int32_t selected;
    lapack::dgges_(JobLetter(p.wantQ), JobLetter(p.wantZ), 'N', nullptr, n, p.s.data(), n,
                   p.t.data(), n, selected, &p.scratch[0], &p.scratch[n], p.beta, p.q.data(), n,
                   p.z.data(), n, work, size, nullptr, info, 1, 1, 1);
  });
}

template <class T>
StatusCode Decompose(const T* a, const T* b, QzRoute route, Pencil<T>& p) {
  if constexpr (!kIsComplex<T>) {
    if (route == QzRoute::Driver) return DecomposeByDriver(a, b, p);
  }
  return DecomposeStepByStep(a, b, p);
}

// --- Reordering

template <class T>
bool IsSingular(const Pencil<T>& p) {
  for (int32_t i = 0; i < p.n; ++i) {
    if (p.alpha[i] == Complex{} && p.beta[i] == T{}) return true;
  }
  return false;
}

// The eigenvalues travel with their blocks rather than being read again, so that an infinite one
// keeps its beta of exactly 0. Only a pair that has split has new ones.
template <class T>
void ExchangeEigenvalues(Pencil<T>& p, BlockPair pair) {
  const auto rotate = [=](auto* x) { std::rotate(x + pair.upper, x + pair.lower, x + pair.end); };
  rotate(p.alpha.data());
  rotate(p.beta);
  if constexpr (!kIsComplex<T>) {
    for (int32_t i = pair.upper; i < pair.end; i = p.Blocks().After(i)) {
      if (p.alpha[i].im == 0 || p.Blocks().StartsPair(i)) continue;
      p.alpha[i] = {p.s[i * p.n + i], 0};
      p.beta[i] = p.t[i * p.n + i];
    }
  }
}

StatusCode SortBlocks(Pencil<double>& p, EigenvalueOrder order) {
  const int32_t n = p.n;
  const auto isOutOfOrder = [&](int32_t i, int32_t k) {
    return CompareGeneralizedEigenvaluesReal(order, EigenvalueKey(order, p.alpha[i]),
                                             EigenvalueKey(order, p.alpha[k]), p.beta[i],
                                             p.beta[k]);
  };
  return SortDiagonalBlocks(p.Blocks(), isOutOfOrder, [&](BlockPair pair) {
    int32_t outcome = 0;
    RETURN_IF_ERROR(
        RunWithWorkspace<double>(outcome, [&](double* work, int32_t size, int32_t& info) {
          int32_t from = pair.upper + 1, to = pair.lower + 1;
          lapack::dtgexc_(p.wantQ, p.wantZ, n, p.s.data(), n, p.t.data(), n, p.q.data(), n,
                          p.z.data(), n, from, to, work, size, info);
        }));
    ExchangeEigenvalues(p, pair);
    return ExchangeStatus(outcome);
  });
}

StatusCode SortBlocks(Pencil<Complex>& p, EigenvalueOrder order) {
  const int32_t n = p.n;
  const auto isOutOfOrder = [&](int32_t i, int32_t k) {
    return CompareGeneralizedEigenvaluesComplex(order, p.alpha[i], p.alpha[k], p.beta[i],
                                                p.beta[k]);
  };
  return SortDiagonalBlocks(p.Blocks(), isOutOfOrder, [&](BlockPair pair) {
    int32_t to = pair.lower + 1, info;
    lapack::ztgexc_(p.wantQ, p.wantZ, n, p.s.data(), n, p.t.data(), n, p.q.data(), n, p.z.data(), n,
                    pair.upper + 1, to, info);
    ExchangeEigenvalues(p, pair);
    return ExchangeStatus(info);
  });
}

// LAPACK's exchanges multiply elements of S by elements of T, and do nothing if that underflows.
template <class T>
StatusCode SortBlocksAtUnitSize(Pencil<T>& p, EigenvalueOrder order) {
  const int exponentOfS = ScaleToUnitSize(p.s.data(), p.s.size());
  const int exponentOfT = ScaleToUnitSize(p.t.data(), p.t.size());
  ScaleByPowerOfTwo(p.alpha.data(), p.n, -exponentOfS);
  ScaleByPowerOfTwo(p.beta, p.n, -exponentOfT);
  RETURN_IF_ERROR(SortBlocks(p, order));
  ScaleByPowerOfTwo(p.s.data(), p.s.size(), exponentOfS);
  ScaleByPowerOfTwo(p.t.data(), p.t.size(), exponentOfT);
  return status::Success;
}

// The last iteration restores the standard form of the blocks, and gives alpha and beta anew.
template <class T>
StatusCode Reorder(Pencil<T>& p, EigenvalueOrder order) {
  if (order == EigenvalueOrder::None) return status::Success;
  if (IsSingular(p)) return status::WarningNotReordered;
  RETURN_IF_ERROR(SortBlocksAtUnitSize(p, order));
  return IterateFromHessenberg(p);
}

// --- Eigenvectors

// What LAPACK's eigenvector routines would refuse as an argument error: a complex diagonal in T,
// or a 2 × 2 block that overlaps another or whose part of T is not diagonal and regular.
template <class T>
bool HasIrregularBlock(const Pencil<T>& p) {
  const MatrixView t{p.t.data(), p.n};
  for (int32_t i = 0; i < p.n; ++i) {
    if (t[i][i] != T{RealPart(t[i][i])}) return true;
    if (!p.Blocks().StartsPair(i)) continue;
    if (t[i][i] == T{} || t[i + 1][i + 1] == T{} || t[i + 1][i] != T{}) return true;
    if (p.Blocks().StartsPair(i + 1)) return true;
  }
  return false;
}

// LAPACK keeps the vectors of a complex pair as their real and imaginary parts, in two columns.
void ExpandRealEigenvectors(DiagonalBlocks<double> blocks, const double* columns, Complex* out) {
  const int32_t n = blocks.n;
  for (int32_t j = 0; j < n; j = blocks.After(j)) {
    const bool isPair = blocks.StartsPair(j);
    for (int32_t k = 0; k < n; ++k) {
      out[k * n + j] = {columns[j * n + k], isPair ? columns[(j + 1) * n + k] : 0};
      if (isPair) out[k * n + j + 1] = Conjugate(out[k * n + j]);
    }
  }
}

// Uses up Q and Z.
template <class T>
StatusCode WriteEigenvectors(Pencil<T>& p, Complex* left, Complex* right) {
  if (HasIrregularBlock(p)) return status::InternalFailure;
  const int32_t n = p.n;
  const WorkArray<T> work(kIsComplex<T> ? 2 : 6, n);
  if (!work) return status::OutOfMemory;

  const char side = left && right ? 'B' : left ? 'L' : 'R';
  int32_t written, info;
  if constexpr (kIsComplex<T>) {
    lapack::ztgevc_(side, 'B', nullptr, n, p.s.data(), n, p.t.data(), n, p.q.data(), n, p.z.data(),
                    n, n, written, work.data(), p.scratch.data(), info, 1, 1);
  } else {
    lapack::dtgevc_(side, 'B', nullptr, n, p.s.data(), n, p.t.data(), n, p.q.data(), n, p.z.data(),
                    n, n, written, work.data(), info, 1, 1);
  }
  if (info != 0) return status::InternalFailure;

  const auto write = [&](const T* columns, Complex* out) {
    if (!out) return status::Success;
    if constexpr (kIsComplex<T>) {
      TransposeInto(columns, n, n, out);
    } else {
      ExpandRealEigenvectors(p.Blocks(), columns, out);
    }
    return CheckOverflow(columns, n * n);
  };
  return MergeStatus(write(p.q.data(), left), write(p.z.data(), right));
}

}  // namespace

template <class T>
StatusCode QzCore(const T* a, const T* b, int32_t n, EigenvalueOrder order, QzRoute route,
                  const QzOutputs<T>& out) {
  if (!IsValid(order)) return status::InvalidSelection;
  // The eigenvectors are complex, also those of a real pencil.
  if ((out.left || out.right) && n > 0 && !FitsInBlock<Complex>(int64_t{n} * n)) {
    return status::OutOfMemory;
  }
  RETURN_IF_ERROR(CheckFiniteMatrix(a, n, n));
  RETURN_IF_ERROR(CheckFiniteMatrix(b, n, n));
  Pencil<T> p(n, out);
  if (!p) return status::OutOfMemory;

  RETURN_IF_ERROR(Decompose(a, b, route, p));
  const StatusCode ordering = Reorder(p, order);
  RETURN_IF_ERROR(ordering);

  if (out.s) TransposeInto(p.s.data(), n, n, out.s);
  if (out.t) TransposeInto(p.t.data(), n, n, out.t);
  if (out.q) TransposeInto(p.q.data(), n, n, out.q);
  if (out.z) TransposeInto(p.z.data(), n, n, out.z);
  std::copy(p.alpha.begin(), p.alpha.end(), out.alpha);
  if (out.left || out.right) RETURN_IF_ERROR(WriteEigenvectors(p, out.left, out.right));
  return ordering;
}
QVM_INSTANTIATE_TWINS(QzCore);

StatusCode RealQzDecompose(const double* a, const double* b, int32_t n, EigenvalueOrder order,
                           const QzOutputs<double>& out) {
  if (n < 1) return status::SamplesNotPositive;
  const StatusCode result = RealQzCore(a, b, n, order, QzRoute::StepByStep, out);
  if (result != status::EigenvaluesTooClose) return result;
  return RealQzCore(a, b, n, order, QzRoute::Driver, out);
}

StatusCode ComplexQzDecompose(const Complex* a, const Complex* b, int32_t n, EigenvalueOrder order,
                              const QzOutputs<Complex>& out) {
  return ComplexQzCore(a, b, n, order, QzRoute::StepByStep, out);
}

template <class T>
StatusCode GeneralizedEigenvalues(const T* a, const T* b, int32_t n, Complex* alpha, T* beta,
                                  Complex* left, Complex* right) {
  return QzCore<T>(a, b, n, EigenvalueOrder::None, QzRoute::StepByStep,
                   {.alpha = alpha, .beta = beta, .left = left, .right = right});
}
QVM_INSTANTIATE_TWINS(GeneralizedEigenvalues);

template <class T>
StatusCode GeneralizedEigenvalueQuotients(const T* a, const T* b, int32_t n, Complex* lambda,
                                          Complex* left, Complex* right) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  const WorkArray<T> beta(n);
  if (!beta) return status::OutOfMemory;
  RETURN_IF_ERROR(GeneralizedEigenvalues(a, b, n, lambda, beta.data(), left, right));
  for (int32_t i = 0; i < n; ++i) lambda[i] /= beta[i];
  return status::Success;
}
QVM_INSTANTIATE_TWINS(GeneralizedEigenvalueQuotients);

}  // namespace quolsar
