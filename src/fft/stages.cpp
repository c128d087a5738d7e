// Builds and frees the tables of a plan's stages.
#include "fft/stages.h"

#include "fft/rader.h"
#include "fft/unit_roots.h"
#include "foundation/complex.h"

namespace quolsar {
namespace {

StatusCode AllocFftStages(FftPlan* plan) {
  for (int32_t i = 0; i < plan->factorCount; ++i) {
    if (!AllocTable(&plan->stages[i], 1)) return status::OutOfMemory;
    *plan->stages[i] = {};
  }
  return status::Success;
}

// The tables of all levels are one block, which begins with the first. Several large blocks, freed
// together, would make the heap return their pages and fault them in again for the next plan.
StatusCode BuildFftTwiddles(FftPlan* plan) {
  const int32_t levels = plan->factorCount - 1;
  if (levels < 1) return status::Success;
  int32_t subLengths[kMaxFftFactors], counts[kMaxFftFactors], total = 0;
  for (int32_t i = 0, m = plan->n; i < levels; ++i) {
    m /= plan->factors[i];
    subLengths[i] = m;
    counts[i] = (m - 1) * (plan->factors[i] - 1);
    total += counts[i];  // less than n
  }

  double* next = Parts(WorkArray<Complex>(total).Release());
  if (!next) return status::OutOfMemory;
  for (int32_t i = 0; i < levels; ++i) {
    FftStage* stage = plan->stages[i];
    stage->twRe = next;
    stage->twIm = stage->twRe + counts[i];
    next = stage->twIm + counts[i];
    FillTwiddleTable(stage->twRe, stage->twIm, plan->factors[i], subLengths[i]);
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
  if (plan->stages[0]) FreeTables(&plan->stages[0]->twRe);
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
