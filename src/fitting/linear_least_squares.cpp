// Linear least squares by the SVD, by QR and by the normal equations.
#include "fitting/linear_least_squares.h"

#include <algorithm>

#include "fitting/residuals.h"
#include "fitting/single_solves.h"
#include "linalg/lu.h"
#include "linalg/matrix_basics.h"
#include "linalg/qr.h"
#include "linalg/row_operations.h"

namespace quolsar {
namespace {

StatusCode CheckProblem(int32_t n, int32_t k, LinearFitAlgorithm algorithm) {
  if (k < 1) return status::OrderNotPositive;
  if (n < k) return status::TooFewPointsForOrder;
  if (algorithm < LinearFitAlgorithm::Svd || algorithm > LinearFitAlgorithm::SvdTruncated) {
    return status::InvalidSelection;
  }
  return CheckMatrixSize<double>(n, k);
}

StatusCode SolveBySvd(const DesignMatrix& design, const double* y, ColumnScale scale,
                      Truncation truncation, const LinearFit& fit) {
  DesignSvd svd;
  RETURN_IF_ERROR(svd.Decompose(design, y, scale, truncation));
  svd.Solve(fit.coef);
  if (fit.covariance) ExpandCovarianceFactor(svd.FormCovarianceFactor(), design.k, fit.covariance);
  return status::Success;
}

StatusCode SolveByQr(const DesignMatrix& design, const double* y, const LinearFit& fit) {
  const int32_t n = design.n, k = design.k;
  const WorkArray<double> a(n, k), b(n), q(n, k), r(k, k), projection(k);
  if (!a || !b || !q || !r || !projection) return status::OutOfMemory;

  WeighRows(design.h, n, k, design.w, a.data());
  WeighRows(y, n, 1, design.w, b.data());
  RETURN_IF_ERROR(RealQr(a.data(), n, k, true, q.data(), r.data()));
  std::fill(projection.begin(), projection.end(), 0.0);
  for (int32_t i = 0; i < n; ++i) AddScaledStridedVector(projection.data(), k, &q[i * k], b[i]);
  RETURN_IF_ERROR(RealBackSubstitution(r.data(), projection.data(), k, fit.coef));
  if (!fit.covariance) return status::Success;

  // The covariance is R⁻¹R⁻ᵀ. The triangular inverse would refuse columns of very unlike size.
  double* factor = q.data();
  SetIdentity(factor, k);
  for (int32_t j = 0; j < k; ++j) {
    RETURN_IF_ERROR(RealBackSubstitution(r.data(), factor + j * k, k, nullptr));
  }
  ExpandCovarianceFactor(factor, k, fit.covariance);
  return status::Success;
}

// Divides row i and column j of the k × k `from` by scales[i] and scales[j].
void DivideByScales(const double* from, const double* scales, int32_t k, double* to) {
  for (int32_t i = 0; i < k; ++i) {
    for (int32_t j = 0; j < k; ++j) to[i * k + j] = from[i * k + j] / scales[i] / scales[j];
  }
}

// Through the unit diagonal, lest the pseudo-inverse take a small term for a missing one.
StatusCode InvertScaledNormalMatrix(const double* scaled, const double* scales, int32_t k,
                                    double* inverse) {
  std::copy_n(scaled, k * k, inverse);
  RETURN_IF_ERROR(RealPseudoInverse(inverse, k, k, kDefaultTolerance, nullptr));
  DivideByScales(inverse, scales, k, inverse);
  return status::Success;
}

StatusCode SolveByNormalEquations(const DesignMatrix& design, const double* y, bool byCholesky,
                                  const LinearFit& fit) {
  const int32_t k = design.k;
  const WorkArray<double> normal(k, k), b(k), scales(k);
  if (!normal || !b || !scales) return status::OutOfMemory;

  std::fill(normal.begin(), normal.end(), 0.0);
  std::fill(b.begin(), b.end(), 0.0);
  for (int32_t r = 0; r < design.n; ++r) {
    const double* row = design.h + r * k;
    for (int32_t i = 0; i < k; ++i) {
      const double weighted = WeightAt(design.w, r) * row[i];
      AddScaledStridedVector(&normal[i * k], k, row, weighted);
      b[i] += weighted * y[r];
    }
  }

  // D^-1/2·N·D^-1/2, with D the diagonal of N, is the normal matrix of the design with its columns
  // scaled to unit length, whose sizes then cost no digits. A zero on the diagonal keeps the scale
  // 1, so that the system stays singular.
  for (int32_t j = 0; j < k; ++j) {
    const double diagonal = normal[j * k + j];
    scales[j] = diagonal > 0 ? SquareRoot(diagonal) : 1;
    b[j] /= scales[j];
  }
  DivideByScales(normal.data(), scales.data(), k, normal.data());
  if (fit.covariance) {
    RETURN_IF_ERROR(InvertScaledNormalMatrix(normal.data(), scales.data(), k, fit.covariance));
  }
  const StatusCode solved = byCholesky
                                ? SolveCholeskySingle(normal.data(), k, false, b.data(), fit.coef)
                                : RealLuSolve(normal.data(), k, b.data(), fit.coef);
  if (solved < 0) return solved;
  for (int32_t j = 0; j < k; ++j) fit.coef[j] /= scales[j];
  return solved;
}

StatusCode Solve(const DesignMatrix& design, const double* y, LinearFitAlgorithm algorithm,
                 const LinearFit& fit) {
  switch (algorithm) {
    case LinearFitAlgorithm::Svd:
      return SolveBySvd(design, y, ColumnScale::PowerOfTwo, Truncation::None, fit);
    case LinearFitAlgorithm::SvdTruncated:
      return SolveBySvd(design, y, ColumnScale::One, Truncation::AtRoundingLevel, fit);
    case LinearFitAlgorithm::NormalLu:
      return SolveByNormalEquations(design, y, false, fit);
    case LinearFitAlgorithm::NormalCholesky:
      return SolveByNormalEquations(design, y, true, fit);
    default:
      return SolveByQr(design, y, fit);
  }
}

}  // namespace

StatusCode FitGeneralLinearLeastSquares(const DesignMatrix& design, const double* y,
                                        LinearFitAlgorithm algorithm, const LinearFit& fit) {
  RETURN_IF_ERROR(CheckProblem(design.n, design.k, algorithm));
  const StatusCode solved = Solve(design, y, algorithm, fit);
  if (solved != status::Success || !fit.bestFit || !fit.mse) return solved;
  RETURN_IF_ERROR(RealMatrixVectorMultiply(design.h, design.n, design.k, fit.coef, fit.bestFit));
  return WeightedMeanSquaredError(y, fit.bestFit, design.w, design.n, fit.mse);
}

StatusCode FitGeneralLinearWithSigmas(const double* h, int32_t n, int32_t k, const double* y,
                                      const double* sigma, LinearFitAlgorithm algorithm,
                                      const LinearFit& fit) {
  RETURN_IF_ERROR(CheckProblem(n, k, algorithm));
  WorkArray<double> w;
  if (sigma) {
    RETURN_IF_ERROR(w.Resize(n));
    for (int32_t i = 0; i < n; ++i) w[i] = sigma[i] == 0 ? 1 : 1 / Square(sigma[i]);
  }
  return FitGeneralLinearLeastSquares({h, n, k, w.data()}, y, algorithm, fit);
}

}  // namespace quolsar
