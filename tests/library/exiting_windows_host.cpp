// A Windows host that exits while another of its threads holds records in the library. An exiting
// process stops its other threads wherever they are, perhaps inside the heap, so the library must
// give nothing back then: the process takes it all.
#include <quolsar/quolsar.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include "support/win32_imports.h"

namespace {

using quolsar::RedirectImport;

std::mutex blocksMutex;
std::set<void*> blocks;  // those that the library has taken since it could be watched
bool exiting = false;

void* WatchedMalloc(size_t bytes) {
  const std::lock_guard lock(blocksMutex);
  return *blocks.insert(std::malloc(bytes)).first;
}

void WatchedFree(void* block) {
  if (exiting && blocks.contains(block)) TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  const std::lock_guard lock(blocksMutex);
  blocks.erase(block);
  std::free(block);
}

void UseRecord() {
  double values[4];
  if (QvmFunc182(4, 0, values) != 0) std::exit(EXIT_FAILURE);
}

}  // namespace

int main() {
  const HMODULE dll = GetModuleHandleA("quolsar.dll");
  RedirectImport(dll, "malloc", WatchedMalloc);
  RedirectImport(dll, "free", WatchedFree);

  // Not a std::latch: this C++ runtime has no futex, and its wait for an atomic looks at the value
  // before it sleeps on a condition that is signalled without the lock, so a count_down() between
  // the two is lost and the wait lasts for ever.
  static const HANDLE used = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread([] {
    UseRecord();
    SetEvent(used);
    while (true) Sleep(INFINITE);
  }).detach();
  WaitForSingleObject(used, INFINITE);
  UseRecord();
  std::atexit([] { exiting = true; });
}
