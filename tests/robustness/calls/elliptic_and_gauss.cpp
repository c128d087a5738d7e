// How to call the elliptic functions and the Gauss hypergeometric function.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

void EllipticIntegral(Call& call, auto function) {
  // A named local because the export gets its address. At 4 it lies beyond pi / 2, outside the
  // principal range of the amplitude.
  const double phi = call.Real(4);
  call(function, call.Real(0.5), call.OrNull(&phi));
}

void GaussHypergeometric(Call& call, auto function) {
  // 0.995 is close to 1, where the series in x converges slowly. With a, b, c as 0.5, 1.5, 3, c -
  // a - b is the whole number 1, the special case of the change to 1 - x.
  const double x = call.Real(call.Choice({0, 1}) ? 0.6 : 0.995);
  call(function, x, call.Real(0.5), call.Real(1.5), call.Real(3));
}

ROW_LIKE(318, EllipticIntegral);
ROW_LIKE(319, EllipticIntegral);

ROW(332) {
  const auto optional = [&] { return call.OrNull(call.Output()); };
  call(QvmFunc332, call.Real(2), call.Real(0.5), optional(), optional(), optional(), optional());
}

ROW_LIKE(315, GaussHypergeometric);
ROW_LIKE(386, GaussHypergeometric);

}  // namespace
}  // namespace quolsar::robustness
