// How to call the SVD, its measures, the eigenvalue solvers and the solves by matrix type.
#include <algorithm>

#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

struct Shape {
  int64_t m, n, k;
};

// Tall or wide.
Shape DrawShape(Call& call) {
  // Choice 0 gives 6 by 4 with k = 4, choice 1 gives 3 by 4 with k = 3. A hostile count passes
  // straight through: with m = -1, k is -1 too.
  const auto m = call.Int(call.Choice({0, 1}) == 0 ? 6 : 3), n = call.Int(4);
  return {m, n, std::min(m, n)};
}

// Symmetric and diagonally dominant, so valid as every type of matrix.
template <class T>
T* PositiveDefinite(Call& call, int64_t m, int64_t n) {
  // Off the diagonal the value depends on row + col alone, hence the symmetry. With n = 5, row 0
  // is 4, 1/2, 1/3, 1/4, 1/5, and the last four sum to 1.28, well below 4. The values are real for
  // Complex as well, so that matrix is also Hermitian.
  return call.Input<T>(Size(m, n), [=](int64_t i) {
    const int64_t row = i / n, col = i % n;
    return T{row == col ? 4.0 + row : 1.0 / (1 + row + col)};
  });
}

template <class T>
void Values(Call& call, auto function) {
  const auto [m, n, k] = DrawShape(call);
  call(function, call.Input<T>(Size(m, n)), m, n, call.Output<T>(k));
}

template <class T>
void EconomySvd(Call& call, auto function) {
  const auto [m, n, k] = DrawShape(call);
  // Each vector array goes through OrNull on its own, so one can be null beside the other. The
  // singular values between them are always handed over.
  call(function, call.Input<T>(Size(m, n)), m, n, call.OrNull(call.Output<T>(Size(m, k))),
       call.Output<T>(k), call.OrNull(call.Output<T>(Size(n, k))));
}

template <class T>
void SvdByOption(Call& call, auto function) {
  const auto [m, n, k] = DrawShape(call);
  const auto option = call.Choice({QvmFullSvd, QvmEconomySvd});
  // An option other than QvmFullSvd is sized as economy. For 6 by 4 the left vectors are 6 by 6 in
  // full and 6 by 4 in economy; for 3 by 4 the right ones are 4 by 4 and 4 by 3. The two vector
  // arrays come together or not at all.
  const bool full = option == QvmFullSvd, wantVectors = call.Choice({1, 0}) != 0;
  // The singular values are real here even for a complex matrix, whereas EconomySvd takes them as
  // T.
  call(function, call.Input<T>(Size(m, n)), m, n, option,
       wantVectors ? call.Output<T>(Size(m, full ? m : k)) : nullptr, call.Output(k),
       wantVectors ? call.Output<T>(Size(n, full ? n : k)) : nullptr);
}

template <class T>
void PseudoInverse(Call& call, auto function) {
  const auto [m, n, k] = DrawShape(call);
  call(function, call.Input<T>(Size(m, n)), m, n, call.Real(-1),
       call.OrNull(call.Output<T>(Size(m, n))));
}

template <class T>
void Rank(Call& call, auto function) {
  const auto [m, n, k] = DrawShape(call);
  call(function, call.Input<T>(Size(m, n)), m, n, call.Real(-1), call.Output<int32_t>());
}

template <class T>
void Measure(Call& call, auto function) {
  const auto m = call.Int(4), n = call.Int(4);
  call(function, call.Input<T>(Size(m, n)), m, n, call.Choice({0, 1, 2, 3}), call.Output());
}

template <class T>
void TestDefiniteness(Call& call, auto function) {
  const auto n = call.Int(5);
  call(function, PositiveDefinite<T>(call, n, n), n, call.Output<int32_t>());
}

