// Sorting of records with a caller's comparison.
#pragma once

#include <cstddef>

#include "foundation/status.h"

namespace quolsar {

// Negative, zero or positive as the first record belongs before, with or after the second.
using CompareElements = int32_t (*)(const void*, const void*);

// That of two keys in ascending order; 0 if either is NaN.
constexpr int32_t CompareKeys(double a, double b) { return (a > b) - (a < b); }

// Sorts `count` records of `size` bytes in place; not stable. Unlike std::sort it stays within the
// array and ends even when the comparison is inconsistent, as it is with NaN keys.
StatusCode SortElements(void* base, size_t count, size_t size, CompareElements compare);

}  // namespace quolsar
