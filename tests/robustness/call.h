// The table of how to call each export. A row draws its arguments from a Call, giving an ordinary
// value for each and the documented length of each array, and makes the call through it:
//
//   ROW(135) {
//     const auto n = call.Int(16), count = call.Int(3);
//     call(QvmFunc135, call.Input(n), n, call.Input(count), count, call.OrNull(call.Output(n)));
//   }
//
// With its ordinary values, in every combination of its choices, a row must succeed. The drivers
// then replace values with hostile ones, and refuse heap requests; against the DLL they only
// replace values, as refusing requests needs the heap routines wrapped at link time (Linux). A row
// may make several calls (create, design, filter, free; two blocks of a stream), and must free
// whatever it was handed.
#pragma once

#include <quolsar/quolsar.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/complex.h"
#include "foundation/work_memory.h"
#include "support/heap_probe.h"

namespace quolsar::robustness {

// The length of a matrix: 0 if a side is below 1, and free of overflow.
int64_t Size(int64_t rows, int64_t cols, int64_t layers = 1);

// One argument that a row drew. Its first `ordinary` options are valid, the others hostile.
struct Draw {
  int ordinary;
  int options;
  bool isInt;
};

// Which option each draw takes, in the order of drawing; 0 for those beyond the end.
using Picks = std::vector<int>;

// Counts too large for the DLL: each draw numbered in `draws` takes `value`, whatever its limit, so
// that counts whose product sizes an array are raised together. Arrays too long to be made are on
// memory that faults at any access. The first call handed one of more than 2^31 - 1 bytes is made,
// after the calls before it, and must refuse it; the calls after it are not made. Without
// `makeCalls`, none is: the row only shows whether there is such a call.
struct Oversized {
  std::vector<size_t> draws;
  int64_t value;
  bool makeCalls = true;
};

class Call {
 public:
  explicit Call(Picks picks) : picks_(std::move(picks)) {}
  Call(Picks picks, Oversized oversized) : picks_(std::move(picks)), oversized_(oversized) {}
  // The bytes steer every draw, and may give it a value outside its options.
  explicit Call(std::span<const uint8_t> bytes) : bytes_(bytes), steered_(true) {}

  // A count, order, index or seed; 64 bits wide so that lengths can be formed from it. Where a huge
  // value is valid and merely takes very long, `limit` bounds the magnitude.
  int64_t Int(int32_t ordinary, int32_t limit = kMaxCount);
  // A code or a flag, with its valid values (or one for each path through the code).
  int32_t Choice(const std::vector<int32_t>& valid);
  double Real(double ordinary);
  Complex ComplexValue(Complex ordinary) { return {Real(ordinary.re), Real(ordinary.im)}; }

  // Arrays are blocks of exactly `length` elements (none if that is negative). An array of
  // more than 2^31 - 1 elements cannot exist, so a call that would need one must leave it
  // untouched. Any other call with a very long array is skipped.
  //
  // Input: of double, Complex or int32_t, from element(i); by default random in [-1, 1).
  template <class T = double>
  T* Input(int64_t length, const std::type_identity_t<std::function<T(int64_t)>>& element = {}) {
    T* array = Output<T>(length);
    const size_t count = arrays_.back().bytes / sizeof(T);
    for (size_t i = 0; i < count; ++i) array[i] = element ? element(i) : Random<T>();
    if constexpr (std::is_same_v<T, int32_t>) {
      Spoil({array, count});
    } else {
      Spoil({Parts(array), count * kPartCount<T>});
    }
    return array;
  }

  // Output: of any type, zeroed. Pointers must not be kept in one, as its bytes are compared.
  template <class T = double>
  T* Output(int64_t length = 1) {
    constexpr bool holdsReals = std::is_same_v<T, double> || std::is_same_v<T, Complex>;
    return static_cast<T*>(NewArray(length, sizeof(T), holdsReals));
  }

  // For an array that the call does not use in the case drawn, so that its length is not the call's
  // to check.
  template <class T>
  T* Unused(T* array) {
    for (Array& each : arrays_) each.isOversized &= each.address != array;
    return array;
  }

  // For a pointer that may be null.
  template <class T>
  T* OrNull(T* pointer) {
    return Pick({2, 2, false}) == 0 ? pointer : nullptr;
  }

