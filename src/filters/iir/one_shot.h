// Designs an IIR filter and runs it over one array, from rest. A null y puts the result into x, and
// an error writes nothing.
#pragma once

#include "filters/iir/design.h"
#include "filters/iir/prototypes.h"

namespace quolsar {

// Through a temporary cascade: the checks of the design come first, then that of n.
template <class T>
StatusCode FilterThroughRecord(CascadeDesign design, FilterType type, T* x, int32_t n,
                               const IirRequest& request, int32_t order, T* y);

// In direct form I, each section being computed as it is needed: no memory is taken and nothing is
// flushed to zero. A cut-off of exactly fs/2 is accepted.
template <class Prototype>
StatusCode FilterInline(FilterType type, double* x, int32_t n, const IirRequest& request,
                        int32_t order, double* y);

template <class Prototype, FilterType kType>
StatusCode FilterInlineAs(double* x, int32_t n, const IirRequest& request, int32_t order,
                          double* y) {
  return FilterInline<Prototype>(kType, x, n, request, order, y);
}

inline constexpr auto& FilterButterworthLowpass =
    FilterInlineAs<ButterworthPrototype, FilterType::Lowpass>;
inline constexpr auto& FilterButterworthHighpass =
    FilterInlineAs<ButterworthPrototype, FilterType::Highpass>;
inline constexpr auto& FilterButterworthBandpass =
    FilterInlineAs<ButterworthPrototype, FilterType::Bandpass>;
inline constexpr auto& FilterButterworthBandstop =
    FilterInlineAs<ButterworthPrototype, FilterType::Bandstop>;

inline constexpr auto& FilterChebyshevLowpass =
    FilterInlineAs<ChebyshevPrototype, FilterType::Lowpass>;
inline constexpr auto& FilterChebyshevHighpass =
    FilterInlineAs<ChebyshevPrototype, FilterType::Highpass>;
inline constexpr auto& FilterChebyshevBandpass =
    FilterInlineAs<ChebyshevPrototype, FilterType::Bandpass>;
inline constexpr auto& FilterChebyshevBandstop =
    FilterInlineAs<ChebyshevPrototype, FilterType::Bandstop>;

inline constexpr auto& FilterInverseChebyshevLowpass =
    FilterInlineAs<InverseChebyshevPrototype, FilterType::Lowpass>;
inline constexpr auto& FilterInverseChebyshevHighpass =
    FilterInlineAs<InverseChebyshevPrototype, FilterType::Highpass>;
inline constexpr auto& FilterInverseChebyshevBandpass =
    FilterInlineAs<InverseChebyshevPrototype, FilterType::Bandpass>;
inline constexpr auto& FilterInverseChebyshevBandstop =
    FilterInlineAs<InverseChebyshevPrototype, FilterType::Bandstop>;

inline constexpr auto& FilterEllipticLowpass =
    FilterInlineAs<EllipticPrototype, FilterType::Lowpass>;
inline constexpr auto& FilterEllipticHighpass =
    FilterInlineAs<EllipticPrototype, FilterType::Highpass>;
inline constexpr auto& FilterEllipticBandpass =
    FilterInlineAs<EllipticPrototype, FilterType::Bandpass>;
inline constexpr auto& FilterEllipticBandstop =
    FilterInlineAs<EllipticPrototype, FilterType::Bandstop>;

}  // namespace quolsar
