// How to call the windowed, equiripple and narrowband FIR designs and filters.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

int32_t AnyType(Call& call) { return call.Choice({0, 1, 2, 3}); }
int32_t AnyWindow(Call& call) { return call.Choice({1, 30, 60, 61}); }

ROW(79) {
  const auto taps = call.Int(11);
  // With a rate of 1, the edges 0.1 and 0.3 are in rising order and below the half rate of 0.5.
  // Both are passed whatever the type.
  call(QvmFunc79, AnyType(call), call.Real(1), call.Real(0.1), call.Real(0.3), taps,
       call.Output(taps));
}

ROW(335) {
  const auto taps = call.Int(11);
  call(QvmFunc335, AnyType(call), call.Real(1), call.Real(0.1), call.Real(0.3), taps,
       AnyWindow(call), call.Real(40), call.Output(taps));
}

// The rows give the edges as plain numbers and the pack passes each one through Real, so one
// helper serves the designs with one edge and those with two.
void Selected(Call& call, auto function, auto... edges) {
  const auto taps = call.Int(11);
  call(function, call.Real(1), call.Real(edges)..., taps, call.Output(taps),
       call.Choice({1, 2, 3, 4, 5}));
}

// Differs from Selected in its last argument, a real parameter where the other takes a window
// code.
void Kaiser(Call& call, auto function, auto... edges) {
  const auto taps = call.Int(11);
  call(function, call.Real(1), call.Real(edges)..., taps, call.Output(taps), call.Real(5));
}

ROW(189) { Selected(call, QvmFunc189, 0.1); }
ROW(188) { Selected(call, QvmFunc188, 0.1); }
ROW(186) { Selected(call, QvmFunc186, 0.1, 0.3); }
ROW(187) { Selected(call, QvmFunc187, 0.1, 0.3); }
ROW(112) { Kaiser(call, QvmFunc112, 0.1); }
ROW(111) { Kaiser(call, QvmFunc111, 0.1); }
ROW(109) { Kaiser(call, QvmFunc109, 0.1, 0.3); }
ROW(110) { Kaiser(call, QvmFunc110, 0.1, 0.3); }

template <class T>
void WindowedOfAnyType(Call& call, auto function) {
  const auto n = call.Int(19), taps = call.Int(11);
  // Filtering gives the full convolution, so 19 samples and 11 taps need 19 + 11 - 1 = 29 outputs.
  call(function, call.Input<T>(n), n, taps, AnyType(call), call.Real(1), call.Real(0.1),
       call.Real(0.3), AnyWindow(call), call.Real(40), call.Output<T>(n + taps - 1));
}

// T can't be deduced from the untyped function parameter, so each row has to name it.
template <class T>
void Windowed(Call& call, auto function, auto... edges) {
  const auto n = call.Int(19), taps = call.Int(11);
  call(function, call.Input<T>(n), n, taps, call.Real(1), call.Real(edges)..., AnyWindow(call),
       call.Real(40), call.Output<T>(n + taps - 1));
}

ROW_LIKE(480, WindowedOfAnyType<double>);
ROW(481) { Windowed<double>(call, QvmFunc481, 0.1); }
ROW(482) { Windowed<double>(call, QvmFunc482, 0.1); }
ROW(483) { Windowed<double>(call, QvmFunc483, 0.1, 0.3); }
ROW(484) { Windowed<double>(call, QvmFunc484, 0.1, 0.3); }
ROW_LIKE(485, WindowedOfAnyType<Complex>);
ROW(486) { Windowed<Complex>(call, QvmFunc486, 0.1); }
ROW(487) { Windowed<Complex>(call, QvmFunc487, 0.1); }
ROW(488) { Windowed<Complex>(call, QvmFunc488, 0.1, 0.3); }
ROW(489) { Windowed<Complex>(call, QvmFunc489, 0.1, 0.3); }

ROW(65) {
  const auto bands = call.Int(2), taps = call.Int(12);
  const int32_t type = call.Choice({1, 2, 3});
  // Spreads the 2 * bands edges evenly from 0 to 0.5: two bands give 0, 0.167, 0.333 and 0.5. The
  // Hilbert type starts at 0.05 instead, because an antisymmetric filter has no response at zero
  // frequency.
  const auto edge = [&](int64_t i) {
    return i == 0 && type == QvmEquirippleHilbert ? 0.05 : 0.5 * i / (2 * bands - 1);
  };
  // The wanted gains alternate 1, 0 and the weights rise 1, 2 and so on, one of each per band.
  call(QvmFunc65, bands, call.Input(bands, [](int64_t i) { return i % 2 ? 0 : 1; }),
       call.Input(bands, [](int64_t i) { return 1.0 + i; }), call.Real(1),
       call.Input(2 * bands, edge), type, taps, call.Output(taps), call.Output());
}

