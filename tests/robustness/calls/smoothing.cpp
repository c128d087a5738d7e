// How to call the Savitzky-Golay and median filters.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

template <class T>
void Smooth(Call& call, auto function) {
  const auto n = call.Int(19), sidePoints = call.Int(3);
  call(function, call.Input<T>(n), n, call.Int(2), sidePoints,
       call.OrNull(call.Input(2 * sidePoints + 1)), call.Output<T>(n));
}

ROW_LIKE(356, Smooth<double>);
ROW_LIKE(357, Smooth<Complex>);

ROW(355) {
  const auto order = call.Int(2), sidePoints = call.Int(3), width = 2 * sidePoints + 1;
  call(QvmFunc355, order, sidePoints, call.OrNull(call.Input(width)), call.Choice({1, 0}),
       call.Output(Size(width, width)), call.Output(Size(order + 1, width)));
}

ROW(407) {
  const auto n = call.Int(19);
  call(QvmFunc407, call.Input(n), n, call.Int(2), call.Int(3), call.Output(n));
}

}  // namespace
}  // namespace quolsar::robustness
