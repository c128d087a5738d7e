// Elimination to Hessenberg form, Francis's double-shift QR iteration, and back-substitution for
// the eigenvectors (Martin, Peters and Wilkinson, 1968 and 1970).
#include "linalg/real_eigen.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "linalg/general_eigenproblem.h"

namespace quolsar {
namespace {

using Problem = GeneralEigenproblem<double>;

constexpr int32_t kIterationLimit = 40;  // for each eigenvalue or pair
// Exceptional shifts break the cycles that the usual ones fall into.
constexpr int32_t kExceptionalShiftPeriod = 10;

// The roots of (s - upper)(s - lower) = coupling: the eigenvalues of a 2 × 2 block.
struct ShiftPair {
  double upper;
  double lower;
  double coupling;
};

// The three leading elements of a column that a reflection is to clear, divided by `scale`.
struct Bulge {
  double p, q, r;
  double scale;
};

Bulge ScaledBulge(double p, double q, double r) {
  const double scale = std::abs(p) + std::abs(q) + std::abs(r);
  return scale == 0 ? Bulge{} : Bulge{p / scale, q / scale, r / scale, scale};
}

// Gaussian elimination with partial pivoting, each step completed to a similarity.
void ReduceToHessenberg(Problem& problem) {
  const MatrixBlock<double> h = problem.h, z = problem.z;
  for (int32_t m = problem.low + 1; m < problem.high; ++m) {
    int32_t pivot = m;
    for (int32_t i = m + 1; i <= problem.high; ++i) {
      if (std::abs(h[i][m - 1]) > std::abs(h[pivot][m - 1])) pivot = i;
    }
    h.SwapRows(pivot, m);
    h.SwapColumns(pivot, m);
    z.SwapRows(pivot, m);

    for (int32_t i = m + 1; i <= problem.high; ++i) {
      if (h[i][m - 1] == 0) continue;
      const double multiplier = std::exchange(h[i][m - 1], 0) / h[m][m - 1];
      SubtractMultiple(h[i] + m, h.cols - m, multiplier, h[m] + m);
      for (int32_t r = 0; r <= problem.high; ++r) h[r][m] += multiplier * h[r][i];
      SubtractMultiple(z[m], z.cols, -multiplier, z[i]);
    }
  }
}

// The first row of the uncoupled block that ends at `last`.
int32_t FindBlockStart(const Problem& problem, int32_t last, double norm) {
  const MatrixBlock<double> h = problem.h;
  int32_t i = last;
  for (; i > problem.low; --i) {
    const double neighbours = std::abs(h[i - 1][i - 1]) + std::abs(h[i][i]);
    const double negligible = kEpsilon * (neighbours == 0 ? norm : neighbours);
    if (std::abs(h[i][i - 1]) <= std::max(negligible, kVanishingSubdiagonal)) break;
  }
  return i;
}

ShiftPair TrailingBlock(MatrixBlock<double> h, int32_t last) {
  return {h[last - 1][last - 1], h[last][last], h[last][last - 1] * h[last - 1][last]};
}

// Moves the origin to the last diagonal element, and picks shifts that owe nothing to a symmetry.
ShiftPair TakeExceptionalShift(Problem& problem, int32_t last, double* origin) {
  const MatrixBlock<double> h = problem.h;
  const double corner = h[last][last];
  *origin += corner;
  for (int32_t i = problem.low; i <= last; ++i) h[i][i] -= corner;
  const double size = std::abs(h[last][last - 1]) + std::abs(h[last - 1][last - 2]);
  return {0.75 * size, 0.75 * size, -0.4375 * size * size};
}

// The first column of (H - s₁)(H - s₂) for the block that starts at row m.
Bulge ShiftedColumn(MatrixBlock<double> h, int32_t m, ShiftPair shifts) {
  const double toLower = shifts.lower - h[m][m], toUpper = shifts.upper - h[m][m];
  return ScaledBulge((toLower * toUpper - shifts.coupling) / h[m + 1][m] + h[m][m + 1],
                     h[m + 1][m + 1] - h[m][m] - toLower - toUpper, h[m + 2][m + 1]);
}

// Two small subdiagonal elements in a row let a sweep start below the top of the block.
int32_t FindSweepStart(MatrixBlock<double> h, int32_t first, int32_t last, ShiftPair shifts) {
  int32_t m = last - 2;
  for (; m > first; --m) {
    const Bulge bulge = ShiftedColumn(h, m, shifts);
    const double spill = std::abs(h[m][m - 1]) * (std::abs(bulge.q) + std::abs(bulge.r));
    const double neighbours =
        std::abs(h[m - 1][m - 1]) + std::abs(h[m][m]) + std::abs(h[m + 1][m + 1]);
    if (spill <= kEpsilon * std::abs(bulge.p) * neighbours) break;
  }
  return m;
}

// Takes (probeᵀ v) · direction from each of `count` vectors v. A vector has kOrder elements, `gap`
// apart, and starts `step` after the one before.
template <int kOrder>
QVM_INLINE void ReflectShortVectors(double* first, ptrdiff_t gap, ptrdiff_t step, int32_t count,
                                    const double* probe, const double* direction) {
  for (int32_t j = 0; j < count; ++j) {
    double* v = first + j * step;
    double sum = probe[0] * v[0];
    for (int i = 1; i < kOrder; ++i) sum += probe[i] * v[i * gap];
    for (int i = 0; i < kOrder; ++i) v[i * gap] -= sum * direction[i];
  }
}

// The similarity that takes the bulge to (-length, 0, 0), on kOrder rows and columns from k.
template <int kOrder>
void ReflectBulge(Problem& problem, int32_t k, int32_t last, Bulge bulge, double length) {
  RunWidest([=, h = problem.h, z = problem.z]<class V>() QVM_INLINE_LAMBDA {
    const double head = bulge.p + length;
    const double u[] = {1, bulge.q / head, bulge.r / head};
    const double scaledU[] = {head / length, bulge.q / length, bulge.r / length};
    ReflectShortVectors<kOrder>(h[k] + k, h.stride, 1, h.cols - k, u, scaledU);
    ReflectShortVectors<kOrder>(h[0] + k, 1, h.stride, std::min(last, k + 3) + 1, scaledU, u);
    ReflectShortVectors<kOrder>(z[k], z.stride, 1, z.cols, scaledU, u);
  });
}

// Removes the bulge from column k - 1.
Bulge LiftBulge(MatrixBlock<double> h, int32_t k, int32_t last) {
  return ScaledBulge(h[k][k - 1], std::exchange(h[k + 1][k - 1], 0),
                     k + 2 <= last ? std::exchange(h[k + 2][k - 1], 0) : 0);
}

void DoubleShiftSweep(Problem& problem, int32_t first, int32_t last, ShiftPair shifts) {
  const MatrixBlock<double> h = problem.h;
  const int32_t start = FindSweepStart(h, first, last, shifts);
  for (int32_t k = start; k < last; ++k) {
    const Bulge bulge = k == start ? ShiftedColumn(h, k, shifts) : LiftBulge(h, k, last);
    if (bulge.scale == 0) continue;
    const double length =
        UnitPhase(bulge.p) * std::sqrt(bulge.p * bulge.p + bulge.q * bulge.q + bulge.r * bulge.r);
    if (k != start) {
      h[k][k - 1] = -length * bulge.scale;
    } else if (k != first) {
      h[k][k - 1] = -h[k][k - 1];
    }
    (k + 2 <= last ? ReflectBulge<3> : ReflectBulge<2>)(problem, k, last, bulge, length);
  }
}

// Makes a 2 × 2 block triangular by turning (c, s), one of its eigenvectors, onto the first axis.
void RotateRealPair(Problem& problem, int32_t last, double c, double s) {
  const MatrixBlock<double> h = problem.h, z = problem.z;
  const Bulge scaled = ScaledBulge(c, s, 0);
  const double length = std::sqrt(scaled.p * scaled.p + scaled.q * scaled.q);
  c = scaled.p / length;
  s = scaled.q / length;
  RotateRows(h[last - 1] + last - 1, h[last] + last - 1, h.cols - last + 1, c, s);
  for (int32_t i = 0; i <= last; ++i) RotateRows(h[i] + last - 1, h[i] + last, 1, c, s);
  RotateRows(z[last - 1], z[last], z.cols, c, s);
}

void DeflatePair(Problem& problem, int32_t last, double origin, Complex* w) {
  const MatrixBlock<double> h = problem.h;
  const ShiftPair block = TrailingBlock(h, last);
  const double halfGap = (block.upper - block.lower) / 2;
  const double discriminant = halfGap * halfGap + block.coupling;
  const double root = std::sqrt(std::abs(discriminant));
  h[last - 1][last - 1] += origin;
  const double corner = h[last][last] += origin;

  if (discriminant < 0) {
    problem.SetEigenvalue(last - 1, {corner + halfGap, root}, w);
    problem.SetEigenvalue(last, {corner + halfGap, -root}, w);
    return;
  }
  const double offset = halfGap + UnitPhase(halfGap) * root;  // the larger; their product is known
  problem.SetEigenvalue(last - 1, {corner + offset}, w);
  problem.SetEigenvalue(last, {offset == 0 ? corner : corner - block.coupling / offset}, w);
  if (problem.z.cols > 0) RotateRealPair(problem, last, offset, h[last][last - 1]);
}

// Leaves h triangular but for a 2 × 2 block at each complex pair.
StatusCode IterateToSchurForm(Problem& problem, double norm, Complex* w) {
  double origin = 0;  // what has been taken from the diagonal of the rows not yet deflated
  for (int32_t last = problem.high, iterations = 0; last >= problem.low;) {
    const int32_t first = FindBlockStart(problem, last, norm);
    if (first + 2 <= last) {
      if (iterations == kIterationLimit) return status::IterationLimit;
      const bool exceptional = iterations > 0 && iterations % kExceptionalShiftPeriod == 0;
      DoubleShiftSweep(problem, first, last,
                       exceptional ? TakeExceptionalShift(problem, last, &origin)
                                   : TrailingBlock(problem.h, last));
      ++iterations;
      continue;
    }
    if (first == last) {
      problem.SetEigenvalue(last, {problem.h[last][last] += origin}, w);
    } else {
      DeflatePair(problem, last, origin, w);
    }
    last = first - 1;
    iterations = 0;
  }
  return status::Success;
}

// Solves (h - value) x = 0 upwards, given the last components of x. `tiny` stands in for a zero
// divisor.
struct BackSubstitution {
  const Problem& problem;
  Complex value;
  Complex* x;
  int32_t last;
  double tiny;

