// The platform layer on POSIX threads.
#include <pthread.h>

#include <cstdlib>

#include "platform/platform.h"

namespace quolsar::platform {

struct Mutex {
  pthread_mutex_t native;
};

namespace {

pthread_key_t threadEndKey;
void (*threadEndHook)() = nullptr;
bool processIsExiting = false;

// The library's destructor function runs both for dlclose() and for exit(), but only exit() leaves
// other threads running inside it. The two differ in order: exit() destroys the statics made since
// the program started before it calls destructor functions, dlclose() after. Hence this static is
// made at first use, not at load.
void WatchForProcessExit() {
  static struct Watch {
    ~Watch() { processIsExiting = true; }
  } watch;
}

bool InitErrorCheckingMutex(pthread_mutex_t* mutex) {
  pthread_mutexattr_t attributes;
  if (pthread_mutexattr_init(&attributes) != 0) return false;
  const bool made = pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ERRORCHECK) == 0 &&
                    pthread_mutex_init(mutex, &attributes) == 0;
  pthread_mutexattr_destroy(&attributes);
  return made;
}

}  // namespace

Mutex* NewMutex(const char* /*name*/) {
  auto* mutex = static_cast<Mutex*>(std::malloc(sizeof(Mutex)));
  if (mutex && InitErrorCheckingMutex(&mutex->native)) return mutex;
  std::free(mutex);
  return nullptr;
}

bool DeleteMutex(Mutex* mutex) {
  if (pthread_mutex_destroy(&mutex->native) != 0) return false;
  std::free(mutex);
  return true;
}

void LockMutex(Mutex* mutex) {
  // All shared state is behind a mutex, so this is the first use that counts.
  WatchForProcessExit();
  pthread_mutex_lock(&mutex->native);
}

bool UnlockMutex(Mutex* mutex) { return pthread_mutex_unlock(&mutex->native) == 0; }

ThreadId CurrentThreadId() { return ThreadId(pthread_self()); }

void InstallThreadEndHook(void (*hook)()) {
  if (pthread_key_create(&threadEndKey, [](void*) { threadEndHook(); }) == 0) threadEndHook = hook;
}

// Without this, a thread that ends after dlclose() would call into unmapped code.
void RemoveThreadEndHook() {
  if (threadEndHook) pthread_key_delete(threadEndKey);
  threadEndHook = nullptr;
}

// A key's destructor runs on the threads that have given it any value but null.
bool WatchThreadEnd() {
  return threadEndHook && pthread_setspecific(threadEndKey, &threadEndKey) == 0;
}

bool ThreadsMayOutliveTeardown() { return processIsExiting; }

bool HasAvx2() {
#ifdef __x86_64__
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace quolsar::platform
