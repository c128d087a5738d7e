// How to call the direct-form and zero-phase filters.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

template <class T>
void Fir(Call& call, auto function) {
  const auto n = call.Int(19), taps = call.Int(5);
  // The coefficients are double for either T, while the history has the type of the signal. It
  // holds one sample fewer than there are taps: 4 for 5.
  call(function, call.Input<T>(n), n, call.Input(taps), call.Input<T>(taps - 1), taps,
       call.Output<T>(n));
}

// Without a or its history, neither is used.
template <class T>
void Iir(Call& call, auto function) {
  const auto n = call.Int(19), aCount = call.Int(3), bCount = call.Int(4);
  double* const a = call.OrNull(call.Input(aCount));
  T* const aState = call.OrNull(call.Input<T>(aCount - 1));
  // Each pointer may be null on its own, so both directions are checked, and before the call is
  // made.
  if (!a) call.Unused(aState);
  if (!aState) call.Unused(a);
  // With counts of 3 and 4 the histories hold 2 and 3 samples.
  call(function, call.Input<T>(n), n, a, aState, aCount, call.Input(bCount),
       call.Input<T>(bCount - 1), bCount, call.Output<T>(n));
}

ROW_LIKE(352, Fir<double>);
ROW_LIKE(353, Fir<Complex>);
ROW_LIKE(92, Iir<double>);
ROW_LIKE(354, Iir<Complex>);

ROW(385) {
  const auto n = call.Int(19), aCount = call.Int(3), bCount = call.Int(4);
  // No history is passed here, so a null a has no partner to mark as unused.
  call(QvmFunc385, call.Input(n), n, call.OrNull(call.Input(aCount)), aCount, call.Input(bCount),
       bCount, call.Output(n));
}

}  // namespace
}  // namespace quolsar::robustness
