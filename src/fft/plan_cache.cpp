// The process-wide cache of FFT plans. It holds only plans that are in use, so a list will do.
#include "fft/plan_cache.h"

#include <utility>

#include "fft/factorize.h"
#include "fft/stages.h"
#include "foundation/lock.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

struct FftPlanCache {
  FftPlan* head = nullptr;  // the newest
  LockHandle lock = nullptr;
};

constinit FftPlanCache cache;

// A plan that is found gains a reference.
FftPlan* FindFftPlan(int32_t n) {
  FftPlan* plan = cache.head;
  while (plan && plan->n != n) plan = plan->next;
  if (plan) ++plan->refCount;
  return plan;
}

void InsertFftPlan(FftPlan* plan) {
  plan->refCount = 1;
  plan->prev = nullptr;
  plan->next = std::exchange(cache.head, plan);
  if (plan->next) plan->next->prev = plan;
}

void UnlinkFftPlan(const FftPlan* plan) {
  (plan->prev ? plan->prev->next : cache.head) = plan->next;
  if (plan->next) plan->next->prev = plan->prev;
}

void BindFftKernels(FftPlan* plan) {
  for (int32_t i = 0; i < plan->factorCount; ++i) {
    if (plan->kinds[i] != FactorKind::KernelRadix) continue;
    const int32_t r = plan->factors[i];
    plan->realNoTwiddle[i] = kRealNoTwiddleCodeletTable[r];
    plan->realTwiddle[i] = kRealTwiddleCodeletTable[r];
    plan->complexNoTwiddle[i] = kComplexNoTwiddleCodeletTable[r];
    plan->complexTwiddle[i] = kComplexTwiddleCodeletTable[r];
  }
}

}  // namespace

FftPlan* FindOrCreateFftPlan(int32_t n) {
  if (n < 1) return nullptr;
  if (FftPlan* plan = FindFftPlan(n)) return plan;

  WorkArray<FftPlan> plan(1);
  if (!plan) return nullptr;
  plan[0] = {};
  FactorizeFftSize(plan.data(), n);
  BindFftKernels(plan.data());
  if (BuildFftStages(plan.data()) < 0) return nullptr;
  InsertFftPlan(plan.data());
  return plan.Release();
}

void ReleaseFftPlanUnlocked(FftPlan* plan) {
  if (!plan || --plan->refCount > 0) return;
  UnlinkFftPlan(plan);
  FreeFftStages(plan);
  FreeWork(plan);
}

FftPlan* AcquireFftPlan(int32_t n) {
  const ScopedLock lock(cache.lock);
  return lock ? FindOrCreateFftPlan(n) : nullptr;
}

int32_t ReleaseFftPlan(FftPlan* plan) {
  AcquireLock(cache.lock);
  ReleaseFftPlanUnlocked(plan);
  return ReleaseLock(cache.lock);
}

// Without the lock no plan can be had, and every transform reports that it has no memory.
void InitFftPlanCache() { CreateLock(&cache.lock, nullptr); }

void CloseFftPlanCache() { DestroyLock(std::exchange(cache.lock, nullptr)); }

}  // namespace quolsar
