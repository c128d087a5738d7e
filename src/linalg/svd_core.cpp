// Reduction to bidiagonal form, then implicitly shifted QR sweeps (Golub and Reinsch, 1970).
#include "linalg/svd_core.h"

#include <algorithm>
#include <cmath>

#include "foundation/binary_scaling.h"
#include "linalg/matrix_basics.h"
#include "linalg/reflections.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

// What is left of a rank-deficient matrix shrinks with every reflection. Below this size, the
// largest element being near 1, it counts as zero: its square would soon have no reciprocal.
constexpr double kVanishingSize = 0x1p-480;

// e[i] couples d[i - 1] and d[i]; e[0] is 0.
template <class T>
struct Bidiagonal {
  T* d;
  T* e;
  int32_t n;
};

// One singular vector to a row. The rows are empty when only the values are wanted.
template <class T>
struct Vectors {
  MatrixBlock<T> left;
  MatrixBlock<T> right;
};

// Row i of the matrix, to the right of the diagonal.
template <class T>
void CopyRowTail(MatrixBlock<T> columns, int32_t i, T* tail) {
  CopyStrided(columns[i + 1] + i, columns.stride, tail, 1, columns.rows - i - 1);
}

// Leaves the vector of the reflection in the place of what it clears; returns the diagonal element.
template <class T>
T ClearColumn(MatrixBlock<T> columns, int32_t i) {
  T* u = columns[i] + i;
  const int32_t length = columns.cols - i;
  const double scale = SumOfMagnitudes(u, length);
  if (scale <= kVanishingSize) return {};

  const Reflector<T> reflector = MakeReflector(u, length, scale, u[0], UnitPhase(u[0]));
  ReflectEachRow(columns.From(i + 1, i), u, u, [&](T sum) { return sum / reflector.halfSquare; });
  MultiplyRow(u, length, scale, u);
  return reflector.image * scale;
}

// The same for a row; returns the superdiagonal element.
template <class T>
T ClearRow(MatrixBlock<T> columns, int32_t i, T* scratch) {
  const int32_t length = columns.rows - i - 1;
  T* u = scratch;
  T* direction = scratch + length;
  CopyRowTail(columns, i, u);
  const double scale = SumOfMagnitudes(u, length);
  if (scale <= kVanishingSize) return {};

  const Reflector<T> reflector = MakeReflector(u, length, scale, u[0], UnitPhase(u[0]));
  for (int32_t c = 0; c < length; ++c) {
    direction[c] = u[c] / reflector.halfSquare;
    columns[i + 1 + c][i] = u[c] * scale;
  }
  ReflectEachColumn(columns.From(i + 1, i + 1), u, direction);
  return reflector.image * scale;
}

// Returns the size of the result: the largest |d[i]| + |e[i]|.
template <class T>
double Bidiagonalize(MatrixBlock<T> columns, Bidiagonal<T> b, T* scratch) {
  double norm = 0;
  b.e[0] = {};
  for (int32_t i = 0; i < b.n; ++i) {
    b.d[i] = ClearColumn(columns, i);
    if (i + 1 < b.n) b.e[i + 1] = ClearRow(columns, i, scratch);
    norm = std::max(norm, Magnitude(b.d[i]) + Magnitude(b.e[i]));
  }
  return norm;
}

// Applies I - 2 u uᴴ / uᴴu to each row.
void ComplexHouseholderReflector(const Complex* u, MatrixBlock<Complex> vectors) {
  double length = 0;
  ComplexVectorTwoNorm(u, vectors.cols, &length);
  const double factor = 2 / (length * length);
  ReflectEachRow(vectors, u, u, [=](Complex sum) { return factor * sum; });
}

