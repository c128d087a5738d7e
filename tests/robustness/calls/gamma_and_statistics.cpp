// How to call the gamma family, the distributions and the statistical tests.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

void OfReal(Call& call, auto function) { call(function, call.Real(2.5)); }
void OfInteger(Call& call, auto function) { call(function, call.Int(40)); }
void OfRealToOutput(Call& call, auto function) { call(function, call.Real(0.7), call.Output()); }

void WithOneDf(Call& call, auto function) {
  call(function, call.Real(0.7), call.Int(5), call.Output());
}

void WithTwoDfs(Call& call, auto function) {
  call(function, call.Real(0.7), call.Int(5), call.Int(8), call.Output());
}

// Level i / stride of `levels`, in rotation.
const int32_t* Labels(Call& call, int64_t count, int32_t stride, int32_t levels) {
  return call.Input<int32_t>(count,
                             [=](int64_t i) { return static_cast<int32_t>(i / stride % levels); });
}

ROW_LIKE(312, OfReal);
ROW_LIKE(313, OfReal);
ROW_LIKE(314, OfReal);
ROW_LIKE(308, OfInteger);
ROW_LIKE(311, OfInteger);
ROW(310) { call(QvmFunc310, call.Real(2.5), call.Real(4)); }

ROW(309) {
  const double x = call.Real(1.5);
  call(QvmFunc309, call.Real(2.5), call.OrNull(&x));
}

ROW(307) {
  const double x = call.Real(0.3);
  call(QvmFunc307, call.Real(2.5), call.Real(4), call.OrNull(&x));
}

ROW_LIKE(70, OfRealToOutput);
ROW_LIKE(71, OfRealToOutput);
ROW_LIKE(134, OfRealToOutput);
ROW_LIKE(106, OfRealToOutput);
ROW_LIKE(181, WithOneDf);
ROW_LIKE(107, WithOneDf);
ROW_LIKE(190, WithOneDf);
ROW_LIKE(108, WithOneDf);
ROW_LIKE(83, WithTwoDfs);
ROW_LIKE(104, WithTwoDfs);

ROW(6) {
  const auto n = call.Int(11);
  double* out = call.Output(7);
  call(QvmFunc6, call.Input(n), Labels(call, n, 1, 3), n, call.Int(3), out, out + 1, out + 2,
       out + 3, out + 4, out + 5, out + 6);
}

ROW(7) {
  const auto n = call.Int(12);
  double* p = call.Output(3);
  call(QvmFunc7, call.Input(n), Labels(call, n, 1, 2), Labels(call, n, 2, 3), n, call.Int(2),
       call.Int(2), call.Int(-3), call.Output(16), p, p + 1, p + 2);
}

ROW(8) {
  const auto n = call.Int(24);
  double* p = call.Output(7);
  call(QvmFunc8, call.Input(n), Labels(call, n, 1, 2), Labels(call, n, 2, 3), Labels(call, n, 6, 2),
       n, call.Int(2), call.Int(2), call.Int(-3), call.Int(2), call.Output(32), p, p + 1, p + 2,
       p + 3, p + 4, p + 5, p + 6);
}

ROW(123) {
  const auto n = call.Int(20);
  call(QvmFunc123, call.Input(n), n, call.Output());
}

ROW(340) {
  const auto n = call.Int(20), capacity = call.Int(3);
  const auto intervals = call.Choice({0, 1}) ? call.Int(7) : 0;
  int32_t* count = call.Output<int32_t>();
  *count = static_cast<int32_t>(capacity);
  call(QvmFunc340, call.Input(n, [](int64_t i) { return i % 5; }), n, intervals,
       call.Output(capacity), count);
}

ROW(369) {
  const auto n = call.Int(19);
  call(QvmFunc369, call.Input<Complex>(n), n, call.Output());
}

ROW(31) {
  const auto rows = call.Int(3), cols = call.Int(4);
  call(QvmFunc31, rows, cols, Labels(call, Size(rows, cols), 1, 7), call.Output(), call.Output());
}

}  // namespace
}  // namespace quolsar::robustness
