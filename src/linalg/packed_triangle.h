// A triangle of an n × n matrix, stored column by column in n (n + 1) / 2 elements.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// A symmetric (Hermitian) matrix is stored as its lower triangle.
enum class PackedTriangleMode : int32_t { Lower, Upper, Symmetric };

constexpr int64_t PackedLength(int32_t n) { return n * (int64_t{n} + 1) / 2; }

// Element (i, j) is Column(j)[i], for FirstRow(j) <= i < EndRow(j).
template <class T>
struct PackedTriangle {
  T* data;
  int32_t n;
  PackedTriangleMode mode = PackedTriangleMode::Lower;

  bool IsUpper() const { return mode == PackedTriangleMode::Upper; }
  T* Column(int32_t j) const { return data + j * (IsUpper() ? j + 1 : 2 * n - j - 1) / 2; }
  int32_t FirstRow(int32_t j) const { return IsUpper() ? 0 : j; }
  int32_t EndRow(int32_t j) const { return IsUpper() ? j + 1 : n; }
  T& Diagonal(int32_t j) const { return Column(j)[j]; }
};

template <class T>
StatusCode PackTriangle(const T* a, int32_t n, PackedTriangleMode mode, T* packed);
inline constexpr auto& RealPackTriangle = PackTriangle<double>;
inline constexpr auto& ComplexPackTriangle = PackTriangle<Complex>;

// The other triangle becomes zero, or for Symmetric the conjugated mirror image. An unknown mode
// writes nothing, and is an error for complex data only.
template <class T>
StatusCode UnpackTriangle(const T* packed, int32_t n, PackedTriangleMode mode, T* out);
inline constexpr auto& RealUnpackTriangle = UnpackTriangle<double>;
inline constexpr auto& ComplexUnpackTriangle = UnpackTriangle<Complex>;

}  // namespace quolsar
