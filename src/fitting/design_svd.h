// The singular value decomposition of a weighted design matrix, and what the fits draw from it:
// coefficients, their covariance and the variance of each fitted value.
#pragma once

#include <cstddef>

#include "foundation/status.h"
#include "foundation/work_memory.h"
#include "linalg/row_operations.h"

namespace quolsar {

// n observations of k terms, with n >= k >= 1.
struct DesignMatrix {
  const double* h;  // n × k
  int32_t n;
  int32_t k;
  const double* w;  // n weights, or null
  // What the solvers take column j times: exact powers of two, or null for none. Each element is
  // scaled before it is weighted.
  const double* scales = nullptr;
};

// What each column is divided by, so that the units of the terms do not decide the rank.
enum class ColumnScale { One, PowerOfTwo, Norm };

// Whether singular values at the level of rounding count as zero, besides those that are.
enum class Truncation { None, AtRoundingLevel };

// sqrt|W| · H · D⁻¹ = U · S · Vᵀ, with D the column scales. U, which is as large as H, is never
// formed: the design is first reduced to a triangle with the same S and V (Chan, 1982).
class DesignSvd {
 public:
  // y is the n observations, or null if there will be nothing to solve.
  StatusCode Decompose(const DesignMatrix& design, const double* y, ColumnScale scale,
                       Truncation truncation);

  void Solve(double* coef) const;

  // Turns V into the k × k matrix F = S⁺ · Vᵀ · D⁻¹, for which FᵀF is the covariance. That is the
  // last thing that can be asked of the decomposition.
  const double* FormCovarianceFactor();

 private:
  int32_t k_ = 0;
  // These two hold one singular vector of the triangle to a row. A last row of left_ is what the
  // reduction has made of y.
  WorkArray<double> left_;
  WorkArray<double> right_;
  WorkArray<double> values_;
  WorkArray<double> scales_;
  double threshold_ = 0;
};

// covariance = FᵀF, both k × k.
void ExpandCovarianceFactor(const double* factor, int32_t k, double* covariance);

// With C the covariance of the coefficients, the n values hᵀ·C·h of the rows and, unless
// `deviations` is null, the k roots of C's diagonal.
StatusCode ComputeFitVariances(const DesignMatrix& design, double* variances, double* deviations);

// The sum of (uᵀb / s) · v over the singular values above the tolerance; u and v are rows.
void SolveFromSvd(int32_t n, int32_t k, const double* left, const double* s, const double* right,
                  const double* b, double tolerance, double* coef);

inline void ScaleStridedVector(int32_t count, double a, double* x, ptrdiff_t stride) {
  for (int32_t i = 0; i < count; ++i) x[i * stride] *= a;
}

inline void AddScaledStridedVector(double* y, int32_t count, const double* x, double a,
                                   ptrdiff_t strideX = 1, ptrdiff_t strideY = 1) {
  RealAxpyStrided(a, x, strideX, y, strideY, count);
}

}  // namespace quolsar
