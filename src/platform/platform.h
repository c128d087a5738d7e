// All that the library needs of the operating system and the CPU.
#pragma once

#include <cstdint>

namespace quolsar::platform {

struct Mutex;

// A mutex that nobody owns, or null. `name` may be null; only Windows makes use of it.
Mutex* NewMutex(const char* name);
bool DeleteMutex(Mutex* mutex);
void LockMutex(Mutex* mutex);
// False when the calling thread does not own the mutex.
bool UnlockMutex(Mutex* mutex);

// Unique among living threads; a later thread may be given the id of one that has ended.
using ThreadId = std::uintptr_t;
ThreadId CurrentThreadId();

// Between these two calls, `hook` runs on each watched thread as that thread ends.
void InstallThreadEndHook(void (*hook)());
void RemoveThreadEndHook();
// Makes sure that the calling thread is watched; false if it cannot be.
bool WatchThreadEnd();

// Asked while the library is being taken down: may other threads still be inside it, running or
// stopped wherever they were? Then it must be left as it stands.
bool ThreadsMayOutliveTeardown();

bool HasAvx2();

}  // namespace quolsar::platform
