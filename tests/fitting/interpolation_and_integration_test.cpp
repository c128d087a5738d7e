// Interpolation at a point, and the Newton-Cotes rules.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "support/arrays.h"

namespace quolsar {
namespace {

struct Interpolated {
  QvmStatus status;
  double value = kUntouched;
  double correction = kUntouched;
};

Interpolated Interpolate(decltype(&QvmFunc138) function, const Reals& x, const Reals& y,
                         double x0) {
  Interpolated out{};
  out.status = function(x.data(), y.data(), Count(x), x0, &out.value, &out.correction);
  return out;
}

template <class Function>
Reals Map(Reals x, Function function) {
  for (double& value : x) value = function(value);
  return x;
}

TEST(PolynomialInterpolation, ReproducesAPolynomialFromUnsortedPoints) {
  const auto quartic = [](double t) { return (((t - 3) * t + 1) * t - 7) * t + 2; };
  const Reals x = {2, -1, 0.5, 4, 3};
  for (const double x0 : {-3.0, 0.5, 1.1, 2.9, 6.0}) {
    const Interpolated out = Interpolate(QvmFunc138, x, Map(x, quartic), x0);
    EXPECT_EQ(out.status, 0);
    EXPECT_TRUE(Near(out.value, quartic(x0), 1e-13));
  }
}

TEST(PolynomialInterpolation, ErrorEstimateIsWhatTheFarEndAdds) {
  const Reals x = {0, 1, 2, 3}, cubes = {0, 1, 8, 27};
  EXPECT_TRUE(Near(Interpolate(QvmFunc138, x, cubes, 0.5).correction, 0.5 * -0.5 * -1.5, 1e-15));
  EXPECT_TRUE(Near(Interpolate(QvmFunc138, x, cubes, 2.75).correction, 1.75 * 0.75 * -0.25, 1e-15));
}

TEST(RationalInterpolation, ReproducesRationalFunctionsInAnyUnit) {
  const struct {
    const char* name;
    double (*function)(double);
    Reals x;
  } cases[] = {
      {"2 over 2", [](double t) { return (t * t + 2) / (t * t + t + 3); }, {0, 1, 2, 3, 4}},
      {"1 over 2", [](double t) { return (t + 5) / (t * t + 1); }, {3, 0, 1, 2}},
      {"zero inside", [](double t) { return t; }, {-1, 0, 1}},
      {"zero first", [](double t) { return t / (t + 2); }, {0, 1, 2}},
      {"zero last", [](double t) { return (t - 2) / (t + 2); }, {0, 1, 2}},
      {"constant", [](double) { return 1.0; }, {0, 1, 2, 3, 4, 5, 6}},
      {"more points than needed", [](double t) { return t + 1; }, {0, 1, 2, 3, 4, 5, 6}},
      {"all zero", [](double) { return 0.0; }, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    for (const double unit : {1.0, 1e-12, 1e9}) {
      for (const double x0 : {0.5, 0.3, 1.7}) {
        SCOPED_TRACE(testing::Message() << c.name << ", unit " << unit << ", at " << x0);
        const Reals y = Map(c.x, [&](double t) { return unit * c.function(t); });
        const Reals x = Map(c.x, [&](double t) { return t / unit; });
        const Interpolated out = Interpolate(QvmFunc146, x, y, x0 / unit);
        EXPECT_EQ(out.status, 0);
        EXPECT_TRUE(Near(out.value, unit * c.function(x0), 1e-7));
      }
    }
  }
}

TEST(RationalInterpolation, ExactHitsAndPoles) {
  const Interpolated hit = Interpolate(QvmFunc146, {1, 2, 2, 1}, {5, 6, 7, 8}, 2);
  EXPECT_EQ(hit.status, 0);
  EXPECT_TRUE(Identical({hit.value, hit.correction}, Reals{6, 0}));
  EXPECT_EQ(Interpolate(QvmFunc146, {2, 1}, {1, 2}, 0).status, -20050);
}

// Degrees (n - 1)/2 over n/2, the type that n points take, with a zero at 0 and others beside it,
// complex poles at distance 2 from the points and, for an odd denominator, a real pole at -n.
double OfTheTypeOfNPoints(int n, double t) {
  double value = t;
  for (int k = 1; k < (n - 1) / 2; ++k) value *= t - (k % 2 ? 0.7 : -0.7) * k;
  for (int k = 0; k < n / 4; ++k) value /= 1 + (t - k) * (t - k) / 4;
  return n / 2 % 2 ? value / (t + n) : value;
}

// Points 1 apart around a zero of the function at a point inside; two points take no such function.
TEST(RationalInterpolation, PassesAZeroInsideTheTableInAnyUnit) {
  for (int n = 3; n <= 10; ++n) {
    Reals t(n);
    for (int j = 0; j < n; ++j) t[j] = j - (n - 1) / 2;
    for (const double unit : {1.0, 1e-200, 1e200}) {
      const Reals x = Map(t, [&](double s) { return s / unit; });
      const Reals y = Map(t, [&](double s) { return unit * OfTheTypeOfNPoints(n, s); });
      double largest = 0;
      for (const double value : y) largest = std::max(largest, std::abs(value));
      for (int j = 0; j + 1 < n; ++j) {
        SCOPED_TRACE(testing::Message() << n << " points, unit " << unit << ", after " << t[j]);
        const double x0 = t[j] + 0.5;
        const Interpolated out = Interpolate(QvmFunc146, x, y, x0 / unit);
        EXPECT_EQ(out.status, 0);
        EXPECT_LE(std::abs(out.value - unit * OfTheTypeOfNPoints(n, x0)), 1e-8 * largest);
      }
    }
  }
  const Reals x = {-1, 0, 1, 2};
  const Interpolated out =
      Interpolate(QvmFunc146, x, Map(x, [](double t) { return t / (1 + t * t); }), 0.5);
  EXPECT_EQ(out.status, 0);
  EXPECT_TRUE(Near(out.value, 0.4, 1e-15));
}

// A zero of the data just beside a node leaves one y small, and the result may not suffer for it.
TEST(RationalInterpolation, KeepsItsDigitsBesideASmallValue) {
  const auto twoOverTwo = [](double t) { return (t - 2.000003) * (t + 1) / (4 + t * t); };
  const auto oneOverTwo = [](double t) { return (t - 2.00003) / (1 + t * t); };
  const struct {
    double (*function)(double);
    Reals x;
    double x0;
  } cases[] = {
      {twoOverTwo, {0, 1, 2, 3, 4}, 0.1},
      {twoOverTwo, {0, 1, 2, 3, 4}, 2.4},
      {oneOverTwo, {0, 1, 2, 3}, 0.3},
  };
  for (const auto& c : cases) {
    const Interpolated out = Interpolate(QvmFunc146, c.x, Map(c.x, c.function), c.x0);
    EXPECT_EQ(out.status, 0) << c.x0;
    EXPECT_TRUE(Near(out.value, c.function(c.x0), 1e-12)) << c.x0;
  }
}

// Equal values of y, side by side or mirrored about a small one, make some of the recurrence's
// interpolants of fewer points degenerate, and so does a value far smaller than its neighbours
// beside another small one; the function through the whole table is well defined all the same.
TEST(RationalInterpolation, PassesTablesWhoseSmallerInterpolantsDegenerate) {
  const Reals upTo9 = {0, 1, 2, 3, 4, 5, 6, 7, 8}, upTo7 = {0, 1, 2, 3, 4, 5, 6};
  const Reals tiny = {0, 1e-200, 2e-200, 3e-200, 4e-200, 5e-200, 6e-200, 7e-200, 8e-200};
  const Reals ties = {-1, -1, 0.001, 1, -1, 0.001, 3, 3, 2};
  const Reals noSmallValue = {2, -2, -2, -3, -2, 2.17009165647511, 1.1803060440265642, 3, -3};
  const struct {
    Reals x, y;
    double x0, truth;
  } cases[] = {
      {{-2, -1, 0, 1, 2}, {4, 1, 0, 1, 4}, 0.5, 0.25},
      {{-2, -1, 0, 1, 2}, {4, 1, 0, 1, 4}, 1.5, 2.25},
      {{-2, -1, 0, 1, 2}, {4, 1, 0, 1, 4}, 100, 1e4},
      {{-2, -1, 0, 1, 2}, {4, 1, 1e-300, 1, 4}, 0.5, 0.25},
      {{2, -1, 0, 1, -2}, {4, 1, 0, 1, 4}, 0.5, 0.25},
      {{-2, -1, 0, 1, 2}, {-2, 3, 0, 3, -2}, 1.5, -3.5217391304347826},
      {{0, 1, 2, 3, 4}, {0.8, 0.5, 0, 0.5, 0.8}, 0.5, 0.69230769230769233},
      {{0, 1, 2, 3, 4}, {0.8, 0.5, 0, 0.5, 0.8}, 10, 0.9846153846153847},
      {{0, 1, 2, 3, 4}, {0.8, 0.5, 0, 0.5, 0.8}, 400, 0.99999368706795881},
      {upTo9, ties, 4.01, -1.0000579398802004},
      {upTo9, ties, 4.044, -0.99904945512186872},
      {upTo9, ties, 4.5, -0.79129992086171884},
      {upTo7, {-2, -1, -1, 1, -1, 0, 2}, 2.5, -0.70092307692307692},
      {upTo9, noSmallValue, 5.5, 1.3513245717316562},
      {upTo7, {-3, -0.8, -5e-41, 0, -0.2, -0.0002, 0.17}, 0.1, -2.607641794686124},
      {upTo7, {-3, -0.8, -1e-28, 0, -0.2, -0.0002, 0.17}, 0.1, -2.607641794686124},
      {tiny,
       {3.670333155411118e+200, 4.1937075352752565e+200, 4.496152579699031e+200,
        2.1006314142740836e+200, -3.6181041425247854e+163, 0, -2.3518591079019294e+197,
        -1.5295913282356425e+192, 2.292441267360397e+199},
       5.65e-201,
       3.9486427207072817e+200},
  };
  for (const auto& c : cases) {
    const Interpolated out = Interpolate(QvmFunc146, c.x, c.y, c.x0);
    SCOPED_TRACE(testing::Message() << c.y[0] << ", ... at " << c.x0);
    EXPECT_EQ(out.status, 0);
    const bool isInside = c.x0 <= *std::max_element(c.x.begin(), c.x.end());
    const double largest = *std::max_element(
        c.y.begin(), c.y.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
    EXPECT_LE(std::abs(out.value - c.truth),
              isInside ? 1e-8 * std::abs(largest) : 1e-6 * std::abs(c.truth));
  }
}

// Far beyond the table, a function without a pole is neither lost nor taken for one.
TEST(RationalInterpolation, ExtrapolatesFunctionsWithoutPolesFarOut) {
  const auto twoOverTwo = [](long double t) {
    return (t - 2.5L) * (t + 1) / (1 + (t - 2) * (t - 2));
  };
  const auto oneOverTwo = [](long double t) { return t / (1 + t * t); };
  const struct {
    long double (*function)(long double);
    Reals x;
    double x0;
  } cases[] = {
      // Of its full type, with no real pole: the limit 1 is neared as 1 + 2.5 / x0^2.
      {twoOverTwo, {0, 1, 2, 3, 4}, 400},
      {twoOverTwo, {0, 1, 2, 3, 4}, -1e4},
      {twoOverTwo, {0, 1, 2, 3, 4}, 1e10},
      // With a zero inside; at 1e300 it is 1e-300.
      {oneOverTwo, {-1, 0, 1, 2}, 200},
      {oneOverTwo, {-1, 0, 1, 2}, 1e300},
      {oneOverTwo, {-1, 0, 1, 2}, -1e300},
  };
  for (const auto& c : cases) {
    Reals y;
    for (const double t : c.x) y.push_back(static_cast<double>(c.function(t)));
    const Interpolated out = Interpolate(QvmFunc146, c.x, y, c.x0);
    EXPECT_EQ(out.status, 0) << c.x0;
    EXPECT_TRUE(Near(out.value, static_cast<double>(c.function(c.x0)), 1e-13)) << c.x0;
  }
}

// y = f(x) on n points 1 apart, f of the interpolant's own type ((n - 1) / 2 zeros, n / 2 poles),
// one zero at a node or 1e-7 to 1e-1 from one, the others anywhere; complex poles 1 to 3 from the
// real line, a real pole 1 to 3 beyond an end, or, for a table without poles, one pole less.
struct RandomRational {
  RandomRational(uint32_t seed, bool withoutPoles) {
    const Reals r = RandomReals(32, seed);
    int next = 0;
    const auto uniform = [&](double low, double high) {
      return low + (high - low) * (r[next++] + 1) / 2;
    };
    n = std::min(10, static_cast<int>(uniform(3, 11)));
    const int node = std::min(n - 1, static_cast<int>(uniform(0, n)));
    const double exponent = uniform(-8, -1);
    zeros.push_back(node + (exponent < -7 ? 0 : std::copysign(std::pow(10.0, exponent), r[31])));
    for (int k = 1; k < (n - 1) / 2; ++k) zeros.push_back(uniform(-1, n));
    int poles = withoutPoles ? n / 2 / 2 * 2 : n / 2;
    for (; poles >= 2; poles -= 2) complexPoles.push_back({uniform(-1, n), uniform(1, 3)});
    if (poles == 1) realPole = uniform(0, 1) < 0.5 ? -uniform(1, 3) : n - 1 + uniform(1, 3);
    lead = uniform(0.5, 2);
  }

  long double operator()(long double t) const {
    long double value = lead;
    for (const double zero : zeros) value *= t - zero;
    for (const auto& [centre, height] : complexPoles) {
      value /= (t - centre) * (t - centre) + height * height;
    }
    return std::isnan(realPole) ? value : value / (t - realPole);
  }

  int n = 0;
  double lead = 1, realPole = NAN;
  std::vector<double> zeros;
  std::vector<std::pair<double, double>> complexPoles;
};

// Inside the table, within 1e-8 of the largest |y|; 3 to 100 table widths outside, for functions
// without poles, within 1e-6 of the value; x and y scaled by 1, 1e-200 or 1e200 and the other by
// its reciprocal.
TEST(RationalInterpolation, HoldsItsBoundsOnRandomFunctionsOfItsType) {
  const double units[] = {1, 1e-200, 1e200};
  for (uint32_t seed = 1; seed <= 900; ++seed) {
    const bool outside = seed % 2 == 0;
    const RandomRational f(seed, outside);
    const double unit = units[seed % 3];
    Reals x(f.n), y(f.n);
    double largest = 0;
    for (int i = 0; i < f.n; ++i) {
      x[i] = i / unit;
      y[i] = static_cast<double>(unit * f(static_cast<long double>(x[i]) * unit));
      largest = std::max(largest, std::abs(y[i]));
    }
    const Reals where = RandomReals(6, 100000 + seed);
    for (const double r : where) {
      const double widths = 3 * std::pow(100 / 3.0, std::abs(r));
      const double t0 = !outside ? (r + 1) / 2 * (f.n - 1)
                        : r < 0  ? -widths * (f.n - 1)
                                 : (1 + widths) * (f.n - 1);
      const double x0 = t0 / unit;
      const long double truth = unit * f(static_cast<long double>(x0) * unit);
      const Interpolated out = Interpolate(QvmFunc146, x, y, x0);
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << f.n << " points, at " << t0);
      EXPECT_EQ(out.status, 0);
      const double error = static_cast<double>(std::abs(out.value - truth));
      EXPECT_LE(error, outside ? 1e-6 * static_cast<double>(std::abs(truth)) : 1e-8 * largest);
    }
  }
}

// What the end point farther from x0 adds, with or without a zero inside, near the table or
// beyond it.
TEST(RationalInterpolation, ErrorEstimateIsWhatTheFartherEndAdds) {
  const Reals x = {-1, 0, 1, 2};
  for (const auto function : {+[](double t) { return t / (1 + t * t); },
                              +[](double t) { return (t + 3) / (t * t + 2); }}) {
    const Reals y = Map(x, function);
    // Far out, the distances to the points round to the same, and the nearest is still the end.
    for (const double x0 : {-0.6, 1.6, 1e20, HUGE_VAL}) {
      const int farther = x0 < 0.5 ? 3 : 0;
      Reals nearerX = x, nearerY = y;
      nearerX.erase(nearerX.begin() + farther);
      nearerY.erase(nearerY.begin() + farther);
      const Interpolated all = Interpolate(QvmFunc146, x, y, x0);
      const Interpolated nearer = Interpolate(QvmFunc146, nearerX, nearerY, x0);
      EXPECT_EQ(all.status, 0);
      EXPECT_TRUE(Near(all.correction, all.value - nearer.value, 1e-8)) << x0;
    }
  }
}

TEST(RationalInterpolation, ReportsAPoleAtX0) {
  const auto reciprocal = [](double t) { return 1 / (t - 1); };
  const struct {
    const char* name;
    Reals x, y;
    double x0;
  } poles[] = {
      {"1 / (x - 1)", {0, 2, 3}, Map({0, 2, 3}, reciprocal), 1},
      {"two points", {0, 2}, {-1, 1}, 1},
      {"1 / x", {1, 2, 3}, {1, 0.5, 1 / 3.0}, 0},
      {"seen through all three points only", {-1, 0, 3}, {-0.5, -2, 2.5}, 1},
      {"x / ((x - 0.5)(x + 3)), with a zero inside",
       {-1, 0, 1, 2},
       {1 / 3.0, 0, 0.5, 4 / 15.0},
       0.5},
  };
  for (const auto& c : poles) {
    const Interpolated out = Interpolate(QvmFunc146, c.x, c.y, c.x0);
    EXPECT_EQ(out.status, -20050) << c.name;
    EXPECT_EQ(out.correction, kUntouched) << c.name;
  }
  // The recurrence passes a pole of a function through fewer points, here the first two.
  const Interpolated passed = Interpolate(QvmFunc146, {-3, 1, 0, 3}, {0.1, 0.5, 1, 0.1}, 2);
  EXPECT_EQ(passed.status, 0);
  EXPECT_TRUE(Near(passed.value, 0.2, 1e-9));
  // A millionth beside it, the pole is no longer within what the offset lets the routine tell.
  const Interpolated beside =
      Interpolate(QvmFunc146, {0, 2, 3}, Map({0, 2, 3}, reciprocal), 1 + 1e-6);
  EXPECT_EQ(beside.status, 0);
  EXPECT_TRUE(Near(beside.value, 1e6, 1e-3));
}

TEST(PointInterpolation, OnePointAndErrors) {
  for (const auto function : {QvmFunc138, QvmFunc146}) {
    const Interpolated one = Interpolate(function, {1}, {5}, 3);
    EXPECT_EQ(one.status, 0);
    EXPECT_TRUE(Identical({one.value, one.correction}, Reals{5, 0}));
    EXPECT_EQ(Interpolate(function, {}, {}, 3).status, -20003);
    const Interpolated repeated = Interpolate(function, {1, 2, 4, 1}, {1, 2, 3, 4}, 3);
    EXPECT_EQ(repeated.status, -20049);
    EXPECT_EQ(repeated.correction, kUntouched);
  }
}

double Integral(const double* y, int32_t n, double dt, int32_t method) {
  double result = kUntouched;
  EXPECT_EQ(QvmFunc230(y, n, dt, method, &result), 0);
  return result;
}

TEST(NewtonCotes, WholePanelsAreExactUpToTheirDegree) {
  const int degrees[] = {1, 3, 3, 5};
  for (int method = 0; method < 4; ++method) {
    for (const int n : {method + 2, 25}) {
      for (int power = 0; power <= degrees[method]; ++power) {
        Reals y(n);
        for (int i = 0; i < n; ++i) y[i] = std::pow(1 + 0.25 * i, power);
        const double exact = (std::pow(1 + 0.25 * (n - 1), power + 1) - 1) / (power + 1);
        EXPECT_TRUE(Near(Integral(y.data(), n, -0.25, method), exact, 1e-14)) << method;
      }
    }
  }
}

TEST(NewtonCotes, LeftOverIntervalsGetTheRuleOfTheirWidth) {
  const Reals y = RandomReals(16);
  for (int method = 1; method < 4; ++method) {
    for (int rest = 1; rest <= method; ++rest) {
      const double parts =
          Integral(y.data(), 13, 2, method) + Integral(&y[12], rest + 1, 2, rest - 1);
      EXPECT_TRUE(Near(Integral(y.data(), 13 + rest, 2, method), parts, 1e-14));
    }
  }
}

TEST(NewtonCotes, RefusesUnknownRulesAndShortData) {
  const double y[4] = {};
  double result = kUntouched;
  for (const int method : {-1, 4}) EXPECT_EQ(QvmFunc230(y, 0, 1, method, &result), -20061);
  for (int method = 0; method < 4; ++method) {
    EXPECT_EQ(QvmFunc230(y, method + 1, 1, method, &result), -20008);
  }
  EXPECT_EQ(result, kUntouched);
}

}  // namespace
}  // namespace quolsar