// f(a, n, selectors..., job, w, v or null)
template <class T, class Value, class Vector>
void Eigen(Call& call, auto function, auto... selectors) {
  const auto n = call.Int(6);
  // Nearly triangular, so that the vectors need repair after balancing.
  const auto chain = [n](int64_t i) {
    // For n = 6 the entries on and above the diagonal are 1 + i, the corner at i = 30 is 1e-40 and
    // the rest are 0.
    return T{i % n >= i / n ? 1.0 + i : i == n * (n - 1) ? 1e-40 : 0};
  };
  T* a = call.Choice({0, 1}) == 0 ? call.Input<T>(Size(n, n)) : call.Input<T>(Size(n, n), chain);
  const auto job = call.Choice({0, 1});
  // Made for both jobs, so an array passed beside the job without vectors is covered too.
  Vector* const v = call.OrNull(call.Output<Vector>(Size(n, n)));
  if (job == QvmEigenvaluesOnly) call.Unused(v);
  call(function, a, n, selectors..., job, call.Output<Value>(n), v);
}

template <class T>
void Invert(Call& call, auto function) {
  const auto n = call.Int(5);
  call(function, PositiveDefinite<T>(call, n, n), n, call.Choice({0, 1, 2, 3}),
       call.OrNull(call.Output<T>(Size(n, n))));
}

template <class T>
T* Solution(Call& call, int32_t type, int64_t length) {
  T* x = call.Output<T>(length);
  // A general matrix always comes with an array for x; for the other types null is drawn too. This
  // draw depends on type, so callers must settle type first.
  return type == QvmGeneralMatrix ? x : call.OrNull(x);
}

template <class T>
void SolveOne(Call& call, auto function) {
  const auto m = call.Int(5), n = call.Int(5);
  const auto type = call.Choice({0, 1, 2, 3});
  call(function, PositiveDefinite<T>(call, m, n), m, n, call.Input<T>(m), type,
       Solution<T>(call, type, n));
}

template <class T>
void SolveSeveral(Call& call, auto function) {
  const auto m = call.Int(5), n = call.Int(5), nrhs = call.Int(2);
  const auto type = call.Choice({0, 1, 2, 3});
  call(function, PositiveDefinite<T>(call, m, n), m, n, type, call.Input<T>(Size(m, nrhs)), nrhs,
       Solution<T>(call, type, Size(n, nrhs)));
}

ROW_LIKE(195, Values<double>);
ROW_LIKE(216, Values<Complex>);
ROW_LIKE(193, EconomySvd<double>);
ROW_LIKE(219, EconomySvd<Complex>);
ROW_LIKE(246, SvdByOption<double>);
ROW_LIKE(247, SvdByOption<Complex>);
ROW_LIKE(200, PseudoInverse<double>);
ROW_LIKE(229, PseudoInverse<Complex>);
ROW_LIKE(207, Rank<double>);
ROW_LIKE(215, Rank<Complex>);
ROW_LIKE(206, Measure<double>);
ROW_LIKE(223, Measure<Complex>);
ROW_LIKE(205, Measure<double>);
ROW_LIKE(222, Measure<Complex>);
ROW_LIKE(209, TestDefiniteness<double>);
ROW_LIKE(226, TestDefiniteness<Complex>);
ROW_LIKE(198, Invert<double>);
ROW_LIKE(212, Invert<Complex>);
ROW_LIKE(197, SolveOne<double>);
ROW_LIKE(218, SolveOne<Complex>);
ROW_LIKE(241, SolveSeveral<double>);
ROW_LIKE(242, SolveSeveral<Complex>);
ROW(202) { Eigen<double, double, double>(call, QvmFunc202); }
ROW(201) { Eigen<double, Complex, Complex>(call, QvmFunc201); }
// The selector is drawn while the arguments are evaluated, so before Eigen draws n.
ROW(211) { Eigen<Complex, Complex, Complex>(call, QvmFunc211, call.Choice({0, 1})); }

}  // namespace
}  // namespace quolsar::robustness