template <class T>
void FormRightVectors(MatrixBlock<T> columns, Bidiagonal<T> b, MatrixBlock<T> right, T* scratch) {
  SetIdentity(right.data, b.n);
  for (int32_t i = b.n - 2; i >= 0; --i) {
    if (b.e[i + 1] == T{}) continue;
    const MatrixBlock<T> tails = right.From(i + 1, i + 1);
    T* u = scratch;
    CopyRowTail(columns, i, u);
    if constexpr (kIsComplex<T>) {
      ConjugateComplexArray(u, tails.cols);
      ComplexHouseholderReflector(u, tails);
    } else {
      T* direction = scratch + tails.cols;  // u[0] e[i + 1] is -uᵀu / 2
      for (int32_t c = 0; c < tails.cols; ++c) direction[c] = -u[c] / u[0] / b.e[i + 1];
      ReflectEachRow(tails, u, direction, [](double sum) { return sum; });
    }
  }
}

// In place, from the last column back; conj(d) u[0] is -uᴴu / 2.
template <class T>
void FormLeftVectors(MatrixBlock<T> columns, Bidiagonal<T> b) {
  for (int32_t i = b.n - 1; i >= 0; --i) {
    T* u = columns[i] + i;
    const int32_t length = columns.cols - i;
    for (int32_t c = i + 1; c < b.n; ++c) columns[c][i] = {};

    if (const T d = b.d[i]; d == T{}) {
      std::fill_n(u, length, T{});
    } else {
      const T reciprocal = T{1} / d;
      ReflectEachRow(columns.From(i + 1, i), u, u, [&](T sum) {
        if constexpr (kIsComplex<T>) {
          return -sum / RealPart(Conjugate(d) * u[0]);
        } else {
          return -sum / u[0] * reciprocal;
        }
      });
      MultiplyRow(u, length, reciprocal, u);
    }
    u[0] = T{RealPart(u[0]) + 1};
  }
}

// Moves the phases of the elements into the vectors.
void MakeReal(Bidiagonal<Complex> b, Vectors<Complex> vectors) {
  for (int32_t i = 0; i < b.n; ++i) {
    if (b.e[i].im != 0) {
      const Complex turn = Conjugate(UnitPhase(b.e[i]));
      b.e[i] = {Magnitude(b.e[i])};
      b.d[i] *= turn;
      MultiplyRow(vectors.right[i], vectors.right.cols, turn, vectors.right[i]);
    }
    if (b.d[i].im != 0) {
      const Complex phase = UnitPhase(b.d[i]);
      b.d[i] = {Magnitude(b.d[i])};
      if (i + 1 < b.n) b.e[i + 1] *= Conjugate(phase);
      MultiplyRow(vectors.left[i], vectors.left.cols, phase, vectors.left[i]);
    }
  }
}

bool IsNegligible(double x, double norm) { return std::abs(x) + norm == norm; }

// With d[first - 1] negligible, rotations from the left push e[first] along its row and out.
template <class T>
void CancelCoupling(Bidiagonal<double> b, int32_t first, int32_t last, double norm,
                    MatrixBlock<T> left) {
  double c = 0, s = 1;
  for (int32_t i = first; i <= last; ++i) {
    const double bulge = s * b.e[i];
    b.e[i] *= c;
    if (IsNegligible(bulge, norm)) return;
    const double length = ScaledHypot(bulge, b.d[i]);
    c = b.d[i] / length;
    s = -bulge / length;
    b.d[i] = length;
    RotateRows(left[first - 1], left[i], left.cols, c, s);
  }
}

// Returns the first index of the uncoupled block that ends at `last`.
template <class T>
int32_t SplitOffBlock(Bidiagonal<double> b, int32_t last, double norm, MatrixBlock<T> left) {
  int32_t first = last;
  for (; first > 0 && !IsNegligible(b.e[first], norm); --first) {
    if (IsNegligible(b.d[first - 1], norm)) {
      CancelCoupling(b, first, last, norm, left);
      break;
    }
  }
  return first;
}

// (d[first]² - shift) / d[first], with Wilkinson's shift from the trailing 2 x 2 block of BᵀB.
double ShiftedLeadingElement(Bidiagonal<double> b, int32_t first, int32_t last) {
  const double x = b.d[first], y = b.d[last - 1], z = b.d[last], g = b.e[last - 1], h = b.e[last];
  const double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2 * h * y);
  return ((x - z) * (x + z) + h * (y / (f + UnitPhase(f) * ScaledHypot(f, 1)) - h)) / x;
}

