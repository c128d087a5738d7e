// The poles and zeros of the analog prototypes, as sections.
#include "filters/iir/prototypes.h"

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"

namespace quolsar {
namespace {

// The section of a pole and its conjugate, with the given gain at s = 0 and zeros at ±j/inverseZero
// (none, if that is 0).
AnalogSection ConjugatePair(Complex pole, double gain, double inverseZero) {
  const double magnitudeSquared = SquaredMagnitude(pole);
  const double constant = gain * magnitudeSquared;
  return {2, {constant, 0, constant * Square(inverseZero)}, {magnitudeSquared, -2 * pole.re, 1}};
}

AnalogSection PairOnUnitCircle(double realPart) { return {2, {1}, {1, -2 * realPart, 1}}; }

// Counted from the imaginary axis.
Complex ButterworthPole(int32_t k, int32_t order) {
  const double angle = (2 * k + 1) * kHalfPi / order;
  return {-std::sin(angle), std::cos(angle)};
}

// The zeros of pair k lie at this many quarter periods over the order: 1, 3, 5, ... for an even
// order, and 2, 4, ... for an odd one, whose zero at infinity takes the place 0.
int32_t ZeroPlace(int32_t k, int32_t order) { return 2 * k + 1 + order % 2; }

// An even order starts at the bottom of the passband's ripple.
double GainAtZero(double eps, int32_t order) {
  return order % 2 == 0 ? 1 / std::sqrt(eps * eps + 1) : 1;
}

}  // namespace

AnalogSection ButterworthPrototype::PolePair(int32_t k) const {
  return PairOnUnitCircle(ButterworthPole(k, order_).re);
}

AnalogSection UnitCirclePrototype::PolePair(int32_t k) const {
  return PairOnUnitCircle(-std::sqrt(1 - Square(1 - (2.0 * k + 1) / order_)));
}

// The axes are sinh and cosh of asinh(1/eps) / order.
ChebyshevEllipse::ChebyshevEllipse(double eps, int32_t poleCount) : order(poleCount) {
  const double alpha = std::pow((std::sqrt(1 + eps * eps) + 1) / eps, 1.0 / order);
  realAxis = (alpha - 1 / alpha) * 0.5;
  imaginaryAxis = (alpha + 1 / alpha) * 0.5;
}

Complex ChebyshevEllipse::Pole(int32_t k) const {
  const Complex onCircle = ButterworthPole(k, order);
  return {realAxis * onCircle.re, imaginaryAxis * onCircle.im};
}

ChebyshevPrototype::ChebyshevPrototype(const IirRequest& request, FilterType type, int32_t order)
    : ellipse_(RippleFactor(request.rippleDb), order),
      gain_(GainAtZero(RippleFactor(request.rippleDb), order)),
      gainPair_(IsBandType(type) ? order / 2 - 1 : 0) {}

AnalogSection ChebyshevPrototype::PolePair(int32_t k) const {
  return ConjugatePair(ellipse_.Pole(k), k == gainPair_ ? gain_ : 1, 0);
}

InverseChebyshevPrototype::InverseChebyshevPrototype(const IirRequest& request, FilterType,
                                                     int32_t order)
    : ellipse_(1 / RippleFactor(request.attenuationDb), order) {}

AnalogSection InverseChebyshevPrototype::PolePair(int32_t k) const {
  const int32_t order = ellipse_.order;
  return ConjugatePair(Complex{1} / ellipse_.Pole(k), 1,
                       std::sin(ZeroPlace(k, order) * kHalfPi / order));
}

EllipticPrototype::EllipticPrototype(const IirRequest& request, FilterType, int32_t order)
    : order_(order),
      parameters_(ComputeEllipticParameters(request.rippleDb, request.attenuationDb, order)) {}

StatusCode EllipticPrototype::CheckLevels(const IirRequest& request) {
  RETURN_IF_ERROR(CheckRipple(request));
  RETURN_IF_ERROR(CheckAttenuation(request));
  if (request.rippleDb >= request.attenuationDb) return status::AttenuationNotAboveRipple;
  return status::Success;
}

double EllipticPrototype::RealPole() const {
  return parameters_.s0 * parameters_.c0 / (1 - Square(parameters_.s0));
}

// The pole is j sn(u + j u0), by the addition theorem.
AnalogSection EllipticPrototype::PolePair(int32_t k) const {
  const EllipticParameters& p = parameters_;
  const auto [sn, cn, dn] = JacobiSnCnDn(ZeroPlace(k, order_) * p.Kk / order_, p.kc);
  const Complex pole = Complex{-cn * dn * p.s0 * p.c0, sn * p.d0} / (1 - Square(dn * p.s0));
  return ConjugatePair(pole, k == 0 ? GainAtZero(p.eps, order_) : 1, p.k * sn);
}

}  // namespace quolsar