ROW(408) {
  // The count must not exceed the two entries in the bands array below.
  const auto count = call.Int(2, 2), taps = call.Int(12);
  const int32_t type = call.Choice({0, 1, 2});
  // The bands are 0 to 0.2 and 0.3 to 0.5, with a gap between them; type 2 moves the first edge
  // from 0 to 0.05.
  const QvmEquirippleBand bands[] = {
      {call.Real(1), call.Real(type == 2 ? 0.05 : 0), call.Real(0.2), call.Real(1)},
      {call.Real(0), call.Real(0.3), call.Real(0.5), call.Real(2)}};
  call(QvmFunc408, taps, call.Real(1), bands, count, type, call.Output(taps), call.Output());
}

void Shape(Call& call, auto function, auto... edges) {
  const auto taps = call.Int(15);
  call(function, call.Real(1), call.Real(edges)..., taps, call.Output(taps), call.Output());
}

// The flag says whether the export adds a tap to an even count, since the output has to be sized
// for the taps really used.
template <class T, bool kRaisesEvenCount>
void ShapeFilter(Call& call, auto function, auto... edges) {
  const auto n = call.Int(19), taps = call.Int(15);
  // taps | 1 turns 14 into 15 and leaves 15 alone. With n = 19 and 14 taps the output is 33 long
  // with the flag and 32 without.
  call(function, call.Input<T>(n), n, taps, call.Real(1), call.Real(edges)...,
       call.Output<T>(n + (kRaisesEvenCount ? taps | 1 : taps) - 1));
}

ROW(69) { Shape(call, QvmFunc69, 0.1, 0.2); }
ROW(68) { Shape(call, QvmFunc68, 0.1, 0.2); }
ROW(66) { Shape(call, QvmFunc66, 0.1, 0.2, 0.32, 0.4); }
// The gap from 0.24 to 0.247 is just 0.007 wide, against 0.08 or more between the edges in the row
// above.
ROW(67) { Shape(call, QvmFunc67, 0.05, 0.24, 0.247, 0.44); }  // needs the fine grid
ROW(472) { ShapeFilter<double, false>(call, QvmFunc472, 0.1, 0.2); }
ROW(473) { ShapeFilter<double, true>(call, QvmFunc473, 0.1, 0.2); }
ROW(474) { ShapeFilter<double, false>(call, QvmFunc474, 0.1, 0.2, 0.32, 0.4); }
ROW(475) { ShapeFilter<double, true>(call, QvmFunc475, 0.1, 0.2, 0.32, 0.4); }
ROW(476) { ShapeFilter<Complex, false>(call, QvmFunc476, 0.1, 0.2); }
ROW(477) { ShapeFilter<Complex, true>(call, QvmFunc477, 0.1, 0.2); }
ROW(478) { ShapeFilter<Complex, false>(call, QvmFunc478, 0.1, 0.2, 0.32, 0.4); }
ROW(479) { ShapeFilter<Complex, true>(call, QvmFunc479, 0.1, 0.2, 0.32, 0.4); }

// The object from 491 goes straight to 492, which runs outside call. Both rows share this, as 492
// needs an object that 491 has made.
void CreateAndFree(Call& call) { QvmFunc492(call(QvmFunc491)); }

ROW(491) { CreateAndFree(call); }
ROW(492) { CreateAndFree(call); }

// The second design replaces the first.
ROW(409) {
  QvmNarrowbandFir* fir = call(QvmFunc491);
  // Without an object there is nothing to design into or to free.
  if (!fir) return;
  // Plain fixed values, so that the object already holds a design when the varied one arrives.
  call(QvmFunc409, 1, 0.1, 0.3, 0, 0.1, 30, QvmFilterLowpass, fir);
  const int32_t type = AnyType(call);
  // Odd types get their two edges in falling order, 0.08 then 0.04, and even types in rising
  // order.
  call(QvmFunc409, call.Real(1), call.Real(type % 2 ? 0.08 : 0.04),
       call.Real(type % 2 ? 0.04 : 0.08), call.Real(0.12), call.Real(0.1), call.Real(30), type,
       fir);
  // Frees the object whatever the second design returned.
  QvmFunc492(fir);
}

template <class T>
void Narrowband(Call& call, auto function) {
  const auto n = call.Int(19), factor = call.Int(3), model = call.Int(5), suppressor = call.Int(7);
  // The model filter is stretched by the factor, so it adds (5 - 1) * 3 = 12 samples, and the
  // suppressor adds 7 - 1 = 6: 19 + 12 + 6 = 37. At a factor of 1 the suppressor adds nothing,
  // which leaves 19 + 4 = 23.
  const int64_t length = n + Size(model - 1, factor) + (factor == 1 ? 0 : suppressor - 1);
  call(function, call.Input<T>(n), n, call.Choice({0, 3}), factor, model, call.Input(model),
       suppressor, call.Input(suppressor), call.Output<T>(length));
}

ROW_LIKE(410, Narrowband<double>);
ROW_LIKE(411, Narrowband<Complex>);

}  // namespace
}  // namespace quolsar::robustness
