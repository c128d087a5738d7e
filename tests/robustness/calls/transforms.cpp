// How to call the FFTs and the transforms built on them. Lengths with a factor 23 or 53 make the
// engine take memory of its own.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// With the first parameter written as const T*, the compiler deduces T from the export itself, so
// a row gives only its number and the caller. Rest takes up the parameters that follow.
template <class... Parameters>
using Export = QvmStatus(QVM_CALL*)(Parameters...);

// For transforms where a length below 1 stands for n: with n = 20, 46 stays 46, while 0 and -1
// give 20.
int64_t OrDefault(int64_t length, int64_t n) { return length >= 1 ? length : n; }

// Runs body(null), or body(a plan of length 46).
void WithOrWithoutPlan(Call& call, auto body) {
  if (call.Choice({0, 1}) != 1) return body(nullptr);
  QvmFftPlan* const plan = call(QvmFunc260, 46);
  // Creation can fail when memory is refused, and then body does not run. The plan must outlive
  // body, and the release below gets a null plan as well.
  if (plan) body(plan);
  QvmFunc261(plan);
}

template <class T, class... Rest>
void Forward(Call& call, Export<const T*, Rest...> function) {
  // The plan's length of 46 matches the ordinary fftSize, so a hostile fftSize meets a plan of
  // another length. The arrays are made before the plan, and the lambda only makes the call.
  const auto n = call.Int(20), fftSize = call.Int(46);
  const auto shift = call.Choice({0, 1});
  const T* x = call.Input<T>(n);
  Complex* out = call.Output<Complex>(OrDefault(fftSize, n));
  WithOrWithoutPlan(call, [&](auto plan) { call(function, x, n, fftSize, plan, shift, out); });
}

template <class T>
void Inverse(Call& call, Export<const Complex*, int32_t, const QvmFftPlan*, int32_t, T*> function) {
  // One length serves the spectrum and the output, and T comes from the output pointer.
  const auto n = call.Int(46);
  const auto shift = call.Choice({0, 1});
  const Complex* spectrum = call.Input<Complex>(n);
  T* out = call.Output<T>(n);
  WithOrWithoutPlan(call, [&](auto plan) { call(function, spectrum, n, plan, shift, out); });
}

void Split(Call& call, auto function) {
  const auto n = call.Int(53);
  // No separate output is handed over, so the two arrays are the only place for results.
  call(function, call.Input(n), call.Input(n), n);
}

void InPlace(Call& call, auto function) {
  const auto n = call.Int(46);
  call(function, call.Input(n), n);
}

ROW_LIKE(262, Forward);
ROW_LIKE(263, Forward);
ROW_LIKE(264, Inverse);
ROW_LIKE(265, Inverse);
ROW_LIKE(77, Split);
ROW_LIKE(102, Split);
ROW_LIKE(147, Split);
ROW_LIKE(148, Split);
ROW_LIKE(75, InPlace);
ROW_LIKE(76, InPlace);
ROW_LIKE(78, InPlace);
ROW_LIKE(103, InPlace);

ROW(467) {
  const auto n = call.Int(53);
  call(QvmFunc467, call.Input<Complex>(n), n, call.Output(n));
}

ROW(468) {
  const auto n = call.Int(53);
  call(QvmFunc468, call.Input<Complex>(n), call.Input<Complex>(n), n, call.Output<Complex>(n));
}

template <class T, class... Rest>
void Forward2D(Call& call, Export<const T*, Rest...> function) {
  const auto rows = call.Int(3), cols = call.Int(4), fftRows = call.Int(23), fftCols = call.Int(5);
  // Each dimension falls back by itself: 23 by 5 needs 115 elements, but with fftRows = 0 it is 3
  // by 5, so 15.
  call(function, call.Input<T>(Size(rows, cols)), rows, cols, fftRows, fftCols, call.Choice({0, 1}),
       call.Output<Complex>(Size(OrDefault(fftRows, rows), OrDefault(fftCols, cols))));
}

template <class T>
void Inverse2D(Call& call, Export<const Complex*, int32_t, int32_t, int32_t, T*> function) {
  const auto rows = call.Int(23), cols = call.Int(4);
  call(function, call.Input<Complex>(Size(rows, cols)), rows, cols, call.Choice({0, 1}),
       call.Output<T>(Size(rows, cols)));
}

ROW_LIKE(266, Forward2D);
ROW_LIKE(267, Forward2D);
ROW_LIKE(268, Inverse2D);
ROW_LIKE(269, Inverse2D);

void Trig(Call& call, auto function) {
  const auto n = call.Int(9), m = call.Int(23);
  // Nine samples and 23 results ordinarily; an m below 1 makes it 9 results.
  call(function, call.Input(n), n, m, call.Output(OrDefault(m, n)));
}

void InverseTrig(Call& call, auto function) {
  const auto n = call.Int(46);
  call(function, call.Input(n), n, call.Output(n));
}

void Trig2D(Call& call, auto function) {
  const auto rows = call.Int(23), cols = call.Int(4);
  call(function, call.Input(Size(rows, cols)), rows, cols, call.Output(Size(rows, cols)));
}

ROW_LIKE(270, Trig);
ROW_LIKE(272, Trig);
ROW_LIKE(271, InverseTrig);
ROW_LIKE(273, InverseTrig);
ROW_LIKE(274, Trig2D);
ROW_LIKE(275, Trig2D);
ROW_LIKE(276, Trig2D);
ROW_LIKE(277, Trig2D);

template <class T, class... Rest>
void ChirpZ(Call& call, Export<const T*, Rest...> function) {
  // The second complex value, 0.6 - 0.8i, has modulus 1, as 0.36 + 0.64 = 1, so its powers neither
  // grow nor fade.
  const auto n = call.Int(9), m = call.Int(12);
  call(function, call.Input<T>(n), n, call.ComplexValue({1, 0.1}), call.ComplexValue({0.6, -0.8}),
       call.Choice({0, 1}), m, call.Output<Complex>(OrDefault(m, n)));
}

ROW_LIKE(341, ChirpZ);
ROW_LIKE(342, ChirpZ);

ROW(351) {
  // Unlike in ChirpZ, the output may be null, and m is passed after it.
  const auto n = call.Int(9), m = call.Int(6);
  call(QvmFunc351, call.Input<Complex>(n), n, call.ComplexValue({1, 0.1}),
       call.ComplexValue({0.6, -0.8}), call.OrNull(call.Output<Complex>(OrDefault(m, n))), m);
}

}  // namespace
}  // namespace quolsar::robustness
