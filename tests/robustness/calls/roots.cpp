// How to call the polynomial root finders.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

ROW(231) {
  const auto n = call.Int(7, 300);
  call(QvmFunc231, call.Input(n), n, call.Output<Complex>(n - 1));
}

// Random coefficients, or those of (x - 1)³ (x + 2)², which go down the chain of divisors.
template <class T>
void MultipleRoots(Call& call, auto function) {
  const auto n = call.Int(6, 30);
  const auto repeated = [](int64_t i) {
    constexpr double kCoefficients[] = {-4, 8, -1, -5, 1, 1};
    return T{kCoefficients[i % 6]};
  };
  const T* coefficients = call.Choice({0, 1}) == 0 ? call.Input<T>(n) : call.Input<T>(n, repeated);
  call(function, coefficients, n, call.Output<Complex>(n - 1));
}
ROW_LIKE(299, MultipleRoots<double>);
ROW_LIKE(300, MultipleRoots<Complex>);

}  // namespace
}  // namespace quolsar::robustness
