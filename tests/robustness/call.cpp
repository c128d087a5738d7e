// The values that a Call hands out, and the checks that it makes on each call.
#include "robustness/call.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "foundation/constants.h"
#include "foundation/thread_state.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quolsar::robustness {
namespace {

constexpr int32_t kMinInt = -kMaxCount - 1;
// 65536 squared wraps to 0, and four times 2^30 + 1 to 4.
constexpr int32_t kHostileInts[] = {-1,      0, 1, 2, 3, 65536, kMaxCount, (1 << 30) + 1,
                                    kMinInt, 4, 5, 33};
constexpr int32_t kHostileCodes[] = {-1, 9, 1000, kMaxCount, kMinInt};
// Among them are the smallest subnormal, 1e-20, which vanishes when added to 1, 3e9, which does
// not fit in an int32_t, and 1e160, whose square overflows.
constexpr double kHostileReals[] = {kNan, kInfinity, -kInfinity, 1e308, -1e308, 5e-324, -1e-310,
                                    0,    1,         -1,         0.5,   1e-20,  3e9,    1e160};
constexpr int kHostileRealCount = std::size(kHostileReals);

// How a hostile value enters an array.
enum class Spread { First, Middle, Last, Everywhere, AsFactor };
// Must match the number of enumerators, as picks are decoded by dividing by it. AsFactor has to
// stay last: arrays of integers leave it out by using one spread fewer.
constexpr int kSpreadCount = 5;

// Longer arrays, and larger heap blocks, only cost time.
constexpr int64_t kLongestArray = 20'000;
constexpr size_t kLargestBlock = 8 << 20;

// The pick that means "take the value from the steering bytes".
constexpr int kFreeValue = -1;

// Set by Run for as long as the row is running, so that CurrentCall can name it from anywhere on
// this thread.
thread_local const Call* running = nullptr;

// Leaves the array alone for AsFactor, which the caller applies. With a single element, first,
// middle and last all mean that one.
template <class T>
void SpreadOver(std::span<T> values, Spread spread, T hostile) {
  if (values.empty()) return;
  if (spread == Spread::First) values.front() = hostile;
  if (spread == Spread::Middle) values[values.size() / 2] = hostile;
  if (spread == Spread::Last) values.back() = hostile;
  if (spread == Spread::Everywhere) std::fill(values.begin(), values.end(), hostile);
}

// Indexed by the enumerator, so the names follow the order of Spread.
const char* NameOf(Spread spread) {
  constexpr const char* kNames[] = {" first", " middle", " last", " all", " times"};
  return kNames[static_cast<int>(spread)];
}

// A zeroed block.
#ifdef _WIN32
std::byte* TakeBlock(size_t bytes) {
  constexpr size_t kPage = 4096;
  // Reserves one page more than it commits, and puts the block at the end of the committed part.
  // For 24 bytes the span is 4096 and the block starts at 4072, so its end meets the inaccessible
  // page. For 0 bytes nothing is committed, and any access faults.
  const size_t span = (bytes + kPage - 1) / kPage * kPage;
  auto* base =
      static_cast<std::byte*>(VirtualAlloc(nullptr, span + kPage, MEM_RESERVE, PAGE_NOACCESS));
  if (!base || (span > 0 && !VirtualAlloc(base, span, MEM_COMMIT, PAGE_READWRITE))) std::abort();
  return base + span - bytes;
}
#else
std::byte* TakeBlock(size_t bytes) { return new std::byte[bytes](); }
#endif

}  // namespace

#ifdef _WIN32
void Call::GiveBack::operator()(std::byte* block) const {
  MEMORY_BASIC_INFORMATION region;
  // The block starts somewhere inside its reservation, but VirtualFree wants the base, and a size
  // of 0 with MEM_RELEASE.
  VirtualQuery(block, &region, sizeof region);
  VirtualFree(region.AllocationBase, 0, MEM_RELEASE);
}
#else
void Call::GiveBack::operator()(std::byte* block) const { delete[] block; }
#endif

int64_t Size(int64_t rows, int64_t cols, int64_t layers) {
  if (rows < 1 || cols < 1 || layers < 1) return 0;
  // Multiplied as doubles, so the product cannot wrap: 65536 x 65536 gives 2^32. The cap of 2^40
  // still lies above kMaxCount, so a capped length still counts as impossible.
  return static_cast<int64_t>(std::min(1.0 * rows * cols * layers, 0x1p40));
}

