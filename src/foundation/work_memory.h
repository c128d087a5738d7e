// Work memory: every heap block of the library comes from here, usually as a WorkArray.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "foundation/status.h"

namespace quolsar {

// Blocks are plain blocks of the C runtime's heap, so both families may be mixed with free(). The
// alignment arguments are not applied. A request for 0 bytes gives a valid block; a failure leaves
// null behind; giving back null does nothing.
StatusCode AllocWork(void** out, size_t bytes);
StatusCode FreeWork(void* block);

void* AllocAligned(size_t bytes, size_t alignment);
void FreeAligned(void* block);
StatusCode AllocAlignedWork(void** out, size_t bytes, size_t alignment);
// Keeps the contents up to the smaller size. On failure the old block is given back.
StatusCode ReallocAlignedWork(void** slot, size_t bytes, size_t alignment);
StatusCode FreeAlignedWork(void* block);

inline constexpr size_t kWorkAlignment = 32;

// Counts are 32-bit throughout the interface. Form a derived count in 64 bits, then test it here.
inline constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();
constexpr bool IsValidCount(int64_t count) { return count >= 0 && count <= kMaxCount; }

// No block, the caller's or the library's, may hold more bytes than a ptrdiff_t counts: the
// standard algorithms take `last - first` as one, and it would wrap. Only a 32-bit build meets
// this bound below 2^31 elements (at 2^28 doubles).
inline constexpr size_t kLargestBlock = std::numeric_limits<ptrdiff_t>::max();

// The size of `count` elements in bytes. An invalid count, or a size above kLargestBlock, gives
// kImpossibleSize, which every routine above refuses.
inline constexpr size_t kImpossibleSize = std::numeric_limits<size_t>::max();
constexpr size_t ByteCount(int64_t count, size_t elementSize) {
  size_t bytes = 0;
  if (!IsValidCount(count) || __builtin_mul_overflow(count, elementSize, &bytes) ||
      bytes > kLargestBlock) {
    return kImpossibleSize;
  }
  return bytes;
}

// Whether `count` elements of T fit in one block. A count below 1 is for the caller to judge.
template <class T>
constexpr bool FitsInBlock(int64_t count) {
  return count < 1 || ByteCount(count, sizeof(T)) != kImpossibleSize;
}

// Refuses a count below 1, then an array of the caller's too large to exist, before any element
// is read. One that passes can be indexed, and its pointers subtracted, without overflow.
template <class T>
constexpr StatusCode CheckArraySize(int64_t count) {
  if (count < 1) return status::SamplesNotPositive;
  return ByteCount(count, sizeof(T)) != kImpossibleSize ? status::Success : status::OutOfMemory;
}

// The same for a matrix: a side below 1, then a matrix too large to exist. One that passes can be
// indexed, and its elements counted, in 32 bits.
template <class T>
constexpr StatusCode CheckMatrixSize(int64_t rows, int64_t cols) {
  if (rows < 1 || cols < 1) return status::SamplesNotPositive;
  const bool fits = IsValidCount(rows) && IsValidCount(cols) &&
                    ByteCount(rows * cols, sizeof(T)) != kImpossibleSize;
  return fits ? status::Success : status::OutOfMemory;
}

// An uninitialised array that is given back at the end of its scope. It is false when its count is
// not valid or the heap refuses, so one that is true can be indexed in 32 bits.
template <class T>
class WorkArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  WorkArray() = default;

  explicit WorkArray(int64_t count) {
    void* block = nullptr;
    AllocWork(&block, ByteCount(count, sizeof(T)));
    Adopt(block, count);
  }

  WorkArray(int64_t rows, int64_t cols)
      : WorkArray(IsValidCount(rows) && IsValidCount(cols) ? rows * cols : -1) {}

  WorkArray(WorkArray&& other) noexcept { *this = std::move(other); }
  WorkArray& operator=(WorkArray&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
  }
  ~WorkArray() { FreeWork(data_); }

  // Keeps the contents up to the smaller size; a failure leaves the array false.
  [[nodiscard]] StatusCode Resize(int64_t count) {
    void* block = data_;
    const StatusCode result =
        ReallocAlignedWork(&block, ByteCount(count, sizeof(T)), kWorkAlignment);
    Adopt(block, count);
    return result;
  }

  // Hands the block over to the caller, who gives it back with FreeWork.
  [[nodiscard]] T* Release() {
    size_ = 0;
    return std::exchange(data_, nullptr);
  }

  explicit operator bool() const { return data_ != nullptr; }
  T& operator[](ptrdiff_t index) const { return data_[index]; }
  T* data() const { return data_; }
  int32_t size() const { return size_; }
  T* begin() const { return data_; }
  T* end() const { return data_ + size_; }

 private:
  void Adopt(void* block, int64_t count) {
    data_ = static_cast<T*>(block);
    size_ = block ? static_cast<int32_t>(count) : 0;
  }

  T* data_ = nullptr;
  int32_t size_ = 0;
};

}  // namespace quolsar
