// K. Madsen, "A root-finding algorithm based on Newton's method", BIT 13 (1973): far from a root,
// search along the Newton direction for a smaller |w(z)|; near one, take plain Newton steps.
#include "linalg/roots/madsen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"
#include "linalg/roots/quadratic.h"

namespace quolsar {
namespace {

constexpr int32_t kDefaultFailureLimit = 100;
constexpr int32_t kStepLimit = 10000;  // for one root; the hardest take some hundreds
constexpr double kRelativeTolerance = 1e-10;

// Steps are turned as they are cut, which leads away from a saddle point or from the real axis.
constexpr Complex kTurn{0.8, 0.6};
constexpr Complex kTurnedQuarter{0.2, 0.15};
constexpr Complex kTurnedBackHalf{-0.4, -0.3};

struct Point {
  Complex z;
  Complex value;
  double height;  // |value|; infinite if the evaluation overflowed
};

// The search for one root of w, which has the lowest power first, w[0] != 0 and degree >= 3.
class RootSearch {
 public:
  RootSearch(const Complex* w, int32_t degree, int32_t failureLimit)
      : w_(w),
        degree_(degree),
        failureLimit_(failureLimit),
        noise_(16.0 * (degree - 1) * Magnitude(w[0]) * kRelativeTolerance) {}

  // Starts no further from 0 than half of `radiusLimit`.
  StatusCode Run(double radiusLimit, Complex* root) {
    Move next = Start(radiusLimit);
    for (int32_t steps = 0; steps < kStepLimit; ++steps) {
      switch (next) {
        case Move::Aim:
          next = Aim();
          break;
        case Move::Newton:
          next = TakeNewtonStep();
          break;
        case Move::Found:
          *root = current_.z;
          return status::Success;
        case Move::Stuck:
          return status::IterationLimit;
        case Move::Undefined:
          return status::NoFeasibleSolution;
      }
    }
    return status::IterationLimit;
  }

 private:
  enum class Move { Aim, Newton, Found, Stuck, Undefined };

  Point Evaluate(Complex z) const {
    Complex value = w_[degree_];
    for (int32_t k = degree_ - 1; k >= 0; --k) value = value * z + w_[k];
    const double height = Magnitude(value);
    return {z, value, std::isnan(height) ? kInfinity : height};
  }

  Complex Derivative(Complex z) const {
    Complex slope = w_[degree_] * degree_;
    for (int32_t k = degree_ - 1; k >= 1; --k) slope = slope * z + w_[k] * k;
    return slope;
  }

  // True at an exact zero, or where the height is rounding noise and no longer changes.
  bool HasSettled(const Point& point, const Point& before) const {
    return point.height == 0 || (point.height == before.height && point.height <= noise_);
  }

  // The least |w[0] / w[k]|^(1/k): no root is nearer to 0 than half of this.
  double InnerRadius() const {
    double radius = kInfinity;
    for (int32_t k = 1; k <= degree_; ++k) {
      if (w_[k] == Complex{}) continue;
      const double square = SquaredMagnitude(w_[0] / w_[k]);
      const auto rootOf = [k](Complex x) { return std::pow(Magnitude(x), 1.0 / k); };
      radius = std::min(radius, std::isnormal(square) ? std::pow(square, 0.5 / k)
                                                      : rootOf(w_[0]) / rootOf(w_[k]));
    }
    return radius;
  }

  // Sets out from 0 in the Newton direction.
  Move Start(double radiusLimit) {
    lastStep_ = w_[1] == Complex{} ? Complex{1} : -w_[0] / w_[1];
    if (!std::isnormal(Magnitude(lastStep_))) lastStep_ = Complex{1};
    const double radius = std::min(radiusLimit, InnerRadius());
    previous_ = Evaluate({});
    current_ = Evaluate(lastStep_ / Magnitude(lastStep_) * (0.5 * radius));
    return HasSettled(current_, previous_) ? Move::Found : Move::Aim;
  }

  // Searches along the Newton step, cut to three times the length of the last move.
  Move Aim() {
    const Complex slope = Derivative(current_.z);
    if (std::isnan(slope.re) || std::isnan(slope.im)) return Move::Undefined;
    if (slope == Complex{}) {
      step_ = lastStep_ * kTurnedBackHalf;
    } else {
      step_ = -current_.value / slope;
      const double length = Magnitude(step_), limit = 3 * Magnitude(current_.z - previous_.z);
      if (length > limit) step_ = step_ * kTurn * (limit / length);
    }
    return Search();
  }

  Move Search() {
    for (int32_t failures = 0; failures <= failureLimit_; ++failures) {
      const Point full = Evaluate(current_.z + step_);
      if (HasSettled(full, current_)) return Finish(full);
      if (full.height < current_.height) return Lengthen(full);

      const Point half = Evaluate(current_.z + step_ * 0.5);
      if (HasSettled(half, current_)) return Finish(half);
      if (half.height < full.height) return Shorten(half);
      TurnBack();
    }
    return Move::Stuck;
  }

  // Towards a root of multiplicity k, the best step is k times Newton's.
  Move Lengthen(Point best) {
    Move next = Move::Newton;
    for (int32_t k = 2; k <= degree_; ++k) {
      const Point further = Evaluate(current_.z + step_ * k);
      if (further.height >= best.height) break;
      best = further;
      next = Move::Aim;
    }
    return Take(best, next);
  }

  Move Shorten(const Point& half) {
    const Point quarter = Evaluate(current_.z + step_ * 0.25);
    if (HasSettled(quarter, half)) return Finish(quarter);
    if (quarter.height >= half.height) return Take(half, Move::Aim);

    const Point turned = Evaluate(current_.z + step_ * kTurnedQuarter);
    if (HasSettled(turned, current_)) return Finish(turned);
    return Take(turned.height >= quarter.height ? quarter : turned, Move::Aim);
  }