std::map<int, Row>& Table() {
  // Local to the function because the ROW macro fills the table while globals are initialized, in
  // no fixed order between files. The first use constructs it.
  static std::map<int, Row> table;
  return table;
}

// The text belongs to the running Call, so the pointer is good only until the description grows or
// the row ends.
const char* CurrentCall() { return running ? running->description().c_str() : nullptr; }

int64_t Call::Int(int32_t ordinary, int32_t limit) {
  constexpr int kListed = std::size(kHostileInts);
  // Pick 0 is the ordinary value, 1 to 12 the listed ones, 13 the ordinary value plus 1 and 14 the
  // same minus 1.
  const int pick = Pick({1, kListed + 3, true});
  int64_t value = ordinary;
  if (pick == kFreeValue) {
    value = NextByte() - 8;
    // Bytes give -8 to 200 directly, and the rest land around the ordinary value, from 23 below it
    // to 23 above.
    if (value > 200) value = ordinary + value - 224;
  } else if (pick > kListed) {
    value += pick == kListed + 1 ? 1 : -1;
  } else if (pick > 0) {
    value = kHostileInts[pick - 1];
  }
  value = std::clamp<int64_t>(value, -int64_t{limit} - 1, limit);
  // Pick has just recorded this draw, so its number is the size less one. This comes after the
  // clamp, as an oversized count ignores the limit.
  if (oversized_ && std::ranges::count(oversized_->draws, draws_.size() - 1) > 0)
    value = oversized_->value;
  Note(value);
  return value;
}

// All valid codes count as ordinary, so picks below their number select one of them, and the
// hostile codes follow.
int32_t Call::Choice(const std::vector<int32_t>& valid) {
  const int count = static_cast<int>(valid.size());
  const int pick = Pick({count, count + static_cast<int>(std::size(kHostileCodes)), false});
  const int32_t value = pick == kFreeValue ? NextByte() % 100
                        : pick < count     ? valid[pick]
                                           : kHostileCodes[pick - count];
  Note(value);
  return value;
}

double Call::Real(double ordinary) {
  const int pick = Pick({1, kHostileRealCount + 1, false});
  const double value = pick == kFreeValue ? FreeReal(ordinary)
                       : pick == 0        ? ordinary
                                          : kHostileReals[pick - 1];
  Note(value);
  return value;
}

void Call::Spoil(std::span<double> values) {
  // One untouched option, then five spreads for each of 14 values. Pick 8 becomes 7, which is
  // spread 2 (last) and value 1 (infinity).
  const int pick = Pick({1, kHostileRealCount * kSpreadCount + 1, false});
  if (pick == kFreeValue) {
    // Small integers make for ties, exact zeros and singular matrices.
    const bool integers = NextByte() % 2 == 0;
    description_ += integers ? " integers:" : " values:";
    // At most 100 elements take steering bytes. About three in four of the others' bytes leave a
    // value as it is, and once the bytes run out the zeros do so too; in the integer case they
    // give -3.
    for (double& value : values.first(std::min<size_t>(values.size(), 100))) {
      value = integers ? NextByte() % 7 - 3 : NextByte() < 192 ? value : FreeReal(value);
      Note(value);
    }
  } else if (pick > 0) {
    const auto spread = static_cast<Spread>((pick - 1) % kSpreadCount);
    const double hostile = kHostileReals[(pick - 1) / kSpreadCount];
    description_ += NameOf(spread);
    Note(hostile);
    SpreadOver(values, spread, hostile);
    // SpreadOver has done the rest; a factor is applied here, to every element.
    if (spread != Spread::AsFactor) return;
    for (double& value : values) value *= hostile;
  }
}

void Call::Spoil(std::span<int32_t> values) {
  constexpr int kIntSpreads = kSpreadCount - 1;
  const int pick = Pick({1, static_cast<int>(std::size(kHostileInts)) * kIntSpreads + 1, false});
  if (pick == kFreeValue) {
    // Values from -1 to 10, small enough to be plausible as indices or counts.
    for (int32_t& value : values) Note(value = NextByte() % 12 - 1);
  } else if (pick > 0) {
    const auto spread = static_cast<Spread>((pick - 1) % kIntSpreads);
    const int32_t hostile = kHostileInts[(pick - 1) / kIntSpreads];
    description_ += NameOf(spread);
    Note(hostile);
    SpreadOver(values, spread, hostile);
  }
}