// Chases a bulge down the block, by rotations from the right and the left in turn.
template <class T>
void QrSweep(Bidiagonal<double> b, int32_t first, int32_t last, Vectors<T> vectors) {
  double diagonal = b.d[first];
  double pivot = ShiftedLeadingElement(b, first, last);
  double c = 1, s = 1;
  for (int32_t j = first; j < last; ++j) {
    double bulge = s * b.e[j + 1];
    double coupling = c * b.e[j + 1];
    b.e[j] = ScaledHypot(pivot, bulge);
    c = pivot / b.e[j];
    s = bulge / b.e[j];
    pivot = diagonal * c + coupling * s;
    coupling = coupling * c - diagonal * s;
    bulge = b.d[j + 1] * s;
    diagonal = b.d[j + 1] * c;
    RotateRows(vectors.right[j], vectors.right[j + 1], vectors.right.cols, c, s);

    b.d[j] = ScaledHypot(pivot, bulge);
    if (b.d[j] != 0) {
      c = pivot / b.d[j];
      s = bulge / b.d[j];
    }
    pivot = c * coupling + s * diagonal;
    diagonal = c * diagonal - s * coupling;
    RotateRows(vectors.left[j], vectors.left[j + 1], vectors.left.cols, c, s);
  }
  b.e[first] = 0;
  b.e[last] = pivot;
  b.d[last] = diagonal;
}

template <class T>
StatusCode Diagonalize(Bidiagonal<double> b, double norm, Vectors<T> vectors) {
  for (int32_t last = b.n - 1; last >= 0; --last) {
    for (int32_t sweeps = 0;; ++sweeps) {
      const int32_t first = SplitOffBlock(b, last, norm, vectors.left);
      if (first == last) break;
      if (sweeps == SvdIterationLimit - 1) return status::IterationLimit;
      QrSweep(b, first, last, vectors);
    }
    T* right = vectors.right[last];
    if (b.d[last] < 0) MultiplyRow(right, vectors.right.cols, -1.0, right);
    b.d[last] = std::abs(b.d[last]);
  }
  return status::Success;
}

template <class T>
void SortDescending(double* s, int32_t n, Vectors<T> vectors) {
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = i + 1; j < n; ++j) {
      if (s[j] <= s[i]) continue;
      std::swap(s[i], s[j]);
      vectors.left.SwapRows(i, j);
      vectors.right.SwapRows(i, j);
    }
  }
}

}  // namespace

template <class T>
StatusCode SvdCore(MatrixBlock<T> columns, double* s, T* right) {
  const int32_t n = columns.rows;
  WorkArray<T> work(4, n);
  WorkArray<double> realWork(2, n);
  if (!work || !realWork) return status::OutOfMemory;
  const Bidiagonal<T> reduced{&work[0], &work[n], n};
  const Bidiagonal<double> real{&realWork[0], &realWork[n], n};
  T* scratch = &work[2 * n];

  const int exponent = ScaleToUnitSize(columns.data, n * columns.cols);
  const double norm = Bidiagonalize(columns, reduced, scratch);

  Vectors<T> vectors{columns.WithoutColumns(), columns.WithoutColumns()};
  if (right) {
    vectors = {columns, MatrixBlock<T>(right, n, n)};
    FormRightVectors(columns, reduced, vectors.right, scratch);
    FormLeftVectors(columns, reduced);
  }
  if constexpr (kIsComplex<T>) MakeReal(reduced, vectors);
  for (int32_t i = 0; i < n; ++i) {
    real.d[i] = RealPart(reduced.d[i]);
    real.e[i] = RealPart(reduced.e[i]);
  }

  RETURN_IF_ERROR(Diagonalize(real, norm, vectors));
  SortDescending(real.d, n, vectors);
  for (int32_t i = 0; i < n; ++i) s[i] = std::ldexp(real.d[i], exponent);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(SvdCore);

}  // namespace quolsar
