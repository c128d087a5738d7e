// How to call the Bessel family, the confluent hypergeometric functions and the special integrals.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// One value on either side of where most functions change method.
double Argument(Call& call) { return call.Real(call.Choice({0, 1}) ? 45.5 : 1.25); }

void OfArgument(Call& call, auto function) { call(function, Argument(call)); }
void OfIntegerOrder(Call& call, auto function) { call(function, call.Int(3), Argument(call)); }
// The order follows the argument here, the reverse of OfRealOrder, so the two helpers can't stand
// in for each other.
void WithRealOrder(Call& call, auto function) { call(function, Argument(call), call.Real(2.3)); }

void OfRealOrder(Call& call, auto function) {
  // The order is well away from a whole number (7.3), just beside one (3.001) or exactly one (3).
  // The inner choice is made only when the outer one gives 0.
  const double v = call.Real(call.Choice({0, 1}) ? 7.3 : call.Choice({0, 1}) ? 3.001 : 3);
  call(function, v, Argument(call));
}

void Confluent(Call& call, auto function) {
  // Neither parameter is whole, which keeps clear of the cases where a confluent series stops
  // early or meets a zero denominator.
  call(function, Argument(call), call.Real(-1.7), call.Real(2.4));
}

void Kelvin(Call& call, auto function) {
  call(function, Argument(call), call.Int(2), call.Output<Complex>());
}

ROW_LIKE(301, OfRealOrder);
ROW_LIKE(302, OfRealOrder);
ROW_LIKE(305, OfRealOrder);
ROW_LIKE(303, OfIntegerOrder);
ROW_LIKE(304, OfIntegerOrder);
ROW_LIKE(306, OfIntegerOrder);
ROW_LIKE(333, Kelvin);
ROW_LIKE(334, Kelvin);
ROW_LIKE(328, WithRealOrder);
ROW(330) { call(QvmFunc330, Argument(call), call.Output(), call.Output()); }

ROW_LIKE(316, Confluent);
ROW_LIKE(317, Confluent);
ROW_LIKE(327, WithRealOrder);

ROW_LIKE(320, OfArgument);
ROW_LIKE(322, OfArgument);
ROW_LIKE(323, OfArgument);
ROW_LIKE(324, OfArgument);
ROW_LIKE(325, OfArgument);
ROW_LIKE(326, OfArgument);
ROW_LIKE(329, OfArgument);
ROW(321) { call(QvmFunc321, Argument(call), call.Int(3)); }

// Each output has its own OrNull, so one can be null while the other is not; 330 takes the same
// pair but without OrNull.
ROW(331) {
  call(QvmFunc331, Argument(call), call.OrNull(call.Output()), call.OrNull(call.Output()));
}

}  // namespace
}  // namespace quolsar::robustness
