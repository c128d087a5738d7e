// The Remez exchange: level the error on a set of extremals, move them to its peaks, and repeat.
#include "filters/fir/remez_exchange.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "foundation/lanes.h"

namespace quolsar {
namespace {

// A peak outside the extremals replaces one of them only if it is higher by this factor.
constexpr double kEndPeakMargin = 1.00001;

// So many differences of abscissae can be multiplied without leaving the range of double.
constexpr int32_t kFactorsPerRescaling = 16;

// The compensated sum is a long chain of dependent additions, so several run side by side.
constexpr int kChains = 4;

// The barycentric formula at kCount vectors of abscissae. It gives NaN at a node.
template <class V, int kCount>
QVM_INLINE void EvaluateOffNodes(const RemezPolynomial& polynomial, const double* x, double* out) {
  constexpr ptrdiff_t kLanes = kLaneCount<V>;
  V numerator[kCount] = {}, denominator[kCount] = {}, lost[kCount] = {};
  for (int32_t j = 0; j < polynomial.nodes.size(); ++j) {
#pragma GCC unroll 4
    for (int k = 0; k < kCount; ++k) {
      const V term = polynomial.weights[j] / (Load<V>(x + k * kLanes) - polynomial.nodes[j]);
      numerator[k] += term * polynomial.values[j];
      const V corrected = term - lost[k], sum = denominator[k] + corrected;
      lost[k] = (sum - denominator[k]) - corrected;
      denominator[k] = sum;
    }
  }
  for (int k = 0; k < kCount; ++k) Store(out + k * kLanes, numerator[k] / denominator[k]);
}

void Evaluate(const RemezPolynomial& polynomial, const double* x, int32_t n, double* out) {
  RunWidest([&]<class V>() QVM_INLINE_LAMBDA {
    constexpr int32_t kBlock = kChains * kLaneCount<V>;
    int32_t i = 0;
    for (; n - i >= kBlock; i += kBlock) EvaluateOffNodes<V, kChains>(polynomial, x + i, out + i);
    for (; i < n; ++i) EvaluateOffNodes<double, 1>(polynomial, x + i, out + i);
  });

  const WorkArray<double>& nodes = polynomial.nodes;
  for (int32_t i = 0; i < n; ++i) {
    if (!std::isnan(out[i])) continue;
    const double* node = std::find(nodes.begin(), nodes.end(), x[i]);
    if (node != nodes.end()) out[i] = polynomial.values[node - nodes.begin()];
  }
}

// weights[j] = 1 / Π (x_j - x_i), up to a common power of two: the products themselves underflow
// from about 800 nodes. False if two nodes coincide.
bool ComputeBarycentricWeights(const WorkArray<double>& nodes, int32_t* exponents,
                               double* weights) {
  const int32_t n = nodes.size();
  for (int32_t j = 0; j < n; ++j) {
    double mantissa = 1;
    exponents[j] = 0;
    for (int32_t begin = 0; begin < n; begin += kFactorsPerRescaling) {
      for (int32_t i = begin; i < std::min(begin + kFactorsPerRescaling, n); ++i) {
        if (i != j) mantissa *= nodes[j] - nodes[i];
      }
      int exponent = 0;
      mantissa = std::frexp(mantissa, &exponent);
      exponents[j] += exponent;
    }
    if (mantissa == 0) return false;
    weights[j] = 1 / mantissa;
  }
  const int32_t smallest = *std::min_element(exponents, exponents + n);
  for (int32_t j = 0; j < n; ++j) weights[j] = std::ldexp(weights[j], smallest - exponents[j]);
  return true;
}

// Sets the values so that the weighted error at the nodes is -δ, δ, -δ, ..., and returns δ.
double LevelError(const RemezGrid& grid, const int32_t* extremals, RemezPolynomial* polynomial) {
  const int32_t n = polynomial->nodes.size();
  const double* weights = polynomial->weights.data();
  double numerator = 0, denominator = 0;
  for (int32_t j = 0; j < n; ++j) numerator += weights[j] * grid.desired[extremals[j]];
  for (int32_t j = 0; j < n; j += 2) denominator += weights[j] / grid.weight[extremals[j]];
  for (int32_t j = 1; j < n; j += 2) denominator -= weights[j] / grid.weight[extremals[j]];

  const double delta = numerator / denominator;
  for (int32_t j = 0; j < n; ++j) {
    const int32_t point = extremals[j];
    polynomial->values[j] = grid.desired[point] - (j % 2 ? -delta : delta) / grid.weight[point];
  }
  return delta;
}

// The search for one peak of sign * error. Each routine tells whether it has found a point.
struct PeakSearch {
  const double* error;
  double sign;
  double level;        // the height to reach; it rises with each point taken
  int32_t point = -1;  // the last point taken

