// Wide code: one body serves a plain double and a vector of four, chosen at run time.
//
//   RunWidest([&]<class V>() QVM_INLINE_LAMBDA {
//     ForEachLanes<V>(0, n, [&]<class W>(ptrdiff_t i) QVM_INLINE_LAMBDA {
//       Store(y + i, Load<W>(x + i) * gain);
//     });
//   });
//
// Each lane must see the arithmetic of the scalar form, so that both give the same bits. Whatever
// takes or returns a V must be QVM_INLINE or QVM_INLINE_LAMBDA: only inlining compiles it for AVX2.
// A body of plain loops may ignore V; the compiler then vectorises it for each instruction set.
#pragma once

#include <cstddef>
#include <cstring>

#include "platform/platform.h"

#define QVM_INLINE [[gnu::always_inline]] inline
#define QVM_INLINE_LAMBDA __attribute__((always_inline))

namespace quolsar {

using FourLanes = double __attribute__((vector_size(4 * sizeof(double))));

template <class V>
inline constexpr int kLaneCount = sizeof(V) / sizeof(double);

// Consecutive values, at any alignment.
template <class V>
QVM_INLINE V Load(const double* source) {
  V value;
  std::memcpy(&value, source, sizeof value);
  return value;
}

template <class V>
QVM_INLINE void Store(double* target, V value) {
  std::memcpy(target, &value, sizeof value);
}

// Covers [begin, end): step<V>(i) for each whole vector, then step<double>(i) for what is left.
template <class V, class Step>
QVM_INLINE void ForEachLanes(ptrdiff_t begin, ptrdiff_t end, Step step) {
  ptrdiff_t i = begin;
  if constexpr (kLaneCount<V> != 1) {
    for (; end - i >= kLaneCount<V>; i += kLaneCount<V>) step.template operator()<V>(i);
  }
  for (; i < end; ++i) step.template operator()<double>(i);
}

#ifdef __x86_64__
template <class Body>
[[gnu::target("avx2")]] auto RunWithAvx2(Body body) {
  return body.template operator()<FourLanes>();
}
#endif

// Runs body<FourLanes>() compiled for AVX2 where the CPU has it, else body<double>().
template <class Body>
auto RunWidest(Body body) {
#ifdef __x86_64__
  if (platform::HasAvx2()) return RunWithAvx2(body);
#endif
  return body.template operator()<double>();
}

}  // namespace quolsar
