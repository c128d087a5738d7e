// Linear least squares by the SVD, by QR and by the normal equations.
#include "fitting/linear_least_squares.h"

#include <algorithm>
#include <cmath>

#include "fitting/residuals.h"
#include "fitting/single_solves.h"
#include "foundation/binary_scaling.h"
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

// N and b, with column j of the design times 2^-exponents[j] if `exponents` is given.
void FormNormalEquations(const DesignMatrix& design, const double* y, const int32_t* exponents,
                         double* normal, double* b, double* scaledRow) {
  const int32_t k = design.k;
  std::fill_n(normal, k * k, 0.0);
  std::fill_n(b, k, 0.0);
  for (int32_t r = 0; r < design.n; ++r) {
    const double* row = design.h + r * k;
    if (exponents) {
      for (int32_t j = 0; j < k; ++j) scaledRow[j] = TimesPowerOfTwo(row[j], -exponents[j]);
      row = scaledRow;
    }
    for (int32_t i = 0; i < k; ++i) {
      const double weighted = WeightAt(design.w, r) * row[i];
      AddScaledStridedVector(normal + i * k, k, row, weighted);
      b[i] += weighted * y[r];
    }
  }
}

// For each column, the e for which |w|·(h·2^-e)² is below 16, and near 1 for its largest element
// and the largest weight; 0 for a column without a finite element other than 0. Found from
// exponents alone, so that nothing overflows.
void FindColumnExponents(const DesignMatrix& design, double* largest, int32_t* exponents) {
  const int32_t k = design.k;
  const auto finite = [](double size) { return size < kInfinity ? size : 0; };  // NaN too
  double largestWeight = 0;
  std::fill_n(largest, k, 0.0);
  for (int32_t r = 0; r < design.n; ++r) {
    largestWeight = std::max(largestWeight, finite(WeightAt(design.w, r)));
    const double* row = design.h + r * k;
    for (int32_t j = 0; j < k; ++j) largest[j] = std::max(largest[j], finite(std::abs(row[j])));
  }
  const int32_t weightExponent = largestWeight > 0 ? std::ilogb(largestWeight) : 0;
  for (int32_t j = 0; j < k; ++j) {
    exponents[j] = largest[j] > 0 ? (2 * std::ilogb(largest[j]) + weightExponent) / 2 : 0;
  }
}

// Whether a column's squares have left the range of double, or may have lost digits to underflow.
bool HasDiagonalOutOfRange(const double* normal, int32_t k) {
  for (int32_t j = 0; j < k; ++j) {
    if (IsOutOfRange(normal[j * k + j])) return true;
  }
  return false;
}

// Through the unit diagonal, lest the pseudo-inverse take a small term for a missing one.
StatusCode InvertScaledNormalMatrix(const double* scaled, const double* scales,
                                    const int32_t* exponents, int32_t k, double* inverse) {
  std::copy_n(scaled, k * k, inverse);
  RETURN_IF_ERROR(RealPseudoInverse(inverse, k, k, kDefaultTolerance, nullptr));
  DivideByScales(inverse, scales, k, inverse);
  for (int32_t i = 0; i < k; ++i) {
    for (int32_t j = 0; j < k; ++j) {
      inverse[i * k + j] = TimesPowerOfTwo(inverse[i * k + j], -exponents[i] - exponents[j]);
    }
  }
  return status::Success;
}

