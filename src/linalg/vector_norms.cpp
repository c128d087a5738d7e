// Vector norms and normalisation.
#include "linalg/vector_norms.h"

#include <algorithm>
#include <cmath>

#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "foundation/work_memory.h"
#include "linalg/row_operations.h"

namespace quolsar {
namespace {

template <class T, class Term>
double SumOver(const T* x, ptrdiff_t n, ptrdiff_t stride, Term term) {
  double sum = 0;
  for (ptrdiff_t i = 0; i < n; ++i) sum += term(x[i * stride]);
  return sum;
}

template <class T>
double Largest(const T* x, int32_t n) {
  double largest = 0;
  for (int32_t i = 0; i < n; ++i) largest = std::max(largest, Magnitude(x[i]));
  return largest;
}

// Starts from x[0], so n must be at least 1.
template <class T>
double Smallest(const T* x, int32_t n) {
  double smallest = Magnitude(x[0]);
  for (int32_t i = 1; i < n; ++i) smallest = std::min(smallest, Magnitude(x[i]));
  return smallest;
}

double PowerOfMagnitude(double x, double p) { return std::pow(std::abs(x), p); }
double PowerOfMagnitude(Complex z, double p) {
  // Takes |z|^p as (|z|²)^(p / 2), which spares a square root: for 3 + 4i and p = 3, 25^1.5 = 125.
  // Magnitude steps in where the square is out of range.
  const double square = SquaredMagnitude(z);
  return IsOutOfRange(square) ? std::pow(Magnitude(z), p) : std::pow(square, p / 2);
}

template <class T>
double RootOfPowerSum(const T* x, int32_t n, double p) {
  const double sum = SumOver(x, n, 1, [=](T value) { return PowerOfMagnitude(value, p); });
  if (!IsOutOfRange(sum)) return std::pow(sum, 1 / p);

  // Dividing by the element that dominates the sum, the smallest when p is negative, keeps each
  // power at 1 or less. For 3e200, 4e200 and p = 3 the cubes overflow, but 4e200 · (0.75³ +
  // 1)^(1/3) gives about 4.5e200.
  const double dominant = p > 0 ? Largest(x, n) : Smallest(x, n);
  // Either value is already the norm, and dividing by it could give NaN.
  if (dominant == 0 || std::isinf(dominant)) return dominant;
  const auto relativePower = [=](T value) { return std::pow(Magnitude(value) / dominant, p); };
  return dominant * std::pow(SumOver(x, n, 1, relativePower), 1 / p);
}

template <class T>
double PNorm(const T* x, int32_t n, double p) {
  // The infinities must be caught here, since the general formula would end in a power of 1 / p =
  // 0.
  if (p == -kInfinity) return Smallest(x, n);
  if (p == kInfinity) return Largest(x, n);
  if (p == 1) return SumOfMagnitudes(x, n);
  if (p == 2) return EuclideanLength(x, n);
  return RootOfPowerSum(x, n, p);
}

// Multiplies x by 1 / norm, or divides where that overflows. A zero norm leaves x alone.
template <class T>
void DivideByNorm(T* x, ptrdiff_t n, double norm) {
  if (norm == 0) return;
  // The reciprocal overflows for a subnormal norm such as 1e-310.
  if (const double reciprocal = 1 / norm; std::isinf(reciprocal)) {
    DivideRow(x, n, norm);
  } else {
    MultiplyRow(x, n, reciprocal, x);
  }
}

}  // namespace

template <class T>
double SumOfMagnitudes(const T* x, ptrdiff_t n, ptrdiff_t stride) {
  return SumOver(x, n, stride, [](T value) { return Magnitude(value); });
}
QVM_INSTANTIATE_TWINS(SumOfMagnitudes);

template <class T>
double EuclideanLength(const T* x, ptrdiff_t n, ptrdiff_t stride) {
  const double sum = SumOver(x, n, stride, [](T value) { return SquaredMagnitude(value); });
  if (!IsOutOfRange(sum)) return std::sqrt(sum);

  // Second pass, on values divided by the largest real or imaginary part. For 3e-200 and 4e-200
  // the squares vanish, but 4e-200 · sqrt(0.5625 + 1) gives 5e-200.
  double largest = 0;
  for (ptrdiff_t i = 0; i < n; ++i) largest = std::max(largest, LargestPart(x + i * stride, 1));
  // Returned as it stands, because 0 / 0 or infinity / infinity would make the sum NaN.
  if (largest == 0 || std::isinf(largest)) return largest;
  const auto relativeSquare = [=](T value) { return SquaredMagnitude(value / largest); };
  return largest * std::sqrt(SumOver(x, n, stride, relativeSquare));
}
QVM_INSTANTIATE_TWINS(EuclideanLength);

// A complex vector is measured as 2n reals, which has the same sum of squares; the count is
// widened before it is doubled.
template <class T>
StatusCode VectorTwoNorm(const T* x, int32_t n, double* out) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  *out = EuclideanLength(Parts(x), ptrdiff_t{n} * kPartCount<T>);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(VectorTwoNorm);

template <class T>
StatusCode NormalizeVector(T* x, int32_t n, double p, double* norm, bool normalise) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  // NaN equals nothing, so it would pass the tests below and reach the general formula.
  if (std::isnan(p)) return status::NonFiniteInput;
  if (p == 0) return status::NumberIsZero;

  *norm = PNorm(x, n, p);
  if (!normalise) return status::Success;
  // A vector whose norm overflows still has a direction.
  const bool shrunk = std::isinf(*norm) && ScaleToUnitSize(x, n) != 0;
  // Once shrunk, x needs its norm taken afresh, while *norm stays infinite for the caller. Two
  // elements of 1.5e308 have an overflowing 2-norm, yet each ends near 0.7071.
  DivideByNorm(x, n, shrunk ? PNorm(x, n, p) : *norm);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(NormalizeVector);

template <class T>
StatusCode NormalizeVectorByKind(T* x, int32_t n, VectorNormKind kind, double p, double* norm) {
  if (kind < VectorNormKind::One || kind > VectorNormKind::GivenP) return status::InvalidSelection;
  // The kind is the index, so this order must match the values of VectorNormKind, counted from 0.
  const double exponents[] = {1, 2, kInfinity, -kInfinity, p};
  return NormalizeVector(x, n, exponents[static_cast<int32_t>(kind)], norm, true);
}
QVM_INSTANTIATE_TWINS(NormalizeVectorByKind);

}  // namespace quolsar
