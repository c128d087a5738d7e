// An FFT plan held through the exports. On Windows the tests call the DLL, whose plan cache is not
// the one that the internal routines linked into the test see, so a plan that an export should
// find must be held this way.
#pragma once

#include <quolsar/quolsar.h>

namespace quolsar {

class HeldPlan {
 public:
  explicit HeldPlan(int32_t n) : plan_(QvmFunc260(n)) {}
  ~HeldPlan() { QvmFunc261(plan_); }
  HeldPlan(const HeldPlan&) = delete;
  HeldPlan& operator=(const HeldPlan&) = delete;

  explicit operator bool() const { return plan_ != nullptr; }

 private:
  QvmFftPlan* plan_;
};

}  // namespace quolsar
