// The platform layer on the Win32 kernel interface, and the entry point of the DLL.
#include <windows.h>

#include "platform/platform.h"

namespace quolsar::platform {
namespace {

void (*threadEndHook)() = nullptr;
bool processIsExiting = false;

}  // namespace

// A Mutex* is the kernel's handle itself.
Mutex* NewMutex(const char* name) {
  return static_cast<Mutex*>(CreateMutexA(nullptr, FALSE, name));
}

bool DeleteMutex(Mutex* mutex) { return CloseHandle(mutex) != 0; }

void LockMutex(Mutex* mutex) { WaitForSingleObject(mutex, INFINITE); }

bool UnlockMutex(Mutex* mutex) { return ReleaseMutex(mutex) != 0; }

ThreadId CurrentThreadId() { return GetCurrentThreadId(); }

void InstallThreadEndHook(void (*hook)()) { threadEndHook = hook; }

void RemoveThreadEndHook() { threadEndHook = nullptr; }

// The loader tells DllMain of every thread that ends.
bool WatchThreadEnd() { return true; }

// An exiting process has stopped its other threads before it unloads anything, but wherever they
// were: perhaps inside the library or the heap, so that nothing may be freed or closed then.
bool ThreadsMayOutliveTeardown() { return processIsExiting; }

// The DLL needs SSE2 and uses nothing beyond it.
bool HasAvx2() { return false; }

// The C runtime sets the library up before the first call here, and takes it down after the last.
extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID reserved) {
  if (reason == DLL_THREAD_DETACH && threadEndHook) threadEndHook();
  // Null when the host releases the library, not null when the process exits.
  if (reason == DLL_PROCESS_DETACH) processIsExiting = reserved != nullptr;
  return TRUE;
}

}  // namespace quolsar::platform
