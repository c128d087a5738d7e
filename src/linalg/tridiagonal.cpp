// Householder tridiagonalisation from the last row up, and the QL iteration with Wilkinson's shift.
#include "linalg/tridiagonal.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "linalg/reflections.h"

namespace quolsar {
namespace {

constexpr int32_t kIterationLimit = 30;  // for each eigenvalue

// Replaces the Hermitian matrix a by P a P, for the reflection P of the conjugate of u. Updating
// both triangles doubles that work, but every loop then runs along a row.
template <class T>
void ReflectBothSides(MatrixBlock<T> a, const T* u, double halfSquare, T* q) {
  const int32_t n = a.rows;
  std::fill_n(q, n, T{});
  SubtractMultiples(q, n, n, [=](int32_t k) { return RowMultiple<T>{-u[k], a[k]}; });
  DivideRow(q, n, halfSquare);
  double overlap = 0;
  for (int32_t j = 0; j < n; ++j) overlap += RealPart(Conjugate(q[j]) * u[j]);
  SubtractMultiple(q, n, T{overlap / (halfSquare + halfSquare)}, u);

  RunWidest([=]<class V>() QVM_INLINE_LAMBDA {
    for (int32_t j = 0; j < n; ++j) {
      const T uj = Conjugate(u[j]), qj = Conjugate(q[j]);
      T* row = a[j];
      for (int32_t k = 0; k < n; ++k) row[k] -= uj * q[k] + qj * u[k];
    }
  });
}

// Clears row i up to its subdiagonal element, which is the image returned, and leaves the vector of
// the reflection there. A halfSquare of 0 means that none was needed.
template <class T>
Reflector<T> ClearRow(MatrixBlock<T> a, int32_t i, T* scratch) {
  T* u = a[i];
  T& pivot = u[i - 1];
  const double scale = SumOfParts(u, i);
  if (i == 1 || scale == 0) return {pivot, 0};
  const Reflector<T> reflector =
      MakeReflector(u, i, scale, pivot, pivot == T{} ? T{-1} : UnitPhase(pivot));
  ReflectBothSides(a.Part(0, 0, i, i), u, reflector.halfSquare, scratch);
  return {reflector.image * scale, reflector.halfSquare};
}

// Grows Qᵀ, in the leading i rows and columns, by the reflection that row i holds.
template <class T>
void AccumulateReflection(MatrixBlock<T> a, int32_t i, double halfSquare, T* scratch) {
  if (halfSquare != 0) {
    T* probe = a[i];
    for (int32_t k = 0; k < i; ++k) {
      probe[k] = Conjugate(probe[k]);
      scratch[k] = probe[k] / halfSquare;
    }
    ReflectEachRow(a.Part(0, 0, i, i), probe, scratch, [](T sum) { return sum; });
  }
  for (int32_t k = 0; k < i; ++k) a[i][k] = a[k][i] = T{};
  a[i][i] = T{1};
}

// Moves the phases of the subdiagonal into the vectors.
void MakeCouplingsReal(const Complex* couplings, double* e, MatrixBlock<Complex> vectors) {
  Complex phase{1};
  for (int32_t i = vectors.rows - 2; i >= 0; --i) {
    e[i] = Magnitude(couplings[i]);
    phase = e[i] == 0 ? Complex{1} : UnitPhase(phase * Conjugate(UnitPhase(couplings[i])));
    MultiplyRow(vectors[i], vectors.cols, phase, vectors[i]);
  }
}

// A coupling below this is noise, whatever its neighbours. Without such a floor the iteration
// follows the null space of a rank-deficient matrix down into the subnormal numbers.
double CouplingFloor(const double* d, const double* e, int32_t n) {
  double largest = 0;
  for (int32_t i = 0; i < n; ++i) largest = std::max(largest, std::abs(d[i]) + std::abs(e[i]));
  return kEpsilon * kEpsilon * largest;
}

// d[first] less the nearer eigenvalue of the 2 × 2 block that starts there.
double DistanceToShift(const double* d, const double* e, int32_t first) {
  const double ratio = (d[first + 1] - d[first]) / (2 * e[first]);
  return e[first] / (ratio + UnitPhase(ratio) * std::sqrt(ratio * ratio + 1));
}

struct Rotation {
  double c;
  double s;
  double length;
};

// (c, s) · length = (x, y); the length has the sign of the larger of the two.
Rotation RotationFromRatio(double x, double y) {
  if (y == 0) return {1, 0, x};
  const bool steep = std::abs(y) >= std::abs(x);
  const double ratio = steep ? x / y : y / x;
  const double root = std::sqrt(ratio * ratio + 1), larger = 1 / root;
  return steep ? Rotation{ratio * larger, larger, y * root}
               : Rotation{larger, ratio * larger, x * root};
}

// The shift enters only through the first rotation.
void ImplicitQlSweep(double* d, double* e, int32_t first, int32_t last,
                     MatrixBlock<double> vectors) {
  double pivot = d[last] - d[first] + DistanceToShift(d, e, first);
  double moved = 0;  // from one diagonal element to the next
  Rotation turn{1, 1};
  for (int32_t i = last - 1; i >= first; --i) {
    const double coupling = turn.c * e[i];
    turn = RotationFromRatio(pivot, turn.s * e[i]);
    e[i + 1] = turn.length;
    const double diagonal = d[i + 1] - moved;
    const double change = (d[i] - diagonal) * turn.s + 2 * turn.c * coupling;
    moved = turn.s * change;
    d[i + 1] = diagonal + moved;
    pivot = turn.c * change - coupling;
    RotateRows(vectors[i], vectors[i + 1], vectors.cols, turn.c, -turn.s);
  }
  d[first] -= moved;
  e[first] = pivot;
  e[last] = 0;
}

// For a diagonal from which the shift has been taken.
void ShiftedQlSweep(double* d, double* e, int32_t first, int32_t last,
                    MatrixBlock<Complex> vectors) {
  double pivot = d[last], c = 1, s = 0;
  for (int32_t i = last - 1; i >= first; --i) {
    const double coupling = c * e[i], diagonal = c * pivot;
    const double length = ScaledHypot(pivot, e[i]);
    e[i + 1] = s * length;
    s = e[i] / length;
    c = pivot / length;
    pivot = c * d[i] - s * coupling;
    d[i + 1] = diagonal + s * (c * coupling + s * d[i]);
    RotateRows(vectors[i], vectors[i + 1], vectors.cols, c, -s);
  }
  e[first] = s * pivot;
  d[first] = c * pivot;
}

}  // namespace

template <class T>
void Tridiagonalize(MatrixBlock<T> a, EigenJob job, double* d, double* e, T* scratch) {
  const int32_t n = a.rows;
  const bool wantVectors = job == EigenJob::ValuesAndVectors;
  T* couplings = scratch + n;
  double* halfSquares = d;  // until the diagonal takes their place
  halfSquares[0] = 0;
  for (int32_t i = n - 1; i >= 1; --i) {
    const Reflector<T> reflector = ClearRow(a, i, scratch);
    couplings[i - 1] = reflector.image;
    halfSquares[i] = reflector.halfSquare;
  }
  for (int32_t i = 0; i < n; ++i) {
    const double diagonal = RealPart(a[i][i]);
    if (wantVectors) AccumulateReflection(a, i, halfSquares[i], scratch);
    d[i] = diagonal;
  }
  if constexpr (kIsComplex<T>) {
    MakeCouplingsReal(couplings, e, wantVectors ? a : a.WithoutColumns());
  } else {
    std::copy_n(couplings, n - 1, e);
  }
  e[n - 1] = 0;
}
QVM_INSTANTIATE_TWINS(Tridiagonalize);

StatusCode RealTridiagonalQl(double* d, double* e, MatrixBlock<double> vectors) {
  const int32_t n = vectors.rows;
  const double floor = CouplingFloor(d, e, n);
  const auto isNegligible = [=](int32_t i) {
    const double neighbours = std::abs(d[i]) + std::abs(d[i + 1]);
    return std::abs(e[i]) + neighbours == neighbours || std::abs(e[i]) <= floor;
  };
  for (int32_t first = 0; first < n; ++first) {
    for (int32_t iterations = 0;; ++iterations) {
      int32_t last = first;
      while (last < n - 1 && !isNegligible(last)) ++last;
      if (last == first) break;
      if (iterations == kIterationLimit) return status::IterationLimit;
      ImplicitQlSweep(d, e, first, last, vectors);
    }
  }
  return status::Success;
}

StatusCode HermitianTridiagonalQl(double* d, double* e, MatrixBlock<Complex> vectors) {
  const int32_t n = vectors.rows;
  double negligible = CouplingFloor(d, e, n);
  double origin = 0;  // what has been taken from the diagonal elements not yet found
  for (int32_t first = 0; first < n; ++first) {
    negligible = std::max(negligible, kEpsilon * (std::abs(d[first]) + std::abs(e[first])));
    int32_t last = first;
    while (std::abs(e[last]) > negligible) ++last;
    for (int32_t iterations = 0; std::abs(e[first]) > negligible; ++iterations) {
      if (iterations == kIterationLimit) return status::IterationLimit;
      const double distance = DistanceToShift(d, e, first);
      const double shift = std::exchange(d[first], distance) - distance;
      for (int32_t i = first + 1; i < n; ++i) d[i] -= shift;
      origin += shift;
      ShiftedQlSweep(d, e, first, last, vectors);
    }
    d[first] += origin;
  }
  return status::Success;
}

}  // namespace quolsar
