// FFT plans.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// Kernel, generic and Rader factors.
void AcquireAndRelease(Call& call) { QvmFunc261(call(QvmFunc260, call.Int(2 * 23 * 53, 100'000))); }

ROW(260) { AcquireAndRelease(call); }
ROW(261) { AcquireAndRelease(call); }

}  // namespace
}  // namespace quolsar::robustness
