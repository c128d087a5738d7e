// Measures a tone by fitting the exact response of the Hann window to the bins around its peak.
// Frequencies here are in cycles per sample, amplitudes rms, and phases those of a cosine. T is the
// type of the samples: a real tone has a mirror image at the negative frequency, a complex one
// none.
#pragma once

#include <cstdint>

#include "foundation/complex.h"
#include "foundation/constants.h"

namespace quolsar {

inline constexpr double kDegreesPerRadian = 180 / kPi;

struct Tone {
  double frequency;
  double amplitude;
  double phase;  // in degrees, at sample 0
};

// The bins around a peak of a scaled Hann spectrum.
struct ToneRecord {
  double startFrequency;  // of bins[0]
  double binWidth;
  double peakLevel;
  int32_t binCount;  // 3, or 2 at the top of a real spectrum
  Complex bins[3];

  double FrequencyOfBin(int32_t j) const { return startFrequency + j * binWidth; }
};

// What a bin shows of a unit complex exponential `offset` below it, through a window of n samples.
Complex RectangularBinResponse(double offset, int32_t n);
Complex HannBinResponse(double offset, int32_t n);

// The squared distance of the bins from those of a real tone and its image.
double RealToneFitError(const ToneRecord& record, int32_t n, const Tone& tone);

// Adds to leakage[j] what a real tone and its image show in bin j of the record.
void AddToneLeakage(const ToneRecord& record, int32_t n, const Tone& tone, Complex* leakage);

// The frequency of a complex tone lies in [-0.5, 0.5).
template <class T>
Tone RefineTone(const ToneRecord& record, int32_t n);
inline constexpr auto& RefineSingleTone = RefineTone<double>;
inline constexpr auto& RefineSingleToneComplex = RefineTone<Complex>;

}  // namespace quolsar
