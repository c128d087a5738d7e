// J and Y of large order in terms of Ai and Bi, and of a plain wave far beyond the turning point.
#include "special/bessel_large_order.h"

#include "special/airy.h"
#include "special/bessel_tables.h"
#include "special/polynomial.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

constexpr double kTransitionWidth = 0.7;  // in units of v^(1/3)
// From this argument on, two terms of Debye's expansion are enough.
constexpr double kDebyeStart = 1e6;

// Abramowitz and Stegun 9.3.25 and 9.3.26, in z^3.
constexpr double kTransitionF2[] = {-9.0 / 100, 3.0 / 35};
constexpr double kTransitionF3[] = {957.0 / 7000, -173.0 / 3150, -1.0 / 225};
constexpr double kTransitionF4[] = {27.0 / 20000, -23573.0 / 147000, 5903.0 / 138600,
                                    947.0 / 346500};
constexpr double kTransitionG1[] = {-17.0 / 70, 1.0 / 70};
constexpr double kTransitionG2[] = {-9.0 / 1000, 611.0 / 3150, -37.0 / 3150};
constexpr double kTransitionG3[] = {549.0 / 28000, -110767.0 / 693000, 79.0 / 12375};

// weight A(x) + slopeWeight A'(x), with A = Ai - i Bi.
Complex CombineAiry(double x, double weight, double slopeWeight) {
  double ai, bi, aiSlope, biSlope;
  Airy(x, &ai, &bi, &aiSlope, &biSlope);
  return weight * Complex{ai, -bi} + slopeWeight * Complex{aiSlope, -biSlope};
}

// The coefficient functions of Olver's expansion at z = x/v (DLMF 10.20.10 and 10.20.11). Beyond
// the turning point z = 1 their parts are imaginary: they are held as real, and signs put back.
class OlverCoefficients {
 public:
  static constexpr int32_t kCount = 4;

  // gap = 1 - z^2, and exponent = |zeta|^(3/2).
  OlverCoefficients(double gap, double exponent)
      : side_(gap > 0 ? 1 : -1), exponent_(exponent), rootZeta_(CubeRoot(exponent)) {
    double gapPower = 1;
    for (int32_t k = 0; k < 2 * kCount; ++k) {
      const double divisor = k % 2 == 0 ? gapPower : gapPower * std::sqrt(std::abs(gap));
      debye_[k] = EvaluatePolynomial(1 / gap, kDebyePolynomials[k], k) / divisor;
      if (k % 2 != 0) gapPower *= gap;
    }
  }

  double A(int32_t k) const {
    double sum = 0, power = 1;
    for (int32_t s = 0; s <= 2 * k; ++s, power /= exponent_) {
      sum += Sign(s) * kOlverMu[s] * power * debye_[2 * k - s];
    }
    return sum;
  }

  double B(int32_t k) const {
    double sum = 0, power = 1;
    for (int32_t s = 0; s <= 2 * k + 1; ++s, power /= exponent_) {
      sum += Sign(s + 3) * kOlverLambda[s] * power * debye_[2 * k + 1 - s];
    }
    return -sum / rootZeta_;
  }

 private:
  double Sign(int32_t powerOfI) const { return powerOfI % 4 > 1 ? side_ : 1; }

  double side_;
  double exponent_;
  double rootZeta_;
  double debye_[2 * kCount];
};

// The sum of coefficient(k) / v^2k, for as long as its terms fall.
template <class Coefficient>
double SumWhileFalling(double v, Coefficient coefficient) {
  double sum = 0, power = 1, previous = kLargestDouble;
  for (int32_t k = 0; k < OlverCoefficients::kCount; ++k, power /= v * v) {
    const double term = coefficient(k) * power;
    if (!(std::abs(term) < previous)) break;
    previous = std::abs(term);
    sum += term;
    if (power < kEpsilon) break;
  }
  return sum;
}

Complex TransitionExpansion(double v, double x) {
  const double root = CubeRoot(v);
  const double z = (x - v) / root;
  const double square = z * z, cube = square * z;
  const double f[] = {1, -z / 5, EvaluatePolynomial(cube, kTransitionF2) * square,
                      EvaluatePolynomial(cube, kTransitionF3),
                      EvaluatePolynomial(cube, kTransitionF4) * z};
  const double g[] = {0.3 * square, EvaluatePolynomial(cube, kTransitionG1),
                      EvaluatePolynomial(cube, kTransitionG2) * z,
                      EvaluatePolynomial(cube, kTransitionG3) * square};
  const double step = 1 / (root * root);
  return CombineAiry(-kCubeRootOf2 * z, kCubeRootOf2 * EvaluatePolynomialAscending(step, f) / root,
                     kCubeRootOf4 * EvaluatePolynomialAscending(step, g) / v);
}

Complex UniformExpansion(double v, double x) {
  const double root = CubeRoot(v);
  if (std::abs((x - v) / root) <= kTransitionWidth) return TransitionExpansion(v, x);

  const double gap = (v - x) / v * (1 + x / v);
  const double s = std::sqrt(std::abs(gap));
  // Formed from s alone near the turning point, where the coefficients magnify any mismatch.
  const double angle = gap < 0 ? std::atan(s) : s < 0.5 ? std::atanh(s) : std::log((1 + s) * v / x);
  const double exponent = 1.5 * std::abs(angle - s);
  const double zeta = std::copysign(Square(CubeRoot(exponent)), gap);
  const double airyArgument = root * root * zeta;
  if (airyArgument > kAiryOverflowBound) return {0, -kInfinity};
  if (!AllFinite(airyArgument, 1 / exponent)) return {kNan, kNan};

  const OlverCoefficients coefficients(gap, exponent);
  const double a = SumWhileFalling(v, [&](int32_t k) { return coefficients.A(k); });
  const double b = SumWhileFalling(v, [&](int32_t k) { return coefficients.B(k); });
  return std::sqrt(std::sqrt(4 * zeta / gap)) *
         CombineAiry(airyArgument, a / root, b / (root * root * v));
}

// DLMF 10.19.6, as a correction to the wave: the uniform expansion rounds a phase as large as x.
Complex DebyeExpansion(double v, double x) {
  const double sine = v / x, cosine = std::sqrt(1 - sine * sine);
  const double phase = v * (std::asin(sine) - sine / (1 + cosine));
  const double secondTerm = (3 + 5 * Square(sine / cosine)) / 24 / (x * cosine);
  return BesselWave(v, x) * FromPolar(1 / std::sqrt(cosine), phase - secondTerm);
}

}  // namespace

Complex BesselOfLargeOrder(double v, double x) {
  return x > kDebyeStart && x > 2 * v ? DebyeExpansion(v, x) : UniformExpansion(v, x);
}

double BesselJUniform(double v, double x) { return UniformExpansion(v, x).re; }

double BesselJTransition(double v, double x) { return TransitionExpansion(v, x).re; }

// The two parts of the phase stay apart, so that a large x does not round the other away.
Complex BesselWave(double v, double x) {
  const Complex turn = FromPolar(1, -kPi * (std::fmod(v, 4) / 2 + 0.25));
  return turn * FromPolar(std::sqrt(2 / kPi) / std::sqrt(x), x);
}

}  // namespace quolsar
