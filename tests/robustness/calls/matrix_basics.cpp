// How to call the matrix and vector basics, and the correlation matrices.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

template <class T>
void Transpose(Call& call, QvmStatus(QVM_CALL* function)(T*, int32_t, int32_t, T*)) {
  const auto m = call.Int(11), n = call.Int(3);
  call(function, call.Input<T>(Size(m, n)), m, n, call.OrNull(call.Output<T>(Size(n, m))));
}
ROW_LIKE(177, Transpose);
ROW_LIKE(217, Transpose);

template <class T, class... Rest>
using Export = QvmStatus(QVM_CALL*)(const T*, Rest...);

template <class T, class... Rest>
void Product(Call& call, Export<T, Rest...> function) {
  const auto m = call.Int(4), k = call.Int(3), n = call.Int(5);
  call(function, call.Input<T>(Size(m, k)), call.Input<T>(Size(k, n)), m, k, n,
       call.Output<T>(Size(m, n)));
}
ROW_LIKE(119, Product);
ROW_LIKE(214, Product);

template <class T, class... Rest>
void MatrixTimesVector(Call& call, Export<T, Rest...> function) {
  const auto m = call.Int(6), n = call.Int(3);
  call(function, call.Input<T>(Size(m, n)), call.Input<T>(n), m, n, call.Output<T>(m));
}
ROW_LIKE(370, MatrixTimesVector);
ROW_LIKE(371, MatrixTimesVector);

template <class T, class... Rest>
void Dot(Call& call, Export<T, Rest...> function) {
  const auto n = call.Int(7);
  call(function, call.Input<T>(n), call.Input<T>(n), n, call.Output<T>());
}
ROW_LIKE(191, Dot);
ROW_LIKE(221, Dot);

template <class T, class... Rest>
void Outer(Call& call, Export<T, Rest...> function) {
  const auto m = call.Int(4), n = call.Int(3);
  call(function, call.Input<T>(m), m, call.Input<T>(n), n, call.Output<T>(Size(m, n)));
}
ROW_LIKE(203, Outer);
ROW_LIKE(224, Outer);

template <class T, class... Rest>
void Kronecker(Call& call, Export<T, Rest...> function) {
  const auto m = call.Int(2), n = call.Int(3), p = call.Int(4), q = call.Int(2);
  call(function, call.Input<T>(Size(m, n)), call.Input<T>(Size(p, q)), m, n, p, q,
       call.Output<T>(Size(Size(m, p), Size(n, q))));
}
ROW_LIKE(358, Kronecker);
ROW_LIKE(359, Kronecker);

ROW(175) {
  const auto n = call.Int(4);
  call(QvmFunc175, call.Input(Size(n, n)), n, call.Output());
}

ROW(225) {
  const auto m = call.Int(4), n = call.Int(3);
  call(QvmFunc225, call.Input<Complex>(Size(m, n)), m, n, call.Output<Complex>());
}

// Only the Toeplitz matrix takes y, and the identity no array.
template <class T, class... Rest>
void Special(Call& call, QvmStatus(QVM_CALL* function)(int32_t, int32_t, const T*, Rest...)) {
  const auto kind = call.Choice({0, 1, 2, 3, 4});
  const auto n = call.Int(3), nx = call.Int(4), ny = call.Int(2);
  const auto rows = kind == QvmIdentityMatrix ? n : kind == QvmCompanionMatrix ? nx - 1 : nx;
  const T* const x = call.Input<T>(nx);
  const T* const y = call.Input<T>(ny);
  if (kind == QvmIdentityMatrix) call.Unused(x);
  if (kind != QvmToeplitzMatrix) call.Unused(y);
  call(function, kind, n, x, nx, y, ny,
       call.Output<T>(Size(rows, kind == QvmToeplitzMatrix ? ny : rows)));
}
ROW_LIKE(208, Special);
ROW_LIKE(227, Special);

template <class T, class... Rest>
void Normalise(Call& call, QvmStatus(QVM_CALL* function)(T*, Rest...)) {
  const auto n = call.Int(7);
  call(function, call.Input<T>(n), n, call.Choice({4, 0, 1, 2, 3}), call.Real(3), call.Output());
}
ROW_LIKE(394, Normalise);
ROW_LIKE(395, Normalise);

template <class T, class... Rest>
void Correlation(Call& call, Export<T, Rest...> function) {
  const auto n = call.Int(12), p = call.Int(3);
  call(function, call.Input<T>(n), n, p, call.Choice({0, 1, 2, 3, 4}),
       call.Output<T>(Size(p + 1, p + 1)));
}
ROW_LIKE(415, Correlation);
ROW_LIKE(416, Correlation);

}  // namespace
}  // namespace quolsar::robustness
