// Points are first marked, and removed only once nothing can fail.
#include "fitting/point_removal.h"

#include <algorithm>
#include <utility>

#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// One flag a point, set for those to remove.
using Mask = WorkArray<bool>;

// The fill runs before a caller can test the mask, so a failed allocation has to look like an
// empty range here.
Mask TakeClearMask(int32_t n) {
  Mask mask(n);
  std::fill(mask.begin(), mask.end(), false);
  return mask;
}

// Returns the number of points kept.
int32_t Compact(const Mask& mask, double* x, double* y, double* w) {
  // kept never exceeds i, so each write lands on an element already read and one forward pass
  // works in place. Of five points with 1 and 3 marked, 0, 2 and 4 move to 0, 1 and 2.
  int32_t kept = 0;
  for (int32_t i = 0; i < mask.size(); ++i) {
    if (mask[i]) continue;
    x[kept] = x[i];
    y[kept] = y[i];
    if (w) w[kept] = w[i];
    ++kept;
  }
  return kept;
}

// The interval is open, and its two ends come in either order. A NaN counts as inside.
StatusCode MarkOutsideInterval(const double* values, const double* ends, const Mask& mask) {
  if (IsNan(ends[0]) || IsNan(ends[1])) return status::NonFiniteInput;
  const auto [low, high] = std::minmax(ends[0], ends[1]);
  for (int32_t i = 0; i < mask.size(); ++i) {
    // With ends {5, 1}, low is 1 and high is 5: 3 stays, while 1 and 5 themselves are marked.
    // Equal ends mark every value but a NaN.
    if (values[i] <= low || values[i] >= high) mask[i] = true;
  }
  return status::Success;
}

StatusCode MarkOutsideRange(const double* x, const double* y, RemovalMode mode, const double* range,
                            int32_t rangeCount, const Mask& mask) {
  if (mode != RemovalMode::Rectangle) {
    if (rangeCount < 2) return status::FewerThanTwoSamples;
    return MarkOutsideInterval(mode == RemovalMode::FirstArray ? x : y, range, mask);
  }
  if (rangeCount < 4) return status::FewerThanFourSamples;
  // Both passes only set flags in the one mask, so a point stays only if x lies within range[0..1]
  // and y within range[2..3].
  RETURN_IF_ERROR(MarkOutsideInterval(x, range, mask));
  return MarkOutsideInterval(y, range + 2, mask);
}

}  // namespace

StatusCode RemovePointsByIndex(double* x, double* y, double* w, int32_t* n, const int32_t* indices,
                               int32_t indexCount) {
  // Zeroed before the first check, so each early return reports no points kept.
  const int32_t count = std::exchange(*n, 0);
  if (count < 1 || indexCount < 1) return status::SamplesNotPositive;
  RETURN_IF_ERROR(CheckArraySize<double>(count));
  if (!FitsInBlock<int32_t>(indexCount)) return status::OutOfMemory;
  const Mask mask = TakeClearMask(count);
  if (!mask) return status::OutOfMemory;

  for (int32_t i = 0; i < indexCount; ++i) {
    if (indices[i] < 0 || indices[i] >= count) return status::IndexOutOfRange;
    // A repeated index sets the same flag again and counts once: 5 points with indices {1, 3, 1}
    // keep 3.
    mask[indices[i]] = true;
  }
  *n = Compact(mask, x, y, w);
  return status::Success;
}

StatusCode RemovePointsOutsideRange(double* x, double* y, double* w, int32_t* n, RemovalMode mode,
                                    const double* range, int32_t rangeCount,
                                    int32_t* removedIndices, int32_t* removedCount) {
  const int32_t count = std::exchange(*n, 0);
  const int32_t capacity = std::exchange(*removedCount, count);
  if (count < 1 || rangeCount < 1) return status::SamplesNotPositive;
  RETURN_IF_ERROR(CheckArraySize<double>(count));
  if (!FitsInBlock<double>(rangeCount) || !FitsInBlock<int32_t>(capacity)) {
    return status::OutOfMemory;
  }
  if (mode < RemovalMode::SecondArray || mode > RemovalMode::Rectangle) {
    return status::InvalidSelection;
  }
  const Mask mask = TakeClearMask(count);
  if (!mask) return status::OutOfMemory;

  RETURN_IF_ERROR(MarkOutsideRange(x, y, mode, range, rangeCount, mask));
  *removedCount = static_cast<int32_t>(std::count(mask.begin(), mask.end(), true));
  *n = count - *removedCount;
  // The counts are final here, but no array has changed. With 5 points, 3 of them outside and room
  // for 2, *removedCount is 3 and *n is 2; the caller must set *n back to 5 before a retry.
  if (*removedCount > capacity) return status::TransformTooLarge;

  Compact(mask, x, y, w);
  // Compact leaves the mask alone, so these are ascending positions in the arrays as they were
  // before the removal.
  for (int32_t i = 0; i < count; ++i) {
    if (mask[i]) *removedIndices++ = i;
  }
  return status::Success;
}

}  // namespace quolsar
