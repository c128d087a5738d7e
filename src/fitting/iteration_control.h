// When an iterative fit stops.
#pragma once

#include <cstdint>

#include "foundation/work_memory.h"

namespace quolsar {

struct IterationControl {
  static constexpr double kUsualTolerance = 1e-4;
  static constexpr double kUsualFloor = 1e-12;

  // A tolerance or a floor that is not positive stands for the usual one.
  explicit IterationControl(double relativeChange = 0, int32_t iterations = kMaxCount,
                            double smallEnough = 0, int32_t* count = nullptr)
      : tolerance(relativeChange > 0 ? relativeChange : kUsualTolerance),
        limit(iterations),
        floor(smallEnough > 0 ? smallEnough : kUsualFloor),
        iterationsDone(count) {}

  void ReportIterations(int32_t count) const {
    if (iterationsDone) *iterationsDone = count;
  }

  double tolerance;  // of the relative change from one iteration to the next
  int32_t limit;
  double floor;  // a residue this small is not worth improving
  int32_t* iterationsDone;
};

}  // namespace quolsar
