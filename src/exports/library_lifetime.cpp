// Load and unload. They stand in one file because the order of initialisers across files is not
// defined; what is set up first is taken down last.
#include "foundation/thread_state.h"
#include "platform/platform.h"

namespace quolsar {
namespace {

[[gnu::constructor]] void SetUpLibrary() { InitThreadStateRegistry(); }

[[gnu::destructor]] void TakeDownLibrary() {
  // The process is ending then, and takes everything with it.
  if (platform::ThreadsMayOutliveTeardown()) return;
  ExitThreadStateRegistry();
}

}  // namespace
}  // namespace quolsar