// Records the draw before choosing, as the drivers read the options from draws() and Int finds its
// own number there. Unsteered, a missing pick means 0, the ordinary value. kFreeValue comes from
// steered calls alone.
int Call::Pick(Draw draw) {
  const size_t index = draws_.size();
  draws_.push_back(draw);
  if (!steered_) return index < picks_.size() ? picks_[index] % draw.options : 0;

  // Mostly ordinary, or hardly a call would get past its first check.
  const uint8_t byte = NextByte();
  // 160 of 256 bytes stay ordinary, 40 pick among all options, and 56 ask for a free value.
  if (byte < 160) return byte % draw.ordinary;
  return byte < 200 ? NextByte() % draw.options : kFreeValue;
}

uint8_t Call::NextByte() {
  // Zeros after the end make the remaining picks ordinary, so short input still gives a complete
  // row.
  if (bytes_.empty()) return 0;
  const uint8_t byte = bytes_.front();
  bytes_ = bytes_.subspan(1);
  return byte;
}

double Call::NextRandom() {
  randomState_ = randomState_ * 6364136223846793005u + 1442695040888963407u;
  // The top 53 bits, scaled to [0, 2) and shifted to [-1, 1). The state starts at 1 in every Call,
  // so equal draws fill arrays with equal values.
  return static_cast<double>(randomState_ >> 11) * 0x1p-52 - 1;
}

double Call::FreeReal(double ordinary) {
  const int kind = NextByte() % 5;
  const int amount = NextByte() - 128;
  // In turn: quarters from -32 to 31.75, a factor from -1 to about 2.98, powers of two from -32 to
  // 31, and powers from -1024 to 1016, which reach both ends of the range.
  if (kind == 0) return amount / 4.0;
  if (kind == 1) return ordinary * (1 + amount / 64.0);
  if (kind == 2) return std::ldexp(ordinary, amount / 4);
  if (kind == 3) return std::ldexp(ordinary, amount * 8);
  // Adding 128 restores the byte just read, which becomes the top one. Seven more complete an
  // arbitrary bit pattern, NaN and infinity included.
  uint64_t bits = amount + 128;
  for (int i = 1; i < 8; ++i) bits = bits << 8 | NextByte();
  return std::bit_cast<double>(bits);
}

void Call::Note(double value) {
  char text[32];
  // 17 digits identify a double exactly. The longest text, with its space, sign and exponent,
  // takes 25 characters.
  std::snprintf(text, sizeof text, " %.17g", value);
  description_ += text;
}

void* Call::NewArray(int64_t length, size_t elementSize, bool holdsReals) {
  description_ += " [" + std::to_string(length) + "]";
  if (oversized_) return NewArrayForOversizedCount(length, elementSize, holdsReals);
  // A long array gets a block of no bytes and has its call skipped. An impossible one gets the
  // same block, but its call goes ahead and must not touch it. Both flags last for the rest of the
  // row.
  hasLongArray_ |= length > kLongestArray;
  hasImpossibleArray_ |= length > kMaxCount;
  const size_t bytes = length < 0 || length > kLongestArray ? 0 : length * elementSize;
  arrays_.push_back({std::unique_ptr<std::byte[], GiveBack>(TakeBlock(bytes)), bytes, holdsReals});
  return arrays_.back().block.get();
}

// Without calls, an array is a placeholder of its own address.
void* Call::NewArrayForOversizedCount(int64_t length, size_t elementSize, bool holdsReals) {
  // Judged by bytes, not elements: 2^28 doubles are 2^31 bytes, one more than allowed. Computed as
  // a double so that it cannot wrap.
  Array array = {.holdsReals = holdsReals,
                 .isLong = length > kLongestArray,
                 .isOversized = 1.0 * length * elementSize > kMaxCount};
  std::byte* address;
  if (oversized_->makeCalls) {
    array.bytes = array.isLong ? 0 : std::max<int64_t>(length, 0) * elementSize;
    array.block.reset(address = TakeBlock(array.bytes));
  } else {
    // Each placeholder needs an address of its own, as that is how a call's arguments are matched
    // to their arrays. Its byte count stays 0, so Input fills nothing.
    address = placeholders_.emplace_back(std::make_unique<std::byte>()).get();
  }
  array.address = address;
  arrays_.push_back(std::move(array));
  return address;
}

