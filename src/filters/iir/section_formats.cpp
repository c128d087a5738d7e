// Sections are paired by multiplying their polynomials, and split at the roots of theirs.
#include "filters/iir/section_formats.h"

#include <algorithm>

#include "fft/convolution.h"
#include "linalg/roots/multiple_roots.h"

namespace quolsar {
namespace {

// In ascending powers of 1/z.
struct QuadraticFactors {
  double first[3];
  double second[3];
};

// A section of order m stores m feedback values, its leading 1 being implied, and m + 1
// feedforward values. The 64-bit count keeps both products from overflowing. Three second-order
// sections need 6 and 9 values, and the two fourth-order ones made from them 8 and 10.
bool HoldsSections(int32_t feedbackLength, int32_t feedforwardLength, int64_t count, int32_t m) {
  return feedbackLength >= count * m && feedforwardLength >= count * (m + 1);
}

// How far (x - a)(x - b) is from having real coefficients.
double ImaginaryResidue(Complex a, Complex b) {
  // The product is x² - (a + b)x + ab, so both sums vanish for conjugates and for two real roots:
  // 1 + 2i and 1 - 2i give 2 and 5.
  return std::abs((a + b).im) + std::abs((a * b).im);
}

// Arranges three or four roots so that the first two are conjugates, or are both real.
void PairRoots(Complex* roots, int32_t count) {
  if (count == 3) {
    // A real cubic has a real root. The one nearest the real axis goes last, because the caller
    // keeps only its real part.
    const auto byHeight = [](Complex a, Complex b) { return std::abs(a.im) < std::abs(b.im); };
    std::swap(roots[2], *std::min_element(roots, roots + 3, byHeight));
    return;
  }
  const auto byResidue = [&](Complex a, Complex b) {
    return ImaginaryResidue(roots[0], a) < ImaginaryResidue(roots[0], b);
  };
  std::swap(roots[1], *std::min_element(roots + 1, roots + 4, byResidue));
}

// The first factor carries the highest coefficient. A quadratic is its own first factor.
StatusCode FactorQuartic(const double* c, QuadraticFactors* factors) {
  *factors = {{c[0], c[1], c[2]}, {1, 0, 0}};
  // Zero padding is matched exactly, so a padded section comes back unchanged, with 1 as its
  // second factor.
  if (c[3] == 0 && c[4] == 0) return status::Success;

  constexpr double kDefaultTolerance = -1;
  Complex distinct[4], refined[4], roots[4];
  int32_t multiplicities[4], distinctCount = 0, refinedCount = 0, count = 0;
  RETURN_IF_ERROR(RealPolynomialMultipleRoots(c, 5, 0, kDefaultTolerance, distinct, &distinctCount,
                                              refined, multiplicities, &refinedCount));
  for (int32_t i = 0; i < distinctCount; ++i) {
    // A root is repeated as often as its multiplicity, and the bound on count keeps the writes
    // inside the array.
    for (int32_t j = 0; j < multiplicities[i] && count < 4; ++j) roots[count++] = distinct[i];
  }
  if (count < 3) return status::Success;

  PairRoots(roots, count);
  // With as many roots as the degree, c[count] is the leading coefficient. Roots 3, 2, 1 with lead
  // -1 give {-6, 5, -1} and {-1, 1, 0}, whose product is 6 - 11x + 6x² - x³.
  const double lead = c[count];
  *factors = {{lead * (roots[0] * roots[1]).re, -lead * (roots[0] + roots[1]).re, lead},
              {-roots[2].re, 1, 0}};
  if (count == 4) {
    factors->second[0] = (roots[2] * roots[3]).re;
    factors->second[1] = -(roots[2] + roots[3]).re;
    factors->second[2] = 1;
  }
  return status::Success;
}

}  // namespace

StatusCode PairSecondOrderSections(const double* feedbackIn, int32_t feedbackInLength,
                                   const double* feedforwardIn, int32_t feedforwardInLength,
                                   int32_t count, double* feedbackOut, int32_t feedbackOutLength,
                                   double* feedforwardOut, int32_t feedforwardOutLength) {
  if (!HoldsSections(feedbackInLength, feedforwardInLength, count, 2) ||
      !HoldsSections(feedbackOutLength, feedforwardOutLength, (int64_t{count} + 1) / 2, 4)) {
    return status::InvalidIirRecord;
  }

  int32_t s = 0;
  if (count % 2 == 1) {
    // Each fill returns the end of what it wrote, which moves the outputs on by 4 and 5 values. An
    // even number of sections is then left, so s + 1 stays below count in the loop.
    feedbackOut = std::fill_n(std::copy_n(feedbackIn, 2, feedbackOut), 2, 0.0);
    feedforwardOut = std::fill_n(std::copy_n(feedforwardIn, 3, feedforwardOut), 2, 0.0);
    s = 1;
  }
  for (; s < count; s += 2, feedbackOut += 4, feedforwardOut += 5) {
    const double *a = feedbackIn + 2 * s, *b = feedforwardIn + 3 * s;
    const double first[] = {1, a[0], a[1]}, second[] = {1, a[2], a[3]};
    double denominator[5];
    RETURN_IF_ERROR(ConvolveReal(first, 3, second, 3, ConvolutionMethod::Direct, denominator));
    // The constant term is 1 · 1 and is dropped again. Feedback {-0.5, 0} and {-0.25, 0} becomes
    // {-0.75, 0.125, 0, 0}.
    std::copy_n(denominator + 1, 4, feedbackOut);
    RETURN_IF_ERROR(ConvolveReal(b, 3, b + 3, 3, ConvolutionMethod::Direct, feedforwardOut));
  }
  return status::Success;
}

StatusCode SplitFourthOrderSections(const double* feedbackIn, int32_t feedbackInLength,
                                    const double* feedforwardIn, int32_t feedforwardInLength,
                                    int32_t count, double* feedbackOut, int32_t feedbackOutLength,
                                    double* feedforwardOut, int32_t feedforwardOutLength) {
  if (!HoldsSections(feedbackInLength, feedforwardInLength, count, 4) ||
      !HoldsSections(feedbackOutLength, feedforwardOutLength, 2 * int64_t{count}, 2)) {
    return status::InvalidIirRecord;
  }

  for (int32_t s = 0; s < count; ++s) {
    const double* a = feedbackIn + 4 * s;
    const double denominator[] = {1, a[0], a[1], a[2], a[3]};
    QuadraticFactors factors;
    RETURN_IF_ERROR(FactorQuartic(denominator, &factors));
    // Feedback is stored for a constant term of 1. The two constant terms multiply to 1, up to
    // rounding, so dividing each factor by its own leaves the product as it was.
    for (const double* factor : {factors.first, factors.second}) {
      *feedbackOut++ = factor[1] / factor[0];
      *feedbackOut++ = factor[2] / factor[0];
    }

    RETURN_IF_ERROR(FactorQuartic(feedforwardIn + 5 * s, &factors));
    // Feedforward factors are not rescaled, so the gain stays in the first. Five values become
    // six, so output written over the input would destroy later sections before they are read.
    feedforwardOut = std::copy_n(factors.first, 3, feedforwardOut);
    feedforwardOut = std::copy_n(factors.second, 3, feedforwardOut);
  }
  return status::Success;
}

}  // namespace quolsar
