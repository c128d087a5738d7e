// The linker sends the library's malloc, realloc and free here (--wrap).
#include "support/heap_probe.h"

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

HeapProbe::HeapProbe() { probe = this; }
HeapProbe::~HeapProbe() { probe = nullptr; }

extern "C" {

void* __real_malloc(size_t bytes);
void* __real_realloc(void* block, size_t bytes);
void __real_free(void* block);

void* __wrap_malloc(size_t bytes) {
  void* block = Grant(bytes) ? __real_malloc(bytes) : nullptr;
  if (block) CountBlocks(1);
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

// Under the sanitizers too, a request that is too large gives null rather than a report.
const char* __asan_default_options() { return "allocator_may_return_null=1"; }
const char* __tsan_default_options() { return "allocator_may_return_null=1"; }

}  // extern "C"

}  // namespace quolsar
