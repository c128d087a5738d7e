// The windows that are a sum of cosines, w[k] = sum of (-1)^j a[j] cos(2 pi j k / n), applied in
// place and in periodic form. A single sample is left as it is, and so are the data on an error.
#pragma once

#include "filters/windows/window_type.h"
#include "foundation/complex.h"
#include "foundation/status.h"
#include "foundation/work_memory.h"

namespace quolsar {

inline constexpr int32_t kMaxCosineTerms = 7;

// `coefficients` has room for kMaxCosineTerms. A type that is no cosine sum gives a count of 0.
StatusCode GetCosineWindowCoefficients(WindowType type, double* coefficients, int32_t* count);

// With `normalise`, the window is divided by its first coefficient, which gives it mean 1.
template <class T>
StatusCode ApplyCosineSumWindow(T* x, int32_t n, const double* coefficients, int32_t count,
                                bool normalise);
inline constexpr auto& ApplyCosineSumWindowComplex = ApplyCosineSumWindow<Complex>;

template <class T>
StatusCode ApplyCosineWindow(T* x, int32_t n, WindowType type, bool normalise) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));

  double coefficients[kMaxCosineTerms];
  int32_t count;
  GetCosineWindowCoefficients(type, coefficients, &count);
  if (count == 0) return status::InvalidSelection;
  return ApplyCosineSumWindow(x, n, coefficients, count, normalise);
}
inline constexpr auto& ApplyCosineWindowComplex = ApplyCosineWindow<Complex>;

}  // namespace quolsar
