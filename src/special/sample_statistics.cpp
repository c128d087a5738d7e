// The median by quickselect, the modes by sorting or by a histogram, and the complex RMS.
#include "special/sample_statistics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"
#include "foundation/statistics.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

double MedianOfThree(double a, double b, double c) {
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

// Moves the values that pass to the front and returns their end. It always swaps: a branch on the
// comparison would be mispredicted half of the time.
template <class Predicate>
double* Partition(double* first, double* last, Predicate passes) {
  for (double* next = first; next != last; ++next) {
    const double value = *next;
    *next = *first;
    *first = value;
    first += passes(value);
  }
  return first;
}

bool IsSameValue(double reference, double value) {
  if (std::isinf(reference)) return value == reference;
  return std::abs(reference - value) <= std::abs(reference) * kEpsilon;
}

// Keeps the values offered with the highest frequency, if that is above 1. The list may be the
// array that the values come from, as it never overtakes them.
struct ModeList {
  void Offer(double value, int32_t frequency) {
    if (frequency > highestFrequency) {
      highestFrequency = frequency;
      count = 0;
    }
    if (frequency == highestFrequency) values[count++] = value;
  }

  WorkArray<double> values;
  int32_t count = 0;
  int32_t highestFrequency = 2;
};

StatusCode FindMostFrequentValues(const double* x, int32_t n, ModeList& modes) {
  WorkArray<double>& sorted = modes.values;
  RETURN_IF_ERROR(sorted.Resize(n));
  std::copy_n(x, n, sorted.data());
  SortArray(sorted.data(), n, false, nullptr);

  for (int32_t start = 0, end = 0; start < n; start = end) {
    end = start + 1;
    while (end < n && IsSameValue(sorted[start], sorted[end])) ++end;
    modes.Offer(sorted[start], end - start);
  }
  return status::Success;
}

StatusCode FindFullestBins(const double* x, int32_t n, int32_t bins, ModeList& modes) {
  double max, min;
  int32_t maxIndex, minIndex;
  FindMaxMin(x, n, &max, &maxIndex, &min, &minIndex);
  if (std::isinf(max) || std::isinf(min)) return status::NonFiniteInput;

  if (IsSameValue(max, min)) {
    RETURN_IF_ERROR(modes.values.Resize(1));
    modes.Offer(max, n);
    return status::Success;
  }

  WorkArray<double>& centres = modes.values;
  WorkArray<int32_t> counts(bins);
  if (!counts) return status::OutOfMemory;
  RETURN_IF_ERROR(centres.Resize(bins));
  RETURN_IF_ERROR(ComputeHistogram(x, n, min, max, counts.data(), centres.data(), bins));
  for (int32_t bin = 0; bin < bins; ++bin) modes.Offer(centres[bin], counts[bin]);
  return status::Success;
}

}  // namespace

StatusCode SelectKthSmallest(int32_t n, double* a, int32_t k) {
  double *first = a, *last = a + n;
  double* const wanted = a + k;
  // Only an order that defeats the choice of pivot uses up these rounds.
  int rounds = 2 * static_cast<int>(std::bit_width(static_cast<uint32_t>(n)));
  for (; last - first > 1 && rounds > 0; --rounds) {
    const ptrdiff_t quarter = (last - first) / 4;
    const double pivot = MedianOfThree(first[quarter], first[2 * quarter], last[-1 - quarter]);
    double* split = Partition(first, last, [pivot](double value) { return value < pivot; });
    if (split == first) {  // the pivot is the smallest value: set all its copies aside
      split = Partition(first, last, [pivot](double value) { return value == pivot; });
      if (wanted < split) return status::Success;
    }
    (wanted < split ? last : first) = split;
  }
  std::sort(first, last);
  return status::Success;
}

StatusCode Median(const double* x, int32_t n, double* median) {
  if (n < 1) return status::SamplesNotPositive;

  const auto fail = [median](StatusCode code) {
    *median = kNan;
    return code;
  };
  if (CheckArraySize<double>(n) != status::Success) return fail(status::OutOfMemory);
  if (std::any_of(x, x + n, IsNan)) return fail(status::NanInput);
  WorkArray<double> copy(n);
  if (!copy) return fail(status::OutOfMemory);

  std::copy_n(x, n, copy.data());
  SelectKthSmallest(n, copy.data(), n / 2);
  double* const middle = copy.data() + n / 2;
  *median = n % 2 != 0 ? *middle : std::midpoint(*std::max_element(copy.data(), middle), *middle);
  return status::Success;
}

StatusCode FindModes(const double* x, int32_t n, int32_t intervals, double** modes,
                     int32_t* count) {
  *modes = nullptr;
  *count = 0;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (n == 1) return status::Success;

  ModeList found;
  RETURN_IF_ERROR(intervals > 0 ? FindFullestBins(x, n, intervals, found)
                                : FindMostFrequentValues(x, n, found));
  if (found.count == 0) return status::Success;

  RETURN_IF_ERROR(found.values.Resize(found.count));
  *modes = found.values.Release();
  *count = found.count;
  return status::Success;
}

StatusCode ComplexRms(const Complex* z, int32_t n, double* rms) {
  if (n < 1) {
    *rms = kNan;
    return status::SamplesNotPositive;
  }
  if (CheckArraySize<Complex>(n) != status::Success) {
    *rms = kNan;
    return status::OutOfMemory;
  }
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += SquaredMagnitude(z[i]);
  *rms = std::sqrt(sum / n);
  return status::Success;
}

}  // namespace quolsar
