// The plan of one transform length: its factors, their kernels and their tables.
//
// The factors, in ascending order, are the levels of a decimation in time. Level i splits a
// transform into factors[i] interleaved ones; the last level is the leaf.
#pragma once

#include <quolsar/fft.h>

#include <cstdint>

#include "fft/kernels/codelets.h"

namespace quolsar {

using FftPlan = QvmFftPlan;

enum class FactorKind : int32_t {
  KernelRadix,   // one of kPreferredRadices
  GenericRadix,  // 23 or 47: a direct sum
  RaderPrime,    // any larger prime: a cyclic convolution
};

// The tables of one factor r. Those that it does not need are null.
struct FftStage {
  // GenericRadix: e^(-2 pi i k/r) for k = 0 .. r-1.
  double* cosTable;
  double* sinTable;
  // All but the leaf, with N = r * m the length at this level: entry (k-1)(r-1) + (j-1) is
  // e^(-2 pi i jk/N), for k = 1 .. m-1 and j = 1 .. r-1.
  double* twRe;
  double* twIm;
  // RaderPrime, with g the smallest primitive root of r.
  FftPlan* subPlan;  // of length r - 1; a counted reference
  double* kernelRe;  // the spectrum of e^(-2 pi i g^t/r) / (r - 1), t = 0 .. r-2
  double* kernelIm;
  int32_t* inversePowers;  // 0, then g^-t mod r
  int32_t* powers;         // 0, then g^t mod r
};

// No 32-bit length has more than 13.
inline constexpr int kMaxFftFactors = 20;

}  // namespace quolsar

// Once a plan is in the cache only refCount, prev and next change, under the cache's lock.
struct QvmFftPlan {
  int32_t n;
  int32_t refCount;
  int32_t factors[quolsar::kMaxFftFactors];
  quolsar::FactorKind kinds[quolsar::kMaxFftFactors];
  int32_t factorCount;
  quolsar::FftStage* stages[quolsar::kMaxFftFactors];
  quolsar::RealNoTwiddleKernel* realNoTwiddle[quolsar::kMaxFftFactors];
  quolsar::RealTwiddleKernel* realTwiddle[quolsar::kMaxFftFactors];
  quolsar::ComplexNoTwiddleKernel* complexNoTwiddle[quolsar::kMaxFftFactors];
  quolsar::ComplexTwiddleKernel* complexTwiddle[quolsar::kMaxFftFactors];
  QvmFftPlan* prev;
  QvmFftPlan* next;
};
