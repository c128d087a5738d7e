// The Fisher-Yates shuffle, the Halton sequence and the unit sawtooth.
#include "signal/sequences.h"
#include "foundation/work_memory.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace quolsar {
namespace {

// The digits of k, mirrored about the point.
double RadicalInverse(int64_t k, int64_t base) {
  double sum = 0, weight = 1;
  for (; k > 0; k /= base) {
    weight /= static_cast<double>(base);
    sum += static_cast<double>(k % base) * weight;
  }
  return sum;
}

double FractionalPart(double x) { return x - std::floor(x); }

}  // namespace

template <class T>
StatusCode ShuffleArray(int32_t n, int32_t seed, T* x, WichmannHillState* state, int32_t* index) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  SeedWichmannHill(seed, state);
  WichmannHillState source = *state;
  std::iota(index, index + n, 0);
  for (int32_t i = n - 1; i > 0; --i) {
    const auto j = static_cast<int32_t>(WichmannHillNext(&source) * (i + 1));
    std::swap(x[i], x[j]);
    std::swap(index[i], index[j]);
  }
  *state = source;
  return status::Success;
}

QVM_INSTANTIATE_TWINS(ShuffleArray);
template decltype(ShuffleArray<int32_t>) ShuffleArray<int32_t>;

StatusCode GenerateHaltonSequence(int32_t n, int32_t base, int64_t* index, double* out) {
  if (*index < 0) return status::NegativeNumber;
  for (int32_t i = 0; i < n; ++i) out[i] = RadicalInverse(*index + i, std::abs(int64_t{base}));
  *index += n;
  return status::Success;
}

StatusCode GenerateUnitSawtooth(int32_t n, double step, double* phase, double* out) {
  if (*phase < 0) return status::NegativeNumber;
  double position = *phase;
  for (int32_t i = 0; i < n; ++i) {
    out[i] = FractionalPart(position);
    position = out[i] + std::abs(step);
  }
  *phase = FractionalPart(position);
  return status::Success;
}

}  // namespace quolsar
