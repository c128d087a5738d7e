// The inner loops of linear algebra, over runs of n values. They check nothing; n may be 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/lanes.h"
#include "foundation/real_arrays.h"
#include "linalg/matrix.h"

namespace quolsar {

inline void SwapDoubles(double* a, double* b) { std::swap(*a, *b); }

template <class T>
void CopyStrided(const T* source, ptrdiff_t sourceStride, T* target, ptrdiff_t targetStride,
                 ptrdiff_t n) {
  for (ptrdiff_t i = 0; i < n; ++i) target[i * targetStride] = source[i * sourceStride];
}
inline constexpr auto& CopyComplexStrided = CopyStrided<Complex>;
inline constexpr auto& RealCopyStrided = CopyStrided<double>;
inline constexpr auto& ComplexCopyStrided = CopyStrided<Complex>;

template <class T>
void ConjugateCopyStrided(const T* source, ptrdiff_t sourceStride, T* target,
                          ptrdiff_t targetStride, ptrdiff_t n) {
  for (ptrdiff_t i = 0; i < n; ++i) target[i * targetStride] = Conjugate(source[i * sourceStride]);
}
inline constexpr auto& ComplexConjugateCopyStrided = ConjugateCopyStrided<Complex>;

// y += factor · x.
template <class T>
void AxpyStrided(T factor, const T* x, ptrdiff_t xStride, T* y, ptrdiff_t yStride, ptrdiff_t n) {
  for (ptrdiff_t i = 0; i < n; ++i) y[i * yStride] += factor * x[i * xStride];
}
inline constexpr auto& RealAxpyStrided = AxpyStrided<double>;
inline constexpr auto& ComplexAxpyStrided = AxpyStrided<Complex>;

// The sum of conj(x[i])·y[i], from 0 in index order.
template <class T>
T ConjugateDotStrided(const T* x, ptrdiff_t xStride, const T* y, ptrdiff_t yStride, ptrdiff_t n) {
  T sum{};
  for (ptrdiff_t i = 0; i < n; ++i) sum += Conjugate(x[i * xStride]) * y[i * yStride];
  return sum;
}
inline constexpr auto& ComplexConjugateDotStrided = ConjugateDotStrided<Complex>;

// out = x · factor; out may be x.
template <class T, class Factor>
void MultiplyRow(const T* x, ptrdiff_t n, Factor factor, T* out) {
  for (ptrdiff_t i = 0; i < n; ++i) out[i] = x[i] * factor;
}

template <class T, class Divisor>
void DivideRow(T* x, ptrdiff_t n, Divisor divisor) {
  for (ptrdiff_t i = 0; i < n; ++i) x[i] /= divisor;
}

// out = a with each row times the root of the magnitude of its weight; null weights are all 1.
// out may be a.
inline void WeighRows(const double* a, int32_t rows, int32_t cols, const double* weights,
                      double* out) {
  for (int32_t i = 0; i < rows; ++i) {
    MultiplyRow(a + i * cols, cols, weights ? std::sqrt(std::abs(weights[i])) : 1, out + i * cols);
  }
}

// y -= factor · x.
template <class T>
void SubtractMultiple(T* y, ptrdiff_t n, T factor, const T* x) {
  RunWidest([=]<class V>() QVM_INLINE_LAMBDA {
    for (ptrdiff_t i = 0; i < n; ++i) y[i] -= factor * x[i];
  });
}

// (x, y) becomes (c·x + s·y, c·y - s·x).
template <class T>
void RotateRows(T* x, T* y, ptrdiff_t n, double c, double s) {
  RunWidest([=, u = Parts(x), v = Parts(y)]<class V>() QVM_INLINE_LAMBDA {
    ForEachLanes<V>(0, n * kPartCount<T>, [=]<class W>(ptrdiff_t i) QVM_INLINE_LAMBDA {
      const W first = Load<W>(u + i), second = Load<W>(v + i);
      Store(u + i, c * first + s * second);
      Store(v + i, c * second - s * first);
    });
  });
}

template <class T>
struct RowMultiple {
  T factor;
  const T* row;
};

namespace detail {

QVM_INLINE FourLanes MultiplyLanes(double factor, FourLanes x) { return factor * x; }
QVM_INLINE FourLanes MultiplyLanes(Complex factor, FourLanes x) {
  const double im = factor.im;
  return factor.re * x + FourLanes{-im, im, -im, im} * FourLanes{x[1], x[0], x[3], x[2]};
}

// Works through y from `begin` in strips that stay in registers; returns where the last one ends.
template <int kVectors, class T, class Term>
QVM_INLINE ptrdiff_t SubtractFromStrips(T* y, ptrdiff_t begin, ptrdiff_t n, int32_t termCount,
                                        Term term) {
  constexpr int kLanes = kLaneCount<FourLanes>, kWidth = kVectors * kLanes / kPartCount<T>;
  for (; n - begin >= kWidth; begin += kWidth) {
    FourLanes strip[kVectors];
    for (int v = 0; v < kVectors; ++v) strip[v] = Load<FourLanes>(Parts(y + begin) + v * kLanes);
    for (int32_t k = 0; k < termCount; ++k) {
      const RowMultiple<T> multiple = term(k);
      const double* x = Parts(multiple.row + begin);
      for (int v = 0; v < kVectors; ++v) {
        strip[v] -= MultiplyLanes(multiple.factor, Load<FourLanes>(x + v * kLanes));
      }
    }
    for (int v = 0; v < kVectors; ++v) Store(Parts(y + begin) + v * kLanes, strip[v]);
  }
  return begin;
}

}  // namespace detail

// SubtractMultiple for the RowMultiples term(0) to term(termCount - 1) in turn: the same bits,
// several times as fast. No term may depend on y.
template <class T, class Term>
void SubtractMultiples(T* y, ptrdiff_t n, int32_t termCount, Term term) {
  RunWidest([=]<class V>() QVM_INLINE_LAMBDA {
    if constexpr (kLaneCount<V> == 1) {
      for (int32_t k = 0; k < termCount; ++k) {
        const RowMultiple<T> multiple = term(k);
        for (ptrdiff_t i = 0; i < n; ++i) y[i] -= multiple.factor * multiple.row[i];
      }
    } else {
      ptrdiff_t i = detail::SubtractFromStrips<8>(y, 0, n, termCount, term);
      i = detail::SubtractFromStrips<4>(y, i, n, termCount, term);
      i = detail::SubtractFromStrips<2>(y, i, n, termCount, term);
      i = detail::SubtractFromStrips<1>(y, i, n, termCount, term);
      for (; i < n; ++i) {
        T value = y[i];
        for (int32_t k = 0; k < termCount; ++k) value -= term(k).factor * term(k).row[i];
        y[i] = value;
      }
    }
  });
}

}  // namespace quolsar
