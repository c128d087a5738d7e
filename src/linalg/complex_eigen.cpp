// Unitary reduction to Hessenberg form, the shifted QR iteration on a real subdiagonal, and
// back-substitution for the eigenvectors.
#include "linalg/complex_eigen.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "foundation/real_arrays.h"
#include "linalg/general_eigenproblem.h"
#include "linalg/matrix_basics.h"
#include "linalg/svd.h"
#include "linalg/symmetric_eigen.h"

namespace quolsar {
namespace {

using Problem = GeneralEigenproblem<Complex>;

constexpr int32_t kIterationLimit = 30;  // for each eigenvalue
// An exceptional shift breaks the cycles that the usual one falls into.
constexpr int32_t kExceptionalShiftPeriod = 10;
// From here on a subdiagonal element is also measured against the whole matrix: beside eigenvalues
// near zero it may never become small against its neighbours.
constexpr int32_t kStalledIterations = 20;

// (x, y) becomes (c x + s y, conj(c) y - s x).
struct Rotation {
  Complex c;
  double s;

  void Apply(Complex* x, Complex* y, int32_t n, ptrdiff_t stride = 1) const {
    for (ptrdiff_t i = 0; i < n * stride; i += stride) {
      const Complex first = x[i], second = y[i];
      x[i] = c * first + s * second;
      y[i] = Conjugate(c) * second - s * first;
    }
  }
};

// `scratch` holds 2n values.
void ReduceToHessenberg(Problem& problem, Complex* scratch) {
  const MatrixBlock<Complex> h = problem.h, z = problem.z;
  Complex* u = scratch;
  Complex* direction = scratch + problem.n;
  for (int32_t m = problem.low + 1; m < problem.high; ++m) {
    const int32_t length = problem.high - m + 1;
    CopyStrided(h[m] + m - 1, h.stride, u, 1, length);
    const double scale = SumOfParts(u, length);
    if (scale == 0) continue;
    const Reflector<Complex> reflector = MakeReflector(u, length, scale, u[0], UnitPhase(u[0]));
    h[m][m - 1] = reflector.image * scale;
    for (int32_t i = m + 1; i <= problem.high; ++i) h[i][m - 1] = {};

    for (int32_t i = 0; i < length; ++i) direction[i] = u[i] / reflector.halfSquare;
    ReflectEachColumn(h.Part(m, m, length, h.cols - m), u, direction);
    ConjugateComplexArray(u, length);
    ConjugateComplexArray(direction, length);
    ReflectEachRow(h.Part(0, m, problem.high + 1, length), u, direction,
                   [](Complex sum) { return sum; });
    ReflectEachColumn(z.Part(m, 0, length, z.cols), u, direction);
  }
}

// Makes h[i][j] real by taking its phase out of row i. The similarity is finished by TurnColumn.
Complex TurnRow(MatrixBlock<Complex> h, int32_t i, int32_t j) {
  const Complex phase = UnitPhase(h[i][j]);
  h[i][j] = {Magnitude(h[i][j])};
  MultiplyRow(h[i] + j + 1, h.cols - j - 1, Conjugate(phase), h[i] + j + 1);
  return phase;
}

void TurnColumn(Problem& problem, int32_t j, int32_t lastRow, Complex phase) {
  for (int32_t i = 0; i <= lastRow; ++i) problem.h[i][j] *= phase;
  MultiplyRow(problem.z[j], problem.z.cols, phase, problem.z[j]);
}

void MakeSubdiagonalReal(Problem& problem) {
  for (int32_t i = problem.low + 1; i <= problem.high; ++i) {
    if (problem.h[i][i - 1].im == 0) continue;
    TurnColumn(problem, i, std::min(i + 1, problem.high), TurnRow(problem.h, i, i - 1));
  }
}

// The first row of the uncoupled block that ends at `last`.
int32_t FindBlockStart(const Problem& problem, int32_t last, double alwaysNegligible) {
  const MatrixBlock<Complex> h = problem.h;
  int32_t i = last;
  for (; i > problem.low; --i) {
    const double neighbours = SumOfParts(h[i - 1][i - 1]) + SumOfParts(h[i][i]);
    if (std::abs(h[i][i - 1].re) <= std::max(kEpsilon * neighbours, alwaysNegligible)) break;
  }
  return i;
}

// The principal root from the modulus alone, so that a root on an axis is exactly on it.
Complex AlgebraicRoot(Complex x) {
  const double larger = std::sqrt((std::abs(x.re) + Magnitude(x)) / 2);
  if (larger == 0) return {};
  if (x.re >= 0) return {larger, x.im / (2 * larger)};
  return {std::abs(x.im) / (2 * larger), UnitPhase(x.im) * larger};
}

// The eigenvalue of the trailing 2 × 2 block that is nearer to its last element.
Complex WilkinsonShift(MatrixBlock<Complex> h, int32_t last) {
  const Complex corner = h[last][last];
  const Complex coupling = h[last - 1][last] * h[last][last - 1].re;
  const Complex halfGap = (h[last - 1][last - 1] - corner) / 2;
  Complex root = AlgebraicRoot(halfGap * halfGap + coupling);
  if (halfGap.re * root.re + halfGap.im * root.im < 0) root = -root;
  return halfGap + root == Complex{} ? corner : corner - coupling / (halfGap + root);
}

Complex ExceptionalShift(MatrixBlock<Complex> h, int32_t last) {
  return {std::abs(h[last][last - 1].re) + (last < 2 ? 0 : std::abs(h[last - 1][last - 2].re))};
}

// Factors the block as QR, with a real diagonal in R, and forms RQ.
void QrStep(Problem& problem, int32_t first, int32_t last, Rotation* rotations) {
  const MatrixBlock<Complex> h = problem.h, z = problem.z;
  for (int32_t i = first; i < last; ++i) {
    const double below = std::exchange(h[i + 1][i], {}).re;
    const double length = ScaledHypot(Magnitude(h[i][i]), below);
    rotations[i] = {h[i][i] / length, below / length};
    h[i][i] = {length};
    Rotation{Conjugate(rotations[i].c), rotations[i].s}.Apply(h[i] + i + 1, h[i + 1] + i + 1,
                                                              h.cols - i - 1);
  }
  const bool turned = h[last][last].im != 0;
  const Complex phase = turned ? TurnRow(h, last, last) : Complex{1};

  for (int32_t j = first; j < last; ++j) {
    rotations[j].Apply(h[0] + j, h[0] + j + 1, j + 2, h.stride);
    rotations[j].Apply(z[j], z[j + 1], z.cols);
  }
  if (turned) TurnColumn(problem, last, last, phase);
}

// Leaves h upper triangular.
StatusCode IterateToSchurForm(Problem& problem, Rotation* rotations, Complex* w) {
  const MatrixBlock<Complex> h = problem.h;
  const double roundingLevel = kEpsilon * SumOverUpperPart(h, 1);
  Complex origin{};  // what has been taken from the diagonal of the rows not yet deflated
  for (int32_t last = problem.high; last >= problem.low; --last) {
    for (int32_t iterations = 0;; ++iterations) {
      const int32_t first = FindBlockStart(
          problem, last, iterations < kStalledIterations ? kVanishingSubdiagonal : roundingLevel);
      if (first == last) break;
      if (iterations == kIterationLimit) return status::IterationLimit;

      const bool exceptional = iterations > 0 && iterations % kExceptionalShiftPeriod == 0;
      const Complex shift = exceptional ? ExceptionalShift(h, last) : WilkinsonShift(h, last);
      for (int32_t i = problem.low; i <= last; ++i) h[i][i] -= shift;
      origin += shift;
      QrStep(problem, first, last, rotations);
    }
    problem.SetEigenvalue(last, h[last][last] += origin, w);
  }
  return status::Success;
}

void WriteEigenvectors(Problem& problem, Complex* x, Complex* v) {
  const Complex tiny{std::max(kEpsilon * SumOverUpperPart(problem.h, 0), kSmallestNormal)};
  for (int32_t j = 0; j < problem.n; ++j) {
    x[j] = {1};
    for (int32_t i = j - 1; i >= 0; --i) {
      const Complex gap = problem.Eigenvalue(j) - problem.Eigenvalue(i);
      SetComponent(x, i, j, SumOfProducts(problem.h[i] + i + 1, x + i + 1, j - i),
                   gap == Complex{} ? tiny : gap);
    }
    problem.WriteEigenvector(x, j, v, j);
  }
}

}  // namespace

StatusCode ComplexGeneralEigen(Complex* a, int32_t n, EigenJob job, Complex* w, Complex* v) {
  if (!IsValid(job)) return status::InvalidSelection;
  RETURN_IF_ERROR(CheckFiniteMatrix(a, n, n));
  const bool wantVectors = job == EigenJob::ValuesAndVectors;
  Problem problem(n, wantVectors);
  WorkArray<Complex> scratch(2, n);
  WorkArray<Rotation> rotations(n);
  if (!problem || !scratch || !rotations) return status::OutOfMemory;

  RETURN_IF_ERROR(problem.Prepare(a, w));
  ReduceToHessenberg(problem, scratch.data());
  MakeSubdiagonalReal(problem);
  RETURN_IF_ERROR(IterateToSchurForm(problem, rotations.data(), w));
  if (!wantVectors) return status::Success;

  v = OutputOrInput(v, a);
  WriteEigenvectors(problem, scratch.data(), v);
  if (problem.StartAgainUnbalanced()) {
    ReduceToHessenberg(problem, scratch.data());
    problem.RepairEigenvectors(w, v);
  }
  return status::Success;
}

StatusCode ComplexEigen(Complex* a, int32_t n, int32_t kind, EigenJob job, Complex* w, Complex* v) {
  if (n < 1) return status::SamplesNotPositive;
  if (kind == QvmGeneralEigenproblem) return ComplexGeneralEigen(a, n, job, w, v);
  if (kind != QvmHermitianEigenproblem) return status::InvalidSelection;
  return WriteAsComplex(n, w, [=](double* values) { return HermitianEigen(a, n, job, values, v); });
}

}  // namespace quolsar
