// The complete elliptic integrals by fits with a logarithmic term; the incomplete ones and the
// Jacobi functions by the arithmetic-geometric mean (Abramowitz and Stegun 17.6 and 16.4).
#include "special/elliptic.h"

#include <cmath>

#include "special/elliptic_tables.h"
#include "special/polynomial.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

constexpr double kLogFour = 1.3862943611198906;
constexpr double kLeadingTermsOfKUpTo = 7e-6;  // of 1 - m

bool IsParameter(double m) { return m >= 0 && m <= 1; }
double BadParameter(double m) { return std::isfinite(m) ? DomainError() : kNan; }

// The whole half-turns by which an angle exceeds the arctangent of its tangent. Taking them from
// the angle alone would disagree with the tangent's sign next to an odd multiple of pi/2.
double WholeHalfTurns(double angle, double tangent) {
  return std::round((angle - std::atan(tangent)) / kPi) * kPi;
}

struct LandenResult {
  double f;     // F(phi | m)
  double zeta;  // Jacobi's Z(phi | m) = E(phi | m) - F(phi | m) E(m) / K(m)
};

// For phi >= 0 and 0 < m < 1.
LandenResult DescendLanden(double phi, double m) {
  double a = 1, b = std::sqrt(1 - m), c = std::sqrt(m);
  double tangent = std::tan(phi), halfTurns = WholeHalfTurns(phi, tangent);
  double doublings = 1, zeta = 0;
  while (std::abs(c / a) > kEpsilon) {
    const double ratio = b / a;
    phi = phi + std::atan(tangent * ratio) + halfTurns;
    tangent = tangent * (1 + ratio) / (1 - ratio * tangent * tangent);
    if (!std::isfinite(tangent)) tangent = std::tan(phi);
    halfTurns = WholeHalfTurns(phi, tangent);

    const double geometricMean = std::sqrt(a * b);
    c = (a - b) / 2;
    a = (a + b) / 2;
    b = geometricMean;
    doublings *= 2;
    zeta += c * std::sin(phi);
  }
  return {(std::atan(tangent) + halfTurns) / (doublings * a), zeta};
}

// For 0 <= phi <= pi/2.
double FirstKindInQuadrant(double phi, double m) {
  if (phi == 0 || m == 0) return phi;
  if (phi == kHalfPi) return EllipticK(m);
  return m == 1 ? std::asinh(std::tan(phi)) : DescendLanden(phi, m).f;
}

// For phi >= 0.
double FirstKind(double phi, double m) {
  if (phi <= kHalfPi) return FirstKindInQuadrant(phi, m);
  if (m == 1) return SingularityError();

  const double quarters = phi / kHalfPi;
  const double evenQuarters = 2 * std::round(quarters / 2);
  const double rest = (quarters - evenQuarters) * kHalfPi;
  return std::copysign(FirstKindInQuadrant(std::abs(rest), m), rest) + evenQuarters * EllipticK(m);
}

// For phi >= 0.
double SecondKind(double phi, double m) {
  if (m == 0) return phi;
  if (m == 1) {
    const double halfTurns = std::floor((phi + kHalfPi) / kPi);
    return 2 * halfTurns + std::sin(phi - halfTurns * kPi);
  }

  const double quarters = phi / kHalfPi;
  if (DistanceToInteger(quarters) < 4 * kEpsilon * quarters) return quarters * EllipticE(m);
  const LandenResult landen = DescendLanden(phi, m);
  return EllipticE(m) / EllipticK(m) * landen.f + landen.zeta;
}

double AmplitudeByMeans(double u, double m) {
  constexpr int kMaxSteps = 8;
  double a[kMaxSteps + 1] = {1}, c[kMaxSteps + 1] = {std::sqrt(m)};
  double b = std::sqrt(1 - m);
  int step = 0;
  for (; std::abs(c[step] / a[step]) > kEpsilon; ++step) {
    if (step == kMaxSteps) {
      ReportMathError(1, MathErrorKind::Overflow);
      break;
    }
    a[step + 1] = (a[step] + b) / 2;
    c[step + 1] = (a[step] - b) / 2;
    b = std::sqrt(a[step] * b);
  }

  double phi = a[step] * (1 << step) * u;
  for (; step > 0; --step) phi = (std::asin(c[step] * std::sin(phi) / a[step]) + phi) / 2;
  return phi;
}

// Next to m = 0 and m = 1, the first order in the distance (16.13.4 and 16.15.4).
double JacobiAmplitude(double u, double m) {
  constexpr double kCircularBelow = 1e-9, kHyperbolicAbove = 0.999999999;
  constexpr double kHyperbolicReach = 15;  // beyond it the correction is no longer small
  if (m < kCircularBelow) return u - m / 4 * (u - std::sin(u) * std::cos(u));
  if (m == 1) return std::atan(std::sinh(u));
  if (m > kHyperbolicAbove && std::abs(u) <= kHyperbolicReach) {
    return std::atan(std::sinh(u)) + (1 - m) / 4 * (std::sinh(u) - u / std::cosh(u));
  }
  return AmplitudeByMeans(u, m);
}

}  // namespace

double EllipticK(double m) {
  if (!IsParameter(m)) return BadParameter(m);
  if (m == 1) return SingularityError();
  const double m1 = 1 - m;
  if (m1 <= kLeadingTermsOfKUpTo) return kLogFour - std::log(m1) / 2;
  return EvaluatePolynomial(m1, kEllipticKP) - std::log(m1) * EvaluatePolynomial(m1, kEllipticKQ);
}

double EllipticE(double m) {
  if (!IsParameter(m)) return BadParameter(m);
  if (m == 1) return 1;
  const double m1 = 1 - m;
  return EvaluatePolynomial(m1, kEllipticEP) -
         std::log(m1) * m1 * EvaluatePolynomial(m1, kEllipticEQ);
}

double IncompleteEllipticF(double phi, double m) {
  if (!std::isfinite(phi)) return kNan;
  if (!IsParameter(m)) return BadParameter(m);
  return std::copysign(FirstKind(std::abs(phi), m), phi);
}

double IncompleteEllipticE(double phi, double m) {
  if (!std::isfinite(phi)) return kNan;
  if (!IsParameter(m)) return BadParameter(m);
  return std::copysign(SecondKind(std::abs(phi), m), phi);
}

double JacobiElliptic(double u, double m, double* cn, double* sn, double* dn) {
  if (!std::isfinite(u)) return kNan;
  if (!IsParameter(m)) return BadParameter(m);

  const double phi = JacobiAmplitude(u, m);
  const double cosine = std::cos(phi);
  if (sn) *sn = std::sin(phi);
  if (cn) *cn = cosine;
  if (dn) *dn = std::sqrt(1 - m + m * Square(cosine));  // 1 - m sn² would cancel next to m = 1
  return phi;
}

}  // namespace quolsar
