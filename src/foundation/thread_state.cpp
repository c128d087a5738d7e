// The registry that maps each thread to its ThreadState.
#include "foundation/thread_state.h"

#include <utility>

#include "foundation/lock.h"
#include "foundation/work_memory.h"
#include "platform/platform.h"

namespace quolsar {
namespace {

// The map is a list in ascending order of thread id, so that an entry and its record are one block
// and adding one can fail without an exception.
struct Entry {
  platform::ThreadId thread;
  Entry* next;
  ThreadState record;
};

struct ThreadStateRegistry {
  Entry* first = nullptr;
  LockHandle lock = nullptr;
};

constinit ThreadStateRegistry registry;

// The link that leads to the thread's entry, or to the place where it belongs.
Entry** FindLink(platform::ThreadId thread) {
  Entry** link = &registry.first;
  while (*link && (*link)->thread < thread) link = &(*link)->next;
  return link;
}

void EraseEntry(Entry** link) {
  Entry* entry = std::exchange(*link, (*link)->next);
  FreeWork(entry->record.trigger.channelArmed);
  FreeWork(entry->record.peakDetector);
  FreeWork(entry->record.peakHistory);
  FreeWork(entry);
}

void ClearThreadStates() {
  while (registry.first) EraseEntry(&registry.first);
}

int32_t CloseRegistryLock() { return DestroyLock(std::exchange(registry.lock, nullptr)); }

void DestroyThreadStateRegistry() {
  ClearThreadStates();
  CloseRegistryLock();
}

}  // namespace

ThreadState* GetThreadState() {
  const platform::ThreadId thread = platform::CurrentThreadId();
  const ScopedLock lock(registry.lock);
  if (!lock) return nullptr;

  Entry** link = FindLink(thread);
  if (*link && (*link)->thread == thread) return &(*link)->record;

  WorkArray<Entry> entry(1);
  if (!entry || !platform::WatchThreadEnd()) return nullptr;
  entry[0].thread = thread;
  entry[0].next = *link;
  *link = entry.Release();
  return InitThreadState(&(*link)->record);
}

ThreadState* InitThreadState(ThreadState* record) {
  *record = ThreadState{};
  ResetBinomialCache(&record->binomialCache);
  return record;
}

void ResetBinomialCache(BinomialCache* cache, double lastP, double q, double lnP, double lnQ,
                        double trials, double lgammaTrials, int32_t lastTrials) {
  *cache = {lastP, q, lnP, lnQ, trials, lgammaTrials, lastTrials};
}

void ReleaseThreadState() {
  const platform::ThreadId thread = platform::CurrentThreadId();
  const ScopedLock lock(registry.lock);
  if (!lock) return;

  Entry** link = FindLink(thread);
  if (*link && (*link)->thread == thread) EraseEntry(link);
}

// A lock that cannot be created does not stop the load: GetThreadState then gives no records.
void InitThreadStateRegistry() {
  CreateLock(&registry.lock, nullptr);
  platform::InstallThreadEndHook(ReleaseThreadState);
}

void ExitThreadStateRegistry() {
  platform::RemoveThreadEndHook();
  DestroyThreadStateRegistry();
}

}  // namespace quolsar
