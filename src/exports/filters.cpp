// The exports declared in <quolsar/filters.h>.
#include <quolsar/filters.h>

#include "filters/direct_form.h"
#include "filters/fir/equiripple_fir.h"
#include "filters/fir/narrowband_design.h"
#include "filters/fir/windowed_fir.h"
#include "filters/iir/cascade_filter.h"
#include "filters/iir/design.h"
#include "filters/iir/one_shot.h"
#include "filters/median_filter.h"
#include "filters/savitzky_golay.h"
#include "filters/windows/computed_windows.h"
#include "filters/windows/cosine_windows.h"
#include "filters/windows/dolph_chebyshev.h"
#include "filters/windows/parametric_windows.h"
#include "filters/windows/scaled_windows.h"
#include "filters/windows/window_constants.h"
#include "filters/windows/window_selector.h"
#include "foundation/status.h"
#include "platform/floating_point.h"

using namespace quolsar;

// --- Windows

QvmStatus QVM_CALL QvmFunc89(double* x, int32_t n) {
  // The FloatingPointDefaults object is a named local, so it lives until the return expression has
  // been evaluated and the whole kernel runs inside its lifetime. Without a name it would be a
  // temporary, destroyed at the semicolon before the window is applied. Every export here opens
  // with this statement, and a new one needs it ahead of any arithmetic or unit conversion.
  platform::FloatingPointDefaults fp;
  // x is the only buffer handed over, so the windowed samples replace the input. A second call on
  // the same buffer windows data that is already windowed. The kernel's status goes back to the
  // caller unchanged.
  return ApplyCosineWindow(x, n, WindowType::Hanning, false);
}

QvmStatus QVM_CALL QvmFunc430(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // The complex twin must name the same window and the same final flag as QvmFunc89. If one of the
  // pair changes alone, real and complex versions of one signal are weighted differently.
  return ApplyCosineWindowComplex(x, n, WindowType::Hanning, false);
}

QvmStatus QVM_CALL QvmFunc88(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // The window is fixed by an enumerator instead of coming from the caller, so this family never
  // sees an unknown window number. Exports that take an int32_t type, such as QvmFunc281, do not
  // have that guarantee.
  return ApplyCosineWindow(x, n, WindowType::Hamming, false);
}

QvmStatus QVM_CALL QvmFunc431(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindowComplex(x, n, WindowType::Hamming, false);
}

QvmStatus QVM_CALL QvmFunc14(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindow(x, n, WindowType::Blackman, false);
}

QvmStatus QVM_CALL QvmFunc432(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindowComplex(x, n, WindowType::Blackman, false);
}

QvmStatus QVM_CALL QvmFunc72(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // ExactBlackman is a separate enumerator from the Blackman used by QvmFunc14. The two exports
  // share a signature, so replacing one with the other compiles but selects a different window.
  return ApplyCosineWindow(x, n, WindowType::ExactBlackman, false);
}

QvmStatus QVM_CALL QvmFunc435(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindowComplex(x, n, WindowType::ExactBlackman, false);
}

QvmStatus QVM_CALL QvmFunc15(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindow(x, n, WindowType::BlackmanHarris3, false);
}

QvmStatus QVM_CALL QvmFunc433(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // Export numbers do not show which real and complex functions belong together. This one pairs
  // with QvmFunc15, while QvmFunc434 pairs with QvmFunc336 and QvmFunc435 with QvmFunc72. Match
  // twins by their WindowType, not by counting.
  return ApplyCosineWindowComplex(x, n, WindowType::BlackmanHarris3, false);
}

QvmStatus QVM_CALL QvmFunc336(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindow(x, n, WindowType::BlackmanNuttall, false);
}

QvmStatus QVM_CALL QvmFunc434(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindowComplex(x, n, WindowType::BlackmanNuttall, false);
}

QvmStatus QVM_CALL QvmFunc80(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindow(x, n, WindowType::FlatTop, false);
}

QvmStatus QVM_CALL QvmFunc436(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyCosineWindowComplex(x, n, WindowType::FlatTop, false);
}

QvmStatus QVM_CALL QvmFunc85(double* x, int32_t n, const double* coefficients, int32_t count) {
  platform::FloatingPointDefaults fp;
  // The window shape comes from the caller's table, so no WindowType is involved. n belongs to x
  // and count to coefficients. Both are int32_t, so swapping them compiles: with n = 1024 and
  // count = 3, the kernel would be told that the table holds 1024 entries.
  return ApplyCosineSumWindow(x, n, coefficients, count, false);
}

QvmStatus QVM_CALL QvmFunc437(Complex* x, int32_t n, const double* coefficients, int32_t count) {
  platform::FloatingPointDefaults fp;
  // The coefficients stay real even though the samples are complex, so one table can serve both
  // this export and QvmFunc85. It is passed as const and can be reused between calls.
  return ApplyCosineSumWindowComplex(x, n, coefficients, count, false);
}

QvmStatus QVM_CALL QvmFunc180(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // This kernel takes no trailing flag, unlike the cosine family above. The argument lists of the
  // window kernels are not uniform, so copying a neighbouring wrapper needs a look at its last
  // argument.
  return ApplyTriangleWindow(x, n);
}

QvmStatus QVM_CALL QvmFunc439(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyTriangleWindowComplex(x, n);
}

