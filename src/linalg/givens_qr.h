// The full QR factorisation of a real matrix by plane rotations, and the rotations themselves.
#pragma once

#include "linalg/matrix.h"

namespace quolsar {

// Q is m × m and R m × n. A null q is not formed; a null r puts R into a. NaNs are not refused.
StatusCode RealGivensQr(double* a, int32_t m, int32_t n, double* q, double* r);
StatusCode RealFastGivensQr(double* a, int32_t m, int32_t n, double* q, double* r);

struct PlaneRotation {
  double c;
  double s;
};

// The rotation that takes (a, b) to (±length, 0).
PlaneRotation GivensRotation(double a, double b);

// Rotates rows i and k of a matrix.
StatusCode ApplyGivensRotation(int32_t rows, int32_t cols, PlaneRotation rotation, int32_t i,
                               int32_t k, double* a);

// A rotation without its square roots, for rows that are each sqrt(scale) times too long. It takes
// (x, y) to (x + beta·y, y + alpha·x) or, crossed, to (beta·x + y, x + alpha·y).
struct FastRotation {
  bool crossed;
  double alpha;
  double beta;
};

// The one that zeroes b; it updates the scales of the two rows.
FastRotation FastGivensRotation(double a, double b, double* scaleOfA, double* scaleOfB);

StatusCode ApplyFastGivensRotation(int32_t rows, int32_t cols, int32_t firstColumn,
                                   FastRotation rotation, int32_t i, int32_t k, double* a);

// Multiply each column, or each row, by its factor.
StatusCode ScaleColumns(double* a, int32_t rows, const double* factors, int32_t factorCount,
                        int32_t cols);
StatusCode ScaleRows(double* a, int32_t rows, const double* factors, int32_t factorCount,
                     int32_t cols);

StatusCode CopyMatrixColumn(const double* a, int32_t m, int32_t n, int32_t j, double* out);

}  // namespace quolsar
