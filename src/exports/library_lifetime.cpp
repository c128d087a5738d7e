// Load and unload. They stand in one file because the order of initialisers across files is not
// defined; what is set up first is taken down last.
#include "fft/plan_cache.h"
#include "foundation/thread_state.h"
#include "platform/platform.h"

namespace quolsar {
namespace {

[[gnu::constructor]] void SetUpLibrary() {
  InitThreadStateRegistry();
  InitFftPlanCache();
}

[[gnu::destructor]] void TakeDownLibrary() {
  // The process is ending then, and takes everything with it.
  if (platform::ThreadsMayOutliveTeardown()) return;
  CloseFftPlanCache();
  ExitThreadStateRegistry();
}

}  // namespace
}  // namespace quolsar
