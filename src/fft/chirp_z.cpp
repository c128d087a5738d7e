// The chirp-Z transform by its sum or as a convolution, and its inverse by interpolation.
#include "fft/chirp_z.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "fft/convolution.h"
#include "fft/fft_1d.h"
#include "foundation/binary_scaling.h"
#include "foundation/complex_scalar.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

constexpr Complex kOne{1, 0};

// The FFT's error is relative to the largest value of the chirp. While that is within e^9 of the
// smallest, the results are good to 4e-10 of the sum of the terms' magnitudes.
constexpr double kLargestChirpLog = 9;

// e^700 and e^-700 are normal doubles, with room to spare.
constexpr double kLargestPowerLog = 700;

// W^i counts as 1 within so many roundings for each of its i factors.
constexpr double kCoincidenceTolerance = 16 * kEpsilon;

// A number whose square underflows counts as zero.
StatusCode CheckSpiral(Complex a, Complex w) {
  for (const Complex z : {a, w}) {
    if (ContainsNonFiniteComplex(&z, 1)) return status::NonFiniteInput;
    if (SquaredMagnitude(z) == 0) return status::NumberIsZero;
  }
  return status::Success;
}

// Finite data whose transform leaves the range of double are refused; data that hold a NaN or an
// infinity pass it on.
template <class T>
StatusCode DeliverResults(const T* x, int32_t n, const Complex* results, int32_t m, Complex* out) {
  if (!AreFinite(results, m) && AreFinite(x, n)) return status::Overflow;
  std::copy_n(results, m, out);
  return status::Success;
}

// x·e^(logMagnitude + i·phase) with x's binary exponent taken into the logarithm, so that the
// power may leave the range of double where the term does not.
template <class T>
Complex TimesExponential(T x, double logMagnitude, double phase) {
  if (x == T{}) return {};
  const int exponent = LargestExponent(&x, 1);
  return TimesPowerOfTwo(x, -exponent) *
         FromPolar(std::exp(logMagnitude + exponent * std::numbers::ln2), phase);
}

// A power of a nonzero number that has neither overflowed nor lost precision to underflow.
bool IsNormal(Complex power) {
  const double magnitude = std::max(std::abs(power.re), std::abs(power.im));
  return magnitude >= kSmallestNormal && magnitude < kInfinity;
}

template <class T>
StatusCode SumDirectly(const T* x, int32_t n, Complex a, Complex w, Complex* out, int32_t m) {
  WorkArray<Complex> work(int64_t{n} + m);
  if (!work) return status::OutOfMemory;
  Complex* const weights = work.data();
  Complex* const sums = weights + n;
  const PowersOf powerOfA(a), powerOfW(w);
  for (int32_t j = 0; j < n; ++j) weights[j] = powerOfA(-j);

  // Where the spiral crosses the unit circle, A^-j W^jk is moderate although one of its factors may
  // overflow and the other vanish; and a term may be moderate although A^-j W^jk overflows or
  // underflows. Such powers and terms are formed from logarithms.
  const double logA = powerOfA.LogOfMagnitude(), logW = powerOfW.LogOfMagnitude();
  const double phaseA = Phase(a), phaseW = Phase(w);
  for (int32_t k = 0; k < m; ++k) {
    const double largerLog = std::max(std::abs(logA), std::abs(k * logW));
    Complex sum{};
    for (int32_t j = 0; j < n; ++j) {
      const double jk = static_cast<double>(j) * k;
      if (j * largerLog <= kLargestPowerLog) {
        const Complex power = weights[j] * powerOfW(jk);
        if (IsNormal(power)) {
          sum += x[j] * power;
          continue;
        }
      }
      const double logPower = jk * logW - j * logA, phase = jk * phaseW - j * phaseA;
      const Complex power = FromPolar(std::exp(logPower), phase);
      sum += IsNormal(power) || !AreFinite(&x[j], 1) ? x[j] * power
                                                     : TimesExponential(x[j], logPower, phase);
    }
    sums[k] = sum;
  }
  return DeliverResults(x, n, sums, m, out);
}

