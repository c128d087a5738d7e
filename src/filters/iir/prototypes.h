// The analog lowpass prototypes with closed forms. Each computes its sections on demand, so it
// takes no memory, and offers:
//   CheckLevels(request)  the tests of its ripple and attenuation
//   RealPole()            sigma of the section sigma/(s + sigma) that an odd order has
//   PolePair(k)           the second-order sections, for k = 0 .. order/2 - 1
#pragma once

#include "filters/iir/band_transform.h"
#include "filters/iir/elliptic_functions.h"
#include "foundation/complex.h"

namespace quolsar {

// Section `index` in the order of a cascade, where the real pole comes first.
template <class Prototype>
AnalogSection PrototypeSection(const Prototype& prototype, int32_t order, int32_t index) {
  if (index >= order % 2) return prototype.PolePair(index - order % 2);
  const double sigma = prototype.RealPole();
  return {1, {sigma}, {sigma, 1}};
}

// Poles at equal angles on the unit circle.
class ButterworthPrototype {
 public:
  ButterworthPrototype(const IirRequest&, FilterType, int32_t order) : order_(order) {}
  static StatusCode CheckLevels(const IirRequest&) { return status::Success; }
  static double RealPole() { return 1; }
  AnalogSection PolePair(int32_t k) const;

 private:
  int32_t order_;
};

// Poles on the unit circle, with equally spaced imaginary parts.
class UnitCirclePrototype {
 public:
  UnitCirclePrototype(const IirRequest&, FilterType, int32_t order) : order_(order) {}
  static StatusCode CheckLevels(const IirRequest&) { return status::Success; }
  static double RealPole() { return 1; }
  AnalogSection PolePair(int32_t k) const;

 private:
  int32_t order_;
};

// The Butterworth poles, squeezed onto the ellipse of a Chebyshev filter with ripple factor eps.
struct ChebyshevEllipse {
  ChebyshevEllipse(double eps, int32_t poleCount);
  Complex Pole(int32_t k) const;

  int32_t order;
  double realAxis, imaginaryAxis;
};

// Equal ripple in the passband, which ends at 1.
class ChebyshevPrototype {
 public:
  ChebyshevPrototype(const IirRequest& request, FilterType type, int32_t order);
  static StatusCode CheckLevels(const IirRequest& request) { return CheckRipple(request); }
  double RealPole() const { return ellipse_.realAxis; }
  AnalogSection PolePair(int32_t k) const;

 private:
  ChebyshevEllipse ellipse_;
  double gain_;       // at s = 0
  int32_t gainPair_;  // the pole pair that carries it
};

// Equal ripple in the stopband, which begins at 1.
class InverseChebyshevPrototype {
 public:
  InverseChebyshevPrototype(const IirRequest& request, FilterType, int32_t order);
  static StatusCode CheckLevels(const IirRequest& request) { return CheckAttenuation(request); }
  double RealPole() const { return 1 / ellipse_.realAxis; }
  AnalogSection PolePair(int32_t k) const;

 private:
  ChebyshevEllipse ellipse_;
};

// Equal ripple in both bands; the passband ends at 1.
class EllipticPrototype {
 public:
  EllipticPrototype(const IirRequest& request, FilterType, int32_t order);
  static StatusCode CheckLevels(const IirRequest& request);
  double RealPole() const;
  AnalogSection PolePair(int32_t k) const;

 private:
  int32_t order_;
  EllipticParameters parameters_;
};

}  // namespace quolsar
