// How to call the Savitzky-Golay and median filters.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

ROW(407) {
  const auto n = call.Int(19);
  call(QvmFunc407, call.Input(n), n, call.Int(2), call.Int(3), call.Output(n));
}

}  // namespace
}  // namespace quolsar::robustness