int64_t BluesteinWorkLength(int32_t n, int32_t m) { return 2 * int64_t{m} + 4 * int64_t{n} - 1; }

// jk = (j² + k² - (k - j)²) / 2 turns the sum into a convolution with the chirp W^(-t²/2)
// (Bluestein, 1970). Scaled, x and then the weighted input are brought to unit size first, which
// is exact and keeps the convolution within the range of double wherever the results are.
template <class T>
StatusCode ConvolveWithChirp(const T* x, int32_t n, Complex a, Complex w, Complex* out, int32_t m,
                             bool scaled) {
  WorkArray<Complex> work(BluesteinWorkLength(n, m));
  if (!work) return status::OutOfMemory;
  Complex* const weighted = work.data();
  Complex* const chirp = weighted + 2 * n;  // at t = 0, of -n .. m-1
  Complex* const convolution = chirp + m;

  const PowersOf powerOfA(a), powerOfW(w);
  for (int32_t t = -n; t < m; ++t) {
    chirp[t] = t > 0 && t <= n ? chirp[-t] : powerOfW(-Square(t) / 2);
  }
  const int inputExponent = scaled ? LargestExponent(x, n) : 0;
  for (int32_t j = 0; j < n; ++j) {
    weighted[j] = TimesPowerOfTwo(x[j], -inputExponent) * (powerOfA(-j) / chirp[-j]);
  }
  const int exponent = scaled ? inputExponent + ScaleToUnitSize(weighted, n) : 0;

  RETURN_IF_ERROR(
      ConvolveComplex(weighted, n, chirp - n, n + m, convolution, ConvolutionMethod::Fft));
  Complex* const results = convolution + n;
  for (int32_t k = 0; k < m; ++k) results[k] = TimesPowerOfTwo(results[k] / chirp[k], exponent);
  return DeliverResults(x, n, results, m, out);
}

void ScaleComplexSeries(Complex* a, int32_t n, Complex* out, Complex scale) {
  std::transform(a, a + n, OutputOrInput(out, a), [=](Complex z) { return z * scale; });
}

StatusCode MultiplyComplexSeries(const Complex* a, const Complex* b, Complex* out, int32_t n) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  for (int32_t i = 0; i < n; ++i) out[i] = a[i] * b[i];
  return status::Success;
}

void SwapComplexValues(Complex* a, Complex* b) { std::swap(*a, *b); }

// A zero here is a power or a product that has left the range of double.
StatusCode Invert(Complex z, Complex* reciprocal) {
  const bool refused = ComplexReciprocal(z.re, z.im, &reciprocal->re, &reciprocal->im) < 0;
  return refused ? status::Overflow : status::Success;
}

// Of the n points firstPoint W^k, the m around the one nearest to the unit circle.
int32_t ChooseWindowStart(Complex firstPoint, Complex w, int32_t n, int32_t m) {
  const double ratio = std::sqrt(SquaredMagnitude(w));
  double radius = std::sqrt(SquaredMagnitude(firstPoint));
  int32_t nearest = 0;
  while (nearest < n - 1 && std::abs(radius * ratio - 1) < std::abs(radius - 1)) {
    radius *= ratio;
    ++nearest;
  }
  return std::clamp(nearest - m / 2, 0, n - m);
}

bool PointsCoincide(const Complex* powersOfW, int32_t m) {
  for (int32_t i = 1; i < m; ++i) {
    if (Magnitude(kOne - powersOfW[i]) <= i * kCoincidenceTolerance) return true;
  }
  return false;
}

