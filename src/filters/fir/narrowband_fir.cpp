// The record of a narrowband FIR filter, and filtering with it.
#include "filters/fir/narrowband_fir.h"

#include "fft/convolution.h"
#include "filters/each_part.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// A count of 0 succeeds with a null array. The count is stored before the allocation, so after a
// failure it can stand beside a null pointer until the caller releases the record.
StatusCode AllocTaps(int32_t count, int32_t* storedCount, double** taps) {
  if (count < 0) return status::FilterDesignFailed;
  *storedCount = count;
  *taps = count == 0 ? nullptr : WorkArray<double>(count).Release();
  return count == 0 || *taps ? status::Success : status::OutOfMemory;
}

void ReleaseTaps(int32_t* storedCount, double** taps) {
  // Clearing the pointer as the block is given back keeps a second release from freeing it twice.
  FreeWork(std::exchange(*taps, nullptr));
  *storedCount = 0;
}

// Checks the counts, and gives the order of the whole filter: it turns n samples into n + order.
// Samples of type T, the taps real.
template <class T>
StatusCode FindOrder(int32_t n, int32_t factor, int32_t modelCount, int32_t suppressorCount,
                     int32_t* order) {
  if (n < 1) return status::SamplesNotPositive;
  if (factor < 1) return status::FilterDesignFailed;
  // With a factor of 1 the suppressor is not run, so its count is ignored, even if 0, and adds
  // nothing to the order.
  if (factor == 1) suppressorCount = 1;
  if (modelCount < 1 || suppressorCount < 1) return status::SamplesNotPositive;

  // Spreading the model taps puts factor - 1 zeros between neighbours: 5 taps at factor 3 span 4 *
  // 3 + 1 = 13, and 7 suppressor taps make the order 12 + 6 = 18. The product is taken in 64 bits
  // because it can exceed int32_t.
  const int64_t total = int64_t{modelCount - 1} * factor + (suppressorCount - 1);
  if (!FitsInBlock<T>(total + n) || !FitsInBlock<double>(modelCount) ||
      !FitsInBlock<double>(suppressorCount)) {
    return status::OutOfMemory;
  }
  *order = static_cast<int32_t>(total);
  return status::Success;
}

}  // namespace

StatusCode AllocNarrowbandFir(int32_t modelCount, int32_t suppressorCount, NarrowbandPart part,
                              NarrowbandFir** record) {
  // A new record is cleared before its arrays are made, so that a release after a failed first
  // allocation finds null in the second. For a single part, *record must already point to a
  // record, and the old array pointer is overwritten without being freed.
  if (part == NarrowbandPart::Whole) {
    *record = WorkArray<NarrowbandFir>(1).Release();
    if (!*record) return status::OutOfMemory;
    **record = {};
  }
  NarrowbandFir& fir = **record;
  StatusCode result = status::Success;
  if (part != NarrowbandPart::Suppressor) {
    result = AllocTaps(modelCount, &fir.modelTapCount, &fir.modelTaps);
  }
  if (part != NarrowbandPart::Model && result == status::Success) {
    result = AllocTaps(suppressorCount, &fir.suppressorTapCount, &fir.suppressorTaps);
  }
  if (result < 0) ReleaseNarrowbandFir(record, NarrowbandPart::Whole);
  return result;
}

void ReleaseNarrowbandFir(NarrowbandFir** record, NarrowbandPart part) {
  if (!*record) return;
  NarrowbandFir& fir = **record;
  if (part != NarrowbandPart::Suppressor) ReleaseTaps(&fir.modelTapCount, &fir.modelTaps);
  if (part != NarrowbandPart::Model) ReleaseTaps(&fir.suppressorTapCount, &fir.suppressorTaps);
  // The record goes last, since fir refers to its memory.
  if (part == NarrowbandPart::Whole) FreeWork(std::exchange(*record, nullptr));
}

// y needs room for n + order samples.
StatusCode FilterNarrowbandFir(const double* x, int32_t n, int32_t filterType, int32_t factor,
                               int32_t modelCount, const double* modelTaps, int32_t suppressorCount,
                               const double* suppressorTaps, double* y) {
  int32_t order = 0;
  RETURN_IF_ERROR(FindOrder<double>(n, factor, modelCount, suppressorCount, &order));

  if (factor == 1) {
    RETURN_IF_ERROR(ConvolveReal(x, n, modelTaps, modelCount, ConvolutionMethod::Direct, y));
  } else {
    // For n = 100 and 7 suppressor taps this holds 106 samples; 5 model taps at factor 3 then
    // lengthen them to 118.
    WorkArray<double> suppressed(int64_t{n} + suppressorCount - 1);
    if (!suppressed) return status::OutOfMemory;
    RETURN_IF_ERROR(ConvolveReal(x, n, suppressorTaps, suppressorCount, ConvolutionMethod::Direct,
                                 suppressed.data()));
    ConvolveStretched(suppressed.data(), suppressed.size(), modelTaps, modelCount, factor, y);
  }
  if (IsComplemented(filterType)) {
    // The input is delayed by half the order, 9 samples for an order of 18, to line up with the
    // middle of the response. x is read here after y is written, so they must not overlap.
    for (int32_t i = 0; i < n; ++i) y[order / 2 + i] += x[i];
  }
  return status::Success;
}

StatusCode FilterNarrowbandFirComplex(const Complex* x, int32_t n, int32_t filterType,
                                      int32_t factor, int32_t modelCount, const double* modelTaps,
                                      int32_t suppressorCount, const double* suppressorTaps,
                                      Complex* y) {
  int32_t order = 0;
  RETURN_IF_ERROR(FindOrder<Complex>(n, factor, modelCount, suppressorCount, &order));
  // Real taps never mix the real and imaginary parts, so each can go through the real filter.
  const auto filter = [=](const double* in, double* out) {
    return FilterNarrowbandFir(in, n, filterType, factor, modelCount, modelTaps, suppressorCount,
                               suppressorTaps, out);
  };
  return FilterEachPart(x, n, filter, y, n + order);
}

}  // namespace quolsar
