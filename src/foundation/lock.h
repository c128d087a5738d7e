// The process-wide locks and their scope guard.
#pragma once

#include "foundation/status.h"
#include "platform/platform.h"

namespace quolsar {

// Null means no mutex; every routine here accepts that.
using LockHandle = platform::Mutex*;

// Leaves the slot unchanged on failure. `name` may be null.
inline StatusCode CreateLock(LockHandle* slot, const char* name) {
  const LockHandle handle = platform::NewMutex(name);
  if (!handle) return status::InternalFailure;
  *slot = handle;
  return status::Success;
}

// Nonzero on success.
inline int32_t DestroyLock(LockHandle handle) { return handle && platform::DeleteMutex(handle); }

inline void AcquireLock(LockHandle handle) {
  if (handle) platform::LockMutex(handle);
}

// Nonzero on success; 0 when the calling thread does not own the lock.
inline int32_t ReleaseLock(LockHandle handle) { return handle && platform::UnlockMutex(handle); }

// Holds a lock until the end of the scope. False when the lock could not be created at load: the
// caller must then fail rather than touch what the lock guards.
class ScopedLock {
 public:
  explicit ScopedLock(LockHandle handle) : handle_(handle) { AcquireLock(handle_); }
  ~ScopedLock() { ReleaseLock(handle_); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

  explicit operator bool() const { return handle_ != nullptr; }

 private:
  LockHandle handle_;
};

}  // namespace quolsar
