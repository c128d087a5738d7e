// The shared library as a host sees it that loads and unloads it at run time. On Linux the leak
// sanitizer tells whether records are freed; on Windows the DLL's own heap calls are counted.
#include <gtest/gtest.h>
#include <quolsar/quolsar.h>

#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#ifdef _WIN32
#include <regex>

#include "support/win32_imports.h"
#else
#include <dlfcn.h>
#endif

namespace quolsar {
namespace {

#ifdef _WIN32

std::mutex blocksMutex;
std::set<void*> liveBlocks;
// What the DLL does while it is unloaded: 'c' for a handle that it closes, 'f' for a block that it
// frees of those that it took since it was loaded.
bool unloading = false;
std::string unloadSteps;

void* CountedMalloc(size_t bytes) {
  const std::lock_guard lock(blocksMutex);
  return *liveBlocks.insert(std::malloc(bytes)).first;
}

void CountedFree(void* block) {
  const std::lock_guard lock(blocksMutex);
  if (liveBlocks.erase(block) && unloading) unloadSteps += 'f';
  std::free(block);
}

BOOL WINAPI LoggedCloseHandle(HANDLE handle) {
  if (unloading) unloadSteps += 'c';
  return CloseHandle(handle);
}

void ExpectNoRecordsLeft() { EXPECT_EQ(liveBlocks.size(), 0u); }

void* Load() {
  const HMODULE dll = LoadLibraryA("quolsar.dll");
  RedirectImport(dll, "malloc", CountedMalloc);
  RedirectImport(dll, "free", CountedFree);
  RedirectImport(dll, "CloseHandle", LoggedCloseHandle);
  return dll;
}

void* FindSymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void Unload(void* library) {
  unloadSteps.clear();
  unloading = true;
  EXPECT_TRUE(FreeLibrary(static_cast<HMODULE>(library)));
  unloading = false;
  EXPECT_EQ(GetModuleHandleA("quolsar.dll"), nullptr);
  ExpectNoRecordsLeft();
  // Both locks are closed: first the plan cache's, last the registry's, after the records.
  EXPECT_TRUE(std::regex_match(unloadSteps, std::regex("cf*c"))) << unloadSteps;
}

#else

void* Load() { return dlopen(QUOLSAR_LIBRARY, RTLD_NOW); }

void* FindSymbol(void* library, const char* name) { return dlsym(library, name); }

void Unload(void* library) {
  EXPECT_EQ(dlclose(library), 0);
  EXPECT_EQ(dlopen(QUOLSAR_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still mapped";
}

void ExpectNoRecordsLeft() {}

#endif

#define EXPORT(library, name) reinterpret_cast<decltype(&name)>(FindSymbol(library, #name))

double NextUniform(void* library) {
  double value = -1;
  EXPECT_EQ(EXPORT(library, QvmFunc182)(1, 0, &value), 0);
  return value;
}

// Leaves every buffer that can hang from the thread's record in use.
void OpenStreams(void* library) {
  const double x[] = {0, 1, 2, 3, 4, 5}, level = 9, hysteresis = 1;
  const int32_t slope = 1;
  int32_t index, found;
  EXPECT_EQ(EXPORT(library, QvmFunc420)(x, 1, 6, &level, &hysteresis, &slope, 1, &index, &found),
            0);
  double *locations, *amplitudes, *curvatures;
  EXPECT_EQ(EXPORT(library, QvmFunc194)(x, 6, 0, 3, 0, 1, 0, &found, &locations, &amplitudes,
                                        &curvatures),
            0);
  EXPECT_EQ(found, 0);
}

TEST(Loading, EveryNameIsFound) {
  void* library = Load();
  ASSERT_NE(library, nullptr);
  for (int number = 0; number <= 494; ++number) {
    const bool exists = number >= 1 && number <= 493 && number != 199 && number != 244;
    const std::string name = "QvmFunc" + std::to_string(number);
    EXPECT_EQ(FindSymbol(library, name.c_str()) != nullptr, exists) << name;
  }
  Unload(library);
}

TEST(Loading, EachThreadHasItsOwnStateUntilItEnds) {
  void* library = Load();
  std::vector<double> first, second;
  // One after the other, so that thread ids are used again.
  for (int i = 0; i < 8; ++i) {
    std::thread([&] {
      first.push_back(NextUniform(library));
      second.push_back(NextUniform(library));
      OpenStreams(library);
    }).join();
  }
  std::thread([] {}).join();
  ExpectNoRecordsLeft();

  EXPECT_NE(first[0], second[0]);
  EXPECT_EQ(first, std::vector(8, first[0]));
  EXPECT_EQ(second, std::vector(8, second[0]));
  Unload(library);
}

TEST(Loading, AThreadMayOutliveTheLibraryAndAReloadStartsAfresh) {
  std::vector<double> first;
  for (int round = 0; round < 3; ++round) {
    void* library = Load();
    std::promise<void> used, unloaded;
    std::thread survivor([&] {
      OpenStreams(library);
      used.set_value();
      unloaded.get_future().wait();
    });
    used.get_future().wait();

    first.push_back(NextUniform(library));
    QvmFftPlan* plan = EXPORT(library, QvmFunc260)(53);
    EXPECT_NE(plan, nullptr);
    EXPECT_NE(EXPORT(library, QvmFunc261)(plan), 0);

    Unload(library);
    unloaded.set_value();
    survivor.join();
  }
  EXPECT_EQ(first, std::vector(3, first[0]));
}

}  // namespace
}  // namespace quolsar
