// FIR design by the window method.
#include "filters/fir/windowed_fir.h"

#include <cmath>

#include "filters/fir/fft_filtering.h"
#include "filters/windows/window_selector.h"
#include "foundation/constants.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

using enum FilterType;

// Side lobes about 50 dB down.
constexpr double kDefaultKaiserBeta = 4.5;

// The band from wLow to wHigh radians per sample; or all the rest, a unit impulse less the band.
void FillIdealBand(double* h, double wLow, double wHigh, int32_t tapCount, bool complement) {
  // Tap i is (sin(wHigh t) - sin(wLow t)) / (pi t), where t = i - centre is the distance from the
  // point of symmetry. Phases and denominator start at t = -centre and advance by one step per
  // tap. With 5 taps centre is 2 and the denominators are -2 pi and -pi; with 4 taps it is 1.5 and
  // they are -1.5 pi and -0.5 pi.
  const double centre = (tapCount - 1) / 2.0;
  double lowPhase = -wLow * centre, highPhase = -wHigh * centre, denominator = -kPi * centre;
  for (int32_t i = 0; i < tapCount / 2; ++i) {
    const double tap = (std::sin(highPhase) - std::sin(lowPhase)) / denominator;
    // The response is even in t, so one half is computed and mirrored. The unit impulse is zero
    // away from the middle, which leaves only a change of sign for the complement.
    h[i] = h[tapCount - 1 - i] = complement ? -tap : tap;
    lowPhase += wLow;
    highPhase += wHigh;
    denominator += kPi;
  }
  // The middle tap of an odd count has t = 0, where the formula is 0/0; its limit is the band's
  // share of the range up to fs/2. A lowpass with fc = 1 and fs = 8 has wHigh = pi/4 and a share
  // of 0.25, the matching highpass 0.75.
  const double share = (wHigh - wLow) / kPi;
  if (tapCount % 2 == 1) h[tapCount / 2] = complement ? 1 - share : share;
}

StatusCode ComputeIdealResponse(FilterType type, double* h, double fs, double fLow, double fHigh,
                                int32_t tapCount) {
  if (tapCount < 1) return status::OrderNotPositive;
  if (fs <= 0 || fLow <= 0) return status::BandEdgesOutOfRange;
  if (IsBandType(type) && (fHigh <= 0 || fLow >= fHigh)) return status::BandEdgesOutOfRange;
  const bool complement = PassesNyquist(type);
  // The impulse that the band is subtracted from sits on the middle tap, and only an odd count has
  // one.
  if (complement && tapCount % 2 == 0) return status::CoefficientCountNotOdd;

  const double wLow = kTwoPi * fLow / fs;
  if (IsBandType(type)) {
    FillIdealBand(h, wLow, kTwoPi * fHigh / fs, tapCount, complement);
  } else {
    // A lowpass is the band that starts at 0; a highpass is the complement of that same band.
    FillIdealBand(h, 0, wLow, tapCount, complement);
  }
  return status::Success;
}

WindowType SelectedWindow(int32_t selector) {
  switch (selector) {
    case QvmFirWindowRectangular:
      return WindowType::Rectangular;
    case QvmFirWindowTriangle:
      return WindowType::Triangle;
    case QvmFirWindowHanning:
      return WindowType::Hanning;
    case QvmFirWindowBlackman:
      return WindowType::Blackman;
    default:
      // Any selector not listed above gives Hamming rather than an error.
      return WindowType::Hamming;
  }
}

StatusCode DesignKaiserFir(FilterType type, double fs, double fLow, double fHigh, int32_t tapCount,
                           double* h, double beta) {
  // Only a negative beta is replaced; 0 goes through as it is and means a flat Kaiser window.
  return DesignWindowedFir(type, fs, fLow, fHigh, tapCount, WindowType::Kaiser,
                           beta < 0 ? kDefaultKaiserBeta : beta, h);
}

}  // namespace

StatusCode ComputeIdealLowpass(double* h, double fs, double fc, int32_t tapCount) {
  // The 0 takes the place of fHigh, which is read for band types only.
  return ComputeIdealResponse(Lowpass, h, fs, fc, 0, tapCount);
}

StatusCode ComputeIdealHighpass(double* h, double fs, double fc, int32_t tapCount) {
  return ComputeIdealResponse(Highpass, h, fs, fc, 0, tapCount);
}

StatusCode ComputeIdealBandpass(double* h, double fs, double fLow, double fHigh, int32_t tapCount) {
  return ComputeIdealResponse(Bandpass, h, fs, fLow, fHigh, tapCount);
}

