// The stages that the real and the complex general eigenproblem have in common: balancing and
// scaling on the way in, and carrying eigenvalues and eigenvectors back to the caller's matrix.
#pragma once

#include <cmath>

#include "linalg/matrix.h"
#include "linalg/reflections.h"

namespace quolsar {

// A subdiagonal element this small, the matrix being scaled to size 1, is negligible whatever its
// neighbours: the iterations would go on to square it.
inline constexpr double kVanishingSubdiagonal = 0x1p-500;

template <class T>
class GeneralEigenproblem {
 public:
  // False if the memory cannot be had.
  GeneralEigenproblem(int32_t size, bool wantVectors);
  explicit operator bool() const {
    return elements_ && transform_ && record_ && values_ && vector_;
  }

  // Sets h to a balanced and scaled copy of a, and writes to w the eigenvalues that this isolates.
  StatusCode Prepare(const T* a, Complex* w);

  // Records an eigenvalue of h, and writes that of the caller's matrix to w.
  void SetEigenvalue(int32_t i, Complex value, Complex* w);
  Complex Eigenvalue(int32_t i) const { return values_[i]; }

  // Takes x[0 .. last], an eigenvector of the final h, to a unit eigenvector of the caller's
  // matrix, and makes that column j of v.
  void WriteEigenvector(const Complex* x, int32_t last, Complex* v, int32_t j);

  // Undoing a wide scaling magnifies the rounding errors in the vectors. After one, this sets h to
  // the unbalanced matrix and is true: reduce h to Hessenberg form, then repair the vectors.
  bool StartAgainUnbalanced();
  // Replaces the columns of v that do not fit their eigenvalue, if inverse iteration does better.
  void RepairEigenvectors(const Complex* w, Complex* v);

  int32_t n;
  // h is upper triangular outside these rows and columns; if it is so everywhere, high is -1.
  int32_t low = 0;
  int32_t high = 0;
  MatrixBlock<T> h{nullptr, 0, 0};
  // Row j is column j of the product Z of the similarity transformations that follow the balancing.
  // The rows are empty when no vectors are wanted.
  MatrixBlock<T> z{nullptr, 0, 0};

 private:
  void Isolate();
  void Exchange(int32_t i, int32_t position);
  bool BalanceIndex(int32_t i);
  int ChooseExponent() const;
  bool IsWidelyScaled() const;
  void CarryBack(const Complex* x, int32_t last);
  void UndoBalancing(Complex* x) const;
  double Residual(Complex value) const;

  WorkArray<T> elements_;
  WorkArray<T> transform_;
  // From low to high, the power of two that scales a column; elsewhere, the index exchanged.
  WorkArray<int32_t> record_;
  WorkArray<Complex> values_;
  WorkArray<Complex> vector_;
  int exponent_ = 0;
  // Taken only if vectors may need repair.
  WorkArray<T> original_;
  WorkArray<Complex> repairWork_;
};

// A step of back-substitution: x[i] = numerator / divisor. Nearly equal eigenvalues make the vector
// grow without bound, so a quotient above 1e100 becomes 1, and x[i + 1 .. last] shrinks to match.
// Returns the factor by which it has shrunk.
template <class T>
T SetComponent(T* x, int32_t i, int32_t last, T numerator, T divisor) {
  constexpr double kLargestComponent = 1e100;
  if (SumOfParts(numerator) <= kLargestComponent * SumOfParts(divisor)) {
    x[i] = numerator / divisor;
    return T{1};
  }
  const T factor = divisor / numerator;
  MultiplyRow(x + i + 1, last - i, factor, x + i + 1);
  x[i] = T{1};
  return factor;
}

// The sum of |re| + |im| over the upper triangle and `subdiagonals` diagonals below it.
template <class T>
double SumOverUpperPart(MatrixBlock<T> h, int32_t subdiagonals) {
  double sum = 0;
  for (int32_t i = 0; i < h.rows; ++i) {
    for (int32_t j = std::max(i - subdiagonals, 0); j < h.cols; ++j) sum += SumOfParts(h[i][j]);
  }
  return sum;
}

}  // namespace quolsar