  double HeightAt(int32_t i) const { return sign * error[i]; }
};

// Goes from `from` towards `end`, which is excluded, as long as the error does not fall.
bool RemezClimb(PeakSearch* search, int32_t from, int32_t end, int32_t step) {
  int32_t i = from;
  for (; (end - i) * step > 0 && search->HeightAt(i) >= search->level; i += step) {
    search->level = search->HeightAt(i);
    search->point = i;
  }
  return i != from;
}

// Climbs from the first point on the way that is above the level.
bool Scan(PeakSearch* search, int32_t from, int32_t end, int32_t step) {
  for (int32_t i = from; (end - i) * step > 0; i += step) {
    if (search->HeightAt(i) > search->level) return RemezClimb(search, i, end, step);
  }
  return false;
}

bool RemezScanUp(PeakSearch* search, int32_t from, int32_t end) {
  return Scan(search, from, end, 1);
}

bool RemezScanDown(PeakSearch* search, int32_t from, int32_t end) {
  return Scan(search, from, end, -1);
}

// Moves each of the n extremals to a nearby peak of its own sign, then trades one at an end for a
// higher peak beyond the other end. extremals[n] is the size of the grid. False if none has moved.
bool MoveExtremals(const double* error, double delta, int32_t* extremals, int32_t n) {
  const int32_t oldFirst = extremals[0], oldLast = extremals[n - 1];
  const double firstSign = delta > 0 ? -1 : 1;
  PeakSearch search{};
  double firstLevel = 0;
  int32_t below = -1;
  bool moved = false;
  for (int32_t j = 0; j < n; ++j) {
    const int32_t old = extremals[j], above = extremals[j + 1];
    search = {error, j % 2 ? -firstSign : firstSign, std::abs(delta)};
    if (RemezClimb(&search, old + 1, above, 1) || RemezScanDown(&search, old - 1, below) ||
        (!moved && RemezScanUp(&search, old + 2, above))) {
      extremals[j] = search.point;
      moved = true;
    }
    below = std::max(old, extremals[j]);
    if (j == 0) firstLevel = search.level;
  }

  PeakSearch low{error, -firstSign, kEndPeakMargin * search.level};
  if (RemezScanUp(&low, 0, std::min(oldFirst, extremals[0]))) {
    std::copy_backward(extremals, extremals + n - 1, extremals + n);
    extremals[0] = low.point;
    return true;
  }
  PeakSearch high{error, -search.sign, kEndPeakMargin * std::max(low.level, firstLevel)};
  if (RemezScanDown(&high, extremals[n] - 1, std::max(oldLast, extremals[n - 1]))) {
    std::copy(extremals + 1, extremals + n, extremals);
    extremals[n - 1] = high.point;
    return true;
  }
  return moved;
}

}  // namespace

StatusCode RemezExchange(const RemezGrid& grid, int32_t cosineCount, int32_t iterationLimit,
                         RemezPolynomial* polynomial, bool* converged) {
  const int32_t n = cosineCount + 1;
  *polynomial = {WorkArray<double>(n), WorkArray<double>(n), WorkArray<double>(n)};
  WorkArray<int32_t> extremals(n + 1), exponents(n);
  WorkArray<double> error(grid.count);
  if (!polynomial->nodes || !polynomial->weights || !polynomial->values || !extremals ||
      !exponents || !error) {
    return status::OutOfMemory;
  }
  for (int32_t j = 0; j < n; ++j) {
    extremals[j] = static_cast<int32_t>(int64_t{j} * (grid.count - 1) / cosineCount);
  }
  extremals[n] = grid.count;

  *converged = false;
  for (int32_t remaining = iterationLimit - 1; remaining > 0 && !*converged; --remaining) {
    for (int32_t j = 0; j < n; ++j) polynomial->nodes[j] = grid.abscissa[extremals[j]];
    if (!ComputeBarycentricWeights(polynomial->nodes, exponents.data(),
                                   polynomial->weights.data())) {
      return status::FilterDesignFailed;
    }
    // In exact arithmetic the deviation grows with every exchange.
    const double delta = LevelError(grid, extremals.data(), polynomial);
    if (!std::isfinite(delta) || std::abs(delta) < polynomial->deviation) {
      return status::FilterDesignFailed;
    }
    polynomial->deviation = std::abs(delta);

    ComputeGridErrors(grid, *polynomial, error.data());
    *converged = !MoveExtremals(error.data(), delta, extremals.data(), n) && remaining > 1;
  }
  return status::Success;
}

void ComputeGridErrors(const RemezGrid& grid, const RemezPolynomial& polynomial, double* error) {
  Evaluate(polynomial, grid.abscissa.data(), grid.count, error);
  for (int32_t i = 0; i < grid.count; ++i) error[i] = (error[i] - grid.desired[i]) * grid.weight[i];
}

double RemezInterpolate(const RemezPolynomial& polynomial, double f) {
  const double x = std::cos(kTwoPi * f);
  double value = 0;
  Evaluate(polynomial, &x, 1, &value);
  return value;
}

}  // namespace quolsar
