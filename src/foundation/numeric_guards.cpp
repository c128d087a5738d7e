// Scans of arrays for refused values.
#include "foundation/numeric_guards.h"

#include "foundation/constants.h"

namespace quolsar {
namespace {

// 79 steps above the most negative double: the refused range is not symmetric.
constexpr double kNegativeBound = -1.7976931348623e308;

bool IsRefused(double x) { return !(x > kNegativeBound && x < kLargestDouble); }

}  // namespace

bool ContainsNonFinite(const double* x, int64_t n) {
  for (int64_t i = 0; i < n; ++i) {
    if (IsRefused(x[i])) return true;
  }
  return false;
}

bool ContainsNonFiniteComplex(const Complex* z, int64_t n) {
  for (int64_t i = 0; i < n; ++i) {
    if (IsRefused(z[i].re) || IsRefused(z[i].im)) return true;
  }
  return false;
}

}  // namespace quolsar
