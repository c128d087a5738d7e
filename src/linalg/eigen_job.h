// What the eigenvalue routines are asked for, and the checks of arguments that they share.
#pragma once

#include <quolsar/linalg.h>

#include "linalg/matrix.h"

namespace quolsar {

enum class EigenJob : int32_t {
  ValuesOnly = QvmEigenvaluesOnly,
  ValuesAndVectors = QvmEigenvaluesAndVectors,
};

constexpr bool IsValid(EigenJob job) {
  return job == EigenJob::ValuesOnly || job == EigenJob::ValuesAndVectors;
}

template <class T>
StatusCode CheckEigenproblem(const T* a, int32_t n, EigenJob job) {
  if (n < 1) return status::SamplesNotPositive;
  if (!IsValid(job)) return status::InvalidSelection;
  return CheckFiniteMatrix(a, n, n);
}

}  // namespace quolsar
