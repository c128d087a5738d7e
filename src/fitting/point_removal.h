// Removal of data points in place. Those that stay move to the front of x, y and w (which may be
// null), in their order. An error leaves the arrays as they were, but still writes the counts.
#pragma once

#include <quolsar/fitting.h>

#include "foundation/status.h"

namespace quolsar {

enum class RemovalMode : int32_t {
  SecondArray = QvmRangeOfY,
  FirstArray = QvmRangeOfX,
  Rectangle = QvmRangeOfXAndY,
};

// *n becomes the number of points kept; 0 on an error.
StatusCode RemovePointsByIndex(double* x, double* y, double* w, int32_t* n, const int32_t* indices,
                               int32_t indexCount);

// *removedCount is the capacity of removedIndices on entry. *n and *removedCount become the numbers
// kept and removed: those that would be if the capacity is too small, 0 and n on any other error.
StatusCode RemovePointsOutsideRange(double* x, double* y, double* w, int32_t* n, RemovalMode mode,
                                    const double* range, int32_t rangeCount,
                                    int32_t* removedIndices, int32_t* removedCount);

}  // namespace quolsar
