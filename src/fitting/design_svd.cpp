// Nothing here forms HᵀWH: its condition number is the square of H's.
#include "fitting/design_svd.h"

#include <algorithm>
#include <cmath>

#include "fitting/residuals.h"
#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "linalg/reflections.h"
#include "linalg/row_operations.h"
#include "linalg/svd_core.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

// The design is reduced this many rows at a time, which stay in the cache.
constexpr int32_t kBatchRows = 256;

// Fills the columns with the rows from `first` on; a column beyond the design's receives y.
StatusCode LoadWeightedRows(const DesignMatrix& design, const double* y, int32_t first,
                            MatrixBlock<double> columns) {
  const int32_t k = design.k, count = columns.cols;
  for (int32_t j = 0; j < k; ++j) {
    CopyStrided(design.h + first * k + j, k, columns[j], 1, count);
    if (design.scales) ScaleStridedVector(count, design.scales[j], columns[j], 1);
  }
  if (y) std::copy_n(y + first, count, columns[k]);
  if (design.w) {
    for (int32_t i = 0; i < count; ++i) {
      const double root = SquareRoot(WeightAt(design.w, first + i));
      ScaleStridedVector(columns.rows, root, columns[0] + i, columns.stride);
    }
  }
  for (int32_t j = 0; j < k; ++j) {
    if (ContainsNonFinite(columns[j], count)) return status::NonFiniteInput;
  }
  return status::Success;
}

// Householder reflections clear the first k columns below the diagonal.
void Triangularize(MatrixBlock<double> columns, int32_t k) {
  for (int32_t j = 0; j < k; ++j) {
    double* u = columns[j] + j;
    const int32_t length = columns.cols - j;
    const double largest = LargestPart(u, length);
    if (largest == 0) continue;
    const double scale = std::ldexp(1.0, std::ilogb(largest));  // so that dividing by it is exact
    const Reflector<double> reflector = MakeReflector(u, length, scale, u[0], UnitPhase(u[0]));
    ReflectEachRow(columns.From(j + 1, j), u, u,
                   [&](double sum) { return sum / reflector.halfSquare; });
    std::fill_n(u, length, 0.0);
    u[0] = reflector.image * scale;
  }
}

// With sqrt|W| · H = Q · R, writes the k columns of R and, if y is given, Qᵀ · sqrt|W| · y. Each
// batch of rows is stacked under the triangle of those before it.
StatusCode ReduceToTriangle(const DesignMatrix& design, const double* y, double* triangle) {
  const int32_t n = design.n, k = design.k, width = y ? k + 1 : k;
  const int32_t height = std::min(n, std::max(kBatchRows, 4 * k));
  const WorkArray<double> stack(width, height);
  if (!stack) return status::OutOfMemory;
  const MatrixBlock columns(stack.data(), width, height);

  for (int32_t done = 0, kept = 0; done < n; kept = k) {
    const int32_t count = std::min(n - done, height - kept);
    RETURN_IF_ERROR(LoadWeightedRows(design, y, done, columns.Part(0, kept, width, count)));
    Triangularize(columns.Part(0, 0, width, kept + count), k);
    done += count;
  }
  for (int32_t j = 0; j < width; ++j) std::copy_n(columns[j], k, triangle + j * k);
  return ContainsNonFinite(triangle, k * k) ? status::Overflow : status::Success;
}

double ScaleOf(const double* column, int32_t n, ColumnScale scale) {
  if (scale == ColumnScale::One) return 1;
  if (scale == ColumnScale::PowerOfTwo) return std::ldexp(1.0, LargestExponent(column, n));
  const double norm = EuclideanLength(column, n);
  return norm > 0 ? std::min(norm, kLargestDouble) : 1;
}

}  // namespace

StatusCode DesignSvd::Decompose(const DesignMatrix& design, const double* y, ColumnScale scale,
                                Truncation truncation) {
  k_ = design.k;
  left_ = WorkArray<double>(k_ + 1, k_);
  right_ = WorkArray<double>(k_, k_);
  values_ = WorkArray<double>(k_);
  scales_ = WorkArray<double>(k_);
  if (!left_ || !right_ || !values_ || !scales_) return status::OutOfMemory;

  // Reflections treat each column in proportion to its size, so the scaling can come after them.
  const MatrixBlock columns(left_.data(), k_, k_);
  RETURN_IF_ERROR(ReduceToTriangle(design, y, columns.data));
  int32_t zeroColumns = 0;
  for (int32_t j = 0; j < k_; ++j) {
    zeroColumns += LargestPart(columns[j], k_) == 0;
    scales_[j] = ScaleOf(columns[j], k_, scale);
    DivideRow(columns[j], k_, scales_[j]);
  }

  RETURN_IF_ERROR(RealSvdCore(columns, values_.data(), right_.data()));
  if (std::isinf(values_[0])) return status::Overflow;
  // Each column of zeros has a singular value of 0, which the sweeps may leave as rounding noise.
  std::fill(values_.end() - zeroColumns, values_.end(), 0.0);
  threshold_ = truncation == Truncation::None ? 0 : design.n * kEpsilon * values_[0];
  return status::Success;
}

void DesignSvd::Solve(double* coef) const {
  const double* b = &left_[k_ * k_];
  SolveFromSvd(k_, k_, left_.data(), values_.data(), right_.data(), b, threshold_, coef);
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
  RETURN_IF_ERROR(svd.Decompose(design, nullptr, ColumnScale::Norm, Truncation::AtRoundingLevel));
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
