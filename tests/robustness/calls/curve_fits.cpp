// How to call the linear, polynomial and named-curve fits, and the bands.
#include <cmath>

#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// A noisy positive hump, which every curve can be fitted to.
struct Hump {
  // For n = 12, x runs from 1 to 6.5 and y peaks near 3 at i = 7, where x is 4.5. The lowest y is
  // about 0.26, at i = 0, so logarithms of both x and y exist. A much longer hump would lose this,
  // as the sine outweighs the tail.
  explicit Hump(Call& call)
      : n(call.Int(12)),
        x(call.Input(n, [](int64_t i) { return 1 + 0.5 * i; })),
        y(call.Input(n, [](int64_t i) {
          return 3 * std::exp(-0.05 * (i - 7) * (i - 7)) + 0.01 * std::sin(5.0 * i);
        })) {}

  // Weights and BestFit draw a new array at each call, so a row asks for one only where its export
  // has that parameter.
  double* Weights(Call& call) const { return call.OrNull(call.Input(n)); }
  double* BestFit(Call& call) const { return call.OrNull(call.Output(n)); }

  // Must stay ahead of x and y: members are initialised in the order they are declared, and both
  // arrays take their length from n.
  int64_t n;
  double* x;
  double* y;
};

ROW(239) {
  const auto n = call.Int(9), k = call.Int(3);
  call(QvmFunc239, call.Input(Size(n, k)), n, k, call.Input(n), call.Output(k),
       call.Choice({0, 1, 4, 5, 6}));
}

// The k results are the one output without OrNull; the weights, the n fitted values, the k by k
// matrix and the last figure can each be left out.
ROW(86) {
  const auto n = call.Int(9), k = call.Int(3);
  call(QvmFunc86, call.Input(Size(n, k)), n, k, call.Input(n), call.OrNull(call.Input(n)),
       call.Choice({0, 1, 4, 5, 6}), call.OrNull(call.Output(n)), call.Output(k),
       call.OrNull(call.Output(Size(k, k))), call.OrNull(call.Output()));
}

ROW(137) {
  const Hump data(call);
  const auto order = call.Int(3);
  // A polynomial of order 3 has 4 coefficients, hence order + 1.
  call(QvmFunc137, data.x, data.y, data.n, order, data.BestFit(call), call.Output(order + 1),
       call.OrNull(call.Output()));
}

void FitWithFixed(Call& call, auto function, const Hump& data, auto... weights) {
  const auto order = call.Int(3), count = call.Int(2);
  // With a count of 2 the indices are 0 and 2: distinct, and within the coefficients 0 to 3 of an
  // order 3 fit.
  call(function, data.x, data.y, weights..., data.n, order,
       call.Input<int32_t>(count, [](int64_t i) { return static_cast<int32_t>(2 * i); }),
       call.Input(count), count, call.Choice({0, 1, 2, 3}), data.BestFit(call),
       call.Output(order + 1), call.OrNull(call.Output()));
}

ROW(298) { FitWithFixed(call, QvmFunc298, Hump(call)); }

ROW(361) {
  // The hump needs a name here because the weights must come from the same data, with the same n;
  // 298 can pass a temporary, which lives until the call ends.
  const Hump data(call);
  FitWithFixed(call, QvmFunc361, data, data.Weights(call));
}

void FitPlainly(Call& call, auto function) {
  const Hump data(call);
  call(function, data.x, data.y, data.n, data.BestFit(call), call.Output(), call.Output(),
       call.OrNull(call.Output()));
}

ROW_LIKE(117, FitPlainly);
ROW_LIKE(73, FitPlainly);

// An extra parameter goes between the length and the method. Only 289 passes one, so for the other
// rows the pack is empty.
void FitByMethod(Call& call, auto function, auto... base) {
  const Hump data(call);
  call(function, data.x, data.y, data.Weights(call), data.n, base..., call.Choice({0, 1, 2}),
       call.Real(0.05), data.BestFit(call), call.Output(), call.Output(),
       call.OrNull(call.Output()));
}

ROW_LIKE(288, FitByMethod);
ROW_LIKE(286, FitByMethod);
ROW_LIKE(290, FitByMethod);
ROW(289) { FitByMethod(call, QvmFunc289, call.Real(2)); }

ROW(287) {
  const Hump data(call);
  // The optional start of 2, 4, 2 is near the hump's own 3, 4.5 and 1.58 but not on it, which
  // leaves a fit some work to do.
  call(QvmFunc287, data.x, data.y, data.Weights(call), data.n, call.Choice({0, 1, 2}),
       call.Real(0.05), call.OrNull(call.Input(3, [](int64_t j) { return j == 1 ? 4.0 : 2.0; })),
       data.BestFit(call), call.Output(), call.Output(), call.Output(), call.OrNull(call.Output()));
}

void Band(Call& call, auto function, auto... base) {
  // The two values after 0.95 are fixed numbers, not the result of a fit to this hump.
  const Hump data(call);
  call(function, data.x, data.y, data.Weights(call), data.n, base..., call.Choice({0, 1}),
       call.Real(0.95), call.Real(1.5), call.Real(0.3), call.Output(data.n), call.Output(data.n),
       call.OrNull(call.Output()), call.OrNull(call.Output()));
}

ROW_LIKE(293, Band);
ROW_LIKE(291, Band);
ROW_LIKE(295, Band);
ROW(294) { Band(call, QvmFunc294, call.Real(2)); }

ROW(292) {
  const Hump data(call);
  call(QvmFunc292, data.x, data.y, data.Weights(call), data.n, call.Choice({0, 1}), call.Real(0.95),
       call.Real(3), call.Real(4.5), call.Real(1.6), call.Output(data.n), call.Output(data.n),
       call.OrNull(call.Output()), call.OrNull(call.Output()), call.OrNull(call.Output()));
}

}  // namespace
}  // namespace quolsar::robustness
