// How to call the statistics, array and complex-number exports.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// f(x, n, rest...), where `rest` does not depend on n.
void OnArray(Call& call, auto function, auto... rest) {
  // The caller makes the arguments in rest before n is drawn here, so an array sized by n can't be
  // among them; Map and Normalize make theirs inside for that reason.
  const auto n = call.Int(19);
  call(function, call.Input(n), n, rest...);
}

void Reduce(Call& call, auto function) { OnArray(call, function, call.Output()); }
void ReduceToTwo(Call& call, auto function) {
  OnArray(call, function, call.Output(), call.Output());
}

// f(x, n, parameters..., out or null)
void Map(Call& call, auto function, auto... parameters) {
  const auto n = call.Int(19);
  call(function, call.Input(n), n, parameters..., call.OrNull(call.Output(n)));
}

void MapMatrix(Call& call, auto function, auto... parameters) {
  // The order matters, as n is computed from the rows and columns declared before it: 3 * 5 = 15.
  // The single auto also needs Int and Size to return the same type.
  const auto rows = call.Int(3), cols = call.Int(5), n = Size(rows, cols);
  call(function, call.Input(n), rows, cols, parameters..., call.OrNull(call.Output(n)));
}

// f(x, n, out or null, figures...)
void Normalize(Call& call, auto function, auto... figures) {
  const auto n = call.Int(19);
  call(function, call.Input(n), n, call.OrNull(call.Output(n)), figures...);
}

void NormalizeMatrix(Call& call, auto function, auto... figures) {
  const auto rows = call.Int(3), cols = call.Int(5), n = Size(rows, cols);
  call(function, call.Input(n), rows, cols, call.OrNull(call.Output(n)), figures...);
}

void Zip(Call& call, auto function) {
  const auto n = call.Int(19);
  // The output has no OrNull, unlike the one in Map.
  call(function, call.Input(n), call.Input(n), n, call.Output(n));
}

void ZipMatrices(Call& call, auto function) {
  const auto rows = call.Int(3), cols = call.Int(5), n = Size(rows, cols);
  call(function, call.Input(n), call.Input(n), rows, cols, call.Output(n));
}

void OfOneComplex(Call& call, auto function, auto... rest) {
  // The sample number is 3 - 4i, with modulus 5 and a negative imaginary part. Anything in rest
  // goes between it and the two outputs.
  call(function, call.Real(3), call.Real(-4), rest..., call.Output(), call.Output());
}

void OfTwoComplex(Call& call, auto function) {
  // The second number, 0.5 + 2i, travels as rest, so the export gets both numbers before its
  // outputs. It is nonzero, so dividing by it is defined.
  OfOneComplex(call, function, call.Real(0.5), call.Real(2));
}

void ZipComplex(Call& call, auto function) {
  const auto n = call.Int(19);
  // Real and imaginary parts are separate arrays, so two complex inputs take four arrays and the
  // result two, all of length n.
  call(function, call.Input(n), call.Input(n), call.Input(n), call.Input(n), n, call.Output(n),
       call.Output(n));
}

void MapComplex(Call& call, auto function, auto... parameters) {
  const auto n = call.Int(19);
  // Each part of the result has its own OrNull, so a call may ask for just one of them.
  call(function, call.Input(n), call.Input(n), n, parameters..., call.OrNull(call.Output(n)),
       call.OrNull(call.Output(n)));
}

ROW(240) { call(QvmFunc240, call.Int(-20003)); }

ROW_LIKE(122, Reduce);
ROW_LIKE(150, Reduce);
ROW_LIKE(170, Reduce);
ROW_LIKE(140, Reduce);
ROW_LIKE(184, ReduceToTwo);
ROW_LIKE(166, ReduceToTwo);
ROW(125) { OnArray(call, QvmFunc125, call.Int(5), call.Output()); }
ROW(124) { OnArray(call, QvmFunc124, call.Real(-1), call.Real(1), call.Int(6), call.Output()); }
ROW(90) {
  // Drawn first because it sizes both output arrays and is also passed after them. With 6 bins
  // over -1 to 1, each is a third wide.
  const auto bins = call.Int(6);
  OnArray(call, QvmFunc90, call.Real(-1), call.Real(1), call.Output<int32_t>(bins),
          call.Output(bins), bins);
}

