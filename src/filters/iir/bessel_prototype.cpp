// The poles of the Bessel prototype as eigenvalues, scaled to a cut-off of 1.
#include "filters/iir/bessel_prototype.h"

#include <algorithm>

#include "fft/convolution.h"
#include "foundation/numeric_guards.h"

#include "linalg/real_eigen.h"
#include "linalg/roots/madsen.h"

namespace quolsar {
namespace {

constexpr int32_t kRootIterations = 100;

bool IsReal(Complex root) { return std::abs(root.im) < 1e-8; }

// Writes the reverse Bessel polynomial, ascending, with s measured in the unit that makes its first
// and last coefficients 1. Returns that unit, the geometric mean of the roots' magnitudes.
double FormBesselPolynomial(int32_t order, double* c) {
  double coefficient = 1;
  for (int32_t i = 0; i < order; ++i) coefficient *= order - i / 2.0;
  const double unit = std::pow(coefficient, 1.0 / order);

  c[0] = c[order] = 1;
  for (int32_t k = 1; k < order; ++k) {
    coefficient = coefficient * 2 * (order - k + 1) / ((2.0 * order - k + 1) * k);
    c[k] = coefficient / std::pow(unit, order - k);
  }
  return unit;
}

// The three-term recurrence of the Bessel polynomials as a tridiagonal matrix: its eigenvalues are
// the reciprocals of the roots of the reverse polynomial.
StatusCode FindReciprocalRoots(int32_t order, Complex* reciprocals) {
  WorkArray<double> matrix(order, order);
  if (!matrix) return status::OutOfMemory;

  std::fill(matrix.begin(), matrix.end(), 0.0);
  matrix[0] = -1;
  for (int32_t i = 0; i < order; ++i) {
    double* const diagonal = &matrix[i * order + i];
    if (i > 0) diagonal[-1] = -1.0 / (2 * i + 1);
    if (i < order - 1) diagonal[1] = 1.0 / (2 * i + 1);
  }
  return RealGeneralEigen(matrix.data(), order, EigenJob::ValuesOnly, reciprocals, nullptr);
}

// The square of the real (parity 0) or the imaginary (parity 1) part of P(jw), ascending in w.
StatusCode SquareOfPart(int32_t count, const double* c, int32_t parity, double* square) {
  WorkArray<double> part(count);
  if (!part) return status::OutOfMemory;
  for (int32_t k = 0; k < count; ++k) part[k] = k % 2 != parity ? 0 : k % 4 < 2 ? c[k] : -c[k];
  return ConvolveReal(part.data(), count, part.data(), count, ConvolutionMethod::Direct, square);
}

}  // namespace

StatusCode FindBesselCutoffScale(int32_t count, const double* c, double* scale) {
  const int64_t length = 2 * int64_t{count} - 1;
  WorkArray<double> even(length), odd(length);
  WorkArray<Complex> reversed(length), roots(length - 1);
  if (!even || !odd || !reversed || !roots) return status::OutOfMemory;

  // With its coefficients reversed, |P(jw)|² - 2 has the roots 1/w.
  RETURN_IF_ERROR(SquareOfPart(count, c, 0, even.data()));
  RETURN_IF_ERROR(SquareOfPart(count, c, 1, odd.data()));
  for (int32_t k = 0; k < length; ++k) reversed[length - 1 - k] = {even[k] + odd[k], 0};
  reversed[length - 1].re -= 2;
  RETURN_IF_ERROR(MadsenPolynomialRoots(reversed.data(), length, kRootIterations, roots.data()));

  *scale = 0;
  for (const Complex root : roots) {
    if (IsReal(root)) *scale = std::max(*scale, root.re);
  }
  return status::Success;
}

StatusCode ComputeBesselPoles(int32_t order, Complex* poles, double* scale) {
  WorkArray<double> c(int64_t{order} + 1);
  if (!c) return status::OutOfMemory;
  const double unit = FormBesselPolynomial(order, c.data());
  // From about order 150; found out here, before an eigenproblem that might run for hours.
  if (ContainsNonFinite(c.data(), c.size())) return status::InvalidPolynomial;

  RETURN_IF_ERROR(FindReciprocalRoots(order, poles));
  RETURN_IF_ERROR(FindBesselCutoffScale(c.size(), c.data(), scale));
  for (int32_t i = 0; i < order; ++i) poles[i] = Complex{1} / (unit * poles[i]) * *scale;
  return status::Success;
}

StatusCode StoreBesselSections(const BandTransform& transform, int32_t order, Complex* poles,
                               double scale, double* feedback, double* feedforward) {
  // An exact Bessel polynomial has one real root at most, but rounding can split a pair.
  WorkArray<double> reals(order);
  if (!reals) return status::OutOfMemory;
  int32_t realCount = 0, complexCount = 0;
  for (int32_t i = 0; i < order; ++i) {
    if (IsReal(poles[i])) {
      reals[realCount++] = poles[i].re;
    } else {
      poles[complexCount++] = poles[i];
    }
  }

  int32_t stored = 0;
  const auto store = [&](const AnalogSection& section) {
    transform.Store(section, stored++, feedback, feedforward);
  };
  if (realCount % 2 == 1) store({1, {scale}, {-reals[0], 1}});
  for (int32_t i = realCount % 2; i < realCount; i += 2) {
    store({2, {scale * scale}, {reals[i] * reals[i + 1], -(reals[i] + reals[i + 1]), 1}});
  }
  for (int32_t i = 0; i + 1 < complexCount; i += 2) {
    store({2, {scale * scale}, {SquaredMagnitude(poles[i]), -2 * poles[i].re, 1}});
  }
  return status::Success;
}

}  // namespace quolsar
