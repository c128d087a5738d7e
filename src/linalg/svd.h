// Singular value decomposition of any m × n matrix: A = U diag(s) Vᴴ, with k = min(m, n) values in
// descending order.
#pragma once

#include "foundation/work_memory.h"
#include "linalg/matrix.h"

namespace quolsar {

template <class T>
StatusCode SingularValues(const T* a, int32_t m, int32_t n, double* s);
inline constexpr auto& RealSingularValues = SingularValues<double>;
inline constexpr auto& ComplexSingularValues = SingularValues<Complex>;

// The economy form, with no checks. `tall` receives the longer vectors, U or a wide matrix's V, and
// `square` the others; either may be null, or a.
template <class T>
StatusCode SvdCoreEntry(const T* a, int32_t m, int32_t n, T* tall, double* s, T* square);
inline constexpr auto& ComplexSvdCoreEntry = SvdCoreEntry<Complex>;

// In economy form u is m × k and v is n × k. There u may be a; a null u stands for a, except that
// a complex a with m >= n is left alone; a null v is not returned. In full form u is m × m and v is
// n × n, and both must be given.
template <class T>
StatusCode Svd(T* a, int32_t m, int32_t n, T* u, double* s, T* v, bool full);
inline constexpr auto& RealSvd = Svd<double>;
inline constexpr auto& ComplexSvd = Svd<Complex>;

// The values alone if u or v is null; else the full or the economy form, as the option says.
template <class T>
StatusCode SvdByOption(const T* a, int32_t m, int32_t n, int32_t option, T* u, double* s, T* v);

// Runs solve(double* values) and, if it succeeds, writes its n real values as complex numbers.
template <class Solver>
StatusCode WriteAsComplex(int32_t n, Complex* out, Solver solve) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  WorkArray<double> values(n);
  if (!values) return status::OutOfMemory;
  RETURN_IF_ERROR(solve(values.data()));
  for (int32_t i = 0; i < n; ++i) out[i] = {values[i], 0};
  return status::Success;
}

}  // namespace quolsar
