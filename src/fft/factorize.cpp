// How a transform length splits into stages, and which lengths split well.
#include "fft/factorize.h"

#include <utility>

namespace quolsar {
namespace {

// From here on, two FFTs of length p - 1 beat the direct sum.
constexpr int32_t kSmallestRaderPrime = 50;

FactorKind KindOfPrime(int32_t p) {
  return p < kSmallestRaderPrime ? FactorKind::GenericRadix : FactorKind::RaderPrime;
}

// Appends `factor` as often as it divides `rest`, and returns what is left.
int32_t TakeOut(FftPlan* plan, int32_t rest, int32_t factor, FactorKind kind) {
  for (; rest % factor == 0; rest /= factor) {
    plan->factors[plan->factorCount] = factor;
    plan->kinds[plan->factorCount++] = kind;
  }
  return rest;
}

void SortFftFactors(FftPlan* plan) {
  for (int32_t i = 0; i < plan->factorCount; ++i) {
    for (int32_t j = i + 1; j < plan->factorCount; ++j) {
      if (plan->factors[i] <= plan->factors[j]) continue;
      std::swap(plan->factors[i], plan->factors[j]);
      std::swap(plan->kinds[i], plan->kinds[j]);
    }
  }
}

bool HasKernelFactorsOnly(int32_t n) {
  // Unrolled, the divisions are by constants.
  QVM_UNROLLED for (const int32_t radix : kPreferredRadices) {
    while (n % radix == 0) n /= radix;
  }
  return n == 1;
}

}  // namespace

void FactorizeFftSize(FftPlan* plan, int32_t n) {
  plan->n = n;
  plan->factorCount = 0;
  if (n <= 1) return;

  int32_t rest = n;
  for (const int32_t radix : kPreferredRadices) {
    rest = TakeOut(plan, rest, radix, FactorKind::KernelRadix);
  }
  for (int32_t d = 3; d <= rest / d; d += 2) rest = TakeOut(plan, rest, d, KindOfPrime(d));
  if (rest > 1) TakeOut(plan, rest, rest, KindOfPrime(rest));
  SortFftFactors(plan);
}

int32_t NextFftSize(int64_t n) {
  if (n <= 1) return 1;
  if (n > kLargestFftSize) return 0;
  auto size = static_cast<int32_t>(n);
  while (!HasKernelFactorsOnly(size)) ++size;
  return size;
}

}  // namespace quolsar
