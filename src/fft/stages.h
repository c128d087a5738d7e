// Builds and frees the tables of a plan's stages. The caller holds the plan cache's lock.
#pragma once

#include <cstdint>
#include <utility>

#include "fft/plan.h"
#include "foundation/status.h"
#include "foundation/work_memory.h"

namespace quolsar {

// For a factorised plan whose stages are null. A failure leaves them null.
StatusCode BuildFftStages(FftPlan* plan);
// Also takes stages that are only partly built.
void FreeFftStages(FftPlan* plan);

// False without memory.
template <class T>
bool AllocTable(T** table, int64_t count) {
  *table = WorkArray<T>(count).Release();
  return *table != nullptr;
}

template <class... T>
void FreeTables(T**... tables) {
  (FreeWork(std::exchange(*tables, nullptr)), ...);
}

}  // namespace quolsar
