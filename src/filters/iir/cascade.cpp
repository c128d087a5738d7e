// Makes the records of an IIR filter, and multiplies their sections out.
#include "filters/iir/cascade.h"

#include <algorithm>
#include <new>

#include "fft/convolution.h"
#include "foundation/complex.h"

namespace quolsar {
namespace {

// A record followed by `count` zeroed values, of which *values receives the first.
template <class Record, class T>
Record* AllocateRecord(int64_t count, T** values) {
  // The record's size in elements of T, rounded up so that the values start beyond its end. A
  // record of 20 bytes with a T of 8 bytes would take 27 / 8 = 3 elements.
  constexpr int64_t kRecordLength = (sizeof(Record) + sizeof(T) - 1) / sizeof(T);
  WorkArray<T> block(kRecordLength + count);
  if (!block) return nullptr;

  *values = block.data() + kRecordLength;
  std::fill_n(*values, count, T{});
  // The record is built at the very start of the block, so its address is also the one to free,
  // and the arrays go with it.
  return new (block.Release()) Record{};
}

// Writes the first `length` coefficients of the product of the sections' polynomials, which are
// stored without their constant term if that is 1. `out` holds the product so far on the way.
void MultiplySections(const double* stored, bool omitsOne, int32_t sections, int32_t m,
                      double* product, double* out, int64_t length) {
  const int32_t stride = omitsOne ? m : m + 1;
  // The 1 in factor[0] survives when the constant term is omitted, since the copy below then
  // starts at factor[1]; otherwise the copy replaces it.
  double factor[5] = {1};
  for (int32_t s = 0; s < sections; ++s, stored += stride) {
    std::copy_n(stored, stride, factor + (m + 1 - stride));
    if (s == 0) {
      std::copy_n(factor, m + 1, product);
    } else {
      // The convolution writes to product, so its input has to be moved out of there first. The
      // longest such copy, before the last section, has 1 + (sections - 1) m values, which is
      // never more than length.
      std::copy_n(product, 1 + s * m, out);
      ConvolveReal(factor, m + 1, out, 1 + s * m, ConvolutionMethod::Direct, product);
    }
  }
  // An odd order has a section padded with zeros, whose surplus top coefficients are dropped here.
  // A lowpass of order 3 multiplies out to 5 coefficients, of which 4 are kept.
  std::copy_n(product, length, out);
}

}  // namespace

WorkingCascade* CreateIirCascadeForDesign(FilterType type, int32_t order) {
  if (!IsValid(type) || order < 1) return nullptr;

  // A bandpass of order 5 has 3 sections of order 4: 12 feedback and 15 feedforward coefficients
  // and 12 delays, 39 values in all, laid out in that sequence.
  const int64_t feedbackCount = SectionCount(order) * SectionOrder(type);
  const int64_t feedforwardCount = feedbackCount + SectionCount(order);
  double* values = nullptr;
  auto* cascade = AllocateRecord<WorkingCascade>(2 * feedbackCount + feedforwardCount, &values);
  if (!cascade) return nullptr;

  *cascade = InNaturalFormat({.filterType = static_cast<int32_t>(type),
                              .order = order,
                              .resetPending = 0,
                              .feedbackCount = static_cast<int32_t>(feedbackCount),
                              .feedback = values,
                              .feedforwardCount = static_cast<int32_t>(feedforwardCount),
                              .feedforward = values + feedbackCount,
                              .stateCount = static_cast<int32_t>(feedbackCount),
                              .state = values + feedbackCount + feedforwardCount});
  return cascade;
}

ComplexIirState* CreateComplexIirState(FilterType type, int32_t order) {
  if (!IsValid(type) || order < 1) return nullptr;

  // One delay for each feedback coefficient of a cascade with the same type and order; the filter
  // rejects any other count.
  const int64_t count = SectionCount(order) * SectionOrder(type);
  Complex* values = nullptr;
  auto* state = AllocateRecord<ComplexIirState>(count, &values);
  if (state) *state = {.count = static_cast<int32_t>(count), .values = values};
  return state;
}

StatusCode ConvertCascadeToDirectForm(const IirCascade* cascade, double* denominator,
                                      int32_t denominatorLength, double* numerator,
                                      int32_t numeratorLength) {
  if (!cascade) return status::InvalidIirRecord;
  if (cascade->order < 1) return status::OrderNotPositive;
  if (!IsValid(TypeOf(*cascade))) return status::InvalidSelection;

  const int32_t m = SectionOrder(TypeOf(*cascade));
  const int64_t sections = SectionCount(cascade->order);
  // The true degree, without the padding of an odd order: 5 * 2 + 1 = 11 for a bandpass of order
  // 5, although its 3 sections could reach 13. Longer outputs are accepted, and their values from
  // length on are not written.
  const int64_t length = int64_t{cascade->order} * (m / 2) + 1;
  if (cascade->feedbackCount != sections * m || cascade->feedforwardCount != sections * (m + 1) ||
      denominatorLength < length || numeratorLength < length) {
    return status::InvalidIirRecord;
  }
  if (!FitsInBlock<double>(denominatorLength) || !FitsInBlock<double>(numeratorLength)) {
    return status::OutOfMemory;
  }

  // Holds the full product including the padding, and serves both calls in turn. It is allocated
  // before either output is written, so that running out of memory leaves them untouched.
  WorkArray<double> product(sections * m + 1);
  if (!product) return status::OutOfMemory;
  MultiplySections(cascade->feedback, true, sections, m, product.data(), denominator, length);
  MultiplySections(cascade->feedforward, false, sections, m, product.data(), numerator, length);
  return status::Success;
}

}  // namespace quolsar
