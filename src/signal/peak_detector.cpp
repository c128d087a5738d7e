// The samples of a call are the history, which is the last window of the call before, followed by
// the new ones. Every window position of the stream is so fitted exactly once.
#include "signal/peak_detector.h"

#include <quolsar/signals.h>

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"
#include "linalg/svd_measures.h"

namespace quolsar {

struct PeakDetectorState {
  // value + slope t + curvature t², with t counted from the middle of the window
  struct Parabola {
    double value;
    double slope;
    double curvature;
  };

  int32_t width = 0;
  int64_t windowsDone = 0;
  bool wasRising = false;
  Parabola previousFit = {};
  double lastReported = -kInfinity;  // the last location that an earlier call returned

  // In the workspace.
  double* fitMatrix = nullptr;  // 3 rows of `width`
  double* windowCopy = nullptr;
  double* history = nullptr;

  // The samples of this call that follow the history.
  const double* block = nullptr;
  int32_t remaining = 0;
};

namespace {

using Parabola = PeakDetectorState::Parabola;

constexpr int32_t kMaxWidth = 1 << 30;
constexpr int32_t kWorkspaceRows = 5;
constexpr int32_t kResultGrowth = 512;
// A slope or a second derivative below this counts as none.
constexpr double kFlat = 1e-10;

struct Vertex {
  double location;
  double amplitude;
  double secondDerivative;
};

void BindPeakWorkspace(double* workspace, PeakDetectorState* state) {
  const ptrdiff_t width = state->width;
  state->fitMatrix = workspace;
  state->windowCopy = workspace + 3 * width;
  state->history = workspace + 4 * width;
}

// The pseudo-inverse of [1, t, t²]. It is taken with t scaled to [-1, 1]: in a very wide window the
// first column would otherwise fall below the rank cut-off.
StatusCode BuildQuadraticFitMatrix(int32_t width, double* matrix) {
  if (width == 3) {
    constexpr double kExact[] = {0, 1, 0, -0.5, 0, 0.5, 0.5, -1, 0.5};
    std::copy_n(kExact, 9, matrix);
    return status::Success;
  }

  const double half = (width - 1) / 2.0;
  for (ptrdiff_t i = 0; i < width; ++i) {
    const double t = (static_cast<double>(i) - half) / half;
    matrix[3 * i] = 1;
    matrix[3 * i + 1] = t;
    matrix[3 * i + 2] = t * t;
  }
  RETURN_IF_ERROR(RealPseudoInverse(matrix, width, 3, kDefaultTolerance, nullptr));
  for (int32_t i = 0; i < width; ++i) {
    matrix[width + i] /= half;
    matrix[2 * width + i] /= Square(half);
  }
  return status::Success;
}

void EndStream(ThreadState* thread) {
  FreeWork(std::exchange(thread->peakDetector, nullptr));
  FreeWork(std::exchange(thread->peakHistory, nullptr));
}

StatusCode StartStream(const PeakRequest& request, ThreadState* thread) {
  EndStream(thread);
  thread->peakHistory = WorkArray<double>(kWorkspaceRows, request.width).Release();
  thread->peakDetector = WorkArray<PeakDetectorState>(1).Release();
  if (!thread->peakHistory || !thread->peakDetector) return status::OutOfMemory;

  PeakDetectorState* const state = thread->peakDetector;
  *state = {.width = request.width};
  BindPeakWorkspace(thread->peakHistory, state);
  std::copy_n(request.x, request.width, state->history);
  return BuildQuadraticFitMatrix(request.width, state->fitMatrix);
}

// The window that starts `position` samples into the history.
const double* GetFitWindow(const PeakDetectorState& state, int32_t position) {
  if (position >= state.width) return state.block + (position - state.width);
  double* const seam =
      std::copy(state.history + position, state.history + state.width, state.windowCopy);
  std::copy_n(state.block, position, seam);
  return state.windowCopy;
}

Parabola FitParabola(const double* matrix, const double* samples, int32_t width) {
  Parabola fit = {};
  for (int32_t i = 0; i < width; ++i) {
    fit.value += matrix[i] * samples[i];
    fit.slope += matrix[width + i] * samples[i];
    fit.curvature += matrix[2 * width + i] * samples[i];
  }
  return fit;
}

// Whether a is a higher peak, or a deeper valley, than b. Never, for an unknown polarity.
bool IsBeyond(double a, double b, int32_t polarity) {
  return (polarity == QvmFindPeaks && a > b) || (polarity == QvmFindValleys && a < b);
}

// Located from the middle of the window.
Vertex VertexOf(const Parabola& fit) {
  const double secondDerivative = 2 * fit.curvature;
  const double offset = -fit.slope / secondDerivative;
  return {offset, fit.value + fit.slope * offset + fit.curvature * offset * offset,
          secondDerivative};
}

// Takes the vertex from this window or the one before, whichever has it nearer its middle.
bool TestPeakVertex(const PeakRequest& request, const PeakDetectorState& state, const Parabola& fit,
                    Vertex* vertex) {
  if (std::abs(2 * fit.curvature) < kFlat) return false;
  *vertex = VertexOf(fit);
  int64_t window = state.windowsDone;
  if (window > 0 && vertex->location < -0.5) {
    if (state.previousFit.curvature == 0) return false;
    const Vertex earlier = VertexOf(state.previousFit);
    if (std::abs(earlier.location) < std::abs(vertex->location)) {
      *vertex = earlier;
      --window;
    }
  }
  if (std::abs(vertex->location) > (state.width - 1) / 4.0 + 10 * kEpsilon) return false;

  vertex->location += static_cast<double>(window) + (state.width - 1) / 2.0;
  return IsBeyond(0, vertex->secondDerivative, request.polarity) &&
         IsBeyond(vertex->amplitude, request.threshold, request.polarity);
}

StatusCode ResizePeakResults(int64_t size, PeakResults* results) {
  RETURN_IF_ERROR(results->locations.Resize(size));
  RETURN_IF_ERROR(results->amplitudes.Resize(size));
  return results->secondDerivatives.Resize(size);
}

StatusCode GrowPeakResults(PeakResults* results) {
  return ResizePeakResults(int64_t{results->count} + kResultGrowth, results);
}

// Of two vertices less than a sample apart the more extreme is kept, unless the first has already
// gone to the caller.
StatusCode AppendPeak(const Vertex& vertex, int32_t polarity, double lastReported,
                      PeakResults* results) {
  int32_t slot = results->count - 1;
  const double previous = slot >= 0 ? results->locations[slot] : lastReported;
  if (std::abs(vertex.location - previous) < 1) {
    const bool replaces =
        slot >= 0 && IsBeyond(vertex.amplitude, results->amplitudes[slot], polarity);
    if (!replaces) return status::Success;
  } else {
    if (results->count == results->locations.size()) RETURN_IF_ERROR(GrowPeakResults(results));
    slot = results->count++;
  }
  results->locations[slot] = vertex.location;
  results->amplitudes[slot] = vertex.amplitude;
  results->secondDerivatives[slot] = vertex.secondDerivative;
  return status::Success;
}

StatusCode ScanPeaks(const PeakRequest& request, PeakDetectorState* state, PeakResults* results) {
  const int64_t windows = int64_t{state->remaining} + (request.endOfData ? 1 : 0);
  for (int64_t position = 0; position < windows; ++position, ++state->windowsDone) {
    const double* const samples = GetFitWindow(*state, static_cast<int32_t>(position));
    const Parabola fit = FitParabola(state->fitMatrix, samples, state->width);
    const bool rising = (std::abs(fit.slope) > kFlat ? fit.slope : fit.curvature) > 0;
    const bool candidate = state->width > 4 ? state->windowsDone > 0 && rising != state->wasRising
                                            : IsBeyond(0, fit.curvature, request.polarity);
    Vertex vertex;
    if (candidate && TestPeakVertex(request, *state, fit, &vertex)) {
      RETURN_IF_ERROR(AppendPeak(vertex, request.polarity, state->lastReported, results));
    }
    state->previousFit = fit;
    state->wasRising = rising;
  }
  return status::Success;
}

// No block is shorter than the window, so the new history lies wholly in it.
void ShiftPeakHistory(const PeakRequest& request, PeakDetectorState* state) {
  std::copy_n(request.x + (request.n - state->width), state->width, state->history);
}

StatusCode ProcessBlock(const PeakRequest& request, ThreadState* thread, PeakResults* results) {
  if (request.width < 3 || request.width > kMaxWidth) return status::InvalidSelection;
  if (request.n < request.width) return status::WidthOutOfRange;
  RETURN_IF_ERROR(CheckArraySize<double>(request.n));
  if (request.initialize) RETURN_IF_ERROR(StartStream(request, thread));
  PeakDetectorState* const state = thread->peakDetector;
  if (!state) return status::StateNotInitialized;
  if (state->width != request.width) return status::InvalidDimensionCount;

  const int32_t inHistory = request.initialize ? request.width : 0;
  state->block = request.x + inHistory;
  state->remaining = request.n - inHistory;
  RETURN_IF_ERROR(ScanPeaks(request, state, results));
  ShiftPeakHistory(request, state);
  if (results->count == 0) return status::Success;
  state->lastReported = results->locations[results->count - 1];
  return ResizePeakResults(results->count, results);
}

}  // namespace

StatusCode DetectPeaks(const PeakRequest& request, ThreadState* thread, PeakResults* results) {
  const StatusCode result = ProcessBlock(request, thread, results);
  if (result < 0) *results = {};
  if (result < 0 || request.endOfData) EndStream(thread);
  return result;
}

}  // namespace quolsar
