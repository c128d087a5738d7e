// Packing and unpacking triangles.
#include "linalg/packed_triangle.h"

namespace quolsar {
namespace {

// Relies on Lower being the first enumerator and Symmetric the last; a new mode outside that range
// would be refused.
bool IsValid(PackedTriangleMode mode) {
  return mode >= PackedTriangleMode::Lower && mode <= PackedTriangleMode::Symmetric;
}

}  // namespace

template <class T>
StatusCode PackTriangle(const T* a, int32_t n, PackedTriangleMode mode, T* packed) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  if (!IsValid(mode)) return status::InvalidSelection;
  const PackedTriangle<T> triangle{packed, n, mode};
  for (int32_t j = 0; j < n; ++j) {
    // The pointer is offset so that the matrix row serves as index. For a lower triangle with n =
    // 3, Column(1) is packed + 2, and element (1, 1) is packed[3].
    T* column = triangle.Column(j);
    for (int32_t i = triangle.FirstRow(j); i < triangle.EndRow(j); ++i) column[i] = a[i * n + j];
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(PackTriangle);

template <class T>
StatusCode UnpackTriangle(const T* packed, int32_t n, PackedTriangleMode mode, T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(n, n));
  if (!IsValid(mode)) return kIsComplex<T> ? status::InvalidSelection : status::Success;
  const PackedTriangle<const T> triangle{packed, n, mode};
  for (int32_t j = 0; j < n; ++j) {
    const T* column = triangle.Column(j);
    for (int32_t i = triangle.FirstRow(j); i < triangle.EndRow(j); ++i) {
      // The mirror element must be written first: on the diagonal both lines hit the same place,
      // and the stored value has to win over the zero or the conjugate.
      out[j * n + i] = mode == PackedTriangleMode::Symmetric ? Conjugate(column[i]) : T{};
      out[i * n + j] = column[i];
    }
  }
  return status::Success;
}
QVM_INSTANTIATE_TWINS(UnpackTriangle);

}  // namespace quolsar
