// Linear least squares by the SVD, by QR and by the normal equations.
#include "fitting/linear_least_squares.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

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

  for (int32_t i = 0; i < n; ++i) {
    const double root = SquareRoot(WeightAt(design.w, i));
    for (int32_t j = 0; j < k; ++j) {
      const double h = design.h[i * k + j];
      a[i * k + j] = (design.scales ? h * design.scales[j] : h) * root;
    }
  }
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

// N and b, with the design's columns scaled first.
void FormNormalEquations(const DesignMatrix& design, const double* y, double* normal, double* b,
                         double* scaledRow) {
  const int32_t k = design.k;
  std::fill_n(normal, k * k, 0.0);
  std::fill_n(b, k, 0.0);
  for (int32_t r = 0; r < design.n; ++r) {
    const double* row = design.h + r * k;
    if (design.scales) {
      for (int32_t j = 0; j < k; ++j) scaledRow[j] = row[j] * design.scales[j];
      row = scaledRow;
    }
    for (int32_t i = 0; i < k; ++i) {
      const double weighted = WeightAt(design.w, r) * row[i];
      AddScaledStridedVector(normal + i * k, k, row, weighted);
      b[i] += weighted * y[r];
    }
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

// The design comes with its columns near unit size, so N's diagonal is in range. Then
// D^-1/2·N·D^-1/2, with D the diagonal of N, is the normal matrix of the design with its columns
// scaled to unit length, whose sizes then cost no digits. A zero on the diagonal keeps the scale
// 1, so that the system stays singular.
StatusCode SolveByNormalEquations(const DesignMatrix& design, const double* y, bool byCholesky,
                                  const LinearFit& fit) {
  const int32_t k = design.k;
  const WorkArray<double> normal(k, k), b(k), scales(k), row(k);
  if (!normal || !b || !scales || !row) return status::OutOfMemory;

  FormNormalEquations(design, y, normal.data(), b.data(), row.data());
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

// The weighted problem with exact powers of two taken out of it, so that whatever the sizes of the
// weights, the columns and y, nothing formed from them leaves the range of double: the weights are
// times 2^-weight, even so that their roots scale exactly, column j of the design is times
// 2^-columns[j] and y times 2^-y. Each exponent brings the largest weighted element of its
// column, or of y, near 1, and is found so that no product of an element and a weight under- or
// overflows on the way. In the normal range this is exact, so the solution is that of the given
// problem, bit for bit, with each result scaled back by one power of two.
class ScaledProblem {
 public:
  // With `oneColumnScale`, every column takes the exponent of the largest, so that a column
  // small beside the others stays small.
  StatusCode Form(const DesignMatrix& design, const double* y, bool oneColumnScale) {
    const int32_t n = design.n, k = design.k;
    RETURN_IF_ERROR(roots_.Resize(n));
    RETURN_IF_ERROR(columns_.Resize(k));
    RETURN_IF_ERROR(factors_.Resize(k));
    design_ = design;
    if (design.w) {
      RETURN_IF_ERROR(w_.Resize(n));
      FormWeights(design.w, n);
      design_.w = w_.data();
    } else {
      std::fill(roots_.begin(), roots_.end(), 1.0);
    }
    FindColumnExponents(design.h, n, k);
    if (oneColumnScale) {
      const int32_t largest = *std::max_element(columns_.begin(), columns_.end());
      std::fill(columns_.begin(), columns_.end(), largest);
    }
    for (int32_t& e : columns_) e = e == kNone ? 0 : e;
    y_exponent_ = LargestWeightedExponentOfY(y, n);
    y_exponent_ = y_exponent_ == kNone ? 0 : y_exponent_;

    // The solvers scale each element as they take it in; only factors beyond the doubles need a
    // scaled copy of the design.
    for (int32_t j = 0; j < k; ++j) factors_[j] = std::ldexp(1.0, -columns_[j]);
    if (std::all_of(factors_.begin(), factors_.end(), [](double f) { return std::isnormal(f); })) {
      design_.scales = factors_.data();
    } else {
      RETURN_IF_ERROR(h_.Resize(int64_t{n} * k));
      for (int64_t i = 0; i < int64_t{n} * k; ++i) {
        h_[i] = TimesPowerOfTwo(design.h[i], -columns_[i % k]);
      }
      design_.h = h_.data();
    }
    y_ = y;
    if (y_exponent_ != 0) {
      RETURN_IF_ERROR(scaledY_.Resize(n));
      std::copy_n(y, n, scaledY_.data());
      ScaleByPowerOfTwo(scaledY_.data(), 1, n, -y_exponent_);
      y_ = scaledY_.data();
    }
    return status::Success;
  }

  const DesignMatrix& Design() const { return design_; }
  const double* Y() const { return y_; }

  // The given weights are those of the problem times 2^-weightExponent. Takes the coefficients
  // and the covariance of the scaled problem to those of the given one.
  void ScaleBack(int32_t weightExponent, const LinearFit& fit) const {
    const int32_t k = design_.k, weight = weight_ + weightExponent;
    for (int32_t j = 0; j < k; ++j) {
      fit.coef[j] = TimesPowerOfTwo(fit.coef[j], y_exponent_ - columns_[j]);
    }
    if (!fit.covariance) return;
    for (int32_t i = 0; i < k; ++i) {
      for (int32_t j = 0; j < k; ++j) {
        double& c = fit.covariance[i * k + j];
        c = TimesPowerOfTwo(c, -weight - columns_[i] - columns_[j]);
      }
    }
  }

  // The weighted mean of the squared residuals y - f, formed on the scale of y and of the
  // weights, and scaled back once.
  double MeanSquaredError(const double* f, int32_t weightExponent) const {
    const int32_t n = design_.n;
    const double factor = std::ldexp(1.0, -y_exponent_);
    const bool exact = std::isnormal(factor);
    double sum = 0;
    for (int32_t i = 0; i < n; ++i) {
      const double residual =
          exact ? y_[i] - f[i] * factor : y_[i] - TimesPowerOfTwo(f[i], -y_exponent_);
      sum += WeightAt(design_.w, i) * Square(residual);
    }
    return TimesPowerOfTwo(sum / n, 2 * y_exponent_ + weight_ + weightExponent);
  }

 private:
  static constexpr int32_t kNone = std::numeric_limits<int32_t>::min();

  static int32_t ExponentOf(double x) { return x != 0 && std::isfinite(x) ? std::ilogb(x) : kNone; }

  static int32_t FloorHalf(int32_t e) { return e >= 0 ? e / 2 : -((1 - e) / 2); }

  // Multiplies count values `stride` apart by 2^exponent, in one rounding each.
  static void ScaleByPowerOfTwo(double* x, ptrdiff_t stride, int32_t count, int32_t exponent) {
    if (const double factor = std::ldexp(1.0, exponent); std::isnormal(factor)) {
      for (int32_t i = 0; i < count; ++i) x[i * stride] *= factor;
    } else {
      for (int32_t i = 0; i < count; ++i) x[i * stride] = TimesPowerOfTwo(x[i * stride], exponent);
    }
  }

  // The weights times 2^-weight_, the largest finite one in [1, 4), and for each the power of
  // two at or below its root, a normal double. A weight of 0 or beyond the doubles takes no part
  // in the scales.
  void FormWeights(const double* w, int32_t n) {
    double largest = 0;
    for (int32_t i = 0; i < n; ++i) {
      const double a = std::abs(w[i]);
      largest = a < kInfinity ? std::max(largest, a) : largest;  // NaN too
    }
    weight_ = largest > 0 ? 2 * FloorHalf(std::ilogb(largest)) : 0;
    std::copy_n(w, n, w_.data());
    ScaleByPowerOfTwo(w_.data(), 1, n, -weight_);
    for (int32_t i = 0; i < n; ++i) roots_[i] = PowerOfTwoOfRoot(w_[i]);
  }

  // 2^floor(e/2) for the e of 2^e at or below |w|, read from its bits where w is normal; 0 for a
  // w of 0 or beyond the doubles.
  static double PowerOfTwoOfRoot(double w) {
    constexpr int kBias = 1023, kMantissaBits = 52;
    const auto field = static_cast<int32_t>((std::bit_cast<uint64_t>(w) >> kMantissaBits) & 0x7ff);
    if (field == 0x7ff) return 0;
    if (field == 0) return w == 0 ? 0 : std::ldexp(1.0, FloorHalf(std::ilogb(w)));
    const int32_t half = FloorHalf(field - kBias);
    return std::bit_cast<double>(static_cast<uint64_t>(half + kBias) << kMantissaBits);
  }

  // The largest element of a column times the power of two of its row's root, or 0; in one pass
  // over the rows, as they lie.
  void FindColumnSizes(const double* h, int32_t n, int32_t k, double* sizes) const {
    std::fill_n(sizes, k, 0.0);
    for (int32_t i = 0; i < n; ++i) {
      const double root = roots_[i];
      for (int32_t j = 0; j < k; ++j) {
        const double size = std::abs(h[i * k + j]) * root;             // the root is at most 1
        sizes[j] = std::max(sizes[j], size < kInfinity ? size : 0.0);  // NaN too
      }
    }
  }

  void FindColumnExponents(const double* h, int32_t n, int32_t k) {
    double* sizes = factors_.data();
    FindColumnSizes(h, n, k, sizes);
    for (int32_t j = 0; j < k; ++j) {
      columns_[j] =
          std::isnormal(sizes[j]) ? std::ilogb(sizes[j]) : LargestWeightedExponent(h + j, k, n);
    }
  }

  // The same for one column from the exponents of its elements, where its largest product is not
  // a normal double; kNone if there is no finite element other than 0 in a row of weight.
  int32_t LargestWeightedExponent(const double* x, int32_t stride, int32_t n) const {
    int32_t largest = kNone;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t e = ExponentOf(x[i * stride]);
      if (e != kNone && roots_[i] > 0) largest = std::max(largest, e + std::ilogb(roots_[i]));
    }
    return largest;
  }

  int32_t LargestWeightedExponentOfY(const double* y, int32_t n) const {
    double size = 0;
    FindColumnSizes(y, n, 1, &size);
    return std::isnormal(size) ? std::ilogb(size) : LargestWeightedExponent(y, 1, n);
  }

  DesignMatrix design_{};
  const double* y_ = nullptr;
  WorkArray<double> h_, w_, scaledY_, roots_, factors_;
  WorkArray<int32_t> columns_;
  int32_t weight_ = 0;
  int32_t y_exponent_ = 0;
};

StatusCode FitScaled(const DesignMatrix& design, int32_t weightExponent, const double* y,
                     LinearFitAlgorithm algorithm, const LinearFit& fit) {
  RETURN_IF_ERROR(CheckProblem(design.n, design.k, algorithm));
  ScaledProblem scaled;
  RETURN_IF_ERROR(scaled.Form(design, y, algorithm == LinearFitAlgorithm::SvdTruncated));
  const DesignMatrix& problem = scaled.Design();
  const StatusCode solved = Solve(problem, scaled.Y(), algorithm, fit);
  if (solved < 0) return solved;
  const bool withResiduals = solved == status::Success && fit.bestFit && fit.mse;
  scaled.ScaleBack(weightExponent, fit);
  if (withResiduals) {
    RETURN_IF_ERROR(RealMatrixVectorMultiply(design.h, design.n, design.k, fit.coef, fit.bestFit));
    *fit.mse = scaled.MeanSquaredError(fit.bestFit, weightExponent);
  }
  return solved;
}

// A sigma of 0 gives the weight 1, as a sigma of 1 would.
double StandardDeviationAt(const double* sigma, int32_t i) {
  return sigma[i] == 0 ? 1 : std::abs(sigma[i]);
}

}  // namespace

StatusCode FitGeneralLinearLeastSquares(const DesignMatrix& design, const double* y,
                                        LinearFitAlgorithm algorithm, const LinearFit& fit) {
  return FitScaled(design, 0, y, algorithm, fit);
}

// σ² leaves the range of double, or loses digits, for σ beyond 1.3e154 or below 1e-145, so the
// weights are formed from σ / 2^e, with 2^e the power of two at or below the smallest σ: the
// largest weight is then in (1/4, 1], and the results are scaled back by powers of 2^e.
StatusCode FitGeneralLinearWithSigmas(const double* h, int32_t n, int32_t k, const double* y,
                                      const double* sigma, LinearFitAlgorithm algorithm,
                                      const LinearFit& fit) {
  RETURN_IF_ERROR(CheckProblem(n, k, algorithm));
  if (!sigma) return FitGeneralLinearLeastSquares({h, n, k, nullptr}, y, algorithm, fit);

  WorkArray<double> w;
  RETURN_IF_ERROR(w.Resize(n));
  double smallest = kInfinity;
  for (int32_t i = 0; i < n; ++i) smallest = std::min(smallest, StandardDeviationAt(sigma, i));
  const int32_t exponent = smallest < kInfinity ? std::ilogb(smallest) : 0;  // NaN too
  const double factor = std::ldexp(1.0, -exponent);
  const bool exact = std::isnormal(factor);
  for (int32_t i = 0; i < n; ++i) {
    const double s = StandardDeviationAt(sigma, i);
    w[i] = 1 / Square(exact ? s * factor : TimesPowerOfTwo(s, -exponent));
  }
  return FitScaled({h, n, k, w.data()}, -2 * exponent, y, algorithm, fit);
}

}  // namespace quolsar
