// The Savitzky-Golay matrices and filters.
#include "filters/savitzky_golay.h"

#include <algorithm>

#include "filters/each_part.h"
#include "foundation/real_arrays.h"
#include "linalg/matrix_basics.h"
#include "linalg/qr.h"
#include "linalg/row_operations.h"
#include "linalg/triangular.h"

namespace quolsar {
namespace {

// The smoothing matrix comes from cancellation among the entries of the fit matrix. With entries
// this large, which orders of 25 to 35 reach, hardly three of its digits are left.
constexpr double kLargestFitEntry = 1e10;

StatusCode CheckOrder(int32_t order, int64_t width) {
  if (order < 1) return status::InvalidPolynomial;
  return width <= order ? status::TooFewPointsForOrder : status::Success;
}

// A row of the powers 0 .. order of x / last for each integer x from first to last. The powers of
// x itself differ so much in size that a sound fit would be taken for singular.
void FillVandermondeRows(int32_t order, int32_t first, int32_t last, double* out) {
  for (int32_t x = first; x <= last; ++x, out += order + 1) {
    FillPowers(static_cast<double>(x) / last, order + 1, out);
  }
}

// With W the roots of the weights and W V = Q R, the fit is R⁻¹ Qᵀ W (terms × width). Going through
// the inverse of Rᵀ R instead would square the condition number.
StatusCode ComputeFitMatrix(const double* powers, int32_t width, int32_t terms,
                            const double* weights, double* fit) {
  WorkArray<double> weighted(width, terms), q(width, terms), r(terms, terms);
  if (!weighted || !q || !r) return status::OutOfMemory;

  WeighRows(powers, width, terms, weights, weighted.data());
  RETURN_IF_ERROR(RealQr(weighted.data(), width, terms, true, q.data(), r.data()));
  RETURN_IF_ERROR(RealTriangularInverse(r.data(), terms, PackedTriangleMode::Upper, nullptr));
  WeighRows(q.data(), width, terms, weights, q.data());
  TransposeInto(q.data(), width, terms, weighted.data());
  return RealMatrixMultiply(r.data(), weighted.data(), terms, terms, width, fit);
}

// From the polynomial in x / half to that in x.
void UnscaleCoefficients(const double* fit, int32_t terms, int32_t width, double* coefficients) {
  const int32_t half = width / 2;
  double power = 1;
  for (int32_t k = 0; k < terms; ++k, power *= half) {
    for (int32_t col = 0; col < width; ++col) *coefficients++ = *fit++ / power;
  }
}

// The checks of a filter over n samples of type T, then its smoothing matrix.
template <class T>
StatusCode PrepareSmoothing(int32_t n, int32_t order, int64_t width, const double* weights,
                            WorkArray<double>* smoothing) {
  RETURN_IF_ERROR(CheckOrder(order, width));
  if (n < width) return status::WrongArraySize;
  RETURN_IF_ERROR(CheckArraySize<T>(n));

  *smoothing = WorkArray<double>(width, width);
  if (!*smoothing) return status::OutOfMemory;
  return ComputeSavitzkyGolayMatrix(order, width, weights, smoothing->data(), nullptr);
}

// The centre row slides along x; the rows above and below it serve the first and the last window.
StatusCode Smooth(const double* x, int32_t n, const double* smoothing, int32_t width, double* y) {
  const int32_t half = width / 2;
  const double* const centreRow = smoothing + half * width;
  RETURN_IF_ERROR(RealMatrixMultiply(smoothing, x, half, width, 1, y));
  for (int32_t i = half; i < n - half; ++i) RealDotProduct(centreRow, x + i - half, width, y + i);
  return RealMatrixMultiply(centreRow + width, x + n - width, half, width, 1, y + n - half);
}

}  // namespace

StatusCode ComputeSavitzkyGolayMatrix(int32_t order, int64_t width, const double* weights,
                                      double* smoothing, double* coefficients) {
  RETURN_IF_ERROR(CheckOrder(order, width));
  if (width % 2 == 0) return status::CoefficientCountNotOdd;
  RETURN_IF_ERROR(CheckMatrixSize<double>(width, width));

  const int32_t points = static_cast<int32_t>(width), terms = order + 1;
  WorkArray<double> powers(points, terms), fit(terms, points);
  if (!powers || !fit) return status::OutOfMemory;
  // Rounding can hide this rank deficiency from the test on the diagonal of R.
  if (weights && points - std::count(weights, weights + points, 0.0) < terms) {
    return status::SingularMatrix;
  }

  FillVandermondeRows(order, -(points / 2), points / 2, powers.data());
  RETURN_IF_ERROR(ComputeFitMatrix(powers.data(), points, terms, weights, fit.data()));
  if (LargestMagnitude(fit.data(), fit.size()) > kLargestFitEntry) return status::SingularMatrix;
  if (coefficients) UnscaleCoefficients(fit.data(), terms, points, coefficients);
  return RealMatrixMultiply(powers.data(), fit.data(), points, terms, points, smoothing);
}

StatusCode FilterSavitzkyGolay(const double* x, int32_t n, int32_t order, int64_t width,
                               const double* weights, double* y) {
  WorkArray<double> smoothing;
  RETURN_IF_ERROR(PrepareSmoothing<double>(n, order, width, weights, &smoothing));
  return Smooth(x, n, smoothing.data(), static_cast<int32_t>(width), y);
}

StatusCode FilterSavitzkyGolayComplex(const Complex* x, int32_t n, int32_t order, int64_t width,
                                      const double* weights, Complex* y) {
  WorkArray<double> smoothing;
  RETURN_IF_ERROR(PrepareSmoothing<Complex>(n, order, width, weights, &smoothing));
  const auto smooth = [&](const double* in, double* out) {
    return Smooth(in, n, smoothing.data(), static_cast<int32_t>(width), out);
  };
  return FilterEachPart(x, n, smooth, y, n);
}

}  // namespace quolsar
