// How to call the nonlinear fits, point removal, the splines, interpolation and integration.
#include <cmath>

#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// exp(p0) + p1 x + p2 x² + ...
double QVM_CDECL CdeclModel(double x, const double* params, int32_t count) {
  double sum = 0;
  for (int32_t j = count - 1; j > 0; --j) sum = (sum + params[j]) * x;
  return sum + std::exp(params[0]);
}

double QVM_STDCALL StdcallModel(double x, const double* params, int32_t count) {
  return CdeclModel(x, params, count);
}

double* Ascending(Call& call, int64_t n) {
  return call.Input(n, [](int64_t i) { return 1 + 0.25 * static_cast<double>(i); });
}

// Each step of a fit costs the cube of this, and an ill-posed fit takes every step that it may.
int64_t ParameterCount(Call& call) { return call.Int(2, 5); }
constexpr int32_t kMostSteps = 1000;

void Fit(Call& call, auto function, auto model) {
  const auto n = call.Int(9), count = ParameterCount(call);
  call(function, call.Input(n), Ascending(call, n), call.OrNull(call.Output(n)), n, model,
       call.Input(count), count, call.OrNull(call.Output()));
}

void FitWithLimit(Call& call, auto function, auto model) {
  const auto n = call.Int(9), count = ParameterCount(call);
  call(function, call.Input(n), Ascending(call, n), call.OrNull(call.Output(n)), n,
       call.Int(100, kMostSteps), model, call.Input(count), count, call.OrNull(call.Output()));
}

void FitWeighted(Call& call, auto function, auto model) {
  const auto n = call.Int(9), count = ParameterCount(call);
  call(function, call.Input(n), Ascending(call, n), call.OrNull(call.Input(n)),
       call.OrNull(call.Output(n)), n, call.Int(100, kMostSteps), model, call.Input(count), count,
       call.OrNull(call.Output()), call.OrNull(call.Output<int32_t>()));
}

ROW(130) { Fit(call, QvmFunc130, CdeclModel); }
ROW(339) { Fit(call, QvmFunc339, StdcallModel); }
ROW(131) { FitWithLimit(call, QvmFunc131, CdeclModel); }
ROW(338) { FitWithLimit(call, QvmFunc338, StdcallModel); }
ROW(374) { FitWeighted(call, QvmFunc374, CdeclModel); }
ROW(375) { FitWeighted(call, QvmFunc375, StdcallModel); }

ROW(284) {
  const auto n = call.Int(9);
  call(QvmFunc284, call.Input(n), call.Input(n), call.OrNull(call.Input(n)), n, call.Int(3),
       call.Output(), call.Output(), call.Output());
}

ROW(296) {
  const auto n = call.Int(9), indexCount = call.Int(3);
  auto count = static_cast<int32_t>(n);
  call(QvmFunc296, call.Input(n), call.Input(n), call.OrNull(call.Input(n)), &count,
       call.Input<int32_t>(indexCount, [](int64_t i) { return static_cast<int32_t>(2 * i); }),
       indexCount);
}

ROW(297) {
  const auto n = call.Int(9), rangeCount = call.Int(4), room = call.Int(9);
  auto count = static_cast<int32_t>(n), removedCount = static_cast<int32_t>(room);
  call(QvmFunc297, call.Input(n), call.Input(n), call.OrNull(call.Input(n)), &count,
       call.Choice({0, 1, 2}), call.Input(rangeCount), rangeCount, call.Output<int32_t>(room),
       &removedCount);
}

ROW(164) {
  const auto n = call.Int(9);
  call(QvmFunc164, Ascending(call, n), call.Input(n), n, call.Real(1), call.Real(1e30),
       call.Output(n));
}

ROW(163) {
  const auto n = call.Int(9);
  call(QvmFunc163, Ascending(call, n), call.Input(n), call.Input(n), n, call.Real(1.6),
       call.Output());
}

ROW(285) {
  for (const int32_t ordinary : {5, 12}) {  // the dense solver, then the band solver
    const auto n = call.Int(ordinary);
    call(QvmFunc285, Ascending(call, n), call.Input(n), call.OrNull(call.Input(n)), n,
         call.Real(0.5), call.OrNull(call.Input(n - 1)), call.OrNull(call.Output(n)));
  }
}

void InterpolateAtPoint(Call& call, auto function) {
  const auto n = call.Int(5);
  call(function, Ascending(call, n), call.Input(n), n, call.Real(1.6), call.Output(),
       call.Output());
}

ROW_LIKE(138, InterpolateAtPoint);
ROW_LIKE(146, InterpolateAtPoint);

ROW(230) {
  const auto n = call.Int(12);
  call(QvmFunc230, call.Input(n), n, call.Real(0.1), call.Choice({0, 1, 2, 3}), call.Output());
}

}  // namespace
}  // namespace quolsar::robustness
