// How to call the IIR cascades, their designs and the one-shot IIR filters.
#include <tuple>

#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// Any order is valid, and the time grows with it.
constexpr int32_t kOrderLimit = 1000;

int32_t Type(Call& call) {
  return call.Choice({QvmFilterLowpass, QvmFilterHighpass, QvmFilterBandpass, QvmFilterBandstop});
}

// Calls `use` with one drawn real for each ordinary value.
void WithReals(Call& call, auto use, auto... ordinary) {
  std::apply(use, std::tuple{call.Real(ordinary)...});
}

// Designs into a new record, and hands that to `use`.
void WithCascade(Call& call, auto use, auto design, auto... ordinary) {
  const int32_t type = Type(call);
  const auto order = call.Int(5, kOrderLimit);
  QvmIirCascade* cascade = call(QvmFunc233, type, order);
  WithReals(
      call, [&](auto... reals) { call(design, reals..., cascade); }, ordinary...);
  use(cascade, type);
  QvmFunc234(cascade);
}

void Stream(Call& call, auto design, auto... levels) {
  const auto filter = [&](QvmIirCascade* cascade, int32_t) {
    const auto n = call.Int(19);
    call(QvmFunc91, call.Input(n), n, cascade, call.Output(n));
    QvmFunc235(cascade);
    call(QvmFunc91, call.Input(n), n, cascade, call.Output(n));
  };
  WithCascade(call, filter, design, 1000, 100, 200, levels...);
}

ROW(18) { Stream(call, QvmFunc18); }
ROW(24) { Stream(call, QvmFunc24, 1); }
ROW(98) { Stream(call, QvmFunc98, 40); }
ROW(61) { Stream(call, QvmFunc61, 1, 40); }
ROW(471) { Stream(call, QvmFunc471); }
ROW(12) { Stream(call, QvmFunc12); }
ROW(91) { Row18(call); }

ROW(466) {
  const auto filter = [&](QvmIirCascade* cascade, int32_t type) {
    QvmComplexIirState* state = call(QvmFunc469, type, call.Int(5, kOrderLimit));
    const auto n = call.Int(19);
    call(QvmFunc466, call.Input<Complex>(n), n, cascade, state, call.Output<Complex>(n));
    QvmFunc470(state);
  };
  WithCascade(call, filter, QvmFunc18, 1000, 100, 200);
}

ROW(236) {
  const auto convert = [&](QvmIirCascade* cascade, int32_t) {
    const auto aLength = call.Int(11), bLength = call.Int(11);
    call(QvmFunc236, cascade, call.Output(aLength), aLength, call.Output(bLength), bLength);
  };
  WithCascade(call, convert, QvmFunc18, 1000, 100, 200);
}

auto* Create(Call& call, auto function) {
  const int32_t type = Type(call);
  return call(function, type, call.Int(5));
}

ROW(233) { QvmFunc234(Create(call, QvmFunc233)); }
ROW(234) { QvmFunc234(Create(call, QvmFunc469)); }
ROW(235) { QvmFunc234(QvmFunc235(Create(call, QvmFunc233))); }
ROW(238) { QvmFunc238(Create(call, QvmFunc233)); }
ROW(469) { QvmFunc470(Create(call, QvmFunc469)); }
ROW(470) { QvmFunc470(Create(call, QvmFunc233)); }

void DirectForm(Call& call, auto function, auto... levels) {
  const int32_t type = Type(call);
  const auto order = call.Int(5), aLength = call.Int(11), bLength = call.Int(11);
  const auto design = [&](auto... reals) {
    call(function, type, order, reals..., call.Output(aLength), aLength, call.Output(bLength),
         bLength);
  };
  WithReals(call, design, 1000, 100, 200, levels...);
}

ROW(19) { DirectForm(call, QvmFunc19); }
ROW(25) { DirectForm(call, QvmFunc25, 1); }
ROW(99) { DirectForm(call, QvmFunc99, 40); }
ROW(62) { DirectForm(call, QvmFunc62, 1, 40); }
ROW(13) { DirectForm(call, QvmFunc13); }

