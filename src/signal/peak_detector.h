// Finds the peaks or valleys of a stream as the vertices of parabolas fitted to a sliding window.
#pragma once

#include "foundation/thread_state.h"
#include "foundation/work_memory.h"

namespace quolsar {

struct PeakRequest {
  const double* x;
  int32_t n;
  double threshold;
  int32_t width;
  int32_t polarity;  // a QvmExtremum
  bool initialize;
  bool endOfData;
};

// After a successful call each array has `count` entries, and is null if there are none.
struct PeakResults {
  int32_t count = 0;
  WorkArray<double> locations;
  WorkArray<double> amplitudes;
  WorkArray<double> secondDerivatives;
};

// Takes the next block of the thread's stream. An error, like the end of the data, ends the stream.
StatusCode DetectPeaks(const PeakRequest& request, ThreadState* thread, PeakResults* results);

}  // namespace quolsar