// The product of 1 / (1 - W^-i) over 0 < i < m. On the unit circle it ends at 1/m but passes far
// beyond the range of double on the way, so its exponent is carried apart.
StatusCode ComputeFirstWeight(const Complex* powersOfW, int32_t m, Complex* weight) {
  Complex product = kOne;
  int64_t exponent = 0;
  for (int32_t i = 1; i < m; ++i) {
    Complex factor;
    RETURN_IF_ERROR(Invert(powersOfW[i], &factor));
    RETURN_IF_ERROR(Invert(kOne - factor, &factor));
    product *= factor;

    int excess = 0;
    std::frexp(std::max(std::abs(product.re), std::abs(product.im)), &excess);
    product = TimesPowerOfTwo(product, -excess);
    exponent += excess;
  }
  const int64_t boundedExponent = std::clamp<int64_t>(exponent, -kMaxCount, kMaxCount);
  *weight = TimesPowerOfTwo(product, static_cast<int>(boundedExponent));
  return status::Success;
}

// Lagrange's weights for the points W^i, from the powers 0 .. m of W.
StatusCode ComputeWeights(const Complex* powersOfW, int32_t m, Complex* weights) {
  RETURN_IF_ERROR(ComputeFirstWeight(powersOfW, m, &weights[0]));
  Complex inverseOfLast;
  RETURN_IF_ERROR(Invert(powersOfW[m], &inverseOfLast));
  for (int32_t i = 1; i < m; ++i) {
    weights[i] = weights[i - 1] * ((kOne - powersOfW[i] * inverseOfLast) / (kOne - powersOfW[i]));
  }
  return status::Success;
}

// The first m coefficients of the product of (1 - z / point) over the points firstPoint W^i, given
// firstPoint^-m. The powers of W are overwritten.
StatusCode ExpandNodePolynomial(Complex* powersOfW, int32_t m, Complex firstPoint,
                                Complex inverseOfFirstToM, Complex* coefficients) {
  Complex product = kOne, inverseProduct;
  for (int32_t i = 0; i < m; ++i) product *= powersOfW[i];
  RETURN_IF_ERROR(Invert(product, &inverseProduct));

  ScaleComplexSeries(powersOfW, m, nullptr, firstPoint);
  RETURN_IF_ERROR(ExpandPolynomialFromRoots(m, powersOfW, coefficients));
  const double sign = m % 2 == 0 ? 1 : -1;
  ScaleComplexSeries(coefficients, m, nullptr, inverseProduct * inverseOfFirstToM * sign);
  coefficients[0] = kOne;
  return status::Success;
}

// Lagrange's form is the node polynomial times the sum of weight * value / (1 - z / point). The
// power series of that sum is a chirp-Z transform, and the first m terms of the product are the
// coefficients. They are left at the start of `work`, which holds 4 (m + 1) values.
StatusCode InterpolateOnSpiral(const Complex* values, int32_t m, Complex firstPoint, Complex w,
                               Complex* work) {
  Complex* const powersOfW = work;
  Complex* const factors = powersOfW + m + 1;
  Complex* const series = factors + m + 1;
  Complex* const nodePolynomial = series + m + 1;

  FillPowers(w, m + 1, powersOfW);
  if (PointsCoincide(powersOfW, m)) return status::PointsNotDistinct;
  Complex inverseOfW, inverseOfFirst;
  RETURN_IF_ERROR(Invert(w, &inverseOfW));
  RETURN_IF_ERROR(Invert(firstPoint, &inverseOfFirst));

  RETURN_IF_ERROR(ComputeWeights(powersOfW, m, factors));
  MultiplyComplexSeries(values, factors, factors, m);
  RETURN_IF_ERROR(
      ComplexChirpZTransform(factors, m, ChirpZMethod::Direct, kOne, inverseOfW, series, m));
  FillPowers(inverseOfFirst, m + 1, factors);
  MultiplyComplexSeries(series, factors, series, m);

  RETURN_IF_ERROR(ExpandNodePolynomial(powersOfW, m, firstPoint, factors[m], nodePolynomial));
  return ConvolveComplex(series, m, nodePolynomial, m, work, ConvolutionMethod::Direct);
}

// The index of the first largest score above 0 in [begin, end), else `begin`.
int32_t FindBestScore(const double* scores, int32_t begin, int32_t end) {
  int32_t best = begin;
  double bestScore = 0;
  for (int32_t j = begin; j < end; ++j) {
    if (scores[j] > bestScore) bestScore = scores[best = j];
  }
  return best;
}