template <class T>
void OneShot(Call& call, auto function, auto... ordinary) {
  const auto n = call.Int(19), order = call.Int(5, kOrderLimit);
  T* x = call.Input<T>(n);
  T* y = call.OrNull(call.Output<T>(n));
  WithReals(
      call, [&](auto... reals) { call(function, x, n, reals..., order, y); }, ordinary...);
}

ROW(21) { OneShot<double>(call, QvmFunc21, 1000, 100); }
ROW(20) { OneShot<double>(call, QvmFunc20, 1000, 100); }
ROW(16) { OneShot<double>(call, QvmFunc16, 1000, 100, 200); }
ROW(17) { OneShot<double>(call, QvmFunc17, 1000, 100, 200); }
ROW(450) { OneShot<Complex>(call, QvmFunc450, 1000, 100); }
ROW(451) { OneShot<Complex>(call, QvmFunc451, 1000, 100); }
ROW(452) { OneShot<Complex>(call, QvmFunc452, 1000, 100, 200); }
ROW(453) { OneShot<Complex>(call, QvmFunc453, 1000, 100, 200); }

ROW(27) { OneShot<double>(call, QvmFunc27, 1000, 100, 1); }
ROW(26) { OneShot<double>(call, QvmFunc26, 1000, 100, 1); }
ROW(22) { OneShot<double>(call, QvmFunc22, 1000, 100, 200, 1); }
ROW(23) { OneShot<double>(call, QvmFunc23, 1000, 100, 200, 1); }
ROW(454) { OneShot<Complex>(call, QvmFunc454, 1000, 100, 1); }
ROW(455) { OneShot<Complex>(call, QvmFunc455, 1000, 100, 1); }
ROW(456) { OneShot<Complex>(call, QvmFunc456, 1000, 100, 200, 1); }
ROW(457) { OneShot<Complex>(call, QvmFunc457, 1000, 100, 200, 1); }

ROW(101) { OneShot<double>(call, QvmFunc101, 1000, 100, 40); }
ROW(100) { OneShot<double>(call, QvmFunc100, 1000, 100, 40); }
ROW(96) { OneShot<double>(call, QvmFunc96, 1000, 100, 200, 40); }
ROW(97) { OneShot<double>(call, QvmFunc97, 1000, 100, 200, 40); }
ROW(458) { OneShot<Complex>(call, QvmFunc458, 1000, 100, 40); }
ROW(459) { OneShot<Complex>(call, QvmFunc459, 1000, 100, 40); }
ROW(460) { OneShot<Complex>(call, QvmFunc460, 1000, 100, 200, 40); }
ROW(461) { OneShot<Complex>(call, QvmFunc461, 1000, 100, 200, 40); }

ROW(64) { OneShot<double>(call, QvmFunc64, 1000, 100, 1, 40); }
ROW(63) { OneShot<double>(call, QvmFunc63, 1000, 100, 1, 40); }
ROW(59) { OneShot<double>(call, QvmFunc59, 1000, 100, 200, 1, 40); }
ROW(60) { OneShot<double>(call, QvmFunc60, 1000, 100, 200, 1, 40); }
ROW(462) { OneShot<Complex>(call, QvmFunc462, 1000, 100, 1, 40); }
ROW(463) { OneShot<Complex>(call, QvmFunc463, 1000, 100, 1, 40); }
ROW(464) { OneShot<Complex>(call, QvmFunc464, 1000, 100, 200, 1, 40); }
ROW(465) { OneShot<Complex>(call, QvmFunc465, 1000, 100, 200, 1, 40); }

ROW(399) { OneShot<double>(call, QvmFunc399, 1000, 100); }
ROW(400) { OneShot<double>(call, QvmFunc400, 1000, 100); }
ROW(401) { OneShot<double>(call, QvmFunc401, 1000, 100, 200); }
ROW(402) { OneShot<double>(call, QvmFunc402, 1000, 100, 200); }
ROW(403) { OneShot<Complex>(call, QvmFunc403, 1000, 100); }
ROW(404) { OneShot<Complex>(call, QvmFunc404, 1000, 100); }
ROW(405) { OneShot<Complex>(call, QvmFunc405, 1000, 100, 200); }
ROW(406) { OneShot<Complex>(call, QvmFunc406, 1000, 100, 200); }

}  // namespace
}  // namespace quolsar::robustness
