// The records of an IIR filter that the caller holds between calls, and their direct form.
#pragma once

#include <quolsar/filters.h>

#include <memory>

#include "filters/filter_type.h"
#include "foundation/work_memory.h"

namespace quolsar {

using IirCascade = QvmIirCascade;
using ComplexIirState = QvmComplexIirState;

enum class SectionFormat : int32_t { SecondOrder, FourthOrder };

// What a design writes into. The arrays are shared with the record that it was copied from.
struct WorkingCascade : IirCascade {
  SectionFormat sectionFormat;
};

constexpr FilterType TypeOf(const IirCascade& cascade) { return FilterType{cascade.filterType}; }

constexpr SectionFormat NaturalFormat(FilterType type) {
  return IsBandType(type) ? SectionFormat::FourthOrder : SectionFormat::SecondOrder;
}

constexpr WorkingCascade InNaturalFormat(const IirCascade& cascade) {
  return {cascade, NaturalFormat(TypeOf(cascade))};
}

// The order and the number of the sections in the natural format.
constexpr int32_t SectionOrder(FilterType type) { return IsBandType(type) ? 4 : 2; }
constexpr int64_t SectionCount(int64_t order) { return (order + 1) / 2; }

// A record and its zeroed arrays are one block, given back with FreeWork. Null for an invalid type
// or order, and without memory.
WorkingCascade* CreateIirCascadeForDesign(FilterType type, int32_t order);
ComplexIirState* CreateComplexIirState(FilterType type, int32_t order);

// For a record that lives within one call.
struct FreeRecord {
  void operator()(void* record) const { FreeWork(record); }
};
template <class Record>
using ScopedRecord = std::unique_ptr<Record, FreeRecord>;

// Multiplies the sections out, in ascending powers of 1/z. An error leaves the outputs untouched.
StatusCode ConvertCascadeToDirectForm(const IirCascade* cascade, double* denominator,
                                      int32_t denominatorLength, double* numerator,
                                      int32_t numeratorLength);

}  // namespace quolsar