  // Calls an export. A skipped call gives -1 or null. Call the exports that free things, and any
  // other whose result is not a status, a value or a new object, directly.
  template <class Function, class... Arguments>
  auto operator()(Function function, Arguments... arguments) {
    using Result = decltype(function(arguments...));
    const void* const handed[] = {nullptr, AddressOf(arguments)...};
    if constexpr (std::is_void_v<Result>) {
      if (BeginCall(handed)) function(arguments...);
    } else if constexpr (std::is_pointer_v<Result>) {
      if (!BeginCall(handed)) return Result{};
      const Result object = function(arguments...);
      EndCall(object ? status::Success : status::OutOfMemory);
      return object;
    } else {
      if (!BeginCall(handed)) return Result{-1};
      const Result result = function(arguments...);
      EndCall(result);
      return result;
    }
  }

  // For the few exports that answer a refused heap request with something other than -20001.
  void AcceptWithoutMemory(QvmStatus code) { otherMemoryStatus_ = code; }

  // The rest is for the drivers.

  // Runs the row under `probe`, then drops the thread's state. Returns what went wrong, if
  // anything.
  std::string Run(int number, HeapProbe& probe);
  const std::vector<Draw>& draws() const { return draws_; }
  QvmStatus firstError() const { return firstError_; }
  // How many calls went ahead.
  int callsMade() const { return callsMade_; }
  const std::string& description() const { return description_; }
  // With a count too large for the DLL: whether a call is handed an array of more than 2^31 - 1
  // bytes, and whether that call was made.
  bool handsOversizedArray() const { return oversizedCall_ >= 0; }
  bool madeOversizedCall() const { return madeOversizedCall_; }
  // Every result, and every array as the row left it.
  std::vector<double> Results() const;

 private:
  // Without a sanitizer, an array ends where an inaccessible page begins, so that a read or a
  // write past its end faults at once.
  struct GiveBack {
    void operator()(std::byte* block) const;
  };
  struct Array {
    std::unique_ptr<std::byte[], GiveBack> block;
    size_t bytes;
    bool holdsReals;
    const void* address = nullptr;
    bool isLong = false;
    bool isOversized = false;
  };

  template <class T>
  static const void* AddressOf(T argument) {
    if constexpr (std::is_pointer_v<T> && std::is_object_v<std::remove_pointer_t<T>>) {
      return argument;
    } else {
      return nullptr;
    }
  }

  template <class T>
  T Random() {
    if constexpr (std::is_same_v<T, Complex>)
      return {NextRandom(), NextRandom()};
    else
      return static_cast<T>(NextRandom());
  }

  int Pick(Draw draw);
  uint8_t NextByte();
  double NextRandom();
  double FreeReal(double ordinary);
  void Note(double value);
  void* NewArray(int64_t length, size_t elementSize, bool holdsReals);
  void* NewArrayForOversizedCount(int64_t length, size_t elementSize, bool holdsReals);
  void Spoil(std::span<double> values);
  void Spoil(std::span<int32_t> values);
  bool BeginCall(std::span<const void* const> handed);
  bool BeginCallWithOversizedCount(std::span<const void* const> handed);
  void EndCall(QvmStatus result);
  void EndCall(double result) { returned_.push_back(result); }

  Picks picks_;
  std::span<const uint8_t> bytes_;
  bool steered_ = false;
  uint64_t randomState_ = 1;

  std::vector<Draw> draws_;
  std::vector<Array> arrays_;
  std::vector<double> returned_;
  std::string description_;
  std::string complaint_;
  bool hasLongArray_ = false;
  bool hasImpossibleArray_ = false;
  bool skipping_ = false;
  int callsMade_ = 0;
  HeapProbe* probe_ = nullptr;
  int refusalsBefore_ = 0;
  QvmStatus firstError_ = 0;
  QvmStatus otherMemoryStatus_ = QvmOutOfMemory;

  std::optional<Oversized> oversized_;
  std::vector<std::unique_ptr<std::byte>> placeholders_;
  int callsBegun_ = 0;
  int oversizedCall_ = -1;
  bool madeOversizedCall_ = false;
  bool blocked_ = false;
};

using Row = void (*)(Call&);

// The rows, by export number.
std::map<int, Row>& Table();

// The description of the row that this thread is running, or null.
const char* CurrentCall();

}  // namespace quolsar::robustness

#define ROW(number)                                                         \
  void Row##number(Call& call);                                             \
  const bool kHasRow##number = Table().emplace(number, Row##number).second; \
  void Row##number(Call& call)

// For a family of exports that are called alike: ROW_LIKE(3, Zip) runs Zip(call, QvmFunc3).
#define ROW_LIKE(number, shape)                 \
  ROW(number) { shape(call, QvmFunc##number); } \
  static_assert(true)
