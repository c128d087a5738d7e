// Work memory on the C runtime's heap.
#include "foundation/work_memory.h"

#include <algorithm>
#include <cstdlib>

namespace quolsar {
namespace {

void* TakeBlock(size_t bytes) {
  // malloc(0) may return null, which StoreBlock would report as OutOfMemory, so at least one byte
  // is requested. ByteCount's kImpossibleSize exceeds the limit and never reaches the heap.
  return bytes <= kLargestBlock ? std::malloc(std::max<size_t>(bytes, 1)) : nullptr;
}

StatusCode StoreBlock(void* block, void** out) {
  *out = block;
  return block ? status::Success : status::OutOfMemory;
}

}  // namespace

StatusCode AllocWork(void** out, size_t bytes) { return StoreBlock(TakeBlock(bytes), out); }

StatusCode FreeWork(void* block) {
  std::free(block);
  return status::Success;
}

void* AllocAligned(size_t bytes, size_t /*alignment*/) { return TakeBlock(bytes); }

void FreeAligned(void* block) { std::free(block); }

StatusCode AllocAlignedWork(void** out, size_t bytes, size_t alignment) {
  return StoreBlock(AllocAligned(bytes, alignment), out);
}

StatusCode ReallocAlignedWork(void** slot, size_t bytes, size_t /*alignment*/) {
  void* resized =
      bytes <= kLargestBlock ? std::realloc(*slot, std::max<size_t>(bytes, 1)) : nullptr;
  // A failed realloc leaves the old block allocated, and a refused size never reaches realloc.
  // Both cases free it here, before the slot is overwritten with null.
  if (!resized) FreeAligned(*slot);
  return StoreBlock(resized, slot);
}

StatusCode FreeAlignedWork(void* block) {
  FreeAligned(block);
  return status::Success;
}

}  // namespace quolsar
