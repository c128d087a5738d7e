// Nothing here forms HᵀWH: its condition number is the square of H's.
#include "fitting/design_svd.h"

#include <algorithm>
#include <cmath>

#include "fitting/residuals.h"
#include "foundation/constants.h"
#include "linalg/row_operations.h"
#include "linalg/scaling.h"
#include "linalg/svd_core.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

void CopyWeightedColumns(const DesignMatrix& design, MatrixView<double> columns) {
  const MatrixView rows{design.h, design.k};
  for (int32_t i = 0; i < design.n; ++i) {
    const double root = design.w ? SquareRoot(WeightAt(design.w, i)) : 1;
    for (int32_t j = 0; j < design.k; ++j) columns[j][i] = rows[i][j] * root;
  }
}

double ScaleOf(const double* column, int32_t n, ColumnScale scale) {
  if (scale == ColumnScale::One) return 1;
  if (scale == ColumnScale::PowerOfTwo) return std::ldexp(1.0, LargestExponent(column, n));
  const double norm = EuclideanLength(column, n);
  return norm > 0 ? std::min(norm, kLargestDouble) : 1;
}

}  // namespace

StatusCode DesignSvd::Decompose(const DesignMatrix& design, ColumnScale scale,
                                Truncation truncation) {
  n_ = design.n;
  k_ = design.k;
  left_ = WorkArray<double>(k_, n_);
  right_ = WorkArray<double>(k_, k_);
  values_ = WorkArray<double>(k_);
  scales_ = WorkArray<double>(k_);
  if (!left_ || !right_ || !values_ || !scales_) return status::OutOfMemory;

  const MatrixBlock columns(left_.data(), k_, n_);
  CopyWeightedColumns(design, columns);
  RETURN_IF_ERROR(CheckFiniteMatrix(columns.data, k_, n_));
  for (int32_t j = 0; j < k_; ++j) {
    scales_[j] = ScaleOf(columns[j], n_, scale);
    DivideRow(columns[j], n_, scales_[j]);
  }

  RETURN_IF_ERROR(RealSvdCore(columns, values_.data(), right_.data()));
  if (std::isinf(values_[0])) return status::Overflow;
  threshold_ = truncation == Truncation::None ? 0 : n_ * kEpsilon * values_[0];
  return status::Success;
}

void DesignSvd::Solve(const double* b, double* coef) const {
  SolveFromSvd(n_, k_, left_.data(), values_.data(), right_.data(), b, threshold_, coef);
  for (int32_t j = 0; j < k_; ++j) coef[j] /= scales_[j];
}

const double* DesignSvd::FormCovarianceFactor() {
  for (int32_t j = 0; j < k_; ++j) {
    ScaleStridedVector(k_, values_[j] > threshold_ ? 1 / values_[j] : 0, &right_[j * k_], 1);
    ScaleStridedVector(k_, 1 / scales_[j], &right_[j], k_);
  }
  return right_.data();
}

void ExpandCovarianceFactor(const double* factor, int32_t k, double* covariance) {
  std::fill_n(covariance, k * k, 0.0);
  for (int32_t j = 0; j < k; ++j) {
    const double* row = factor + j * k;
    for (int32_t i = 0; i < k; ++i) AddScaledStridedVector(covariance + i * k, k, row, row[i]);
  }
}

// hᵀ·C·h is summed as |F·h|², in which nothing cancels between the squares.
StatusCode ComputeFitVariances(const DesignMatrix& design, double* variances, double* deviations) {
  DesignSvd svd;
  RETURN_IF_ERROR(svd.Decompose(design, ColumnScale::Norm, Truncation::AtRoundingLevel));
  const int32_t k = design.k;
  const MatrixView factor{svd.FormCovarianceFactor(), k}, rows{design.h, k};

  for (int32_t i = 0; i < design.n; ++i) {
    double sum = 0;
    for (int32_t j = 0; j < k; ++j) sum += Square(SumOfProducts(factor[j], rows[i], k));
    variances[i] = sum;
  }
  if (deviations) {
    for (int32_t j = 0; j < k; ++j) deviations[j] = EuclideanLength(factor.data + j, k, k);
  }
  return status::Success;
}

void SolveFromSvd(int32_t n, int32_t k, const double* left, const double* s, const double* right,
                  const double* b, double tolerance, double* coef) {
  std::fill_n(coef, k, 0.0);
  for (int32_t j = 0; j < k && s[j] > tolerance; ++j) {
    AddScaledStridedVector(coef, k, right + j * k, SumOfProducts(left + j * n, b, n) / s[j]);
  }
}

}  // namespace quolsar
