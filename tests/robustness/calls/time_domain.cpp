// How to call the waveform measurements, decimation, calculus, triggers and threshold runs.
#include <cmath>
#include <utility>

#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// The tanh flattens a sine of about 12.6 samples a period into levels near -1 and 1 with short
// edges: samples 0 to 3 are about -1, -1, 0 and 1. The 48 samples of MeasureTrain hold nearly four
// periods.
double PulseTrain(int64_t i) { return std::tanh(9 * std::sin(0.5 * static_cast<double>(i) - 1)); }

int32_t Flag(Call& call) { return call.Choice({0, 1}); }

// A pulse train, the arguments given, the level method with its bins, then the results.
template <size_t kResults, class Function, class... Arguments>
void MeasureTrain(Call& call, Function function, Arguments... arguments) {
  call.AcceptWithoutMemory(QvmNotEnoughSpace);
  const auto n = call.Int(48);
  const double* x = call.Input(n, PulseTrain);
  const auto method = call.Choice({0, 1, 2});
  const auto bins = call.Int(10, 100'000);
  double* results = call.Output(kResults);
  // Spreads one array over kResults separate pointers: with 3 the call ends in results, results +
  // 1, results + 2.
  [&]<size_t... k>(std::index_sequence<k...>) {
    call(function, x, n, arguments..., method, bins, results + k...);
  }
  (std::make_index_sequence<kResults>());
}

// The references are valid both as levels and as percentages.
template <size_t kResults, class Function, class... Polarity>
void MeasureAgainstReferences(Call& call, Function function, Polarity... polarity) {
  // These are drawn as arguments, so before MeasureTrain draws n. The references 0.9, 0.7 and 0.5
  // lie within -1 to 1, the range of the train, and within 0 to 100.
  MeasureTrain<kResults>(call, function, polarity..., call.Int(2), call.Real(0.9), call.Real(0.7),
                         call.Real(0.5), Flag(call));
}

ROW(363) { MeasureTrain<3>(call, QvmFunc363); }
ROW(364) { MeasureAgainstReferences<7>(call, QvmFunc364, call.Choice({-1, 0, 1})); }
ROW(365) { MeasureAgainstReferences<7>(call, QvmFunc365); }
ROW(366) { MeasureAgainstReferences<11>(call, QvmFunc366, Flag(call)); }

ROW(142) {
  const auto n = call.Int(16);
  // Nine doubles and four integers in all; r + 8 is passed last, after the integers.
  double* r = call.Output(9);
  int32_t* t = call.Output<int32_t>(4);
  call(QvmFunc142, call.Input(n, PulseTrain), n, r, r + 1, r + 2, r + 3, r + 4, r + 5, r + 6, r + 7,
       t, t + 1, t + 2, t + 3, r + 8);
}

ROW(2) {
  const auto n = call.Int(16);
  call(QvmFunc2, call.Input(n), n, call.Output(), call.Output());
}

template <class T, class Function>
void DecimateArray(Call& call, Function function) {
  const auto n = call.Int(16), factor = call.Int(3);
  // The guard keeps a hostile factor of 0 from dividing by zero here, before the export is
  // reached. Ordinarily 16 / 3 makes room for 5.
  call(function, call.Input<T>(n), n, factor, Flag(call),
       call.OrNull(call.Output<T>(factor > 0 ? n / factor : 0)));
}
ROW_LIKE(53, DecimateArray<double>);
ROW_LIKE(360, DecimateArray<Complex>);

template <class T, class Function>
void DecimateStream(Call& call, Function function) {
  // These two hold for all three blocks, while the length and the flag are drawn anew, so a block
  // can follow one of another length.
  const auto factor = call.Int(3), start = call.Int(1);
  for (int block = 0; block < 3; ++block) {
    const auto n = call.Int(5);
    call(function, call.Input<T>(n), n, factor, Flag(call), start, 0, call.Output<int32_t>());
  }
}
ROW_LIKE(417, DecimateStream<double>);
ROW_LIKE(418, DecimateStream<Complex>);

template <class Function>
void WithEndValues(Call& call, Function function) {
  const auto n = call.Int(9);
  call(function, call.Input(n), n, call.Real(0.5), call.Real(1), call.Real(2),
       call.OrNull(call.Output(n)));
}
ROW_LIKE(95, WithEndValues);
ROW_LIKE(56, WithEndValues);

ROW(367) {
  const auto n = call.Int(9), before = call.Int(2), after = call.Int(2);
  call(QvmFunc367, call.Input(n), n, call.Real(0.5), call.Input(before), before, call.Input(after),
       after, call.Choice({0, 1, 2, 3}), call.OrNull(call.Output(n)));
}

ROW(419) {
  const auto n = call.Int(16);
  call(QvmFunc419, call.Input(n), n, call.Real(0.1), call.Real(0.2), Flag(call), Flag(call),
       call.Output<int32_t>(), call.Output<int32_t>());
}

ROW(420) {
  for (int block = 0; block < 2; ++block) {
    // The integers per channel alternate 0, 1, 0 over the three channels, so both values occur
    // within one call.
    const auto channels = call.Int(3), n = call.Int(8);
    call(QvmFunc420, call.Input(Size(channels, n)), channels, n, call.Input(channels),
         call.Input(channels), call.Input<int32_t>(channels, [](int64_t c) { return c % 2; }),
         Flag(call), call.Output<int32_t>(channels), call.Output<int32_t>(channels));
  }
}

int32_t* RunStarts(Call& call, int64_t n, int64_t width) {
  // Runs of width samples with at least one sample between them number at most (n + 1) / (width +
  // 1): 5 for n = 16 and width = 2, where this makes room for 7. A width of -1 would make the
  // divisor 0, so widths below 1 get no elements.
  return call.Output<int32_t>(width > 0 ? n / (width + 1) + 2 : 0);
}

ROW(237) {
  const auto n = call.Int(16), width = call.Int(2);
  call(QvmFunc237, call.Input(n), n, call.Real(0.1), width, RunStarts(call, n, width),
       call.Output<int32_t>());
}

ROW(493) {
  for (int block = 0; block < 2; ++block) {
    const auto n = call.Int(8), width = call.Int(2);
    call(QvmFunc493, call.Input(n), n, call.Real(-0.5), width, Flag(call), Flag(call),
         RunStarts(call, n, width), call.Output<int32_t>());
  }
}

}  // namespace
}  // namespace quolsar::robustness
