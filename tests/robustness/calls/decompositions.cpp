// How to call the LU, Cholesky, QR, Hessenberg, Schur and QZ decompositions.
#include <algorithm>

#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// The first argument tells the real export from the complex one.
template <class T, class... Rest>
using InPlace = QvmStatus(QVM_CALL*)(T*, Rest...);
// For exports whose first matrix is const. Matched through InPlace, T would become a const type,
// which is no use for the arrays that are written to.
template <class T, class... Rest>
using Reading = QvmStatus(QVM_CALL*)(const T*, Rest...);

// Puts 2n on the diagonal, where row i / n equals column i % n, and 1 elsewhere. The eigenvalues
// are 2n - 1 and 3n - 1, so the matrix is symmetric, positive definite and invertible: for n = 4
// they are 7, three times, and 11.
template <class T = double>
T* Definite(Call& call, int64_t n) {
  return call.Input<T>(Size(n, n), [n](int64_t i) { return T{i / n == i % n ? 2.0 * n : 1}; });
}

// One that is left out is not drawn, since it may be too large to exist.
template <class T = double>
T* OptionalMatrix(Call& call, int64_t rows, int64_t cols) {
  // The conditional runs Output only when the matrix is wanted. An argument to OrNull would
  // already have been made before OrNull could decide.
  return call.Choice({1, 0}) != 0 ? call.Output<T>(Size(rows, cols)) : nullptr;
}

template <class T = double>
T* OptionalSquare(Call& call, int64_t n) {
  return OptionalMatrix<T>(call, n, n);
}

template <class T, class... Rest>
void Lu(Call& call, InPlace<T, Rest...> function) {
  const auto n = call.Int(21);
  call(function, call.Input<T>(Size(n, n)), n, call.Output<int32_t>(n), call.Output<int32_t>());
}
ROW_LIKE(118, Lu);
ROW_LIKE(213, Lu);

ROW(82) {
  const auto n = call.Int(5);
  // Each of the n integers is n - 1, so 4 for n = 5. As zero-based row swaps they stay in range,
  // and none points to a row before its own.
  call(QvmFunc82, call.Input(Size(n, n)), call.Input(n), n, call.OrNull(call.Output(n)),
       call.Input<int32_t>(n, [n](int64_t) { return n - 1; }));
}

template <class Function>
void Solve(Call& call, Function function) {
  const auto n = call.Int(5);
  call(function, call.Input(Size(n, n)), call.Input(n), n, call.OrNull(call.Output(n)));
}
ROW_LIKE(11, Solve);
ROW_LIKE(114, Solve);

template <class T, class... Rest>
void SquareToSquare(Call& call, InPlace<T, Rest...> function) {
  const auto n = call.Int(7);
  // The definite matrix suits a Cholesky factorisation as well as an inverse, so one helper serves
  // all three rows.
  call(function, Definite<T>(call, n), n, OptionalSquare<T>(call, n));
}
ROW_LIKE(105, SquareToSquare);
ROW_LIKE(196, SquareToSquare);
ROW_LIKE(210, SquareToSquare);

template <class T, class... Rest>
void Determinant(Call& call, Reading<T, Rest...> function) {
  const auto n = call.Int(4);
  // For n = 4 the determinant of this matrix is 7 * 7 * 7 * 11 = 3773, well away from zero.
  call(function, Definite<T>(call, n), n, call.Choice({0, 1, 2, 3}), call.Output<T>());
}
ROW_LIKE(204, Determinant);
ROW_LIKE(220, Determinant);

ROW(55) {
  const auto n = call.Int(4);
  call(QvmFunc55, call.Input(Size(n, n)), n, call.Output());
}

ROW(192) {
  const auto m = call.Int(6), n = call.Int(4);
  // The square factor is m by m and the other m by n, 6 by 6 and 6 by 4 here; unlike PivotedQr
  // there is no economy size.
  call(QvmFunc192, call.Input(Size(m, n)), m, n, call.Choice({0, 1, 2}), OptionalSquare(call, m),
       call.OrNull(call.Output(Size(m, n))));
}

ROW(228) {
  const auto m = call.Int(6), n = call.Int(4);
  call(QvmFunc228, call.Input<Complex>(Size(m, n)), m, n, OptionalSquare<Complex>(call, m),
       call.OrNull(call.Output<Complex>(Size(m, n))));
}