// A later call of the row may be given the same arrays without the impossible one, so none is made.
bool Call::BeginCall(std::span<const void* const> handed) {
  // Reads skipping_ before it is updated below: the first call after an impossible array is drawn
  // may go ahead, and the calls after it are skipped.
  bool goesAhead = !skipping_ && (!hasLongArray_ || hasImpossibleArray_);
  if (oversized_) goesAhead = BeginCallWithOversizedCount(handed);
  skipping_ = hasLongArray_;
  refusalsBefore_ = probe_->refusals;
  description_ += ';';
  static const bool tracing = std::getenv("QUOLSAR_TRACE_CALLS") != nullptr;
  // Printed before the call, so that the last line names a call that crashes.
  if (tracing) std::fprintf(stderr, "%s\n", description_.c_str());
  callsMade_ += goesAhead;
  return goesAhead;
}

// A call before the first that is handed an oversized array cannot be made with a long one, and
// then nothing is made.
bool Call::BeginCallWithOversizedCount(std::span<const void* const> handed) {
  bool handsLong = false, handsOversized = false;
  for (const Array& array : arrays_) {
    // Arrays of the row that this call is not handed have no say in it.
    if (std::find(handed.begin(), handed.end(), array.address) == handed.end()) continue;
    handsLong |= array.isLong;
    handsOversized |= array.isOversized;
  }
  const int number = callsBegun_++;
  if (handsOversized && oversizedCall_ < 0) oversizedCall_ = number;
  const bool isTested = number == oversizedCall_;
  // Once an earlier call cannot be made, the tested one might depend on what it would have
  // produced, so it is not made either.
  blocked_ |= handsLong && !isTested;
  madeOversizedCall_ |= oversized_->makeCalls && !blocked_ && isTested;
  // Calls before the tested one go ahead to prepare for it, then the tested one itself; later ones
  // do not. Without makeCalls the number of that call is still recorded.
  return oversized_->makeCalls && !blocked_ && (oversizedCall_ < 0 || isTested);
}

void Call::EndCall(QvmStatus result) {
  returned_.push_back(result);
  // The count has already moved on, so this call's number is one less. Success would mean
  // accepting an array too large for the DLL.
  if (oversized_ && callsBegun_ - 1 == oversizedCall_ && result >= 0) {
    complaint_ = "an array of more than 2^31 - 1 bytes gave status " + std::to_string(result);
  }
  if (firstError_ == 0 && result < 0) firstError_ = result;
  // The counter was saved by BeginCall, so this sees refusals during this call alone. Such a call
  // has to report the lack of memory, or the status set through AcceptWithoutMemory.
  if (probe_->refusals > refusalsBefore_ && result != QvmOutOfMemory &&
      result != otherMemoryStatus_) {
    complaint_ = "a refused heap request gave status " + std::to_string(result);
  }
}

std::string Call::Run(int number, HeapProbe& probe) {
  description_ = "QvmFunc" + std::to_string(number) + ", as drawn:";
  probe.largestGranted = kLargestBlock;
  probe_ = &probe;
  running = this;
  Table().at(number)(*this);
  // Must come before the blocks are counted, or the thread's own state would look like a leak.
  ReleaseThreadState();
  running = nullptr;

  // The DLL keeps each thread's records, and the blocks they hold, until the thread ends.
#ifndef _WIN32
  if (probe.liveBlocks != 0) complaint_ = std::to_string(probe.liveBlocks) + " blocks left behind";
#endif
  return complaint_.empty() ? "" : description_ + " " + complaint_;
}

std::vector<double> Call::Results() const {
  std::vector<double> results = returned_;
  for (const Array& array : arrays_) {
    const std::byte* bytes = array.block.get();
    // Doubles are compared as values, and other types byte by byte, which needs no knowledge of
    // the type. An array without a block has 0 bytes and adds nothing.
    if (array.holdsReals) {
      const auto* reals = reinterpret_cast<const double*>(bytes);
      results.insert(results.end(), reals, reals + array.bytes / sizeof(double));
    } else {
      for (size_t i = 0; i < array.bytes; ++i) results.push_back(std::to_integer<int>(bytes[i]));
    }
  }
  return results;
}

}  // namespace quolsar::robustness
