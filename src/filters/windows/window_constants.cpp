// The table of window constants, and their measurement.
#include "filters/windows/window_constants.h"

#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Supplies the constants of a window in two ways: by a search of a short table, whose rows hold
// for a type whatever its length, and by one pass over given weights. Both write the result as
// their last step before success, so a value that the caller has preset survives an error.
struct TabledWindow {
  WindowType type;
  WindowConstants constants;
};

// Good to 3e-6. Callers see these very digits, so they are not to be refined.
constexpr TabledWindow kTabledWindows[] = {
    {WindowType::Rectangular, {1, 1}},
    {WindowType::Hanning, {1.5, 0.5}},
    {WindowType::Hamming, {1.362826, 0.54}},
    {WindowType::BlackmanHarris3, {1.708538, 0.42323}},
    {WindowType::ExactBlackman, {1.693699, 0.42659071367}},
    {WindowType::Blackman, {1.726757, 0.42}},
    {WindowType::FlatTop, {3.770246506303, 0.215578948}},
    {WindowType::BlackmanHarris4, {2.004353, 0.35875}},
    {WindowType::BlackmanHarris7, {2.631905, 0.27105140069342415}},
    {WindowType::LowSidelobe, {2.215350782519, 0.323215218}},
    {WindowType::BlackmanNuttall, {1.9761117, 0.3635819}},
    {WindowType::BartlettHann, {1.45584787, 0.5}},
    {WindowType::Bohman, {1.78574087544, 0.40528473457}},
    {WindowType::Parzen, {1.91746031746, 0.375}},
    {WindowType::Welch, {1.2, 0.66666667}},
};

}  // namespace

StatusCode LookupWindowConstants(WindowType type, WindowConstants* constants) {
  for (const TabledWindow& row : kTabledWindows) {
    // A type without a row, such as Triangle or Kaiser, runs through the whole table and ends in
    // the error.
    if (row.type != type) continue;
    *constants = row.constants;
    return status::Success;
  }
  return status::InvalidSelection;
}

StatusCode ComputeWindowConstants(const double* w, int32_t n, WindowConstants* constants) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));

  // The weights 0, 0.5, 1, 0.5 have the sum 2 and the sum of squares 1.5, so the bandwidth is 1.5
  // * 4 / 4 = 1.5 and the gain 2 / 4 = 0.5, as in the Hanning row. Scaling the weights changes the
  // gain but not the bandwidth.
  double sum = 0, sumOfSquares = 0;
  for (int32_t k = 0; k < n; ++k) {
    sum += w[k];
    sumOfSquares += Square(w[k]);
  }
  *constants = {.enbw = sumOfSquares * n / Square(sum), .coherentGain = sum / n};
  return status::Success;
}

}  // namespace quolsar
