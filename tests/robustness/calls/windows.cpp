// How to call the windows and their constants.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// f(x, n, parameters...), on real or complex samples.
template <class T, class... Parameters>
void Window(Call& call, QvmStatus(QVM_CALL* function)(T*, int32_t, Parameters...),
            auto... parameters) {
  // The samples go in through Input and no other array is made for them, so the export works in
  // place. The pack parameters is separate from Parameters, since deducing one pack from both
  // would demand identical types. Its values are drawn before n, while the caller evaluates the
  // arguments.
  const auto n = call.Int(19);
  call(function, call.Input<T>(n), n, parameters...);
}

void Shaped(Call& call, auto function) { Window(call, function, call.Real(0.5)); }

void CosineSum(Call& call, auto function) {
  // Drawn first, as it is both the size of the coefficient array and the argument after it.
  const auto count = call.Int(3);
  Window(call, function, call.Input(count), count);
}

int32_t AnyType(Call& call) { return call.Choice({0, 1, 8, 30, 31, 32, 33, 34, 60, 61, 62}); }

// The caller evaluates rest, so Scaled makes its constants before the type is drawn.
void ByType(Call& call, auto function, auto... rest) {
  Window(call, function, AnyType(call), call.Real(6), rest...);
}

void Scaled(Call& call, auto function) {
  ByType(call, function, call.Output<QvmWindowConstants>());
}

ROW_LIKE(14, Window);
ROW_LIKE(15, Window);
ROW_LIKE(35, Window);
ROW_LIKE(72, Window);
ROW_LIKE(80, Window);
ROW_LIKE(88, Window);
ROW_LIKE(89, Window);
ROW_LIKE(180, Window);
ROW_LIKE(336, Window);
ROW_LIKE(343, Window);
ROW_LIKE(344, Window);
ROW_LIKE(345, Window);
ROW_LIKE(346, Window);
ROW_LIKE(430, Window);
ROW_LIKE(431, Window);
ROW_LIKE(432, Window);
ROW_LIKE(433, Window);
ROW_LIKE(434, Window);
ROW_LIKE(435, Window);
ROW_LIKE(436, Window);
ROW_LIKE(439, Window);
ROW_LIKE(446, Window);
ROW_LIKE(447, Window);
ROW_LIKE(448, Window);
ROW_LIKE(449, Window);
ROW_LIKE(74, Shaped);
ROW_LIKE(81, Shaped);
ROW_LIKE(113, Shaped);
ROW_LIKE(278, Shaped);
ROW_LIKE(279, Shaped);
ROW_LIKE(280, Shaped);
ROW_LIKE(438, Shaped);
ROW_LIKE(440, Shaped);
ROW_LIKE(441, Shaped);
ROW_LIKE(442, Shaped);
ROW_LIKE(443, Shaped);
ROW_LIKE(444, Shaped);
ROW_LIKE(85, CosineSum);
ROW_LIKE(437, CosineSum);
ROW_LIKE(281, ByType);
ROW_LIKE(429, ByType);
ROW_LIKE(337, Scaled);
ROW_LIKE(428, Scaled);

// This export takes no real number after the type, so ByType does not fit.
ROW(152) { Window(call, QvmFunc152, AnyType(call), call.Output<QvmWindowConstants>()); }
ROW(445) {
  // No array bounds this length, and a huge one is valid.
  call(QvmFunc445, call.Int(19, 5000), AnyType(call), call.Real(6),
       call.Output<QvmWindowConstants>());
}
// The one row here that passes no length, only a type and the constants.
ROW(282) { call(QvmFunc282, call.Choice({0, 11, 34}), call.Output<QvmWindowConstants>()); }
ROW(283) {
  const auto n = call.Int(19);
  call(QvmFunc283, call.Input(n), n, call.Output<QvmWindowConstants>());
}

}  // namespace
}  // namespace quolsar::robustness
