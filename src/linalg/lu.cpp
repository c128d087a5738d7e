// The LU factorisation, with its substitutions, solve and inverse.
#include "linalg/lu.h"

#include <algorithm>
#include <utility>

#include "foundation/binary_scaling.h"
#include "foundation/real_arrays.h"
#include "linalg/row_operations.h"

namespace quolsar {
namespace {

// Columns are eliminated in panels, whose rows of U stay in the cache while the rest of the matrix
// passes by. Every element still meets its subtractions one at a time, in column order.
constexpr int32_t kPanelWidth = 16;

// The divisor comes first: DivideBy(2, 6) is 3.
double DivideBy(double divisor, double dividend) { return dividend / divisor; }
Complex DivideBy(Complex divisor, Complex dividend) {
  return ComplexDivideSmith(divisor, dividend);
}

// Complex input must pass the finiteness check, while real input is checked for size, so NaNs in a
// real matrix can reach the elimination.
template <class T>
StatusCode CheckLuInput(const T* a, int32_t n) {
  return kIsComplex<T> ? CheckFiniteMatrix(a, n, n) : CheckMatrixSize<T>(n, n);
}

// Its size is 0 if the column holds only zeros and NaNs.
struct Pivot {
  // Counted from the top of the whole matrix, not from the diagonal.
  int32_t row;
  double size;
};

template <class T, class Measure>
Pivot FindFirstLargest(MatrixView<T> a, int32_t n, int32_t j, Measure measure) {
  Pivot pivot{j, 0};
  for (int32_t i = j; i < n; ++i) {
    // The strict comparison keeps the first of equals and passes over NaNs: from 3, -5, 5 it picks
    // the -5.
    if (const double size = measure(a[i][j]); size > pivot.size) pivot = {i, size};
  }
  return pivot;
}

template <class T>
Pivot ChoosePivot(MatrixView<T> a, int32_t n, int32_t j) {
  if constexpr (kIsComplex<T>) {
    // Squares order the elements as well as magnitudes do and need no root. But 1e200 squared
    // overflows and 1e-200 squared vanishes, so if the winner is out of range the search is
    // repeated with true magnitudes.
    const Pivot pivot = FindFirstLargest(a, n, j, [](T value) { return SquaredMagnitude(value); });
    if (!IsOutOfRange(pivot.size)) return pivot;
  }
  return FindFirstLargest(a, n, j, [](T value) { return Magnitude(value); });
}

// Eliminates column j from the columns before `panelEnd`.
template <class T>
void EliminateWithinPanel(MatrixView<T> a, int32_t n, int32_t j, int32_t panelEnd, bool hasPivot) {
  RunWidest([=]<class V>() QVM_INLINE_LAMBDA {
    const T* pivotRow = a[j];
    for (int32_t i = j + 1; i < n; ++i) {
      // Row i lies below row j, so the two do not overlap and the loop can be vectorised.
      T* __restrict row = a[i];
      // The multiplier stays in the place of the element it eliminates, and so builds up L.
      // Without a pivot the column is left as it is, which avoids a division by zero.
      const T multiplier = row[j] = hasPivot ? DivideBy(pivotRow[j], row[j]) : row[j];
      for (int32_t k = j + 1; k < panelEnd; ++k) row[k] -= multiplier * pivotRow[k];
    }
  });
}

template <class T>
void EliminateBeyondPanel(MatrixView<T> a, int32_t n, int32_t panelBegin, int32_t panelEnd) {
  // Row i takes multiples of the panel's rows above it, which this loop has already finished: in
  // the first panel, row 3 takes 3 rows and row 20 takes all 16. The order from the top down is
  // therefore essential.
  for (int32_t i = panelBegin + 1; i < n; ++i) {
    const int32_t finishedRows = std::min(i, panelEnd) - panelBegin;
    SubtractMultiples(a[i] + panelEnd, n - panelEnd, finishedRows, [=](int32_t k) {
      return RowMultiple<T>{a[i][panelBegin + k], a[panelBegin + k] + panelEnd};
    });
  }
}

template <class T>
StatusCode FactorNonsingular(T* a, int32_t n, PivotSequence pivots) {
  int32_t parity;
  const StatusCode result = Lu(a, n, pivots, &parity);
  // Lu completes a singular factorisation with a warning. Solving would divide by a zero on the
  // diagonal, so here it becomes an error.
  return result == status::WarningSingularMatrix ? status::SingularMatrix : result;
}

// Both substitutions for every column of the identity at once; `sums` is room for one row.
template <class T>
void SolveForIdentity(MatrixView<const T> lu, const PivotSequence pivots, int32_t n, T* sums,
                      MatrixView<T> x) {
  const auto subtractSolvedRows = [=](int32_t i, int32_t first, int32_t end) {
    // The products are gathered from zero and join x[i] in one addition at the end. sums already
    // holds them negated, hence the +=.
    std::fill_n(sums, n, T{});
    SubtractMultiples(sums, n, end - first, [=](int32_t k) {
      return RowMultiple<T>{lu[i][first + k], x[first + k]};
    });
    for (int32_t j = 0; j < n; ++j) x[i][j] += sums[j];
  };

  SetIdentity(x.data, n);
  for (int32_t i = 0; i < n; ++i) {
    // The exchanges run in the order in which Lu made them, which turns the identity into the row
    // permutation. Equal indices are skipped because swap_ranges needs ranges that do not overlap.
    if (pivots[i] != i) std::swap_ranges(x[i], x[i] + n, x[pivots[i]]);
  }
  // L has an implied unit diagonal, so this pass needs no division and row 0 is ready from the
  // start.
  for (int32_t i = 1; i < n; ++i) subtractSolvedRows(i, 0, i);
  for (int32_t i = n - 1; i >= 0; --i) {
    subtractSolvedRows(i, i + 1, n);
    // The diagonal must hold no zeros; GeneralInverse sees to that through FactorNonsingular.
    DivideRow(x[i], n, lu[i][i]);
  }
}

}  // namespace

// Works in place: U ends up on and above the diagonal, L's multipliers below it. For rows (2, 1)
// and (4, 3) the pivot is 4, so the rows change places, the multiplier is 0.5 and the last element
// is 1 - 0.5 · 3 = -0.5. The odd parity flips the sign of the diagonal's product: -(4 · -0.5) = 2,
// the determinant.
template <class T>
StatusCode Lu(T* a, int32_t n, PivotSequence pivots, int32_t* parity) {
  RETURN_IF_ERROR(CheckLuInput(a, n));
  const MatrixView rows{a, n};
  StatusCode result = status::Success;
  *parity = 0;
  for (int32_t panelBegin = 0; panelBegin < n; panelBegin += kPanelWidth) {
    const int32_t panelEnd = std::min(panelBegin + kPanelWidth, n);
    for (int32_t j = panelBegin; j < panelEnd; ++j) {
      const Pivot pivot = ChoosePivot(rows, n, j);
      pivots[j] = pivot.row;
      // The factorisation goes on, so the other columns are still eliminated.
      if (pivot.size == 0) result = status::WarningSingularMatrix;
      if (pivot.row != j) {
        // Whole rows are exchanged, so earlier multipliers and the columns beyond the panel move
        // along.
        std::swap_ranges(rows[j], rows[j] + n, rows[pivot.row]);
        *parity ^= 1;
      }
      EliminateWithinPanel(rows, n, j, panelEnd, pivot.size != 0);
    }
    // This needs the panel's final multipliers, and the next panel needs its result before
    // choosing a pivot.
    EliminateBeyondPanel(rows, n, panelBegin, panelEnd);
  }
  return result;
}
QVM_INSTANTIATE_TWINS(Lu);

template <class T>
StatusCode ForwardSubstitution(const T* lu, T* b, int32_t n, T* x, const PivotSequence pivots) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  // Pivots serve as indices below, so they are checked before anything is written.
  if (std::any_of(pivots, pivots + n, [n](int32_t row) { return row < 0 || row >= n; })) {
    return status::IndexOutOfRange;
  }
  x = CopyToOutput(b, n, x);
  for (int32_t i = 0; i < n; ++i) std::swap(x[i], x[pivots[i]]);
  for (int32_t i = 1; i < n; ++i) x[i] -= SumOfProducts(lu + i * n, x, i);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(ForwardSubstitution);

template <class T>
StatusCode BackSubstitution(const T* u, T* b, int32_t n, T* x) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  x = CopyToOutput(b, n, x);
  for (int32_t i = n - 1; i >= 0; --i) {
    const T* diagonal = u + i * n + i;
    // Returning here leaves x partly solved, and if x is null that is the caller's b.
    if (*diagonal == T{}) return status::SingularMatrix;
    x[i] = DivideBy(*diagonal, x[i] - SumOfProducts(diagonal + 1, x + i + 1, n - i - 1));
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(BackSubstitution);

template <class T>
StatusCode LuBackSolve(const T* lu, const PivotSequence pivots, T* b, int32_t n, T* x) {
  RETURN_IF_ERROR(ForwardSubstitution(lu, b, n, x, pivots));
  // The first pass left its result in x, or in b if x is null; the second works on that same
  // vector in place.
  return BackSubstitution<T>(lu, OutputOrInput(x, b), n, nullptr);
}
QVM_INSTANTIATE_TWINS(LuBackSolve);

StatusCode RealLuSolve(const double* a, int32_t n, double* b, double* x) {
  // n sets the size of the arrays, so it is checked before they are allocated.
  if (n < 1) return status::SamplesNotPositive;
  const WorkArray<double> lu(n, n);
  const WorkArray<int32_t> pivots(n);
  if (!lu || !pivots) return status::OutOfMemory;

  std::copy_n(a, lu.size(), lu.data());
  RETURN_IF_ERROR(FactorNonsingular(lu.data(), n, pivots.data()));
  return RealLuBackSolve(lu.data(), pivots.data(), b, n, x);
}

template <class T>
StatusCode InverseFromLu(T* lu, const PivotSequence pivots, int32_t n, T* out) {
  if (n < 1) return status::SamplesNotPositive;
  const WorkArray<T> factors(n, n), sums(n);
  if (!factors || !sums) return status::OutOfMemory;

  // `out` may be lu itself, and the solution overwrites it while the factors are still being read.
  std::copy_n(lu, factors.size(), factors.data());
  SolveForIdentity<T>({factors.data(), n}, pivots, n, sums.data(), {OutputOrInput(out, lu), n});
  return status::Success;
}
QVM_INSTANTIATE_TWINS(InverseFromLu);

template <class T>
StatusCode GeneralInverse(T* a, int32_t n, T* out) {
  RETURN_IF_ERROR(CheckLuInput(a, n));
  const WorkArray<int32_t> pivots(n);
  if (!pivots) return status::OutOfMemory;

  // The factors go into `out`, and the inverse then replaces them. With a null `out` this happens
  // in a, whose contents are lost even if it proves singular.
  out = CopyToOutput(a, n * n, out);
  RETURN_IF_ERROR(FactorNonsingular(out, n, pivots.data()));
  return InverseFromLu(out, pivots.data(), n, out);
}
QVM_INSTANTIATE_TWINS(GeneralInverse);

}  // namespace quolsar
