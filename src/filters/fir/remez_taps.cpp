// The cosine coefficients of an equiripple response, their check, and the taps.
#include "filters/fir/remez_taps.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "foundation/lanes.h"

namespace quolsar {
namespace {

// The taps may miss by this multiple of the deviation, plus this share of the largest response.
constexpr double kDeviationAllowance = 2;
constexpr double kRoundingAllowance = 1e-6;

// The substitution needs three coefficients, and with fewer there is no accuracy to gain.
constexpr int32_t kFewestCosinesToMap = 3;

// t = scale * x + offset, which stretches the span of the grid over [-1, 1].
struct AxisMap {
  double scale;
  double offset;
};

AxisMap MapSpanOf(const RemezGrid& grid) {
  const double first = grid.abscissa[0], last = grid.abscissa[grid.count - 1];
  return {2 / (first - last), -(first + last) / (first - last)};
}

// The Chebyshev coefficients, by an inverse DFT of 2 count - 1 even samples. With a map they are
// those in t, and no sample lies outside the grid, where the polynomial is poorly determined.
StatusCode ComputeCosineCoefficients(const RemezPolynomial& polynomial, const AxisMap* map,
                                     int32_t count, double* alpha) {
  const int32_t period = 2 * count - 1;
  WorkArray<double> samples(count), cosines(period);
  if (!samples || !cosines) return status::OutOfMemory;
  for (int32_t k = 0; k < period; ++k) cosines[k] = std::cos(kTwoPi * k / period);

  for (int32_t k = 0; k < count; ++k) {
    const double f = map ? std::acos((cosines[k] - map->offset) / map->scale) / kTwoPi
                         : static_cast<double>(k) / period;
    samples[k] = RemezInterpolate(polynomial, f);
  }
  for (int32_t j = 0; j < count; ++j) {
    double sum = 0;
    for (int32_t k = 1; k < count; ++k) sum += samples[k] * cosines[j * k % period];
    alpha[j] = j == 0 ? (samples[0] + 2 * sum) / period : (samples[0] + 2 * sum) * (2.0 / period);
  }
  return status::Success;
}

// Rewrites Σ alpha[j] T_j(t) as a Chebyshev series in x: Clenshaw's recurrence, run on series.
StatusCode SubstituteMap(AxisMap map, int32_t count, double* alpha) {
  WorkArray<double> next(count), current(count), addend(count);
  if (!next || !current || !addend) return status::OutOfMemory;

  next[0] = 2 * map.offset * alpha[count - 1] + alpha[count - 2];
  next[1] = 2 * map.scale * alpha[count - 1];
  addend[0] = alpha[count - 3] - alpha[count - 1];
  for (int32_t degree = 2; degree < count; ++degree) {
    const bool isLast = degree == count - 1;
    if (isLast) map = {map.scale / 2, map.offset / 2};

    // next = 2 t current + addend, where 2 x T_k = T_(k-1) + T_(k+1).
    std::swap(next, current);
    for (int32_t k = 0; k < degree; ++k) next[k] = 2 * map.offset * current[k];
    next[degree] = 0;
    next[1] += 2 * map.scale * current[0];
    for (int32_t k = 0; k < degree - 1; ++k) next[k] += addend[k] + map.scale * current[k + 1];
    for (int32_t k = 2; k <= degree; ++k) next[k] += map.scale * current[k - 1];
    if (isLast) break;

    for (int32_t k = 0; k < degree; ++k) addend[k] = -current[k];
    addend[0] += alpha[count - 2 - degree];
  }
  std::copy(next.begin(), next.end(), alpha);
  return status::Success;
}

// Σ alpha[j] T_j(x[i]), by Clenshaw's recurrence.
void SumCosines(const double* alpha, int32_t count, const double* x, int32_t n, double* sums) {
  RunWidest([&]<class V>() QVM_INLINE_LAMBDA {
    ForEachLanes<V>(0, n, [&]<class W>(ptrdiff_t i) QVM_INLINE_LAMBDA {
      const W point = Load<W>(x + i);
      W last{}, beforeLast{};
      for (int32_t j = count - 1; j > 0; --j) {
        const W term = (alpha[j] - beforeLast) + 2 * point * last;
        beforeLast = last;
        last = term;
      }
      Store(sums + i, (alpha[0] - beforeLast) + point * last);
    });
  });
}

// In a wide transition band the polynomial can grow so large that its coefficients no longer carry
// the response within the bands, although the exchange has converged.
// *deviation becomes the largest weighted error of the taps if that is larger.
StatusCode CheckCoefficients(const RemezGrid& grid, const double* alpha, int32_t count,
                             double* deviation) {
  WorkArray<double> response(grid.count);
  if (!response) return status::OutOfMemory;
  SumCosines(alpha, count, grid.abscissa.data(), grid.count, response.data());

  double largest = 0;
  for (int32_t i = 0; i < grid.count; ++i) {
    largest = std::max(largest, std::abs(grid.desired[i] * grid.weight[i]));
  }
  const double allowed = kDeviationAllowance * *deviation + kRoundingAllowance * largest;
  double achieved = *deviation;
  for (int32_t i = 0; i < grid.count; ++i) {
    const double error = std::abs((response[i] - grid.desired[i]) * grid.weight[i]);
    if (!std::isfinite(error) || error > allowed) return status::FilterDesignFailed;
    achieved = std::max(achieved, error);
  }
  *deviation = achieved;
  return status::Success;
}

// Multiplies the cosine sum by the fixed factor. Two zeros follow the coefficients.
void WriteTaps(const EquirippleRequest& request, const double* alpha, double* h) {
  const int32_t count = request.CosineCount(), last = request.tapCount - 1;
  if (request.IsSymmetric() && request.IsOdd()) {
    for (int32_t i = 0; i < count - 1; ++i) h[i] = h[last - i] = 0.5 * alpha[count - 1 - i];
    h[count - 1] = alpha[0];
    return;
  }
  const double sign = request.IsSymmetric() ? 1 : -1;
  const int32_t gap = request.IsOdd() ? 2 : 1;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t j = count - 1 - i;
    h[i] = j == 0 ? 0.5 * alpha[0] + sign * 0.25 * alpha[gap]
                  : 0.25 * (alpha[j] + sign * alpha[j + gap]);
    h[last - i] = sign * h[i];
  }
  if (request.IsOdd()) h[count] = 0;
}

}  // namespace

StatusCode RemezImpulseResponse(const EquirippleRequest& request, const RemezGrid& grid,
                                const RemezPolynomial& polynomial, double* h, double* deviation) {
  const int32_t count = request.CosineCount();
  WorkArray<double> alpha(count + 2);
  if (!alpha) return status::OutOfMemory;
  alpha[count] = alpha[count + 1] = 0;

  if (request.type == EquirippleType::Hilbert && count >= kFewestCosinesToMap) {
    const AxisMap map = MapSpanOf(grid);
    RETURN_IF_ERROR(ComputeCosineCoefficients(polynomial, &map, count, alpha.data()));
    RETURN_IF_ERROR(SubstituteMap(map, count, alpha.data()));
  } else {
    RETURN_IF_ERROR(ComputeCosineCoefficients(polynomial, nullptr, count, alpha.data()));
  }
  double achieved = polynomial.deviation;
  RETURN_IF_ERROR(CheckCoefficients(grid, alpha.data(), count, &achieved));
  WriteTaps(request, alpha.data(), h);
  *deviation = achieved;
  return status::Success;
}

}  // namespace quolsar