QvmStatus QVM_CALL QvmFunc343(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // The kernel has a third argument that this export's signature gives callers no way to supply,
  // so null is passed. QvmFunc446 does the same, as do the Bohman, Parzen and Welch pairs below.
  return ApplyBartlettHannWindow(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc446(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyBartlettHannWindowComplex(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc344(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyBohmanWindow(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc447(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyBohmanWindowComplex(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc345(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyParzenWindow(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc448(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyParzenWindowComplex(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc346(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyWelchWindow(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc449(Complex* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return ApplyWelchWindowComplex(x, n, nullptr);
}

QvmStatus QVM_CALL QvmFunc113(double* x, int32_t n, double beta) {
  platform::FloatingPointDefaults fp;
  // beta goes to the kernel exactly as received. The generic route through QvmFunc281 first runs
  // its parameter through ConvertWindowParameter, so the two routes need not treat a raw number
  // alike unless that conversion leaves it unchanged for this window.
  return ApplyKaiserWindow(x, n, beta);
}

QvmStatus QVM_CALL QvmFunc440(Complex* x, int32_t n, double beta) {
  platform::FloatingPointDefaults fp;
  return ApplyKaiserWindowComplex(x, n, beta);
}

QvmStatus QVM_CALL QvmFunc279(double* x, int32_t n, double sidelobeDb) {
  platform::FloatingPointDefaults fp;
  // Callers give the sidelobe level in decibels, but the kernel expects a ratio, so SidelobeRatio
  // converts it first. Both values are plain doubles, and passing sidelobeDb directly would
  // compile and shape the window from the wrong quantity. The conversion also runs within the
  // lifetime of fp.
  return ApplyDolphChebyshevWindow(x, n, SidelobeRatio(sidelobeDb), false);
}

QvmStatus QVM_CALL QvmFunc442(Complex* x, int32_t n, double sidelobeDb) {
  platform::FloatingPointDefaults fp;
  // This needs the same decibel conversion as QvmFunc279. With it, one sidelobeDb value describes
  // one window for both real and complex data.
  return ApplyDolphChebyshevWindowComplex(x, n, SidelobeRatio(sidelobeDb), false);
}

QvmStatus QVM_CALL QvmFunc280(double* x, int32_t n, double sigma) {
  platform::FloatingPointDefaults fp;
  // Keep sigma ahead of the flag. C++ converts silently between double and bool, so with the two
  // reversed any nonzero sigma would become true and the width would become 0, without a compile
  // error.
  return ApplyGaussianWindow(x, n, sigma, false);
}

QvmStatus QVM_CALL QvmFunc441(Complex* x, int32_t n, double sigma) {
  platform::FloatingPointDefaults fp;
  return ApplyGaussianWindowComplex(x, n, sigma, false);
}

QvmStatus QVM_CALL QvmFunc278(double* x, int32_t n, double ratio) {
  platform::FloatingPointDefaults fp;
  // ratio is the caller's choice here. QvmFunc35 calls the same kernel with the ratio fixed, so a
  // change to ApplyTukeyWindow affects both exports.
  return ApplyTukeyWindow(x, n, ratio);
}

QvmStatus QVM_CALL QvmFunc438(Complex* x, int32_t n, double ratio) {
  platform::FloatingPointDefaults fp;
  return ApplyTukeyWindowComplex(x, n, ratio);
}

QvmStatus QVM_CALL QvmFunc35(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // This gives the same result as QvmFunc278 with ratio = 0.2. The constant is part of what
  // callers of this export receive, so changing it alters their output although the signature
  // stays the same.
  return ApplyTukeyWindow(x, n, 0.2);
}

QvmStatus QVM_CALL QvmFunc74(double* x, int32_t n, double finalValue) {
  platform::FloatingPointDefaults fp;
  // finalValue is passed through without scaling or clamping. Whatever limits apply to it are
  // decided by the kernel and reported through the returned status.
  return ApplyExponentialWindow(x, n, finalValue);
}

QvmStatus QVM_CALL QvmFunc444(Complex* x, int32_t n, double finalValue) {
  platform::FloatingPointDefaults fp;
  return ApplyExponentialWindowComplex(x, n, finalValue);
}

QvmStatus QVM_CALL QvmFunc81(double* x, int32_t n, double dutyPercent) {
  platform::FloatingPointDefaults fp;
  // The value stays in percent all the way to the kernel: a caller asking for a quarter passes 25,
  // and 25 is what arrives, not 0.25. A division by 100 added here would shrink the duty a
  // hundredfold.
  return ApplyForceWindow(x, n, dutyPercent);
}

QvmStatus QVM_CALL QvmFunc443(Complex* x, int32_t n, double dutyPercent) {
  platform::FloatingPointDefaults fp;
  return ApplyForceWindowComplex(x, n, dutyPercent);
}

QvmStatus QVM_CALL QvmFunc281(double* x, int32_t n, int32_t type, double parameter) {
  platform::FloatingPointDefaults fp;
  // The brace conversion turns any int32_t into a WindowType, including numbers that match no
  // enumerator, so this layer performs no range check. ConvertWindowParameter needs the type
  // because the meaning of parameter depends on the window. Both uses must name the same type, or
  // the value would be converted for one window and applied to another.
  return ApplyWindowByType(WindowType{type}, x, n,
                           ConvertWindowParameter(WindowType{type}, parameter));
}

QvmStatus QVM_CALL QvmFunc429(Complex* x, int32_t n, int32_t type, double parameter) {
  platform::FloatingPointDefaults fp;
  // Conversion happens before the call, as in QvmFunc281, so type and parameter mean the same for
  // real and complex samples.
  return ApplyWindowByTypeComplex(WindowType{type}, x, n,
                                  ConvertWindowParameter(WindowType{type}, parameter));
}

// --- Window constants and scaled windows

QvmStatus QVM_CALL QvmFunc282(int32_t type, WindowConstants* constants) {
  platform::FloatingPointDefaults fp;
  // Only the type is passed on, so the answer cannot reflect a particular length or window
  // parameter. Use QvmFunc445 when those matter, or QvmFunc283 when the weights themselves are at
  // hand.
  return LookupWindowConstants(WindowType{type}, constants);
}

QvmStatus QVM_CALL QvmFunc283(const double* w, int32_t n, WindowConstants* constants) {
  platform::FloatingPointDefaults fp;
  // The constants are computed from the supplied weights, which also covers windows that have no
  // WindowType. w must hold the window itself and not a windowed signal. It is const, so the
  // weights are left as they were.
  return ComputeWindowConstants(w, n, constants);
}

QvmStatus QVM_CALL QvmFunc445(int32_t n, int32_t type, double parameter,
                              WindowConstants* constants) {
  platform::FloatingPointDefaults fp;
  // Here n is a length and there is no sample buffer: the caller gets constants for a window of
  // that length without applying it. The parameter is converted as in QvmFunc281, so the same type
  // and parameter pair describes the same window in both exports.
  return GetWindowConstantsByType(n, WindowType{type},
                                  ConvertWindowParameter(WindowType{type}, parameter), constants);
}

QvmStatus QVM_CALL QvmFunc337(double* x, int32_t n, int32_t type, double parameter,
                              WindowConstants* constants) {
  platform::FloatingPointDefaults fp;
  // Two results come back: x is overwritten with the scaled, windowed data, and constants
  // describes the window. The kernel takes x and n before the type, whereas ApplyWindowByType
  // takes the type first.
  return ApplyScaledWindow(x, n, WindowType{type},
                           ConvertWindowParameter(WindowType{type}, parameter), constants);
}

QvmStatus QVM_CALL QvmFunc428(Complex* x, int32_t n, int32_t type, double parameter,
                              WindowConstants* constants) {
  platform::FloatingPointDefaults fp;
  // The parameter passes through the same conversion as in QvmFunc337. Dropping it from one of the
  // two would make equal arguments select different windows for real and complex input.
  return ApplyScaledWindowComplex(x, n, WindowType{type},
                                  ConvertWindowParameter(WindowType{type}, parameter), constants);
}

QvmStatus QVM_CALL QvmFunc152(double* x, int32_t n, int32_t type, WindowConstants* constants) {
  platform::FloatingPointDefaults fp;
  // This is the form of QvmFunc337 for callers with no window parameter. The kernel receives a
  // literal 0 that does not go through ConvertWindowParameter, so it is not necessarily the same
  // as calling QvmFunc337 with parameter = 0.
  return ApplyScaledWindow(x, n, WindowType{type}, 0, constants);
}

// --- IIR cascades

IirCascade* QVM_CALL QvmFunc233(int32_t filterType, int32_t order) {
  platform::FloatingPointDefaults fp;
  // Type and order are fixed when the record is created. The design exports below, such as
  // QvmFunc18, take only frequencies and ripple figures plus the record, so a different type or
  // order calls for a different record. The working order is create, design, then filter.
  return CreateIirCascadeForDesign(FilterType{filterType}, order);
}

ComplexIirState* QVM_CALL QvmFunc469(int32_t filterType, int32_t order) {
  platform::FloatingPointDefaults fp;
  // Complex filtering needs this state in addition to an IirCascade, as QvmFunc466 shows. Create
  // both with the same filterType and order, since each creator receives its own copy of that pair
  // and no step here compares them.
  return CreateComplexIirState(FilterType{filterType}, order);
}

IirCascade* QVM_CALL QvmFunc235(IirCascade* cascade) {
  platform::FloatingPointDefaults fp;
  // This only raises a flag in the record; no filter history is cleared at this point. A null
  // cascade is accepted and skipped, so the function can be called on the result of a failed
  // creation.
  if (cascade) cascade->resetPending = 1;
  // The same pointer comes back, null included. No new record is made, so the caller must not
  // release both the argument and the result.
  return cascade;
}

void QVM_CALL QvmFunc234(void* block) {
  platform::FloatingPointDefaults fp;
  // The block arrives as void*, so no type-specific cleanup can happen here: FreeWork sees only an
  // address. QvmFunc238 and QvmFunc470 have the same body, which means a change to how one kind of
  // block is released must be considered for all three exports.
  FreeWork(block);
}

void QVM_CALL QvmFunc238(void* block) {
  platform::FloatingPointDefaults fp;
  FreeWork(block);
}

void QVM_CALL QvmFunc470(void* block) {
  platform::FloatingPointDefaults fp;
  FreeWork(block);
}

QvmStatus QVM_CALL QvmFunc18(double fs, double fLow, double fHigh, IirCascade* cascade) {
  platform::FloatingPointDefaults fp;
  // The design function is passed as an argument, so one routine serves every filter family and
  // only the first argument differs between these exports. The braces fill the specification by
  // position: fs, fLow, fHigh. The coefficients go into the caller's cascade, which must already
  // exist.
  return DesignIntoRecord(DesignButterworthCascade, {fs, fLow, fHigh}, cascade);
}

QvmStatus QVM_CALL QvmFunc24(double fs, double fLow, double fHigh, double rippleDb,
                             IirCascade* cascade) {
  platform::FloatingPointDefaults fp;
  // rippleDb is the fourth member of the specification, so the positional form works here.
  // Reordering the members of that structure would silently move these doubles into the wrong
  // slots.
  return DesignIntoRecord(DesignChebyshevCascade, {fs, fLow, fHigh, rippleDb}, cascade);
}

QvmStatus QVM_CALL QvmFunc98(double fs, double fLow, double fHigh, double attenuationDb,
                             IirCascade* cascade) {
  platform::FloatingPointDefaults fp;
  // Names are needed because this family skips rippleDb, which comes before attenuationDb. In
  // positional form the fourth value would land in rippleDb: an attenuation of 60 would be read as
  // 60 dB of ripple. Members left out take their defaults.
  return DesignIntoRecord(DesignInverseChebyshevCascade,
                          {.fs = fs, .fLow = fLow, .fHigh = fHigh, .attenuationDb = attenuationDb},
                          cascade);
}

QvmStatus QVM_CALL QvmFunc61(double fs, double fLow, double fHigh, double rippleDb,
                             double attenuationDb, IirCascade* cascade) {
  platform::FloatingPointDefaults fp;
  // This family uses both limits, ripple first and attenuation second. They are adjacent doubles,
  // so a swap compiles: 0.5 dB of ripple with 60 dB of attenuation would turn into 60 dB of ripple
  // with 0.5 dB of attenuation.
  return DesignIntoRecord(DesignEllipticCascade, {fs, fLow, fHigh, rippleDb, attenuationDb},
                          cascade);
}

QvmStatus QVM_CALL QvmFunc471(double fs, double fLow, double fHigh, IirCascade* cascade) {
  platform::FloatingPointDefaults fp;
  return DesignIntoRecord(DesignBesselCascade, {fs, fLow, fHigh}, cascade);
}

QvmStatus QVM_CALL QvmFunc12(double fs, double fLow, double fHigh, IirCascade* cascade) {
  platform::FloatingPointDefaults fp;
  // This follows the same create, design and filter sequence as the other families, with a design
  // that takes no ripple or attenuation figure. The record's type and order still come from its
  // creation.
  return DesignIntoRecord(DesignUnitCircleCascade, {fs, fLow, fHigh}, cascade);
}

QvmStatus QVM_CALL QvmFunc91(const double* x, int32_t n, IirCascade* cascade, double* y) {
  platform::FloatingPointDefaults fp;
  // The input is const but the cascade is not, because the record carries working data such as the
  // reset flag besides the coefficients. Use one record per signal, and do not share it between
  // threads that filter at the same time.
  return FilterIirCascade(x, n, cascade, y);
}

QvmStatus QVM_CALL QvmFunc466(const Complex* x, int32_t n, IirCascade* cascade,
                              ComplexIirState* complexState, Complex* y) {
  platform::FloatingPointDefaults fp;
  // The complex path takes two objects: the cascade and a separate complexState. A signal
  // processed in blocks should keep its own pair together from one call to the next.
  return FilterIirCascadeComplex(x, n, cascade, complexState, y);
}

QvmStatus QVM_CALL QvmFunc236(const IirCascade* cascade, double* denominator,
                              int32_t denominatorLength, double* numerator,
                              int32_t numeratorLength) {
  platform::FloatingPointDefaults fp;
  // This reads the cascade without changing it, so it can be called between filtering calls. Each
  // output buffer is followed by its own length, and the denominator pair comes first; swapping
  // the pairs compiles because their types are identical.
  return ConvertCascadeToDirectForm(cascade, denominator, denominatorLength, numerator,
                                    numeratorLength);
}

// --- IIR design to direct form

QvmStatus QVM_CALL QvmFunc19(int32_t filterType, int32_t order, double fs, double fLow,
                             double fHigh, double* denominator, int32_t denominatorLength,
                             double* numerator, int32_t numeratorLength) {
  platform::FloatingPointDefaults fp;
  // The caller needs no IirCascade: type and order are passed directly and the result is a pair of
  // coefficient arrays. This is the counterpart of QvmFunc233, QvmFunc18 and QvmFunc236 called in
  // turn. Filtering with the result goes through the direct-form exports, such as QvmFunc92.
  return DesignDirectForm(DesignButterworthCascade, FilterType{filterType}, order,
                          {fs, fLow, fHigh}, denominator, denominatorLength, numerator,
                          numeratorLength);
}

QvmStatus QVM_CALL QvmFunc25(int32_t filterType, int32_t order, double fs, double fLow,
                             double fHigh, double rippleDb, double* denominator,
                             int32_t denominatorLength, double* numerator,
                             int32_t numeratorLength) {
  platform::FloatingPointDefaults fp;
  return DesignDirectForm(DesignChebyshevCascade, FilterType{filterType}, order,
                          {fs, fLow, fHigh, rippleDb}, denominator, denominatorLength, numerator,
                          numeratorLength);
}

QvmStatus QVM_CALL QvmFunc99(int32_t filterType, int32_t order, double fs, double fLow,
                             double fHigh, double attenuationDb, double* denominator,
                             int32_t denominatorLength, double* numerator,
                             int32_t numeratorLength) {
  platform::FloatingPointDefaults fp;
  // The named members matter for the same reason as in QvmFunc98: attenuationDb must not slide
  // into the rippleDb slot.
  return DesignDirectForm(DesignInverseChebyshevCascade, FilterType{filterType}, order,
                          {.fs = fs, .fLow = fLow, .fHigh = fHigh, .attenuationDb = attenuationDb},
                          denominator, denominatorLength, numerator, numeratorLength);
}

QvmStatus QVM_CALL QvmFunc62(int32_t filterType, int32_t order, double fs, double fLow,
                             double fHigh, double rippleDb, double attenuationDb,
                             double* denominator, int32_t denominatorLength, double* numerator,
                             int32_t numeratorLength) {
  platform::FloatingPointDefaults fp;
  // Eight arguments follow the design function, and the ones in braces form a single
  // specification. Keeping frequencies and limits inside the braces prevents them from being
  // mistaken for the buffers and lengths that follow.
  return DesignDirectForm(DesignEllipticCascade, FilterType{filterType}, order,
                          {fs, fLow, fHigh, rippleDb, attenuationDb}, denominator,
                          denominatorLength, numerator, numeratorLength);
}

QvmStatus QVM_CALL QvmFunc13(int32_t filterType, int32_t order, double fs, double fLow,
                             double fHigh, double* denominator, int32_t denominatorLength,
                             double* numerator, int32_t numeratorLength) {
  platform::FloatingPointDefaults fp;
  // DesignUnitCircleCascade is also what QvmFunc12 uses, so a change to that design alters both
  // the record form and this direct form.
  return DesignDirectForm(DesignUnitCircleCascade, FilterType{filterType}, order, {fs, fLow, fHigh},
                          denominator, denominatorLength, numerator, numeratorLength);
}

// --- One-shot IIR filters

QvmStatus QVM_CALL QvmFunc21(double* x, int32_t n, double fs, double fc, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // A one-sided filter has a single cutoff, which occupies the fLow slot: fs = 1000 and fc = 100
  // give fLow = 100, with the later members left at their defaults. Highpass uses the same slot,
  // so a cutoff is never placed in fHigh. No record is passed in, so each call stands alone from
  // the caller's side.
  return FilterButterworthLowpass(x, n, {fs, fc}, order, y);
}

QvmStatus QVM_CALL QvmFunc20(double* x, int32_t n, double fs, double fc, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterButterworthHighpass(x, n, {fs, fc}, order, y);
}

QvmStatus QVM_CALL QvmFunc16(double* x, int32_t n, double fs, double fLow, double fHigh,
                             int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // Two-sided filters fill both frequency slots, lower edge first. With edges of 100 and 200, fLow
  // = 100 and fHigh = 200; this wrapper neither sorts nor checks them.
  return FilterButterworthBandpass(x, n, {fs, fLow, fHigh}, order, y);
}

QvmStatus QVM_CALL QvmFunc17(double* x, int32_t n, double fs, double fLow, double fHigh,
                             int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterButterworthBandstop(x, n, {fs, fLow, fHigh}, order, y);
}

QvmStatus QVM_CALL QvmFunc450(Complex* x, int32_t n, double fs, double fc, int32_t order,
                              Complex* y) {
  platform::FloatingPointDefaults fp;
  // Complex input goes through the general FilterThroughRecord, which needs the design function
  // and the type spelled out, while the real twin QvmFunc21 calls a dedicated function. A change
  // to the dedicated function therefore does not reach this path by itself.
  return FilterThroughRecord(DesignButterworthCascade, FilterType::Lowpass, x, n, {fs, fc}, order,
                             y);
}

QvmStatus QVM_CALL QvmFunc451(Complex* x, int32_t n, double fs, double fc, int32_t order,
                              Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignButterworthCascade, FilterType::Highpass, x, n, {fs, fc}, order,
                             y);
}

QvmStatus QVM_CALL QvmFunc452(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignButterworthCascade, FilterType::Bandpass, x, n,
                             {fs, fLow, fHigh}, order, y);
}

QvmStatus QVM_CALL QvmFunc453(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignButterworthCascade, FilterType::Bandstop, x, n,
                             {fs, fLow, fHigh}, order, y);
}

QvmStatus QVM_CALL QvmFunc27(double* x, int32_t n, double fs, double fc, double rippleDb,
                             int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // Naming the members lets fHigh be left out. A positional {fs, fc, rippleDb} would compile and
  // put the ripple into fHigh, leaving the ripple itself unset.
  return FilterChebyshevLowpass(x, n, {.fs = fs, .fLow = fc, .rippleDb = rippleDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc26(double* x, int32_t n, double fs, double fc, double rippleDb,
                             int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterChebyshevHighpass(x, n, {.fs = fs, .fLow = fc, .rippleDb = rippleDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc22(double* x, int32_t n, double fs, double fLow, double fHigh,
                             double rippleDb, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // The positional form is correct here because no member is skipped: the list fills fs, fLow,
  // fHigh and rippleDb in order. The one-sided versions above cannot use it.
  return FilterChebyshevBandpass(x, n, {fs, fLow, fHigh, rippleDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc23(double* x, int32_t n, double fs, double fLow, double fHigh,
                             double rippleDb, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterChebyshevBandstop(x, n, {fs, fLow, fHigh, rippleDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc454(Complex* x, int32_t n, double fs, double fc, double rippleDb,
                              int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  // The specification must match the one in QvmFunc27, with fc in fLow and the ripple named, so
  // that real and complex data get the same design.
  return FilterThroughRecord(DesignChebyshevCascade, FilterType::Lowpass, x, n,
                             {.fs = fs, .fLow = fc, .rippleDb = rippleDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc455(Complex* x, int32_t n, double fs, double fc, double rippleDb,
                              int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignChebyshevCascade, FilterType::Highpass, x, n,
                             {.fs = fs, .fLow = fc, .rippleDb = rippleDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc456(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              double rippleDb, int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignChebyshevCascade, FilterType::Bandpass, x, n,
                             {fs, fLow, fHigh, rippleDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc457(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              double rippleDb, int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignChebyshevCascade, FilterType::Bandstop, x, n,
                             {fs, fLow, fHigh, rippleDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc101(double* x, int32_t n, double fs, double fc, double attenuationDb,
                              int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // Both fHigh and rippleDb are skipped, so only naming can place the attenuation correctly. In
  // positional form it would become the upper band edge.
  return FilterInverseChebyshevLowpass(x, n, {.fs = fs, .fLow = fc, .attenuationDb = attenuationDb},
                                       order, y);
}

QvmStatus QVM_CALL QvmFunc100(double* x, int32_t n, double fs, double fc, double attenuationDb,
                              int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterInverseChebyshevHighpass(
      x, n, {.fs = fs, .fLow = fc, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc96(double* x, int32_t n, double fs, double fLow, double fHigh,
                             double attenuationDb, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // All three frequencies are present, yet names are still required, because rippleDb lies between
  // fHigh and attenuationDb.
  return FilterInverseChebyshevBandpass(
      x, n, {.fs = fs, .fLow = fLow, .fHigh = fHigh, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc97(double* x, int32_t n, double fs, double fLow, double fHigh,
                             double attenuationDb, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterInverseChebyshevBandstop(
      x, n, {.fs = fs, .fLow = fLow, .fHigh = fHigh, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc458(Complex* x, int32_t n, double fs, double fc, double attenuationDb,
                              int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  // The design function and the FilterType together decide the filter. The three complex exports
  // that follow differ only in the type and in whether fHigh is given, so check both when copying
  // one.
  return FilterThroughRecord(DesignInverseChebyshevCascade, FilterType::Lowpass, x, n,
                             {.fs = fs, .fLow = fc, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc459(Complex* x, int32_t n, double fs, double fc, double attenuationDb,
                              int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignInverseChebyshevCascade, FilterType::Highpass, x, n,
                             {.fs = fs, .fLow = fc, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc460(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              double attenuationDb, int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(
      DesignInverseChebyshevCascade, FilterType::Bandpass, x, n,
      {.fs = fs, .fLow = fLow, .fHigh = fHigh, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc461(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              double attenuationDb, int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(
      DesignInverseChebyshevCascade, FilterType::Bandstop, x, n,
      {.fs = fs, .fLow = fLow, .fHigh = fHigh, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc64(double* x, int32_t n, double fs, double fc, double rippleDb,
                             double attenuationDb, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // Elliptic designs set both limits, and a one-sided one leaves out only fHigh. Designated
  // initializers must follow the order of declaration, so the members cannot be rearranged here
  // for readability.
  return FilterEllipticLowpass(
      x, n, {.fs = fs, .fLow = fc, .rippleDb = rippleDb, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc63(double* x, int32_t n, double fs, double fc, double rippleDb,
                             double attenuationDb, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterEllipticHighpass(
      x, n, {.fs = fs, .fLow = fc, .rippleDb = rippleDb, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc59(double* x, int32_t n, double fs, double fLow, double fHigh,
                             double rippleDb, double attenuationDb, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // All five members are supplied in order, so the positional form is complete. It depends on
  // rippleDb coming before attenuationDb, which is also the order of this export's own parameters.
  return FilterEllipticBandpass(x, n, {fs, fLow, fHigh, rippleDb, attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc60(double* x, int32_t n, double fs, double fLow, double fHigh,
                             double rippleDb, double attenuationDb, int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterEllipticBandstop(x, n, {fs, fLow, fHigh, rippleDb, attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc462(Complex* x, int32_t n, double fs, double fc, double rippleDb,
                              double attenuationDb, int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(
      DesignEllipticCascade, FilterType::Lowpass, x, n,
      {.fs = fs, .fLow = fc, .rippleDb = rippleDb, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc463(Complex* x, int32_t n, double fs, double fc, double rippleDb,
                              double attenuationDb, int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(
      DesignEllipticCascade, FilterType::Highpass, x, n,
      {.fs = fs, .fLow = fc, .rippleDb = rippleDb, .attenuationDb = attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc464(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              double rippleDb, double attenuationDb, int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  // This uses the same five values as the real version in QvmFunc59, with the family named by
  // DesignEllipticCascade and the shape by FilterType. Both must agree with the export's real
  // twin.
  return FilterThroughRecord(DesignEllipticCascade, FilterType::Bandpass, x, n,
                             {fs, fLow, fHigh, rippleDb, attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc465(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              double rippleDb, double attenuationDb, int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignEllipticCascade, FilterType::Bandstop, x, n,
                             {fs, fLow, fHigh, rippleDb, attenuationDb}, order, y);
}

QvmStatus QVM_CALL QvmFunc399(double* x, int32_t n, double fs, double fc, int32_t order,
                              double* y) {
  platform::FloatingPointDefaults fp;
  // The Bessel family uses FilterThroughRecord for real samples too, not a dedicated function as
  // the other families do. The types of x and y decide which version is called, so this line and
  // the one in QvmFunc403 read the same but process different sample types.
  return FilterThroughRecord(DesignBesselCascade, FilterType::Lowpass, x, n, {fs, fc}, order, y);
}

QvmStatus QVM_CALL QvmFunc400(double* x, int32_t n, double fs, double fc, int32_t order,
                              double* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignBesselCascade, FilterType::Highpass, x, n, {fs, fc}, order, y);
}

QvmStatus QVM_CALL QvmFunc401(double* x, int32_t n, double fs, double fLow, double fHigh,
                              int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  // Bandpass and bandstop pass {fs, fLow, fHigh}, whereas the one-sided pair passes {fs, fc}.
  // Leaving out fHigh here would still compile, with the upper edge falling back to its default.
  return FilterThroughRecord(DesignBesselCascade, FilterType::Bandpass, x, n, {fs, fLow, fHigh},
                             order, y);
}

QvmStatus QVM_CALL QvmFunc402(double* x, int32_t n, double fs, double fLow, double fHigh,
                              int32_t order, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignBesselCascade, FilterType::Bandstop, x, n, {fs, fLow, fHigh},
                             order, y);
}

QvmStatus QVM_CALL QvmFunc403(Complex* x, int32_t n, double fs, double fc, int32_t order,
                              Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignBesselCascade, FilterType::Lowpass, x, n, {fs, fc}, order, y);
}

QvmStatus QVM_CALL QvmFunc404(Complex* x, int32_t n, double fs, double fc, int32_t order,
                              Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignBesselCascade, FilterType::Highpass, x, n, {fs, fc}, order, y);
}

QvmStatus QVM_CALL QvmFunc405(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignBesselCascade, FilterType::Bandpass, x, n, {fs, fLow, fHigh},
                             order, y);
}

QvmStatus QVM_CALL QvmFunc406(Complex* x, int32_t n, double fs, double fLow, double fHigh,
                              int32_t order, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterThroughRecord(DesignBesselCascade, FilterType::Bandstop, x, n, {fs, fLow, fHigh},
                             order, y);
}

// --- FIR design by windows

QvmStatus QVM_CALL QvmFunc79(int32_t filterType, double fs, double fLow, double fHigh,
                             int32_t tapCount, double* h) {
  platform::FloatingPointDefaults fp;
  // No window is involved: h receives the taps of the ideal response cut to tapCount entries.
  // Apply one of the window exports to h afterwards, or use QvmFunc335 to do both in one call.
  return DesignIdealFir(FilterType{filterType}, fs, fLow, fHigh, tapCount, h);
}

QvmStatus QVM_CALL QvmFunc335(int32_t filterType, double fs, double fLow, double fHigh,
                              int32_t tapCount, int32_t windowType, double windowParameter,
                              double* h) {
  platform::FloatingPointDefaults fp;
  // The window number is used twice, once to choose the window and once to interpret
  // windowParameter, and both must refer to the same type. Filter and window types are separate
  // enumerations that both arrive as int32_t, so exchanging them in a call is not caught by the
  // compiler.
  return DesignWindowedFir(FilterType{filterType}, fs, fLow, fHigh, tapCount,
                           WindowType{windowType},
                           ConvertWindowParameter(WindowType{windowType}, windowParameter), h);
}

QvmStatus QVM_CALL QvmFunc189(double fs, double fc, int32_t tapCount, double* h, int32_t selector) {
  platform::FloatingPointDefaults fp;
  // selector is passed as a plain integer, not as a WindowType, so its numbers follow their own
  // scheme. Do not assume that a value valid for QvmFunc335 means the same window here.
  return DesignWindowedLowpass(fs, fc, tapCount, h, selector);
}

QvmStatus QVM_CALL QvmFunc188(double fs, double fc, int32_t tapCount, double* h, int32_t selector) {
  platform::FloatingPointDefaults fp;
  return DesignWindowedHighpass(fs, fc, tapCount, h, selector);
}

QvmStatus QVM_CALL QvmFunc186(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                              int32_t selector) {
  platform::FloatingPointDefaults fp;
  // The output h stands before selector in this group, while QvmFunc335 puts h last. The band
  // edges are passed lower first.
  return DesignWindowedBandpass(fs, fLow, fHigh, tapCount, h, selector);
}

QvmStatus QVM_CALL QvmFunc187(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                              int32_t selector) {
  platform::FloatingPointDefaults fp;
  return DesignWindowedBandstop(fs, fLow, fHigh, tapCount, h, selector);
}

QvmStatus QVM_CALL QvmFunc112(double fs, double fc, int32_t tapCount, double* h, double beta) {
  platform::FloatingPointDefaults fp;
  // beta shapes the Kaiser window directly, without ConvertWindowParameter. It takes the last
  // place, where the functions above have an integer selector. An integer passed here would
  // silently become a double and be used as beta.
  return DesignKaiserLowpass(fs, fc, tapCount, h, beta);
}

QvmStatus QVM_CALL QvmFunc111(double fs, double fc, int32_t tapCount, double* h, double beta) {
  platform::FloatingPointDefaults fp;
  return DesignKaiserHighpass(fs, fc, tapCount, h, beta);
}

QvmStatus QVM_CALL QvmFunc109(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                              double beta) {
  platform::FloatingPointDefaults fp;
  return DesignKaiserBandpass(fs, fLow, fHigh, tapCount, h, beta);
}

QvmStatus QVM_CALL QvmFunc110(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                              double beta) {
  platform::FloatingPointDefaults fp;
  return DesignKaiserBandstop(fs, fLow, fHigh, tapCount, h, beta);
}

QvmStatus QVM_CALL QvmFunc480(const double* x, int32_t n, int32_t tapCount, int32_t filterType,
                              double fs, double fLow, double fHigh, int32_t windowType,
                              double windowParameter, double* y) {
  platform::FloatingPointDefaults fp;
  // Design and filtering happen in one call, so no taps are returned. windowParameter is forwarded
  // in the caller's own units: unlike QvmFunc335, this layer does not apply
  // ConvertWindowParameter. To reuse one filter on many signals, design it once and run it through
  // QvmFunc352.
  return FilterByWindowedFir(x, n, tapCount, FilterType{filterType}, fs, fLow, fHigh,
                             WindowType{windowType}, windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc481(const double* x, int32_t n, int32_t tapCount, double fs, double fc,
                              int32_t windowType, double windowParameter, double* y) {
  platform::FloatingPointDefaults fp;
  // The general form of QvmFunc480 is called with the cutoff as fLow and a literal 0 as fHigh,
  // since a lowpass has only one edge. QvmFunc482 fills the slots the same way for highpass.
  return FilterByWindowedFir(x, n, tapCount, FilterType::Lowpass, fs, fc, 0, WindowType{windowType},
                             windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc482(const double* x, int32_t n, int32_t tapCount, double fs, double fc,
                              int32_t windowType, double windowParameter, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterByWindowedFir(x, n, tapCount, FilterType::Highpass, fs, fc, 0,
                             WindowType{windowType}, windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc483(const double* x, int32_t n, int32_t tapCount, double fs, double fLow,
                              double fHigh, int32_t windowType, double windowParameter, double* y) {
  platform::FloatingPointDefaults fp;
  // Both edges are meaningful here, so fHigh is forwarded and not replaced by 0. Apart from the
  // fixed type this is the same call as in QvmFunc480.
  return FilterByWindowedFir(x, n, tapCount, FilterType::Bandpass, fs, fLow, fHigh,
                             WindowType{windowType}, windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc484(const double* x, int32_t n, int32_t tapCount, double fs, double fLow,
                              double fHigh, int32_t windowType, double windowParameter, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterByWindowedFir(x, n, tapCount, FilterType::Bandstop, fs, fLow, fHigh,
                             WindowType{windowType}, windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc485(const Complex* x, int32_t n, int32_t tapCount, int32_t filterType,
                              double fs, double fLow, double fHigh, int32_t windowType,
                              double windowParameter, Complex* y) {
  platform::FloatingPointDefaults fp;
  // The same function name serves real and complex data, with the pointer types of x and y
  // choosing the version. The two must agree: a complex input cannot be paired with a real output
  // buffer.
  return FilterByWindowedFir(x, n, tapCount, FilterType{filterType}, fs, fLow, fHigh,
                             WindowType{windowType}, windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc486(const Complex* x, int32_t n, int32_t tapCount, double fs, double fc,
                              int32_t windowType, double windowParameter, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterByWindowedFir(x, n, tapCount, FilterType::Lowpass, fs, fc, 0, WindowType{windowType},
                             windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc487(const Complex* x, int32_t n, int32_t tapCount, double fs, double fc,
                              int32_t windowType, double windowParameter, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterByWindowedFir(x, n, tapCount, FilterType::Highpass, fs, fc, 0,
                             WindowType{windowType}, windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc488(const Complex* x, int32_t n, int32_t tapCount, double fs, double fLow,
                              double fHigh, int32_t windowType, double windowParameter,
                              Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterByWindowedFir(x, n, tapCount, FilterType::Bandpass, fs, fLow, fHigh,
                             WindowType{windowType}, windowParameter, y);
}

QvmStatus QVM_CALL QvmFunc489(const Complex* x, int32_t n, int32_t tapCount, double fs, double fLow,
                              double fHigh, int32_t windowType, double windowParameter,
                              Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterByWindowedFir(x, n, tapCount, FilterType::Bandstop, fs, fLow, fHigh,
                             WindowType{windowType}, windowParameter, y);
}

// --- Equiripple FIR design

QvmStatus QVM_CALL QvmFunc65(int32_t bandCount, const double* desired, const double* weights,
                             double fs, const double* edges, int32_t type, int32_t tapCount,
                             double* h, double* deviation) {
  platform::FloatingPointDefaults fp;
  // desired, weights and edges are parallel descriptions of the bands, and bandCount is the only
  // size given for them. Besides the taps in h, the call has a second output, deviation.
  return DesignEquiripple(bandCount, desired, weights, fs, edges, EquirippleType{type}, tapCount, h,
                          deviation);
}

QvmStatus QVM_CALL QvmFunc408(int32_t tapCount, double fs, const EquirippleBand* bands,
                              int32_t bandCount, int32_t type, double* h, double* deviation) {
  platform::FloatingPointDefaults fp;
  // Bands arrive as structures here, so one array replaces the three parallel ones of QvmFunc65.
  // The type stays an int32_t instead of being turned into an EquirippleType, and the order of
  // tapCount and bandCount is reversed between export and callee. The iteration limit is supplied
  // here because callers have no parameter for it.
  return DesignEquirippleFromBands(bandCount, bands, fs, type, tapCount, h, deviation,
                                   kRemezIterationLimit);
}

QvmStatus QVM_CALL QvmFunc69(double fs, double fPass, double fStop, int32_t tapCount, double* h,
                             double* ripple) {
  platform::FloatingPointDefaults fp;
  // The passband edge comes first because it is the lower one in a lowpass: for example fPass =
  // 100 and fStop = 150. The gap between them is the transition band.
  return DesignEquirippleLowpass(fs, fPass, fStop, tapCount, h, ripple);
}

QvmStatus QVM_CALL QvmFunc68(double fs, double fStop, double fPass, int32_t tapCount, double* h,
                             double* ripple) {
  platform::FloatingPointDefaults fp;
  // The edges are still given in rising order, which for a highpass puts fStop first. Callers
  // moving over from QvmFunc69 must swap the two, and the compiler cannot notice if they forget
  // because both are doubles.
  return DesignEquirippleHighpass(fs, fStop, fPass, tapCount, h, ripple);
}

QvmStatus QVM_CALL QvmFunc66(double fs, double f1, double f2, double f3, double f4,
                             int32_t tapCount, double* h, double* ripple) {
  platform::FloatingPointDefaults fp;
  // Four edges separate the three bands of the response, leaving a transition between each
  // neighbouring pair. QvmFunc67 takes the same list for a bandstop, so only the function name
  // tells the two designs apart.
  return DesignEquirippleBandpass(fs, f1, f2, f3, f4, tapCount, h, ripple);
}

QvmStatus QVM_CALL QvmFunc67(double fs, double f1, double f2, double f3, double f4,
                             int32_t tapCount, double* h, double* ripple) {
  platform::FloatingPointDefaults fp;
  return DesignEquirippleBandstop(fs, f1, f2, f3, f4, tapCount, h, ripple);
}

QvmStatus QVM_CALL QvmFunc472(const double* x, int32_t n, int32_t tapCount, double fs, double fPass,
                              double fStop, double* y) {
  platform::FloatingPointDefaults fp;
  // The inner braces hold the band edges and the outer ones join them with the filter type. A
  // lowpass needs two edges and lists only those. The taps and the ripple are not returned; use
  // QvmFunc69 if they are needed.
  return FilterByEquirippleFir(x, n, tapCount, fs, {FilterType::Lowpass, {fPass, fStop}}, y);
}

QvmStatus QVM_CALL QvmFunc473(const double* x, int32_t n, int32_t tapCount, double fs, double fStop,
                              double fPass, double* y) {
  platform::FloatingPointDefaults fp;
  // The order is fStop, then fPass, matching QvmFunc68 and the opposite of the lowpass above.
  return FilterByEquirippleFir(x, n, tapCount, fs, {FilterType::Highpass, {fStop, fPass}}, y);
}

QvmStatus QVM_CALL QvmFunc474(const double* x, int32_t n, int32_t tapCount, double fs, double f1,
                              double f2, double f3, double f4, double* y) {
  platform::FloatingPointDefaults fp;
  // A bandpass lists four edges where the one-sided filters list two. The type and the number of
  // edges belong together, so changing one means changing the other.
  return FilterByEquirippleFir(x, n, tapCount, fs, {FilterType::Bandpass, {f1, f2, f3, f4}}, y);
}

QvmStatus QVM_CALL QvmFunc475(const double* x, int32_t n, int32_t tapCount, double fs, double f1,
                              double f2, double f3, double f4, double* y) {
  platform::FloatingPointDefaults fp;
  return FilterByEquirippleFir(x, n, tapCount, fs, {FilterType::Bandstop, {f1, f2, f3, f4}}, y);
}

QvmStatus QVM_CALL QvmFunc476(const Complex* x, int32_t n, int32_t tapCount, double fs,
                              double fPass, double fStop, Complex* y) {
  platform::FloatingPointDefaults fp;
  // This has the same type and edge list as QvmFunc472, with the complex version chosen by the
  // types of x and y. The taps depend only on the specification, so equal arguments describe one
  // filter for both kinds of data.
  return FilterByEquirippleFir(x, n, tapCount, fs, {FilterType::Lowpass, {fPass, fStop}}, y);
}

QvmStatus QVM_CALL QvmFunc477(const Complex* x, int32_t n, int32_t tapCount, double fs,
                              double fStop, double fPass, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterByEquirippleFir(x, n, tapCount, fs, {FilterType::Highpass, {fStop, fPass}}, y);
}

QvmStatus QVM_CALL QvmFunc478(const Complex* x, int32_t n, int32_t tapCount, double fs, double f1,
                              double f2, double f3, double f4, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterByEquirippleFir(x, n, tapCount, fs, {FilterType::Bandpass, {f1, f2, f3, f4}}, y);
}

QvmStatus QVM_CALL QvmFunc479(const Complex* x, int32_t n, int32_t tapCount, double fs, double f1,
                              double f2, double f3, double f4, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterByEquirippleFir(x, n, tapCount, fs, {FilterType::Bandstop, {f1, f2, f3, f4}}, y);
}

// --- Narrowband FIR filters

NarrowbandFir* QVM_CALL QvmFunc491() {
  platform::FloatingPointDefaults fp;
  // The pointer starts as null because the status of the next call is not returned. If that call
  // stores nothing, the caller receives null instead of an uninitialized address.
  NarrowbandFir* record = nullptr;
  // Zero for both sizes gives an empty record, a shell that QvmFunc409 later fills. The caller
  // owns it and hands it back to QvmFunc492.
  AllocNarrowbandFir(0, 0, NarrowbandPart::Whole, &record);
  return record;
}

void QVM_CALL QvmFunc492(NarrowbandFir* record) {
  platform::FloatingPointDefaults fp;
  // The release function takes the address of a pointer, but here that is the address of this
  // function's own parameter. The caller's variable therefore still holds the old address
  // afterwards and must not be used or released again.
  ReleaseNarrowbandFir(&record, NarrowbandPart::Whole);
}

QvmStatus QVM_CALL QvmFunc409(double fs, double f1, double f2, double fc, double passRipple,
                              double attenuationDb, int32_t filterType, NarrowbandFir* record) {
  platform::FloatingPointDefaults fp;
  // The check comes before the design, so a null record costs no work and leaves nothing
  // allocated. It must stay ahead of the swap, which dereferences record.
  if (!record) return status::FilterDesignFailed;
  NarrowbandFir* design = nullptr;
  // The result is built in a separate record. If the design fails, the macro returns its status at
  // once and the caller's record keeps its previous contents, so an earlier valid design survives
  // a failed attempt.
  RETURN_IF_ERROR(DesignNarrowbandFir(fs, f1, f2, fc, passRipple, attenuationDb,
                                      FilterType{filterType}, &design));
  // Swapping the contents, not the pointers, keeps the caller's address valid while the new design
  // moves into it. The old contents move into design. The record must therefore have been set up
  // by QvmFunc491 first, because whatever it held is released next.
  std::swap(*record, *design);
  // This frees the temporary record together with what the caller's record held before the swap.
  // Running it before the swap would destroy the new design; leaving it out would leak the old
  // arrays on every redesign.
  ReleaseNarrowbandFir(&design, NarrowbandPart::Whole);
  return status::Success;
}

QvmStatus QVM_CALL QvmFunc410(const double* x, int32_t n, int32_t filterType,
                              int32_t interpolationFactor, int32_t modelTapCount,
                              const double* modelTaps, int32_t suppressorTapCount,
                              const double* suppressorTaps, double* y) {
  platform::FloatingPointDefaults fp;
  // The filter is passed as separate pieces, two tap sets with their counts and an interpolation
  // factor, not as a NarrowbandFir. They must come from one design: the factor belongs to the
  // model taps, and mixing pieces of two designs describes neither filter. filterType is forwarded
  // as a plain integer.
  return FilterNarrowbandFir(x, n, filterType, interpolationFactor, modelTapCount, modelTaps,
                             suppressorTapCount, suppressorTaps, y);
}

QvmStatus QVM_CALL QvmFunc411(const Complex* x, int32_t n, int32_t filterType,
                              int32_t interpolationFactor, int32_t modelTapCount,
                              const double* modelTaps, int32_t suppressorTapCount,
                              const double* suppressorTaps, Complex* y) {
  platform::FloatingPointDefaults fp;
  // Both tap sets are real even for complex samples, so one design serves this export and
  // QvmFunc410.
  return FilterNarrowbandFirComplex(x, n, filterType, interpolationFactor, modelTapCount, modelTaps,
                                    suppressorTapCount, suppressorTaps, y);
}

// --- Direct-form and zero-phase filtering

QvmStatus QVM_CALL QvmFunc352(const double* x, int32_t n, const double* taps, double* state,
                              int32_t tapCount, double* y) {
  platform::FloatingPointDefaults fp;
  // The callee takes the taps first, unlike this export. x and taps are both const double*, so
  // passing them in the export's order would compile and filter the taps by the signal. state is
  // writable and belongs to the caller, who keeps it between blocks of one signal.
  return FilterFirWithState(taps, x, n, state, tapCount, y);
}

QvmStatus QVM_CALL QvmFunc353(const Complex* x, int32_t n, const double* taps, Complex* state,
                              int32_t tapCount, Complex* y) {
  platform::FloatingPointDefaults fp;
  // The taps come first here too, but they are real while x is complex, so a swap is rejected by
  // the compiler. The state holds complex values and cannot be shared with QvmFunc352.
  return FilterFirWithStateComplex(taps, x, n, state, tapCount, y);
}

QvmStatus QVM_CALL QvmFunc92(const double* x, int32_t n, const double* a, double* aState,
                             int32_t aCount, const double* b, double* bState, int32_t bCount,
                             double* y) {
  platform::FloatingPointDefaults fp;
  // Each coefficient array travels with its own state and count, the a group before the b group.
  // Both groups have the same types, so exchanging them compiles and yields another filter. Keep
  // both state arrays from block to block, and use separate ones for each signal.
  return FilterDirectForm(x, n, a, aState, aCount, b, bState, bCount, y);
}

QvmStatus QVM_CALL QvmFunc354(const Complex* x, int32_t n, const double* a, Complex* aState,
                              int32_t aCount, const double* b, Complex* bState, int32_t bCount,
                              Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterDirectFormComplex(x, n, a, aState, aCount, b, bState, bCount, y);
}

QvmStatus QVM_CALL QvmFunc385(const double* x, int32_t n, const double* a, int32_t aCount,
                              const double* b, int32_t bCount, double* y) {
  platform::FloatingPointDefaults fp;
  // No state arrays are taken, so each call starts from rest and must receive the whole signal.
  // Zero-phase filtering also runs backwards over the data, so cutting a signal into blocks and
  // filtering them one by one does not give the same result.
  return FilterZeroPhaseFromRest(x, n, a, aCount, b, bCount, y);
}

// --- Savitzky-Golay and median filters

QvmStatus QVM_CALL QvmFunc356(const double* x, int32_t n, int32_t polynomialOrder,
                              int32_t sidePoints, const double* weights, double* y) {
  platform::FloatingPointDefaults fp;
  // Callers give the number of points on each side, while the kernel wants the full window width,
  // so WindowWidth converts it. Passing sidePoints directly would compile, since the kernel takes
  // an integer either way, and would fit over too narrow a window.
  return FilterSavitzkyGolay(x, n, polynomialOrder, WindowWidth(sidePoints), weights, y);
}

QvmStatus QVM_CALL QvmFunc357(const Complex* x, int32_t n, int32_t polynomialOrder,
                              int32_t sidePoints, const double* weights, Complex* y) {
  platform::FloatingPointDefaults fp;
  return FilterSavitzkyGolayComplex(x, n, polynomialOrder, WindowWidth(sidePoints), weights, y);
}

QvmStatus QVM_CALL QvmFunc355(int32_t polynomialOrder, int32_t sidePoints, const double* weights,
                              int32_t wantCoefficients, double* smoothing, double* coefficients) {
  platform::FloatingPointDefaults fp;
  // A zero wantCoefficients turns the pointer into null even if the caller supplied a buffer, so
  // that buffer is not touched through this call; any other value, such as 1 or -1, passes it on.
  // The width is derived as in QvmFunc356, so equal sidePoints describe the same window in both.
  return ComputeSavitzkyGolayMatrix(polynomialOrder, WindowWidth(sidePoints), weights, smoothing,
                                    wantCoefficients ? coefficients : nullptr);
}

QvmStatus QVM_CALL QvmFunc407(const double* x, int32_t n, int32_t leftRank, int32_t rightRank,
                              double* y) {
  platform::FloatingPointDefaults fp;
  // The two ranks are given separately, so the window need not be symmetric. They are adjacent
  // int32_t values, and swapping them goes unnoticed when they are equal but shifts the window
  // when they differ, as with 2 and 5.
  return FilterMedian(x, n, leftRank, rightRank, y);
}
