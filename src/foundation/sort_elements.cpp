// A quicksort whose scans are bounded by indices rather than by sentinels.
#include "foundation/sort_elements.h"

#include <algorithm>

namespace quolsar {
namespace {

struct Records {
  std::byte* base;
  size_t size;
  CompareElements compare;

  std::byte* At(size_t i) const { return base + i * size; }
  bool Precedes(size_t i, size_t j) const { return compare(At(i), At(j)) < 0; }
  void Exchange(size_t i, size_t j) const {
    if (i != j) std::swap_ranges(At(i), At(i + 1), At(j));
  }
};

size_t MedianOfThree(const Records& records, size_t a, size_t b, size_t c) {
  if (records.Precedes(b, a)) std::swap(a, b);
  if (!records.Precedes(c, b)) return b;
  return records.Precedes(c, a) ? a : c;
}

// Returns where the pivot ends up. Both scans stop at equal keys, which splits runs of them evenly.
size_t Partition(const Records& records, size_t begin, size_t end) {
  records.Exchange(begin, MedianOfThree(records, begin, begin + (end - begin) / 2, end - 1));
  size_t low = begin + 1;
  size_t high = end - 1;
  while (true) {
    while (low <= high && records.Precedes(low, begin)) ++low;
    while (low <= high && records.Precedes(begin, high)) --high;
    if (low >= high) break;
    records.Exchange(low++, high--);
  }
  records.Exchange(begin, high);
  return high;
}

// Recursing into the shorter side only keeps the depth logarithmic.
void Quicksort(const Records& records, size_t begin, size_t end) {
  while (end - begin > 1) {
    const size_t pivot = Partition(records, begin, end);
    if (pivot - begin < end - pivot) {
      Quicksort(records, begin, pivot);
      begin = pivot + 1;
    } else {
      Quicksort(records, pivot + 1, end);
      end = pivot;
    }
  }
}

}  // namespace

StatusCode SortElements(void* base, size_t count, size_t size, CompareElements compare) {
  Quicksort({static_cast<std::byte*>(base), size, compare}, 0, count);
  return status::Success;
}

}  // namespace quolsar