  Move TakeNewtonStep() {
    // Kantorovich's condition 2·|w|·|w''| <= |w'|², with w'' from the last two points.
    const Complex slope = Derivative(current_.z);
    const double steepness = Magnitude(slope);
    const double bend = Magnitude(slope - Derivative(previous_.z)) / steepness;
    const bool converges =
        2 * current_.height * bend <= Magnitude(current_.z - previous_.z) * steepness;
    if (!converges) return Move::Aim;

    const Complex correction = current_.value / slope;
    const Point next = Evaluate(current_.z - correction);
    if (HasSettled(next, current_) || IsNegligible(correction, next.z)) return Finish(next);
    if (next.height >= current_.height) {
      TurnBack();
      return Search();
    }
    MoveTo(next);
    step_ = -correction;
    return Move::Newton;
  }

  static bool IsNegligible(Complex step, Complex z) {
    return Magnitude(step) < kRelativeTolerance * Magnitude(z);
  }

  void TurnBack() { step_ = lastStep_ = lastStep_ * kTurnedBackHalf; }

  void MoveTo(const Point& point) {
    previous_ = current_;
    current_ = point;
    lastStep_ = step_;
  }

  Move Take(const Point& point, Move next) {
    MoveTo(point);
    const bool found = HasSettled(point, previous_) || IsNegligible(point.z - previous_.z, point.z);
    return found ? Move::Found : next;
  }

  Move Finish(const Point& root) {
    current_ = root;
    return Move::Found;
  }

  const Complex* w_;
  int32_t degree_;
  int32_t failureLimit_;
  double noise_;
  Point current_{};
  Point previous_{};
  Complex step_{};
  Complex lastStep_{};
};

// If all roots are huge, |w| is flat to rounding inside the unit circle: then start further out.
StatusCode FindRoot(const Complex* w, int32_t degree, int32_t failureLimit, Complex* root) {
  RootSearch search(w, degree, failureLimit);
  const StatusCode result = search.Run(1, root);
  return result == status::IterationLimit ? search.Run(kInfinity, root) : result;
}

// Brings the leading coefficient near 1, as far as the others stay well within range.
void Normalize(Complex* w, int32_t degree) {
  constexpr int kWidestExponent = 960;
  int lowest = 0;
  for (int32_t k = 0; k <= degree; ++k) lowest = std::min(lowest, LargestExponent(w + k, 1));
  const int exponent = std::min(LargestExponent(w + degree, 1), lowest + kWidestExponent);
  ScaleByPowerOfTwo(w, degree + 1,
                    -std::max(exponent, LargestExponent(w, degree + 1) - kWidestExponent));
}

// The power of the largest term of w(root), or 0 if the constant term is within a million of it.
int32_t DominantPower(const Complex* w, int32_t degree, Complex root) {
  const double logOfRoot = std::log(Magnitude(root));
  double largest = std::log(Magnitude(w[0])) + std::log(1e6);
  int32_t power = 0;
  for (int32_t k = 1; k <= degree; ++k) {
    if (const double term = std::log(Magnitude(w[k])) + k * logOfRoot; term > largest) {
      largest = term;
      power = k;
    }
  }
  return power;
}

// Divides w by x - root, in place: the quotient starts at w[1]. Dividing from the top suits the
// smallest root. Any other would leave the rounding error of its dominant term in the lower powers,
// so those are divided from the bottom (Peters and Wilkinson, 1971).
void Deflate(Complex* w, int32_t degree, Complex root) {
  const int32_t meeting = std::min(DominantPower(w, degree, root), degree - 1);
  for (int32_t k = degree - 1; k > meeting; --k) w[k] += root * w[k + 1];
  Complex rest = w[0];
  for (int32_t k = 1; k <= meeting; ++k) {
    const Complex quotient = -rest / root;
    rest = std::exchange(w[k], quotient) - quotient;
  }
}

StatusCode SolveInPlace(Complex* w, int32_t n, int32_t failureLimit, Complex* roots) {
  if (!AreFinite(w, n)) return status::InvalidPolynomial;
  int32_t degree = n - 1;
  while (degree > 0 && w[degree] == Complex{}) --degree;
  if (degree < 1) return status::InvalidPolynomial;

  Normalize(w, degree);
  for (; degree > 0; --degree, ++w, ++roots) {
    if (w[0] == Complex{}) {
      *roots = {};
    } else if (degree == 1) {
      *roots = -w[0] / w[1];
    } else if (degree == 2) {
      ComplexQuadraticRoots(w, roots);
      break;
    } else {
      RETURN_IF_ERROR(FindRoot(w, degree, failureLimit, roots));
      Deflate(w, degree, *roots);
    }
  }
  return status::Success;
}

}  // namespace

StatusCode MadsenPolynomialRoots(const Complex* coefficients, int32_t n, int32_t maxIterations,
                                 Complex* roots) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  const WorkArray<Complex> w(n);
  if (!w) return status::OutOfMemory;
  std::copy_n(coefficients, n, w.data());
  return SolveInPlace(w.data(), n, maxIterations, roots);
}

StatusCode RealMadsenRoots(const double* coefficients, int32_t n, Complex* roots) {
  RETURN_IF_ERROR(CheckArraySize<Complex>(n));
  const WorkArray<Complex> w(n);
  if (!w) return status::OutOfMemory;
  for (int32_t k = 0; k < n; ++k) w[k] = {coefficients[n - 1 - k], 0};
  return SolveInPlace(w.data(), n, kDefaultFailureLimit, roots);
}

}  // namespace quolsar
