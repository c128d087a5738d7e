// Balancing by permutations and powers of two (Parlett and Reinsch, 1969), and its reversal.
#include "linalg/general_eigenproblem.h"

#include <algorithm>
#include <climits>

#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

// Balancing leaves alone whatever it could carry past this size.
constexpr double kNearOverflow = 0x1p1020;
// Below this size halving is inexact, and rounding can keep the sweeps going for ever.
constexpr double kNearUnderflow = 0x1p-1020;

// How many binary orders the rest of the matrix may stand above 1 once it is scaled. It leaves room
// for products with the components of a vector under back-substitution.
constexpr int kExponentHeadroom = 600;

// An eigenvector is repaired if an element of A·v - λ·v is above n times this, A being of size 1.
constexpr double kResidualTolerance = 1e-12;
// Balancing factors within this many binary orders of each other cannot lift rounding so far.
constexpr int32_t kHarmlessPowerRange = 8;

// Over line[first .. last], in steps of `stride`, without line[diagonal].
template <class T>
double OffDiagonalSum(const T* line, ptrdiff_t stride, int32_t first, int32_t last,
                      int32_t diagonal) {
  double sum = 0;
  for (int32_t j = first; j <= last; ++j) {
    if (j != diagonal) sum += SumOfParts(line[j * stride]);
  }
  return sum;
}

// The p for which column · 2^p and row / 2^p are closest, or 0 if their sum would fall by less than
// 5 %.
int BalancingPower(double column, double row) {
  const double sum = column + row;
  if (column == 0 || row == 0 || sum >= kNearOverflow || sum < kNearUnderflow) return 0;
  int power = 0;
  double grown = column;  // column · 4^power
  for (; grown < row / 2; grown *= 4) ++power;
  for (; grown >= row * 2; grown /= 4) --power;
  return std::ldexp(grown + row, -power) < 0.95 * sum ? power : 0;
}

// A step of inverse iteration on a Hessenberg matrix, with Wilkinson's start: solves U·x = (1, ...,
// 1) up to a factor, for the U that elimination makes of h - value.
template <class T>
void IterateInversely(MatrixBlock<T> h, Complex value, MatrixBlock<Complex> u, Complex* x) {
  const int32_t n = h.rows;
  std::transform(h[0], h[n], u[0], [](T element) { return Complex{element}; });
  for (int32_t i = 0; i < n; ++i) u[i][i] -= value;
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (u[i + 1][i] == Complex{}) continue;
    if (SumOfParts(u[i + 1][i]) > SumOfParts(u[i][i])) u.SwapRows(i, i + 1);
    SubtractMultiple(u[i + 1] + i, n - i, u[i + 1][i] / u[i][i], u[i] + i);
  }
  Complex target{1};
  for (int32_t i = n - 1; i >= 0; --i) {
    const Complex known = SumOfProducts(u[i] + i + 1, x + i + 1, n - i - 1);
    const Complex pivot = u[i][i] == Complex{} ? Complex{kEpsilon} : u[i][i];
    target *= SetComponent(x, i, n - 1, target - known, pivot);
  }
}

}  // namespace

template <class T>
GeneralEigenproblem<T>::GeneralEigenproblem(int32_t size, bool wantVectors)
    : n(size),
      elements_(n, n),
      transform_(n, wantVectors ? n : 0),
      record_(n),
      values_(n),
      vector_(n) {
  h = {elements_.data(), n, n};
  z = {transform_.data(), n, wantVectors ? n : 0};
}

template <class T>
StatusCode GeneralEigenproblem<T>::Prepare(const T* a, Complex* w) {
  std::copy_n(a, n * n, h.data);
  if (z.cols > 0) SetIdentity(z.data, n);

  Isolate();
  for (int32_t i = low; i <= high; ++i) record_[i] = 0;
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_t i = low; i <= high; ++i) changed |= BalanceIndex(i);
  }
  if (z.cols > 0 && IsWidelyScaled()) {
    original_ = WorkArray<T>(n, n);
    repairWork_ = WorkArray<Complex>(n + 1, n);
    if (!original_ || !repairWork_) return status::OutOfMemory;
    std::copy_n(a, n * n, original_.data());
  }

  exponent_ = ChooseExponent();
  for (int32_t i = 0; i < n; ++i) {
    if (i >= low && i <= high) continue;
    w[i] = Complex{h[i][i]};
    values_[i] = TimesPowerOfTwo(w[i], -exponent_);
  }
  ScaleByPowerOfTwo(h.data, n * n, -exponent_);
  return status::Success;
}

// Moves rows that hold nothing but their diagonal element to the bottom, and such columns to the
// left.
template <class T>
void GeneralEigenproblem<T>::Isolate() {
  low = 0;
  high = n - 1;
  for (int32_t i = high; i >= 0; --i) {
    if (OffDiagonalSum(h[i], 1, 0, high, i) != 0) continue;
    Exchange(i, high);
    i = high--;  // search again from the bottom
  }
  for (int32_t j = low; j <= high; ++j) {
    if (OffDiagonalSum(h[0] + j, n, low, high, j) != 0) continue;
    Exchange(j, low);
    j = low++;  // search again from the left
  }
}

template <class T>
void GeneralEigenproblem<T>::Exchange(int32_t i, int32_t position) {
  record_[position] = i;
  h.SwapColumns(i, position);
  h.SwapRows(i, position);
}

