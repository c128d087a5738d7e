// Watches the library's heap requests and makes chosen ones fail.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quolsar {

// While a probe exists it sees the library's heap requests on its own thread; the newest, if
// there are several.
class HeapProbe {
 public:
  HeapProbe();
  ~HeapProbe();
  HeapProbe(const HeapProbe&) = delete;
  HeapProbe& operator=(const HeapProbe&) = delete;

  int failingRequest = 0;            // which request to refuse, counted from 1; 0 for none
  size_t largestGranted = SIZE_MAX;  // any larger request is refused
  int fillByte = -1;  // what new blocks are filled with; -1 to leave them as they come

  int requests = 0;
  int refusals = 0;
  int liveBlocks = 0;  // taken less given back
  size_t bytesGranted = 0;

 private:
  HeapProbe* outer_;
};

}  // namespace quolsar
