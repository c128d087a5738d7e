// The error function, by rational fits on three ranges.
#include "special/error_function.h"

#include <cmath>

#include "special/polynomial.h"
#include "special/scalar.h"

namespace quolsar {
namespace {

// erf(x) / x in x², for |x| <= 1.
constexpr double kErfNumerator[] = {9.604973739870516, 90.02601972038427, 2232.005345946843,
                                    7003.325141128051, 55592.30130103949};
// The leading 1 must stay, as the evaluation is monic. The last coefficients of the two arrays
// have the ratio 1.12838 = 2 / sqrt(pi), the slope of erf at 0.
constexpr double kErfDenominator[] = {1.0,
                                      33.56171416475031,
                                      521.3579497801527,
                                      4594.323829709801,
                                      22629.000061389095,
                                      49267.39426086359};

// erfc(x) exp(x²) for 1 <= x < 8.
constexpr double kErfcNumerator[] = {2.461949814735305e-10, 0.5641895648310689, 7.463210564422699,
                                     48.63719709856814,     196.5208329560771,  526.4451949954773,
                                     934.5285271719576,     1027.5518868951572, 557.5353353693994};
constexpr double kErfcDenominator[] = {1.0,
                                       13.228195115474499,
                                       86.70721408859897,
                                       354.9377788878199,
                                       975.7085017432055,
                                       1823.9091668790973,
                                       2246.3376081871097,
                                       1656.6630919416134,
                                       557.5353408177277};

// erfc(x) exp(x²) for x >= 8.
constexpr double kFarTailFrom = 8;
// One degree below the denominator, so the quotient falls off as 0.56419 / x, the leading term 1 /
// (x sqrt(pi)) for large x.
constexpr double kFarTailNumerator[] = {0.5641895835477551, 1.275366707599781,  5.019050422511805,
                                        6.160210979930536,  7.4097426995044895, 2.9788666537210022};
constexpr double kFarTailDenominator[] = {1.0,
                                          2.2605286322011726,
                                          9.396035249380015,
                                          12.048953980809666,
                                          17.08144507475659,
                                          9.608968090632859,
                                          3.369076451000815};

// erfc(x) for x >= 1.
double UpperTail(double x) {
  // Also catches infinity, for which the quotients below would multiply infinity by zero and give
  // NaN.
  if (x * x > kLogLargestDouble) return 0;
  const double gaussian = std::exp(-x * x);
  if (x < kFarTailFrom) {
    return EvaluatePolynomial(x, kErfcNumerator) * gaussian /
           EvaluateMonicPolynomial(x, kErfcDenominator);
  }
  return EvaluatePolynomial(x, kFarTailNumerator) * gaussian /
         EvaluateMonicPolynomial(x, kFarTailDenominator);
}

}  // namespace

// Erf and Erfc call each other, but at most once: Erf hands over only |x| > 1 and Erfc only |x| <
// 1, while at exactly 1 each uses its own fit. Bounds that overlapped would recurse without end.
double Erf(double x) {
  if (std::abs(x) > 1) return 1 - Erfc(x);
  const double z = x * x;
  // The fit is even in x, so the factor x makes the result odd and keeps its relative precision
  // near 0.
  return EvaluatePolynomial(z, kErfNumerator) / EvaluateMonicPolynomial(z, kErfDenominator) * x;
}

double Erfc(double x) {
  if (std::abs(x) < 1) return 1 - Erf(x);
  // Positive x takes the tail directly: erfc(3) is about 2.2e-5, and 1 - erf(3) would lose more
  // than four digits. Negative x uses erfc(x) = 2 - erfc(-x).
  return x > 0 ? UpperTail(x) : 2 - UpperTail(-x);
}

}  // namespace quolsar
