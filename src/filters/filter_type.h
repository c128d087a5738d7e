// The four kinds of frequency response, shared by the IIR and the FIR designs.
#pragma once

#include <quolsar/filters.h>

#include <cstdint>

namespace quolsar {

enum class FilterType : int32_t {
  Lowpass = QvmFilterLowpass,
  Highpass = QvmFilterHighpass,
  Bandpass = QvmFilterBandpass,
  Bandstop = QvmFilterBandstop,
};

constexpr bool IsValid(FilterType type) {
  return type >= FilterType::Lowpass && type <= FilterType::Bandstop;
}

// Whether the type has two band edges rather than one cut-off.
constexpr bool IsBandType(FilterType type) { return type >= FilterType::Bandpass; }

// Whether fs/2 lies in a passband. Symmetric FIR taps of even length cannot pass it.
constexpr bool PassesNyquist(FilterType type) {
  return type == FilterType::Highpass || type == FilterType::Bandstop;
}

}  // namespace quolsar
