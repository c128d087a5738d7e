// The process-wide cache of FFT plans, shared by length and counted by references.
#pragma once

#include <cstdint>

#include "fft/plan.h"

namespace quolsar {

// The plan of length n, with one more reference. Null for n < 1 and without memory.
FftPlan* AcquireFftPlan(int32_t n);
// Frees the plan with its last reference; null is allowed. Nonzero on success.
int32_t ReleaseFftPlan(FftPlan* plan);

// Holds a plan until the end of the scope; false when there is none.
class ScopedFftPlan {
 public:
  // Given a caller's plan, uses that one, whatever its length, and leaves it to the caller.
  explicit ScopedFftPlan(int32_t n, const FftPlan* callersPlan = nullptr)
      : owned_(callersPlan ? nullptr : AcquireFftPlan(n)),
        plan_(callersPlan ? callersPlan : owned_) {}
  ~ScopedFftPlan() {
    if (owned_) ReleaseFftPlan(owned_);
  }
  ScopedFftPlan(const ScopedFftPlan&) = delete;
  ScopedFftPlan& operator=(const ScopedFftPlan&) = delete;

  explicit operator bool() const { return plan_ != nullptr; }
  const FftPlan* get() const { return plan_; }
  const FftPlan* operator->() const { return plan_; }

 private:
  FftPlan* owned_;
  const FftPlan* plan_;
};

// For plans that hold plans: the caller already has the cache's lock.
FftPlan* FindOrCreateFftPlan(int32_t n);
void ReleaseFftPlanUnlocked(FftPlan* plan);

// At load and unload. Plans that are still held are not freed.
void InitFftPlanCache();
void CloseFftPlanCache();

}  // namespace quolsar
