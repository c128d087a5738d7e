// How to call the spectra, the tone and harmonic measurements, and the peak detector.
#include <algorithm>
#include <cmath>

#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

double* SingleSided(Call& call, int64_t n) { return call.Output(std::max<int64_t>(n / 2, 1)); }

ROW(161) {
  const auto n = call.Int(46);
  call(QvmFunc161, call.Input(n), n);
}

ROW(10) {
  const auto n = call.Int(46);
  call(QvmFunc10, call.Input(n), n, call.Real(0.1), call.Output(n / 2), call.Output());
}

ROW(5) {
  const auto n = call.Int(46);
  call(QvmFunc5, call.Input(n), n, call.Choice({0, 1}), call.Real(0.1), SingleSided(call, n),
       SingleSided(call, n), call.Output());
}

ROW(36) {
  const auto n = call.Int(46);
  call(QvmFunc36, call.Input(n), call.Input(n), n, call.Output(n), call.Output(n));
}

void PolarOfTwo(Call& call, auto function) {
  const auto n = call.Int(46);
  call(function, call.Input(n), call.Input(n), n, call.Real(0.1), SingleSided(call, n),
       SingleSided(call, n), call.Output());
}
ROW_LIKE(37, PolarOfTwo);
ROW_LIKE(176, PolarOfTwo);

ROW(94) {
  const auto n = call.Int(46);
  call(QvmFunc94, call.Input(n), call.Input(n), n, call.Output(n));
}

ROW(129) {
  const auto n = call.Int(23), frames = call.Int(2);
  call(QvmFunc129, call.Input(Size(frames, n)), call.Input(Size(frames, n)), n, frames,
       call.Real(0.1), SingleSided(call, n), SingleSided(call, n), call.Output(n / 2),
       call.Output(n / 2), SingleSided(call, n), call.Output(n), call.Output());
}

ROW(183) {
  const auto n = call.Int(9);
  call(QvmFunc183, call.Input(n), n);
}

ROW(368) {
  const auto n = call.Int(9);
  call(QvmFunc368, call.Input(n), n, call.Choice({0, 1, 2, 3}));
}

// A tone of 0.11 cycles per sample with a second harmonic.
template <class T = double>
T* Tones(Call& call, int64_t n) {
  return call.Input<T>(n, [](int64_t i) {
    const double angle = 0.7 * static_cast<double>(i);
    return T{std::sin(angle) + 0.3 * std::sin(2 * angle)};
  });
}

double* Band(Call& call) {
  double* const band = call.Output(2);
  band[0] = call.Real(1);
  band[1] = call.Real(10);
  return call.OrNull(band);
}

// Calls with the five export outputs after the given arguments.
template <class T>
void Exporting(Call& call, auto function, int64_t n, auto... arguments) {
  call(function, arguments..., call.Output<T>(n), call.Output(),
       call.Output(kIsComplex<T> ? n : (n + 1) / 2), call.Output(), call.Output());
}

template <class T, class... Rest>
void SingleTone(Call& call, QvmStatus(QVM_CALL* function)(const T*, Rest...)) {
  const auto n = call.Int(46);
  if constexpr (sizeof...(Rest) == 6) {
    call(function, Tones<T>(call, n), n, call.Real(0.1), Band(call), call.Output(), call.Output(),
         call.Output());
  } else {
    Exporting<T>(call, function, n, Tones<T>(call, n), n, call.Real(0.1), Band(call),
                 call.Choice({0, 1, 2, 3}), call.Output(), call.Output(), call.Output());
  }
}
ROW_LIKE(377, SingleTone);
ROW_LIKE(378, SingleTone);
ROW_LIKE(381, SingleTone);
ROW_LIKE(382, SingleTone);

template <class T, class... Rest>
void MultipleTones(Call& call, QvmStatus(QVM_CALL* function)(const T*, Rest...)) {
  const auto n = call.Int(46, 200), most = call.Int(3);
  if constexpr (sizeof...(Rest) == 9) {
    call(function, Tones<T>(call, n), n, call.Real(0.1), call.Choice({0, 1}), call.Real(0.1), most,
         call.Output<int32_t>(), call.Output(most), call.Output(most), call.Output(most));
  } else {
    Exporting<T>(call, function, n, Tones<T>(call, n), n, call.Real(0.1), call.Choice({0, 1}),
                 call.Choice({0, 1, 2, 3}), call.Real(0.1), most, call.Output<int32_t>(),
                 call.Output(most), call.Output(most), call.Output(most));
  }
}
ROW_LIKE(379, MultipleTones);
ROW_LIKE(380, MultipleTones);
ROW_LIKE(383, MultipleTones);
ROW_LIKE(384, MultipleTones);

ROW(362) {
  const auto n = call.Int(46), harmonics = call.Int(3);
  const auto length = harmonics > 0 ? harmonics : n / 2;
  call(QvmFunc362, Tones(call, n), n, harmonics, call.Real(10), call.Real(1), call.Output(length),
       call.Output(length), call.Output(), call.Output());
}

QvmWindowConstants Constants(Call& call) { return {call.Real(1.5), 0.5}; }

ROW(139) {
  const auto n = call.Int(20);
  call(QvmFunc139, call.Input(n), n, call.Real(3), Constants(call), call.Real(0.5), call.Int(5),
       call.Output(), call.Output());
}

ROW(87) {
  const auto n = call.Int(32), harmonics = call.Int(4);
  call(QvmFunc87, call.Input(n, [](int64_t k) { return k % 7 == 0 ? 1 : 0.01 * double(k % 7); }), n,
       call.Int(64), harmonics, call.Choice({0, 1, 6, 8}), call.Real(64), call.Real(7),
       call.Output(harmonics), call.Output(harmonics), call.Output(), call.Output());
}

ROW(162) {
  const auto n = call.Int(5);
  char* const unit = call.Output<char>(1 + 11);
  unit[0] = 'V';
  call(QvmFunc162, call.Input(n), n, call.Choice({0, 1, 2}), call.Choice({0, 1, 2}),
       call.Choice({0, 3, 4, 7}), call.Real(0.5), Constants(call), call.Output(n),
       call.OrNull(unit));
}

ROW(194) {
  const int32_t polarity = call.Choice({0, 1});
  for (const bool first : {true, false}) {
    const auto n = call.Int(30), width = call.Int(5);
    double* results[3] = {};
    call(QvmFunc194, Tones(call, n), n, call.Real(0.1), width, polarity, first,
         first ? 0 : call.Choice({0, 1}), call.Output<int32_t>(), &results[0], &results[1],
         &results[2]);
    for (double* result : results) FreeWork(result);
  }
}

}  // namespace
}  // namespace quolsar::robustness