// The largest root first, then always the one with the largest product of distances from those
// before it. In that order the partial products of the polynomial do not grow and cancel.
StatusCode SortInLejaOrder(Complex* roots, int32_t n) {
  WorkArray<double> scores(n);
  if (!scores) return status::OutOfMemory;

  for (int32_t j = 0; j < n; ++j) scores[j] = SquaredMagnitude(roots[j]);
  SwapComplexValues(&roots[0], &roots[FindBestScore(scores.data(), 0, n)]);

  std::fill(scores.begin(), scores.end(), 1.0);
  for (int32_t i = 1; i < n; ++i) {
    for (int32_t j = i; j < n; ++j) scores[j] *= SquaredMagnitude(roots[j] - roots[i - 1]);
    const int32_t best = FindBestScore(scores.data(), i, n);
    SwapComplexValues(&roots[i], &roots[best]);
    scores[best] = scores[i];
  }
  return status::Success;
}

}  // namespace

template <class T>
StatusCode ChirpZTransform(const T* x, int32_t n, ChirpZMethod method, Complex a, Complex w,
                           Complex* out, int32_t m) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (method != ChirpZMethod::Direct && method != ChirpZMethod::Bluestein) {
    return status::InvalidSelection;
  }
  RETURN_IF_ERROR(CheckSpiral(a, w));
  m = ChooseLength(m, n);

  if (method == ChirpZMethod::Bluestein) {
    if (!IsValidCount(BluesteinWorkLength(n, m))) return status::OutOfMemory;
    // The convolution forms every power of a, which the sum does only where its term is moderate.
    const double chirpLog = PowersOf(w).LogOfMagnitude() * Square(std::max(n, m - 1)) / 2;
    const double largestPowerOfA = std::abs(PowersOf(a).LogOfMagnitude()) * (n - 1);
    if (std::abs(chirpLog) <= kLargestChirpLog && largestPowerOfA <= kLargestPowerLog) {
      const StatusCode unscaled = ConvolveWithChirp(x, n, a, w, out, m, false);
      if (unscaled != status::Overflow) return unscaled;
      // Data near the top of the range may overflow in the convolution where the results do not.
      return ConvolveWithChirp(x, n, a, w, out, m, true);
    }
  }
  return SumDirectly(x, n, a, w, out, m);
}

QVM_INSTANTIATE_TWINS(ChirpZTransform);

StatusCode InverseChirpZTransform(Complex* values, int32_t n, Complex a, Complex w, Complex* out,
                                  int32_t m) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  RETURN_IF_ERROR(CheckSpiral(a, w));
  m = ChooseLength(m, n);
  if (m > n) return status::WrongArraySize;

  WorkArray<Complex> work(4, int64_t{m} + 1);
  if (!work) return status::OutOfMemory;

  Complex firstPoint;
  RETURN_IF_ERROR(Invert(a, &firstPoint));
  const int32_t start = ChooseWindowStart(firstPoint, w, n, m);
  for (int32_t k = 0; k < start; ++k) firstPoint *= w;

  RETURN_IF_ERROR(InterpolateOnSpiral(values + start, m, firstPoint, w, work.data()));
  if (ContainsNonFiniteComplex(work.data(), m) && !ContainsNonFiniteComplex(values + start, m)) {
    return status::Overflow;
  }
  std::copy_n(work.data(), m, OutputOrInput(out, values));
  return status::Success;
}

StatusCode ExpandPolynomialFromRoots(int32_t n, Complex* roots, Complex* coefficients) {
  RETURN_IF_ERROR(SortInLejaOrder(roots, n));

  coefficients[0] = -roots[0];
  for (int32_t i = 1; i < n; ++i) {
    const Complex root = roots[i];
    coefficients[i] = coefficients[i - 1] - root;
    for (int32_t k = i - 1; k >= 1; --k) {
      coefficients[k] = coefficients[k - 1] - coefficients[k] * root;
    }
    coefficients[0] = -(coefficients[0] * root);
  }
  return status::Success;
}

}  // namespace quolsar