  Complex Pivot(int32_t i) const { return Complex{problem.h[i][i]} - value; }

  Complex KnownTerms(int32_t i, int32_t from) const {
    Complex sum{};
    for (int32_t j = from; j <= last; ++j) sum += problem.h[i][j] * x[j];
    return sum;
  }

  void SolveRow(int32_t i) const {
    const Complex pivot = Pivot(i);
    SetComponent(x, i, last, -KnownTerms(i, i + 1), pivot == Complex{} ? Complex{tiny} : pivot);
  }

  // Rows i and i + 1: x[i] by Cramer's rule, then x[i + 1] from the row with the larger divisor.
  void SolveBlock(int32_t i) const {
    const double above = problem.h[i][i + 1], below = problem.h[i + 1][i];
    const Complex upper = KnownTerms(i, i + 2), lower = KnownTerms(i + 1, i + 2);
    const Complex pair = problem.Eigenvalue(i), gap = Complex{pair.re} - value;
    Complex determinant{gap.re * gap.re + pair.im * pair.im - gap.im * gap.im, 2 * gap.re * gap.im};
    if (determinant == Complex{}) {
      const double size =
          SumOfParts(Pivot(i)) + std::abs(above) + std::abs(below) + std::abs(Pivot(i + 1).re);
      determinant = {std::max(tiny * size, kSmallestNormal)};
    }
    x[i + 1] = {};
    const Complex shrunk =
        SetComponent(x, i, last, above * lower - Pivot(i + 1) * upper, determinant);
    x[i + 1] = std::abs(above) > SumOfParts(Pivot(i + 1))
                   ? (-upper * shrunk - Pivot(i) * x[i]) / above
                   : (-lower * shrunk - below * x[i]) / Pivot(i + 1);
  }

