// A Linux host that calls exit() while its threads are inside the library. Nothing may be taken
// from under them, so the library must still work after its destructors have run.
#include <quolsar/quolsar.h>
#include <unistd.h>

#include <cstdlib>
#include <latch>
#include <thread>

namespace {

void UseSharedState() {
  double values[64];
  QvmFftPlan* plan = QvmFunc260(53);
  if (!plan || QvmFunc182(64, 0, values) != 0 || !QvmFunc261(plan)) _exit(EXIT_FAILURE);
}

// Registered before the dynamic loader's own handler, and so run after it.
void RegisterLastHandler() {
  on_exit([](int, void*) { UseSharedState(); }, nullptr);
}
[[gnu::section(".preinit_array"), gnu::used]] void (*const preinit)() = RegisterLastHandler;

}  // namespace

int main() {
  static std::latch running(4);
  for (int i = 0; i < 4; ++i) {
    std::thread([] {
      UseSharedState();
      running.count_down();
      while (true) UseSharedState();
    }).detach();
  }
  running.wait();
}
