// The libFuzzer target: two bytes choose a row of the call table, and the rest steer its arguments.
// To see the arguments of a finding, run it with QUOLSAR_TRACE_CALLS=1.
#include <cstdio>
#include <cstdlib>

#include "robustness/call.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quolsar::robustness;
  if (size < 2) return 0;
  const int number = (data[0] + 256 * data[1]) % 512;
  if (!Table().contains(number)) return 0;

  Call call(std::span(data + 2, size - 2));
  quolsar::HeapProbe probe;
  if (const std::string complaint = call.Run(number, probe); !complaint.empty()) {
    std::fprintf(stderr, "%s\n", complaint.c_str());
    std::abort();
  }
  return 0;
}