  // The eigenvector of a complex pair's own block, with an imaginary last component.
  void StartPair() const {
    const double above = problem.h[last - 1][last], below = problem.h[last][last - 1];
    x[last] = {0, 1};
    x[last - 1] = std::abs(below) > std::abs(above) ? -(Pivot(last) * x[last]) / below
                                                    : Complex{0, -above} / Pivot(last - 1);
  }

  void SolveRowsAbove(int32_t row) const {
    for (int32_t i = row - 1; i >= 0; --i) {
      if (problem.Eigenvalue(i).im < 0) {
        SolveBlock(--i);
      } else {
        SolveRow(i);
      }
    }
  }
};

void WriteEigenvectors(Problem& problem, double norm, Complex* x, Complex* v) {
  const int32_t n = problem.n;
  for (int32_t j = 0; j < n; ++j) {
    const Complex value = problem.Eigenvalue(j);
    if (value.im < 0) {
      for (int32_t r = 0; r < n; ++r) v[r * n + j] = Conjugate(v[r * n + j - 1]);
      continue;
    }
    const int32_t last = value.im > 0 ? j + 1 : j;
    const BackSubstitution system{problem, value, x, last,
                                  std::max(kEpsilon * norm, kSmallestNormal)};
    x[j] = {1};
    if (last != j) system.StartPair();
    system.SolveRowsAbove(j);
    problem.WriteEigenvector(x, last, v, j);
  }
}

}  // namespace

StatusCode RealGeneralEigen(const double* a, int32_t n, EigenJob job, Complex* w, Complex* v) {
  const bool wantVectors = job == EigenJob::ValuesAndVectors && v;
  // The eigenvectors are complex.
  if (wantVectors && n > 0 && !FitsInBlock<Complex>(int64_t{n} * n)) return status::OutOfMemory;
  RETURN_IF_ERROR(CheckEigenproblem(a, n, job));
  Problem problem(n, wantVectors);
  WorkArray<Complex> scratch(n);
  if (!problem || !scratch) return status::OutOfMemory;

  RETURN_IF_ERROR(problem.Prepare(a, w));
  ReduceToHessenberg(problem);
  const double norm = SumOverUpperPart(problem.h, 1);
  RETURN_IF_ERROR(IterateToSchurForm(problem, norm, w));
  if (!wantVectors) return status::Success;

  WriteEigenvectors(problem, norm, scratch.data(), v);
  if (problem.StartAgainUnbalanced()) {
    ReduceToHessenberg(problem);
    problem.RepairEigenvectors(w, v);
  }
  return status::Success;
}

}  // namespace quolsar
