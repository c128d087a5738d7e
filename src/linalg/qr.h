// The factorisations A = Q·R and A·P = Q·R of an m × n matrix, by Householder reflections.
//
// With k = min(m, n), `economy` gives Q as m × k and R as k × n; otherwise Q is m × m and R is
// m × n. A null q is not formed; a null r puts R into a, which is otherwise only read.
#pragma once

#include <quolsar/linalg.h>

#include "foundation/real_arrays.h"
#include "linalg/matrix.h"

namespace quolsar {

enum class QrPivoting : int32_t {
  NoPivoting = QvmNoPivoting,
  PivotVector = QvmPivotVector,
  PivotMatrix = QvmPivotMatrix,
};

enum class QrMethod : int32_t {
  Householder = QvmHouseholderQr,
  Givens = QvmGivensQr,
  FastGivens = QvmFastGivensQr,
};

// Qr for a constant matrix; r must not be null.
template <class T>
StatusCode QrInto(const T* a, int32_t m, int32_t n, bool economy, T* q, T* r);

template <class T>
StatusCode Qr(T* a, int32_t m, int32_t n, bool economy, T* q, T* r) {
  return QrInto(a, m, n, economy, q, OutputOrInput(r, a));
}
inline constexpr auto& RealQr = Qr<double>;
inline constexpr auto& ComplexQr = Qr<Complex>;

// Column j of A·P is column pivots[j] of A.
template <class T>
StatusCode PivotedQr(T* a, int32_t m, int32_t n, bool economy, int32_t* pivots, T* q, T* r);
inline constexpr auto& RealPivotedQr = PivotedQr<double>;
inline constexpr auto& ComplexPivotedQr = PivotedQr<Complex>;

// p receives nothing, the n pivots or the n × n matrix P.
template <class T>
StatusCode QrByPivoting(T* a, int32_t m, int32_t n, QrPivoting pivoting, bool economy, int32_t* p,
                        T* q, T* r);

// The full factorisation.
StatusCode RealQrByMethod(double* a, int32_t m, int32_t n, QrMethod method, double* q, double* r);

}  // namespace quolsar
