// Vector norms, correct over the whole range of double, and normalisation.
#pragma once

#include <quolsar/linalg.h>

#include "linalg/matrix.h"

namespace quolsar {

enum class VectorNormKind : int32_t {
  One = QvmVectorOneNorm,
  Two = QvmVectorTwoNorm,
  Largest = QvmVectorLargestMagnitude,
  Smallest = QvmVectorSmallestMagnitude,
  GivenP = QvmVectorPNorm,
};

template <class T>
double SumOfMagnitudes(const T* x, ptrdiff_t n, ptrdiff_t stride = 1);

// The root of the plain sum of squares, redone on scaled values if that sum is out of range.
// 0 for n < 1.
template <class T>
double EuclideanLength(const T* x, ptrdiff_t n, ptrdiff_t stride = 1);

template <class T>
StatusCode VectorTwoNorm(const T* x, int32_t n, double* out);
inline constexpr auto& RealVectorTwoNorm = VectorTwoNorm<double>;
inline constexpr auto& ComplexVectorTwoNorm = VectorTwoNorm<Complex>;

// The p-norm for any p but 0, both infinities included; x is changed only if `normalise` is set.
template <class T>
StatusCode NormalizeVector(T* x, int32_t n, double p, double* norm, bool normalise);
inline constexpr auto& NormalizeRealVector = NormalizeVector<double>;
inline constexpr auto& NormalizeComplexVector = NormalizeVector<Complex>;

// Always normalises; only the kind GivenP reads p.
template <class T>
StatusCode NormalizeVectorByKind(T* x, int32_t n, VectorNormKind kind, double p, double* norm);

}  // namespace quolsar
