// For tests of the exports that keep state for each thread.
#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "foundation/thread_state.h"

// A TEST whose generators and streams start afresh.
#define TEST_ON_NEW_THREAD(suite, name)                  \
  void suite##name();                                    \
  TEST(suite, name) { std::thread(suite##name).join(); } \
  void suite##name()

// For a test that sets fields of GetThreadState(). The DLL keeps its records to itself.
#ifdef _WIN32
#define SKIP_IF_STATE_IS_OUT_OF_REACH() GTEST_SKIP()
#else
#define SKIP_IF_STATE_IS_OUT_OF_REACH() (void)0
#endif
