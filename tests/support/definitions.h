// Transforms and convolutions by their definitions, summed in long double.
#pragma once

#include <algorithm>
#include <complex>
#include <vector>

#include "support/arrays.h"
#include "support/exact_dft.h"

namespace quolsar::definitions {

using Exact = std::complex<long double>;

inline Exact Widen(double x) { return x; }
inline Exact Widen(Complex z) { return {z.re, z.im}; }

template <class T>
T Narrow(Exact z) {
  if constexpr (std::is_same_v<T, double>) {
    return static_cast<double>(z.real());
  } else {
    return {static_cast<double>(z.real()), static_cast<double>(z.imag())};
  }
}

template <class T>
std::vector<T> Untouched(int n) {
  return std::vector<T>(n, T{kUntouched});
}

// out[k] = sum of x[j] kernel(j, k)
template <class Out, class In, class Kernel>
std::vector<Out> Sums(const std::vector<In>& x, int count, Kernel kernel) {
  std::vector<Out> out(count);
  for (int k = 0; k < count; ++k) {
    Exact sum = 0;
    for (int j = 0; j < Count(x); ++j) sum += Widen(x[j]) * Exact(kernel(j, k));
    out[k] = Narrow<Out>(sum);
  }
  return out;
}

// Of x padded with zeros or cut to m samples.
template <class T>
Complexes Spectrum(const std::vector<T>& x, int m, bool centred = false) {
  Complexes samples(m);
  for (int j = 0; j < std::min(m, Count(x)); ++j) samples[j] = Complex{x[j]};
  Complexes bins = ExactDft(m)(samples);
  if (centred) std::rotate(bins.begin(), bins.end() - m / 2, bins.end());
  return bins;
}

// Maps each row of a matrix with `cols` columns, and returns the transpose of the result. Done
// twice, it is a separable transform.
template <class T, class Map>
auto MapRowsToColumns(const std::vector<T>& x, int cols, Map map) {
  const int rows = Count(x) / cols;
  decltype(map(x)) out;
  for (int r = 0; r < rows; ++r) {
    const auto line = map(std::vector<T>(x.begin() + r * cols, x.begin() + (r + 1) * cols));
    out.resize(line.size() * rows);
    for (int k = 0; k < Count(line); ++k) out[k * rows + r] = line[k];
  }
  return out;
}

// The full convolution of matrices with xCols and yCols columns.
template <class T, class U>
std::vector<T> Convolution(const std::vector<T>& x, int xCols, const std::vector<U>& y, int yCols) {
  const int cols = xCols + yCols - 1;
  std::vector<Exact> sums((Count(x) / xCols + Count(y) / yCols - 1) * cols);
  for (int i = 0; i < Count(x); ++i) {
    for (int j = 0; j < Count(y); ++j) {
      sums[(i / xCols + j / yCols) * cols + i % xCols + j % yCols] += Widen(x[i]) * Widen(y[j]);
    }
  }
  std::vector<T> out(sums.size());
  std::transform(sums.begin(), sums.end(), out.begin(), Narrow<T>);
  return out;
}

template <class T, class U>
std::vector<T> Convolution(const std::vector<T>& x, const std::vector<U>& y) {
  return Convolution(x, Count(x), y, Count(y));
}

}  // namespace quolsar::definitions
