// What the caller knows about a square matrix.
#pragma once

#include <quolsar/linalg.h>

namespace quolsar {

enum class MatrixType : int32_t {
  General = QvmGeneralMatrix,
  PositiveDefinite = QvmPositiveDefiniteMatrix,
  LowerTriangular = QvmLowerTriangularMatrix,
  UpperTriangular = QvmUpperTriangularMatrix,
};

constexpr bool IsValid(MatrixType type) {
  return type >= MatrixType::General && type <= MatrixType::UpperTriangular;
}

}  // namespace quolsar