StatusCode ComputeIdealBandstop(double* h, double fs, double fLow, double fHigh, int32_t tapCount) {
  return ComputeIdealResponse(Bandstop, h, fs, fLow, fHigh, tapCount);
}

StatusCode DesignIdealFir(FilterType type, double fs, double fLow, double fHigh, int32_t tapCount,
                          double* h) {
  if (!IsValid(type)) return status::InvalidSelection;
  if (tapCount < 1) return status::OrderNotPositive;
  // The checks here and in ComputeIdealResponse all come before the first write to h, which is
  // what leaves h untouched on an error.
  if (!FitsInBlock<double>(tapCount)) return status::OutOfMemory;
  // A cut-off of exactly fs/2 passes: with fs = 8, 4 is accepted and 4.1 is not.
  if (fLow > fs / 2 || (IsBandType(type) && fHigh > fs / 2)) return status::CutoffOutOfRange;

  switch (type) {
    case Lowpass:
      return ComputeIdealLowpass(h, fs, fLow, tapCount);
    case Highpass:
      return ComputeIdealHighpass(h, fs, fLow, tapCount);
    case Bandpass:
      return ComputeIdealBandpass(h, fs, fLow, fHigh, tapCount);
    // IsValid has let only the four types through, so this is Bandstop.
    default:
      return ComputeIdealBandstop(h, fs, fLow, fHigh, tapCount);
  }
}

StatusCode DesignWindowedFir(FilterType type, double fs, double fLow, double fHigh,
                             int32_t tapCount, WindowType windowType, double parameter, double* h) {
  // The window multiplies h in place, so h must hold the ideal response first; a failed design
  // returns before the window is reached.
  RETURN_IF_ERROR(DesignIdealFir(type, fs, fLow, fHigh, tapCount, h));
  return ApplyWindowByType(windowType, h, tapCount, parameter);
}

StatusCode DesignWindowedLowpass(double fs, double fc, int32_t tapCount, double* h,
                                 int32_t selector) {
  return DesignWindowedFir(Lowpass, fs, fc, 0, tapCount, SelectedWindow(selector), 0, h);
}

StatusCode DesignWindowedHighpass(double fs, double fc, int32_t tapCount, double* h,
                                  int32_t selector) {
  return DesignWindowedFir(Highpass, fs, fc, 0, tapCount, SelectedWindow(selector), 0, h);
}

StatusCode DesignWindowedBandpass(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                                  int32_t selector) {
  return DesignWindowedFir(Bandpass, fs, fLow, fHigh, tapCount, SelectedWindow(selector), 0, h);
}

StatusCode DesignWindowedBandstop(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                                  int32_t selector) {
  return DesignWindowedFir(Bandstop, fs, fLow, fHigh, tapCount, SelectedWindow(selector), 0, h);
}

StatusCode DesignKaiserLowpass(double fs, double fc, int32_t tapCount, double* h, double beta) {
  return DesignKaiserFir(Lowpass, fs, fc, 0, tapCount, h, beta);
}

StatusCode DesignKaiserHighpass(double fs, double fc, int32_t tapCount, double* h, double beta) {
  return DesignKaiserFir(Highpass, fs, fc, 0, tapCount, h, beta);
}

StatusCode DesignKaiserBandpass(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                                double beta) {
  return DesignKaiserFir(Bandpass, fs, fLow, fHigh, tapCount, h, beta);
}

StatusCode DesignKaiserBandstop(double fs, double fLow, double fHigh, int32_t tapCount, double* h,
                                double beta) {
  return DesignKaiserFir(Bandstop, fs, fLow, fHigh, tapCount, h, beta);
}

template <class T>
StatusCode FilterByWindowedFir(const T* x, int32_t n, int32_t tapCount, FilterType type, double fs,
                               double fLow, double fHigh, WindowType windowType, double parameter,
                               T* y) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (tapCount < 1) return status::OrderNotPositive;
  // The taps are real doubles whatever T is. ConvertWindowParameter takes the parameter from the
  // convention of the exports to the one that ApplyWindowByType expects.
  const auto design = [&](double* taps) {
    return DesignWindowedFir(type, fs, fLow, fHigh, tapCount, windowType,
                             ConvertWindowParameter(windowType, parameter), taps);
  };
  return DesignAndConvolve(x, n, tapCount, design, y);
}
// The template's body is visible in this file only, so the instantiations that other files link to
// must be made here.
QVM_INSTANTIATE_TWINS(FilterByWindowedFir);

}  // namespace quolsar
