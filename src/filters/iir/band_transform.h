// Takes a section of an analog lowpass with cut-off 1 to a section of a digital filter: the
// frequency transformation of the filter type and the prewarped bilinear transform, in one step.
#pragma once

#include <array>

#include "filters/filter_type.h"
#include "filters/iir/request.h"

namespace quolsar {

// In ascending powers of s.
struct AnalogSection {
  int degree;  // 1 or 2
  std::array<double, 3> numerator;
  std::array<double, 3> denominator;
};

// In ascending powers of 1/z, padded with zeros.
using SectionPolynomial = std::array<double, 5>;

struct DigitalSection {
  SectionPolynomial numerator;
  SectionPolynomial denominator;  // starts with 1
};

class BandTransform {
 public:
  BandTransform(FilterType type, const IirRequest& request);

  DigitalSection operator()(const AnalogSection& section) const;

  // Writes the image as section `index` of a cascade in the natural format.
  void Store(const AnalogSection& section, int32_t index, double* feedback,
             double* feedforward) const;

 private:
  SectionPolynomial Substitute(const std::array<double, 3>& coefficients, int degree) const;

  int32_t sectionOrder_;
  // Both steps together are s = P/Q, with polynomials in 1/z. Cleared of fractions, s^k in a
  // section of degree d becomes P^k Q^(d-k), which is images_[d - 1][k].
  SectionPolynomial images_[2][3];
};

}  // namespace quolsar
