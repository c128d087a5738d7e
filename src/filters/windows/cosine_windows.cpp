// The coefficients of the cosine-sum windows, and the routine that applies any such sum.
#include "filters/windows/cosine_windows.h"

#include <algorithm>

#include "filters/windows/weighting.h"
#include "foundation/constants.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

struct CosineSum {
  WindowType type;
  int32_t count;
  double coefficients[kMaxCosineTerms];
};

// The coefficients are stored without the alternating signs, which are applied when the harmonics
// are set up.
constexpr CosineSum kCosineSums[] = {
    {WindowType::Rectangular, 1, {1}},
    {WindowType::Hanning, 2, {0.5, 0.5}},
    {WindowType::Hamming, 2, {0.54, 0.46}},
    {WindowType::BlackmanHarris3, 3, {0.42323, 0.49755, 0.07922}},
    {WindowType::ExactBlackman, 3, {0.4265907136715391, 0.4965606190885641, 0.07684866723989682}},
    {WindowType::Blackman, 3, {0.42, 0.5, 0.08}},
    {WindowType::FlatTop, 5, {0.215578948, 0.41663158, 0.277263158, 0.083578947, 0.006947368}},
    {WindowType::BlackmanHarris4, 4, {0.35875, 0.48829, 0.14128, 0.01168}},
    {WindowType::BlackmanHarris7,
     7,
     {0.27105140069342415, 0.43329793923448606, 0.21812299954311062, 0.0659254463880309,
      0.010811742098372268, 0.0007765848252250934, 1.3887217350903198e-5}},
    {WindowType::LowSidelobe, 5, {0.323215218, 0.471492057, 0.17553428, 0.028497078, 0.001261367}},
    {WindowType::BlackmanNuttall, 4, {0.3635819, 0.4891775, 0.1365995, 0.0106411}},
};

}  // namespace

StatusCode GetCosineWindowCoefficients(WindowType type, double* coefficients, int32_t* count) {
  *count = 0;
  // An unlisted type still returns Success, so callers have to test the count, as
  // ApplyCosineWindow does.
  for (const CosineSum& sum : kCosineSums) {
    if (sum.type != type) continue;
    std::copy_n(sum.coefficients, sum.count, coefficients);
    *count = sum.count;
  }
  return status::Success;
}

template <class T>
StatusCode ApplyCosineSumWindow(T* x, int32_t n, const double* coefficients, int32_t count,
                                bool normalise) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (n == 1) return status::Success;
  if (count < 1) return status::SamplesNotPositive;
  // A lone coefficient of 1 would multiply every sample by 1. Any other lone value goes on and
  // scales the data, unless it is normalised away.
  if (count == 1 && coefficients[0] == 1) return status::Success;

  WorkArray<Phasor> harmonics(count - 1);
  if (!harmonics) return status::OutOfMemory;

  const double divisor = normalise ? coefficients[0] : 1;
  const double mean = coefficients[0] / divisor;
  // At k = 0 every cosine is 1, so the first weight is the plain signed sum: 0.54 - 0.46 = 0.08
  // for Hamming, or about 0.148 when normalised.
  double edgeWeight = mean;
  for (int32_t j = 1; j < count; ++j) {
    const double amplitude = (j % 2 == 0 ? coefficients[j] : -coefficients[j]) / divisor;
    harmonics[j - 1] = Phasor(amplitude, kTwoPi * j / n);
    edgeWeight += amplitude;
  }

  // The index is ignored, because each call moves all harmonics one sample on. The weights are
  // right only if the calls come once per k, rising from 1.
  const auto nextWeight = [&](int32_t /*k*/) {
    double weight = mean;
    for (Phasor& harmonic : harmonics) {
      harmonic.Advance();
      weight += harmonic.cosine();
    }
    return weight;
  };
  x[0] *= edgeWeight;
  WeighMirroredPairs(x, n, nextWeight);
  // An even n has a middle sample without a mirror image. For n = 8 it is k = 4, so its weight has
  // to be drawn after those of 1 to 3; for Hanning it is 0.5 + 0.5 = 1.
  if (n % 2 == 0) x[n / 2] *= nextWeight(n / 2);
  return status::Success;
}

// The header only declares this template, so the instances that other sources link to have to be
// made here.
QVM_INSTANTIATE_TWINS(ApplyCosineSumWindow);

}  // namespace quolsar