StatusCode SolveByNormalEquations(const DesignMatrix& design, const double* y, bool byCholesky,
                                  const LinearFit& fit) {
  const int32_t k = design.k;
  const WorkArray<double> normal(k, k), b(k), scales(k), row(k);
  const WorkArray<int32_t> exponents(k);
  if (!normal || !b || !scales || !row || !exponents) return status::OutOfMemory;

  // Where the diagonal of N shows that a column's squares have left the range of double, N is
  // formed again from the design with its columns brought near unit size by exact powers of two,
  // taken from their elements. Then D^-1/2·N·D^-1/2, with D the diagonal of N, is the normal
  // matrix of the design with its columns scaled to unit length, whose sizes then cost no digits.
  // A zero on the diagonal keeps the scale 1, so that the system stays singular.
  std::fill(exponents.begin(), exponents.end(), 0);
  FormNormalEquations(design, y, nullptr, normal.data(), b.data(), row.data());
  if (HasDiagonalOutOfRange(normal.data(), k)) {
    FindColumnExponents(design, row.data(), exponents.data());
    FormNormalEquations(design, y, exponents.data(), normal.data(), b.data(), row.data());
  }
  for (int32_t j = 0; j < k; ++j) {
    const double diagonal = normal[j * k + j];
    scales[j] = diagonal > 0 ? SquareRoot(diagonal) : 1;
    b[j] /= scales[j];
  }
  DivideByScales(normal.data(), scales.data(), k, normal.data());
  if (fit.covariance) {
    RETURN_IF_ERROR(InvertScaledNormalMatrix(normal.data(), scales.data(), exponents.data(), k,
                                             fit.covariance));
  }
  const StatusCode solved = byCholesky
                                ? SolveCholeskySingle(normal.data(), k, false, b.data(), fit.coef)
                                : RealLuSolve(normal.data(), k, b.data(), fit.coef);
  if (solved < 0) return solved;
  for (int32_t j = 0; j < k; ++j) {
    fit.coef[j] = TimesPowerOfTwo(fit.coef[j] / scales[j], -exponents[j]);
  }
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

// A sigma of 0 gives the weight 1, as a sigma of 1 would.
double StandardDeviationAt(const double* sigma, int32_t i) {
  return sigma[i] == 0 ? 1 : std::abs(sigma[i]);
}

// The weights 1/σ² of each σ times 2^-exponent. Returns false if a square has left the range of
// double or may have lost digits to underflow.
bool FormWeights(const double* sigma, int32_t n, int32_t exponent, double* w) {
  const double factor = TimesPowerOfTwo(1, -exponent);
  const bool exact = std::isnormal(factor);
  bool inRange = true;
  for (int32_t i = 0; i < n; ++i) {
    const double s = StandardDeviationAt(sigma, i);
    const double square = Square(exact ? s * factor : TimesPowerOfTwo(s, -exponent));
    w[i] = 1 / square;
    inRange = inRange & !IsOutOfRange(square);
  }
  return inRange;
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

// σ² leaves the range of double, or loses digits, for σ beyond 1.3e154 or below 1e-145. A factor
// common to every σ changes no coefficient, so then the weights are formed from σ / 2^e, with 2^e
// the power of two at or below the smallest σ: the largest weight is then in (1/4, 1]. The
// covariance, which grows as σ², and the mse, which falls as 1/σ², are scaled back.
StatusCode FitGeneralLinearWithSigmas(const double* h, int32_t n, int32_t k, const double* y,
                                      const double* sigma, LinearFitAlgorithm algorithm,
                                      const LinearFit& fit) {
  RETURN_IF_ERROR(CheckProblem(n, k, algorithm));
  if (!sigma) return FitGeneralLinearLeastSquares({h, n, k, nullptr}, y, algorithm, fit);

  WorkArray<double> w;
  RETURN_IF_ERROR(w.Resize(n));
  int32_t exponent = 0;
  if (!FormWeights(sigma, n, 0, w.data())) {
    double smallest = kInfinity;
    for (int32_t i = 0; i < n; ++i) smallest = std::min(smallest, StandardDeviationAt(sigma, i));
    exponent = smallest < kInfinity ? std::ilogb(smallest) : 0;
    FormWeights(sigma, n, exponent, w.data());
  }

  const StatusCode solved = FitGeneralLinearLeastSquares({h, n, k, w.data()}, y, algorithm, fit);
  if (solved != status::Success) return solved;
  if (fit.covariance) ScaleByPowerOfTwo(fit.covariance, k * k, 2 * exponent);
  if (fit.bestFit && fit.mse) *fit.mse = TimesPowerOfTwo(*fit.mse, -2 * exponent);
  return solved;
}

}  // namespace quolsar
