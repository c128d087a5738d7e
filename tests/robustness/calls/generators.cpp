// How to call the generators of noise, waves and patterns.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

int64_t Seed(Call& call) { return call.Int(7); }
int32_t Reset(Call& call) { return call.Choice({0, 1}); }

// n first, then the arguments given, then n outputs of type T.
template <class T = double, class Function, class... Arguments>
void Generate(Call& call, Function function, Arguments... arguments) {
  const auto n = call.Int(15);
  call(function, n, arguments..., call.Output<T>(n));
}

ROW(84) { Generate(call, QvmFunc84, call.Real(2), Seed(call)); }
ROW(182) { Generate(call, QvmFunc182, Seed(call)); }
ROW(185) { Generate(call, QvmFunc185, call.Real(2), Seed(call)); }
ROW(387) { Generate(call, QvmFunc387, call.Real(2), Seed(call)); }
ROW(388) { Generate(call, QvmFunc388, call.Int(8), Seed(call), Reset(call)); }
ROW(389) { Generate(call, QvmFunc389, call.Real(20), Seed(call), Reset(call)); }
ROW(390) {
  Generate<int32_t>(call, QvmFunc390, call.Int(40), call.Real(0.7), Seed(call), Reset(call));
}
ROW(414) { Generate<int32_t>(call, QvmFunc414, call.Real(0.3), Seed(call), Reset(call)); }
ROW(412) { Generate(call, QvmFunc412, call.Int(3), Reset(call)); }
ROW(413) { Generate(call, QvmFunc413, call.Real(0.3), Reset(call)); }

template <class T>
void Shuffle(Call& call, QvmStatus(QVM_CALL* function)(T*, int32_t, int32_t, int32_t*)) {
  const auto n = call.Int(15);
  call(function, call.Input<T>(n), n, Seed(call), call.Output<int32_t>(n));
}
ROW_LIKE(396, Shuffle);
ROW_LIKE(397, Shuffle);
ROW_LIKE(398, Shuffle);

template <class Function, class... Arguments>
void Wave(Call& call, Function function, Arguments... arguments) {
  Generate(call, function, call.Real(2), call.Real(0.1), call.Input(1), arguments...);
}
ROW_LIKE(159, Wave);
ROW_LIKE(179, Wave);
ROW_LIKE(151, Wave);
ROW(165) { Wave(call, QvmFunc165, call.Real(30)); }
ROW(9) {
  const auto size = call.Int(5);
  Wave(call, QvmFunc9, call.Input(size), size, call.Choice({0, 1}));
}

ROW(158) { Generate(call, QvmFunc158, call.Real(2), call.Real(30), call.Real(3)); }
ROW(28) { Generate(call, QvmFunc28, call.Real(2), call.Real(0.1), call.Real(0.3)); }
ROW(141) { Generate(call, QvmFunc141, call.Real(2), call.Int(3), call.Int(4)); }
ROW(93) { Generate(call, QvmFunc93, call.Real(2), call.Int(3)); }
ROW(145) { Generate(call, QvmFunc145, call.Real(2), call.Real(5)); }
ROW(178) { Generate(call, QvmFunc178, call.Real(2)); }

template <class Function, class... Arguments>
void TimedPattern(Call& call, Function function, Arguments... arguments) {
  Generate(call, function, call.Real(2), call.Real(1), call.Real(0.25), arguments...);
}
ROW_LIKE(157, TimedPattern);
ROW(349) { TimedPattern(call, QvmFunc349, call.Int(4)); }
ROW(347) { TimedPattern(call, QvmFunc347, call.Real(0.5)); }
ROW(348) { TimedPattern(call, QvmFunc348, call.Real(0.5), call.Real(0.3), call.Real(6)); }
ROW(350) { TimedPattern(call, QvmFunc350, call.Real(2), call.Real(0.3)); }

}  // namespace
}  // namespace quolsar::robustness
