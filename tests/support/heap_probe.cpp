// The linker sends the library's malloc, realloc and free here (--wrap).
#include "support/heap_probe.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef _WIN32
#include "support/win32_imports.h"
#endif

namespace quolsar {
namespace {

thread_local HeapProbe* probe = nullptr;

bool Grant(size_t bytes) {
  if (!probe) return true;
  if (++probe->requests == probe->failingRequest || bytes > probe->largestGranted) {
    ++probe->refusals;
    return false;
  }
  probe->bytesGranted += bytes;
  return true;
}

void CountBlocks(int change) {
  if (probe) probe->liveBlocks += change;
}

}  // namespace

HeapProbe::HeapProbe() : outer_(std::exchange(probe, this)) {}
HeapProbe::~HeapProbe() { probe = outer_; }

extern "C" {

#ifdef _WIN32
constexpr auto __real_malloc = std::malloc;
constexpr auto __real_realloc = std::realloc;
constexpr auto __real_free = std::free;
#else
void* __real_malloc(size_t bytes);
void* __real_realloc(void* block, size_t bytes);
void __real_free(void* block);
#endif

void* __wrap_malloc(size_t bytes) {
  void* block = Grant(bytes) ? __real_malloc(bytes) : nullptr;
  if (block) CountBlocks(1);
  if (block && probe && probe->fillByte >= 0) std::memset(block, probe->fillByte, bytes);
  return block;
}

void* __wrap_realloc(void* block, size_t bytes) {
  if (!block) return __wrap_malloc(bytes);
  return Grant(bytes) ? __real_realloc(block, bytes) : nullptr;
}

void __wrap_free(void* block) {
  if (block) CountBlocks(-1);
  __real_free(block);
}

// Under the sanitizers too, a request that is too large gives null rather than a report. A report
// ends in abort(), so that a signal handler can add to it.
const char* __asan_default_options() { return "allocator_may_return_null=1:abort_on_error=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1:abort_on_error=1"; }
const char* __tsan_default_options() { return "allocator_may_return_null=1"; }

}  // extern "C"

#ifdef _WIN32
[[gnu::constructor]] static void RedirectTheDllsHeap() {
  const HMODULE dll = GetModuleHandleA("quolsar.dll");
  if (!dll) return;
  RedirectImport(dll, "malloc", __wrap_malloc);
  RedirectImport(dll, "realloc", __wrap_realloc);
  RedirectImport(dll, "free", __wrap_free);
}
#endif

}  // namespace quolsar
