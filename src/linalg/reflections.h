// Householder reflections, and the measures that the SVD and the eigenvalue iterations share.
// Every sum runs in index order; the speed comes from working on several sums at once.
#pragma once

#include <algorithm>
#include <cmath>

#include "linalg/matrix.h"
#include "linalg/row_operations.h"

namespace quolsar {

// sqrt(x² + y²) without overflow or underflow.
inline double ScaledHypot(double x, double y) {
  const double larger = std::max(std::abs(x), std::abs(y));
  const double smaller = std::min(std::abs(y), std::abs(x));
  return larger == 0 ? smaller : larger * std::sqrt(1 + SquaredMagnitude(smaller / larger));
}

// |re| + |im|: the size of an element where its modulus is not worth a square root.
inline double SumOfParts(double x) { return std::abs(x); }
inline double SumOfParts(Complex z) { return std::abs(z.re) + std::abs(z.im); }

template <class T>
double SumOfParts(const T* x, int32_t n) {
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += SumOfParts(x[i]);
  return sum;
}

// x / |x|, and 1 for zero.
inline double UnitPhase(double x) { return x < 0 ? -1 : 1; }
inline Complex UnitPhase(Complex z) {
  if (z == Complex{}) return {1, 0};
  if (SumOfParts(z) < 0x1p-900) z *= 0x1p200;  // a subnormal modulus would have few digits
  return z / Magnitude(z);
}

// I - u uᴴ / halfSquare, which takes a vector to (image, 0, ..., 0).
template <class T>
struct Reflector {
  T image;
  double halfSquare;  // uᴴu / 2
};

// Turns x into the u that reflects x / scale onto the axis of `pivot`, which is one of its n
// elements. The image gets the phase opposite to `phase`, the pivot's, so that nothing cancels.
template <class T>
Reflector<T> MakeReflector(T* x, int32_t n, double scale, T& pivot, T phase) {
  DivideRow(x, n, scale);
  double square = 0;
  for (int32_t i = 0; i < n; ++i) square += SquaredMagnitude(x[i]);
  const double length = std::sqrt(square);
  const Reflector<T> reflector{phase * -length, square + length * Magnitude(pivot)};
  pivot -= reflector.image;
  return reflector;
}

// Takes weight(probeᴴ row) · direction from each row. Four rows share a pass, because one sum alone
// waits on each of its additions; a last, short group repeats its last row.
template <class T, class Weight>
void ReflectEachRow(MatrixBlock<T> a, const T* probe, const T* direction, Weight weight) {
  constexpr int32_t kGroup = 4;
  for (int32_t first = 0; first < a.rows; first += kGroup) {
    const int32_t count = std::min(kGroup, a.rows - first);
    const T* rows[kGroup];
    for (int32_t r = 0; r < kGroup; ++r) rows[r] = a[first + std::min(r, count - 1)];
    T sums[kGroup] = {};
    for (int32_t c = 0; c < a.cols; ++c) {
      for (int32_t r = 0; r < kGroup; ++r) sums[r] += Conjugate(probe[c]) * rows[r][c];
    }
    for (int32_t r = 0; r < count; ++r) {
      SubtractMultiple(a[first + r], a.cols, weight(sums[r]), direction);
    }
  }
}

// Takes (probeᴴ column) · direction from each column, a strip of columns at a time.
template <class T>
void ReflectEachColumn(MatrixBlock<T> a, const T* probe, const T* direction) {
  constexpr int32_t kStrip = 256;
  T sums[kStrip];
  for (int32_t first = 0, width; first < a.cols; first += width) {
    width = std::min(kStrip, a.cols - first);
    std::fill_n(sums, width, T{});
    SubtractMultiples(sums, width, a.rows, [=](int32_t r) {
      return RowMultiple<T>{-Conjugate(probe[r]), a[r] + first};
    });
    for (int32_t r = 0; r < a.rows; ++r) SubtractMultiple(a[r] + first, width, direction[r], sums);
  }
}

}  // namespace quolsar