template <class T, class... Rest>
void PivotedQr(Call& call, InPlace<T, Rest...> function) {
  const auto m = call.Int(6), n = call.Int(4);
  // Both are drawn ahead of the call because they set output sizes: pivoting that of the integer
  // array, economy that of both factors.
  const auto pivoting = call.Choice({2, 1, 0}), economy = call.Choice({0, 1});
  // For 6 by 4, economy gives k = 4, so factors of 6 by 4 and 4 by 4. Otherwise k = 6 and they are
  // 6 by 6 and 6 by 4.
  const auto k = economy ? std::min(m, n) : m;
  call(function, call.Input<T>(Size(m, n)), m, n, pivoting, economy,
       call.Output<int32_t>(pivoting == QvmPivotMatrix ? Size(n, n) : n),
       OptionalMatrix<T>(call, m, k), call.OrNull(call.Output<T>(Size(k, n))));
}
ROW_LIKE(243, PivotedQr);
ROW_LIKE(245, PivotedQr);

template <class T, class... Rest>
void Balance(Call& call, InPlace<T, Rest...> function) {
  const auto n = call.Int(4);
  // The array of n scales is double for the complex export too; only the matrices follow T.
  call(function, call.Input<T>(Size(n, n)), n, call.Choice({3, 2, 1, 0}), call.Output<int32_t>(),
       call.Output<int32_t>(), call.Output(n), OptionalSquare<T>(call, n));
}
ROW_LIKE(248, Balance);
ROW_LIKE(249, Balance);

template <class T, class... Rest>
void BackTransform(Call& call, InPlace<T, Rest...> function) {
  const auto n = call.Int(4);
  // Takes as input what Balance gives as output: two integers and n doubles. 1 and 2 are in order
  // and inside n = 4. A scale of 2 is nonzero and also a valid index, which matters in layouts
  // such as LAPACK's, where one array holds both scales and swaps.
  call(function, call.Input<T>(Size(n, n)), n, call.Choice({0, 1}), call.Choice({3, 2, 1, 0}),
       call.Int(1), call.Int(2), call.Input(n, [](int64_t) { return 2; }),
       OptionalSquare<T>(call, n));
}
ROW_LIKE(250, BackTransform);
ROW_LIKE(251, BackTransform);

template <class T, class... Rest>
void Hessenberg(Call& call, InPlace<T, Rest...> function) {
  const auto n = call.Int(5);
  call(function, call.Input<T>(Size(n, n)), n, OptionalSquare<T>(call, n),
       OptionalSquare<T>(call, n));
}
ROW_LIKE(254, Hessenberg);
ROW_LIKE(255, Hessenberg);

template <class T, class... Rest>
void Schur(Call& call, Reading<T, Rest...> function) {
  const auto n = call.Int(5);
  // The eigenvalues are Complex even for a real matrix, since that can have conjugate pairs.
  call(function, call.Input<T>(Size(n, n)), n, call.Choice({1, 4, 0}), OptionalSquare<T>(call, n),
       OptionalSquare<T>(call, n), call.Output<Complex>(n));
}
ROW_LIKE(258, Schur);
ROW_LIKE(259, Schur);

template <class T, class... Rest>
void GeneralisedEigenvalues(Call& call, Reading<T, Rest...> function) {
  const auto n = call.Int(4);
  // Both matrices have the same n. The two optional squares are Complex for either T, for the same
  // reason as the eigenvalues.
  call(function, call.Input<T>(Size(n, n)), call.Input<T>(Size(n, n)), n, call.Output<Complex>(n),
       OptionalSquare<Complex>(call, n), OptionalSquare<Complex>(call, n));
}
ROW_LIKE(252, GeneralisedEigenvalues);
ROW_LIKE(253, GeneralisedEigenvalues);

template <class T, class... Rest>
void Qz(Call& call, Reading<T, Rest...> function) {
  const auto n = call.Int(4);
  // One decision covers all four factors, so they are either all given or all null, while the two
  // Complex squares at the end are chosen one by one.
  const bool wantFactors = call.Choice({1, 0}) != 0;
  // Each use makes an array of its own, and none is drawn when the factors are not wanted, as in
  // OptionalMatrix.
  const auto factor = [&] { return wantFactors ? call.Output<T>(Size(n, n)) : nullptr; };
  call(function, call.Input<T>(Size(n, n)), call.Input<T>(Size(n, n)), n, call.Choice({1, 4, 0}),
       factor(), factor(), factor(), factor(), call.Output<Complex>(n), call.Output<T>(n),
       OptionalSquare<Complex>(call, n), OptionalSquare<Complex>(call, n));
}
ROW_LIKE(256, Qz);
ROW_LIKE(257, Qz);

}  // namespace
}  // namespace quolsar::robustness
