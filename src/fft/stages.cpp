// Builds and frees the tables of a plan's stages.
#include "fft/stages.h"

#include "fft/rader.h"
#include "fft/unit_roots.h"

namespace quolsar {
namespace {

StatusCode AllocFftStages(FftPlan* plan) {
  for (int32_t i = 0; i < plan->factorCount; ++i) {
    if (!AllocTable(&plan->stages[i], 1)) return status::OutOfMemory;
    *plan->stages[i] = {};
  }
  return status::Success;
}

StatusCode BuildFftTwiddles(FftPlan* plan) {
  int32_t m = plan->n;
  for (int32_t i = 0; i < plan->factorCount - 1; ++i) {
    FftStage* stage = plan->stages[i];
    const int32_t r = plan->factors[i];
    m /= r;
    const int32_t count = (m - 1) * (r - 1);
    if (!AllocTable(&stage->twRe, count) || !AllocTable(&stage->twIm, count)) {
      return status::OutOfMemory;
    }
    FillTwiddleTable(stage->twRe, stage->twIm, r, m);
  }
  return status::Success;
}

StatusCode BuildGenericRadixTables(FftPlan* plan) {
  for (int32_t i = 0; i < plan->factorCount; ++i) {
    if (plan->kinds[i] != FactorKind::GenericRadix) continue;
    FftStage* stage = plan->stages[i];
    const int32_t r = plan->factors[i];
    if (!AllocTable(&stage->cosTable, r) || !AllocTable(&stage->sinTable, r)) {
      return status::OutOfMemory;
    }
    FillUnitRootTable(stage->cosTable, stage->sinTable, r);
  }
  return status::Success;
}

void FreeFftTwiddles(FftPlan* plan) {
  for (FftStage* stage : plan->stages) {
    if (stage) FreeTables(&stage->twRe, &stage->twIm);
  }
}

void FreeGenericRadixTables(FftPlan* plan) {
  for (FftStage* stage : plan->stages) {
    if (stage) FreeTables(&stage->cosTable, &stage->sinTable);
  }
}

}  // namespace

StatusCode BuildFftStages(FftPlan* plan) {
  for (auto* step : {AllocFftStages, BuildFftTwiddles, BuildGenericRadixTables, BuildRaderStages}) {
    if (const StatusCode result = step(plan); result < 0) {
      FreeFftStages(plan);
      return result;
    }
  }
  return status::Success;
}

void FreeFftStages(FftPlan* plan) {
  FreeFftTwiddles(plan);
  FreeGenericRadixTables(plan);
  FreeRaderStages(plan);
  for (FftStage*& stage : plan->stages) FreeTables(&stage);
}

}  // namespace quolsar
