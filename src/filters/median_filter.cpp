// The running median, from a window that is kept sorted.
#include "filters/median_filter.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "foundation/constants.h"
#include "foundation/lanes.h"
#include "foundation/numeric_guards.h"
#include "foundation/real_arrays.h"

namespace quolsar {
namespace {

// Up to this width, rewriting the whole window is quicker than searching it.
constexpr int32_t kWidestRewrittenWindow = 200;

// A NaN is kept in the window as the lowest number, and counted apart.
double SortKey(double value) { return IsNan(value) ? -kInfinity : value; }

double MedianOfSorted(const double* window, int32_t middle, bool odd) {
  return odd ? window[middle] : std::midpoint(window[middle - 1], window[middle]);
}

// A bisection without a branch on the data: on noise, every other one would be mispredicted.
int32_t CountBelow(double value, const double* window, int32_t width) {
  const double* first = window;
  for (; width > 1; width -= width / 2) {
    first = first[width / 2] < value ? first + width / 2 : first;
  }
  return static_cast<int32_t>(first - window) + (*first < value);
}

// The values between the two positions move one place towards the vacated one.
void ReplaceInSortedWindow(double outgoing, double incoming, double* window, int32_t width) {
  const int32_t vacated = CountBelow(outgoing, window, width);
  const int32_t below = CountBelow(incoming, window, width);
  const bool rises = below > vacated;
  const int32_t place = below - rises;
  double* const lower = window + std::min(place, vacated);
  std::memmove(lower + !rises, lower + rises, std::abs(place - vacated) * sizeof(double));
  window[place] = incoming;
}

// The same replacement without a search. Once the outgoing value is gone, place k is held by
// window[k] if that is below it, else by window[k + 1]; next[k] is the incoming value clamped
// between the holders of k - 1 and k. Needs -infinity before the window and +infinity after it.
template <class V>
QVM_INLINE void RewriteSortedWindow(double outgoing, double incoming, const double* window,
                                    int32_t width, double* __restrict next) {
  for (int32_t k = 0; k < width; k += kLaneCount<V>) {
    const V left = Load<V>(window + k - 1), here = Load<V>(window + k);
    const V right = Load<V>(window + k + 1);
    const V low = left < outgoing ? left : here, high = here < outgoing ? here : right;
    const V raised = low > incoming ? low : incoming;
    Store(next + k, raised < high ? raised : high);
  }
}

// The values under the sliding window. They start as zeros followed by some samples.
class SortedWindow {
 public:
  SortedWindow(int32_t zeroCount, const double* x, int32_t sampleCount) {
    // Each copy of the window has room for its two bounds, and for a vector that overhangs it.
    const int64_t width = int64_t{zeroCount} + sampleCount;
    const int64_t stride = width + 1 + kLaneCount<FourLanes>;
    const bool isRewritten = width <= kWidestRewrittenWindow;
    storage_ = WorkArray<double>(isRewritten ? 2 : 1, stride);
    if (!storage_) return;

    std::fill(storage_.begin(), storage_.end(), kInfinity);
    width_ = static_cast<int32_t>(width);
    values_ = &storage_[1];
    values_[-1] = -kInfinity;
    if (isRewritten) {
      spare_ = values_ + stride;
      spare_[-1] = -kInfinity;
    }
    std::transform(x, x + sampleCount, std::fill_n(values_, zeroCount, 0.0), SortKey);
    nanCount_ = static_cast<int32_t>(std::count_if(x, x + sampleCount, IsNan));
    SortArray(values_, width_, false, nullptr);
  }

  explicit operator bool() const { return values_ != nullptr; }

  double Median() const {
    if (nanCount_ > (width_ - 1) / 2) return kNan;
    return MedianOfSorted(values_, width_ / 2, width_ % 2 != 0);
  }

  template <class V>
  QVM_INLINE void Replace(double outgoing, double incoming) {
    nanCount_ += IsNan(incoming) - IsNan(outgoing);
    if (spare_) {
      RewriteSortedWindow<V>(SortKey(outgoing), SortKey(incoming), values_, width_, spare_);
      std::swap(values_, spare_);
    } else {
      ReplaceInSortedWindow(SortKey(outgoing), SortKey(incoming), values_, width_);
    }
  }

 private:
  WorkArray<double> storage_;
  double* values_ = nullptr;
  double* spare_ = nullptr;
  int32_t width_ = 0;
  int32_t nanCount_ = 0;
};

// A delay line: returns the value that was pushed `length` calls ago.
double PushMedianHistory(int32_t* position, double* history, int32_t length, double value) {
  if (length == 0) return value;
  const double oldest = std::exchange(history[*position], value);
  if (++*position == length) *position = 0;
  return oldest;
}

}  // namespace

StatusCode FilterMedian(const double* x, int32_t n, int32_t leftRank, int32_t rightRank,
                        double* y) {
  if (leftRank < 0) return status::FilterRankOutOfRange;
  if (n < 0) return status::SamplesNegative;
  if (n == 0) return status::Success;
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (rightRank < 0) rightRank = leftRank;
  if (rightRank >= n) return status::WrongArraySize;
  if (leftRank == 0 && rightRank == 0) return CopyArray(x, n, y);

  SortedWindow window(leftRank, x, rightRank + 1);
  if (!window) return status::OutOfMemory;
  WorkArray<double> history(leftRank);  // the inputs that y may have overwritten
  if (!history) return status::OutOfMemory;
  std::fill(history.begin(), history.end(), 0.0);

  RunWidest([&]<class V>() QVM_INLINE_LAMBDA {
    int32_t position = 0;
    for (int32_t i = 0; i < n; ++i) {
      const double outgoing = PushMedianHistory(&position, history.data(), leftRank, x[i]);
      const double incoming = i + 1 < n - rightRank ? x[i + 1 + rightRank] : 0;
      y[i] = window.Median();
      window.Replace<V>(outgoing, incoming);
    }
  });
  return status::Success;
}

}  // namespace quolsar
