// IIR filtering in one call: through a temporary cascade, or section by section in direct form I.
#include "filters/iir/one_shot.h"

#include "filters/iir/cascade_filter.h"
#include "filters/iir/section_series.h"
#include "foundation/lanes.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Past inputs and past outputs are kept apart, 2 * kOrder values in all. The order is a
// compile-time constant, so the loops have fixed lengths.
template <int kOrder>
struct DirectFormOneSection {
  DigitalSection coefficients;
  double inputs[kOrder], outputs[kOrder];  // newest first

  QVM_INLINE double operator()(double input) {
    double output = coefficients.numerator[0] * input;
    for (int k = 0; k < kOrder; ++k) output += coefficients.numerator[k + 1] * inputs[k];
    // For order 2 the result is b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2. denominator[0] is never
    // read, so the coefficients must be scaled to make it 1.
    for (int k = 0; k < kOrder; ++k) output -= coefficients.denominator[k + 1] * outputs[k];
    // The shift starts at the oldest place; going the other way would copy the newest value into
    // every place.
    for (int k = kOrder - 1; k > 0; --k) {
      inputs[k] = inputs[k - 1];
      outputs[k] = outputs[k - 1];
    }
    inputs[0] = input;
    outputs[0] = output;
    return output;
  }
};

template <class Prototype, int kOrder>
struct ComputedSections {
  static constexpr int kSectionOrder = kOrder;
  using Section = DirectFormOneSection<kOrder>;

  // Held by reference: both must outlive the run, as the locals of FilterInline do.
  const Prototype& prototype;
  const BandTransform& transform;
  int32_t order;

  QVM_INLINE Section Open(int32_t s) const {
    const DigitalSection coefficients = transform(PrototypeSection(prototype, order, s));
    // The empty braces zero the delays, so each section starts from rest.
    return {coefficients, {}, {}};
  }
  // The delays are dropped with the section, since nothing carries over to a later call.
  static void Close(int32_t, const Section&) {}
  static double Finish(double value) { return value; }
};

template <class Prototype>
StatusCode CheckInlineFilter(FilterType type, int32_t n, const IirRequest& request, int32_t order) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (order < 1) return status::OrderNotPositive;

  // A lowpass or highpass is tested on its cut-off alone, without the halfway edge of UpperEdge.
  // With fs = 8000, a cut-off of 4000 passes here but is refused by the cascade designs.
  const double highestEdge = IsBandType(type) ? request.fHigh : request.fLow;
  if (request.fLow <= 0 || highestEdge <= 0 || request.fs <= 0) return status::BandEdgesOutOfRange;
  RETURN_IF_ERROR(Prototype::CheckLevels(request));
  if (IsBandType(type) && request.fHigh <= request.fLow) return status::BandEdgesOutOfRange;
  // The upper edge is enough for a band, whose lower edge is known by now to be smaller.
  return highestEdge > request.fs * 0.5 ? status::CutoffOutOfRange : status::Success;
}

}  // namespace

template <class T>
StatusCode FilterThroughRecord(CascadeDesign design, FilterType type, T* x, int32_t n,
                               const IirRequest& request, int32_t order, T* y) {
  if (order < 1) return status::OrderNotPositive;
  const ScopedRecord<WorkingCascade> cascade(CreateIirCascadeForDesign(type, order));
  if (!cascade) return status::OutOfMemory;

  if constexpr (kIsComplex<T>) {
    // The state is created before the design runs, so both allocations are settled before any
    // sample is filtered.
    const ScopedRecord<ComplexIirState> state(CreateComplexIirState(type, order));
    if (!state) return status::OutOfMemory;
    RETURN_IF_ERROR(design(request, *cascade));
    return FilterIirCascadeComplex(x, n, cascade.get(), state.get(), OutputOrInput(y, x));
  } else {
    RETURN_IF_ERROR(design(request, *cascade));
    return FilterIirCascade(x, n, cascade.get(), OutputOrInput(y, x));
  }
}

template <class Prototype>
StatusCode FilterInline(FilterType type, double* x, int32_t n, const IirRequest& request,
                        int32_t order, double* y) {
  RETURN_IF_ERROR(CheckInlineFilter<Prototype>(type, n, request, order));

  const Prototype prototype(request, type, order);
  const BandTransform transform(type, request);
  // A generic lambda, because the two section orders are different types.
  const auto run = [&](const auto& sections) {
    RunSectionsInSeries(sections, SectionCount(order), x, n, OutputOrInput(y, x));
  };
  if (IsBandType(type)) {
    run(ComputedSections<Prototype, 4>{prototype, transform, order});
  } else {
    run(ComputedSections<Prototype, 2>{prototype, transform, order});
  }
  return status::Success;
}

// The template is defined here and only declared in the header, so other sources can link only to
// the instances made here.
QVM_INSTANTIATE_TWINS(FilterThroughRecord);

using InlineFilter = StatusCode(FilterType, double*, int32_t, const IirRequest&, int32_t, double*);
// A further prototype used with FilterInlineAs needs its own line here, or linking fails.
template InlineFilter FilterInline<ButterworthPrototype>;
template InlineFilter FilterInline<ChebyshevPrototype>;
template InlineFilter FilterInline<InverseChebyshevPrototype>;
template InlineFilter FilterInline<EllipticPrototype>;

}  // namespace quolsar