ROW(29) { OnArray(call, QvmFunc29); }
ROW(155) { OnArray(call, QvmFunc155, call.Real(2)); }
// Not a Map row, because Map would allow a null output.
ROW(34) {
  const auto n = call.Int(19);
  call(QvmFunc34, call.Input(n), n, call.Output(n));
}
ROW(169) {
  const auto length = call.Int(5);
  // Start 14 and length 5 end exactly at sample 19, the length OnArray uses. The length is a
  // local, so the output array and the argument agree.
  OnArray(call, QvmFunc169, call.Int(14), length, call.Output(length));
}

ROW_LIKE(1, Map);
ROW_LIKE(128, Map);
ROW_LIKE(149, Map);
// 19 equals the length of the array in Map, so the parameter sits right at the edge of the data.
ROW(156) { Map(call, QvmFunc156, call.Int(19)); }
ROW(160) { Map(call, QvmFunc160, call.Choice({0, 1})); }
ROW(30) { Map(call, QvmFunc30, call.Real(0.5), call.Real(-0.5)); }
ROW(115) { Map(call, QvmFunc115, call.Real(2), call.Real(1)); }
ROW(116) { MapMatrix(call, QvmFunc116, call.Real(2), call.Real(1)); }
ROW(135) {
  // One draw sizes the array and is passed as its count, so the two can't disagree.
  const auto count = call.Int(4);
  Map(call, QvmFunc135, call.Input(count), count);
}
ROW(136) {
  const auto count = call.Int(4);
  MapMatrix(call, QvmFunc136, call.Input(count), count);
}

ROW_LIKE(3, Zip);
ROW_LIKE(167, Zip);
ROW_LIKE(126, Zip);
ROW_LIKE(57, Zip);
ROW_LIKE(4, ZipMatrices);
ROW_LIKE(168, ZipMatrices);
ROW_LIKE(127, ZipMatrices);
ROW_LIKE(58, ZipMatrices);

ROW(171) {
  const auto rows = call.Int(3), cols = call.Int(5);
  call(QvmFunc171, call.Input(Size(rows, cols)), rows, cols, call.Output());
}
ROW(120) {
  // Each value is followed by its integer index. The matrix export 121 has two indices after each
  // value, so it can't share this call.
  OnArray(call, QvmFunc120, call.Output(), call.Output<int32_t>(), call.Output(),
          call.Output<int32_t>());
}
ROW(121) {
  const auto rows = call.Int(3), cols = call.Int(5);
  // Each use makes a new output, so the four indices don't share storage.
  const auto index = [&] { return call.Output<int32_t>(); };
  call(QvmFunc121, call.Input(Size(rows, cols)), rows, cols, call.Output(), index(), index(),
       call.Output(), index(), index());
}

ROW(132) { Normalize(call, QvmFunc132, call.Output(), call.Output()); }
ROW(143) { Normalize(call, QvmFunc143, call.Output()); }
ROW(153) { Normalize(call, QvmFunc153, call.Output(), call.Output()); }
ROW(133) { NormalizeMatrix(call, QvmFunc133, call.Output(), call.Output()); }
ROW(144) { NormalizeMatrix(call, QvmFunc144, call.Output()); }
ROW(154) { NormalizeMatrix(call, QvmFunc154, call.Output(), call.Output()); }

ROW_LIKE(38, OfTwoComplex);
ROW_LIKE(51, OfTwoComplex);
ROW_LIKE(46, OfTwoComplex);
ROW_LIKE(40, OfTwoComplex);
ROW_LIKE(49, OfOneComplex);
ROW_LIKE(50, OfOneComplex);
ROW_LIKE(42, OfOneComplex);
ROW_LIKE(44, OfOneComplex);
ROW_LIKE(45, OfOneComplex);
ROW_LIKE(172, OfOneComplex);
ROW_LIKE(174, OfOneComplex);
// The extra 1.5 goes in as rest, ahead of the outputs.
ROW(48) { OfOneComplex(call, QvmFunc48, call.Real(1.5)); }

ROW_LIKE(39, ZipComplex);
ROW_LIKE(52, ZipComplex);
ROW_LIKE(47, ZipComplex);
ROW_LIKE(41, ZipComplex);
ROW_LIKE(173, MapComplex);
ROW_LIKE(232, MapComplex);
// The four parameters come after n and before the two optional outputs.
ROW(43) { MapComplex(call, QvmFunc43, call.Real(1), call.Real(2), call.Real(3), call.Real(4)); }

}  // namespace
}  // namespace quolsar::robustness