// Trades a power of two between row i and column i; false if none is worth it.
template <class T>
bool GeneralEigenproblem<T>::BalanceIndex(int32_t i) {
  const int power = BalancingPower(OffDiagonalSum(h[0] + i, n, low, high, i),
                                   OffDiagonalSum(h[i], 1, low, high, i));
  if (power == 0) return false;
  const double growing =
      power > 0 ? OffDiagonalSum(h[0] + i, n, 0, high, i) : OffDiagonalSum(h[i], 1, low, n - 1, i);
  if (std::ldexp(growing, std::abs(power)) >= kNearOverflow) return false;

  record_[i] += power;
  for (int32_t j = 0; j < n; ++j) {
    if (j == i) continue;
    h[i][j] = TimesPowerOfTwo(h[i][j], -power);
    h[j][i] = TimesPowerOfTwo(h[j][i], power);
  }
  return true;
}

template <class T>
bool GeneralEigenproblem<T>::IsWidelyScaled() const {
  int32_t lowest = 0, highest = 0;
  for (int32_t i = low; i <= high; ++i) {
    lowest = std::min(lowest, record_[i]);
    highest = std::max(highest, record_[i]);
  }
  return highest - lowest > kHarmlessPowerRange;
}

// The iterations square only the block from low to high, so its size is the one to bring near 1.
template <class T>
int GeneralEigenproblem<T>::ChooseExponent() const {
  const int whole = LargestExponent(h.data, n * n);
  double largest = 0;
  for (int32_t i = low; i <= high; ++i) {
    largest = std::max(largest, LargestPart(h[i] + low, high - low + 1));
  }
  return largest == 0 ? whole : std::max(std::ilogb(largest), whole - kExponentHeadroom);
}

template <class T>
void GeneralEigenproblem<T>::SetEigenvalue(int32_t i, Complex value, Complex* w) {
  values_[i] = value;
  w[i] = TimesPowerOfTwo(value, exponent_);
}

template <class T>
void GeneralEigenproblem<T>::WriteEigenvector(const Complex* x, int32_t last, Complex* v,
                                              int32_t j) {
  CarryBack(x, last);
  CopyStrided(vector_.data(), 1, v + j, n, n);
}

// Leaves the unit eigenvector of the caller's matrix in vector_.
template <class T>
void GeneralEigenproblem<T>::CarryBack(const Complex* x, int32_t last) {
  std::fill_n(vector_.data(), n, Complex{});
  for (int32_t c = 0; c <= last; ++c) {
    for (int32_t r = 0; r < n; ++r) vector_[r] += z[c][r] * x[c];
  }
  UndoBalancing(vector_.data());
  const double length = EuclideanLength(vector_.data(), n);
  if (length > 0) DivideRow(vector_.data(), n, length);
}

// The powers may span more than the range of double, so the largest result is brought near 1.
template <class T>
void GeneralEigenproblem<T>::UndoBalancing(Complex* x) const {
  const auto power = [&](int32_t i) { return i >= low && i <= high ? record_[i] : 0; };
  int largest = INT_MIN / 2;
  for (int32_t i = 0; i < n; ++i) {
    if (x[i] != Complex{}) largest = std::max(largest, LargestExponent(x + i, 1) + power(i));
  }
  for (int32_t i = 0; i < n; ++i) x[i] = TimesPowerOfTwo(x[i], power(i) - largest);

  for (int32_t i = low - 1; i >= 0; --i) std::swap(x[i], x[record_[i]]);
  for (int32_t i = high + 1; i < n; ++i) std::swap(x[i], x[record_[i]]);
}

template <class T>
bool GeneralEigenproblem<T>::StartAgainUnbalanced() {
  if (!original_) return false;
  exponent_ = ScaleToUnitSize(original_.data(), n * n);
  std::copy(original_.begin(), original_.end(), h.data);
  SetIdentity(z.data, n);
  low = 0;
  high = n - 1;
  std::fill(record_.begin(), record_.end(), 0);
  return true;
}

// The largest element of A·vector_ - value·vector_.
template <class T>
double GeneralEigenproblem<T>::Residual(Complex value) const {
  double largest = 0;
  for (int32_t i = 0; i < n; ++i) {
    Complex sum = -value * vector_[i];
    for (int32_t k = 0; k < n; ++k) sum += original_[i * n + k] * vector_[k];
    largest = std::max(largest, SumOfParts(sum));
  }
  return largest;
}

// Conjugate eigenvalues of a real matrix meet conjugate arithmetic, so their vectors stay a pair.
template <class T>
void GeneralEigenproblem<T>::RepairEigenvectors(const Complex* w, Complex* v) {
  Complex* x = &repairWork_[n * n];
  for (int32_t j = 0; j < n; ++j) {
    const Complex value = TimesPowerOfTwo(w[j], -exponent_);
    CopyStrided(v + j, n, vector_.data(), 1, n);
    const double before = Residual(value);
    if (before <= kResidualTolerance * n) continue;

    IterateInversely(h, value, {repairWork_.data(), n, n}, x);
    CarryBack(x, n - 1);
    if (AreFinite(vector_.data(), n) && Residual(value) < before) {
      CopyStrided(vector_.data(), 1, v + j, n, n);
    }
  }
}

template class GeneralEigenproblem<double>;
template class GeneralEigenproblem<Complex>;

}  // namespace quolsar
