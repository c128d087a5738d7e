// How to call the polynomial root finders.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

ROW(231) {
  const auto n = call.Int(call.Choice({7, 3, 2}), 300);
  call(QvmFunc231, call.Input(n), n, call.Output<Complex>(n - 1));
}

}  // namespace
}  // namespace quolsar::robustness
