// The frequency transformation and the bilinear transform, as one substitution for s.
#include "filters/iir/band_transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "filters/iir/cascade.h"
#include "foundation/constants.h"

namespace quolsar {
namespace {

// The analog frequency that s = (1 - 1/z)/(1 + 1/z) takes to `frequency`.
double Prewarp(double frequency, double fs) { return std::tan(kPi * frequency / fs); }

// For factors of degree 2 at most.
SectionPolynomial Product(const SectionPolynomial& a, const SectionPolynomial& b) {
  // Two factors of degree 2 fill the five coefficients exactly; a[3], a[4] and their counterparts
  // in b are not read.
  return {a[0] * b[0], a[0] * b[1] + a[1] * b[0], a[0] * b[2] + a[2] * b[0] + a[1] * b[1],
          a[1] * b[2] + a[2] * b[1], a[2] * b[2]};
}

}  // namespace

BandTransform::BandTransform(FilterType type, const IirRequest& request)
    : sectionOrder_(SectionOrder(type)), images_{} {
  const double low = Prewarp(request.fLow, request.fs);
  SectionPolynomial p{1, -1}, q{low, low};  // s / cut-off
  if (IsBandType(type)) {                   // (s² + centre²) / (width s)
    const double high = Prewarp(request.fHigh, request.fs);
    const double centreSquared = low * high, width = high - low;
    // With u = 1/z and s = (1 - u)/(1 + u), both parts of the fraction are multiplied by (1 + u)².
    // That gives (1 - u)² + centre² (1 + u)² above and width (1 - u²) below.
    p = {1 + centreSquared, -2 * (1 - centreSquared), 1 + centreSquared};
    q = {width, 0, -width};
  }
  // These two types need the reciprocal of the substitution, which exchanges low and high
  // frequencies of the prototype.
  if (type == FilterType::Highpass || type == FilterType::Bandstop) std::swap(p, q);

  images_[0][0] = q;
  images_[0][1] = p;
  images_[1][0] = Product(q, q);
  images_[1][1] = Product(p, q);
  images_[1][2] = Product(p, p);
}

SectionPolynomial BandTransform::Substitute(const std::array<double, 3>& coefficients,
                                            int degree) const {
  SectionPolynomial sum{};
  for (int k = 0; k <= degree; ++k) {
    // Numerator and denominator are both multiplied by Q^degree, which cancels in their ratio.
    // They must therefore be substituted with the same degree, even where the numerator is a mere
    // constant.
    for (size_t j = 0; j < sum.size(); ++j) sum[j] += coefficients[k] * images_[degree - 1][k][j];
  }
  return sum;
}

DigitalSection BandTransform::operator()(const AnalogSection& section) const {
  DigitalSection image{Substitute(section.numerator, section.degree),
                       Substitute(section.denominator, section.degree)};
  // Copied first, because the second loop overwrites denominator[0] with 1 in its first step.
  const double constantTerm = image.denominator[0];
  for (double& coefficient : image.numerator) coefficient /= constantTerm;
  for (double& coefficient : image.denominator) coefficient /= constantTerm;
  return image;
}

void BandTransform::Store(const AnalogSection& section, int32_t index, double* feedback,
                          double* feedforward) const {
  const DigitalSection image = (*this)(section);
  const ptrdiff_t m = sectionOrder_;
  // The leading 1 of the denominator is not stored, so a section takes m feedback but m + 1
  // feedforward values. For a band type, section 1 fills feedback[4..8) and feedforward[5..10).
  std::copy_n(image.denominator.begin() + 1, m, feedback + index * m);
  std::copy_n(image.numerator.begin(), m + 1, feedforward + index * (m + 1));
}

}  // namespace quolsar
