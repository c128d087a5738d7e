// Operations on real arrays and matrices.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "support/arrays.h"

namespace quolsar {
namespace {

// An export with its other arguments bound.
using Mapping = std::function<QvmStatus(double* x, int32_t n, double* out)>;

// x is not const in apply because a null out makes the function write its result there. The
// expected values are compared exactly, so signs of zero matter in them.
struct MappingCase {
  const char* name;
  Mapping apply;
  Reals input;
  Reals expected;
};

// A positive count moves values to higher indices, and the vacated places become 0. Counts up to n
// in either direction are accepted, which clears the array at n.
Mapping Shift(int32_t by) {
  return [=](double* x, int32_t n, double* out) { return QvmFunc156(x, n, by, out); };
}

// Any nonzero flag means descending, as the case with 7 shows. NaNs come first in both orders.
Mapping Sort(uint32_t descending) {
  return [=](double* x, int32_t n, double* out) { return QvmFunc160(x, n, descending, out); };
}

std::vector<MappingCase> MappingCases() {
  // The coefficients run from the constant term up: 1 + 2x + 3x^2 is 17 at x = 2. They are static
  // because the returned mappings still point to them after this function has ended.
  static const double coefficients[] = {1, 2, 3};
  // The mappings need somewhere to put the offset and scale. These are shared and overwritten by
  // later calls, and nothing here reads them.
  static double a, b;
  const Mapping byMaxAbs = [](auto x, auto n, auto out) { return QvmFunc143(x, n, out, &a); };
  const Mapping toUnit = [](auto x, auto n, auto out) { return QvmFunc153(x, n, out, &a, &b); };
  // The deviation is taken over n, not n - 1: {1, 5} has mean 3 and deviation 2, hence -1 and 1. A
  // constant array gives 0 / 0, so NaN, whereas the unit range below maps it to 0.
  const Mapping standardise = [](auto x, auto n, auto out) {
    return QvmFunc132(x, n, out, &a, &b);
  };
  // Several cases fix the arithmetic and not just the value. 49 times its rounded reciprocal is
  // 0.9999999999999999, where a division would give 1. The reciprocal of 1e-310 overflows, so that
  // case cannot use it. In the widest unit range, max - min is 2^1024, which is infinite as a
  // double. The matrix case divides n by 2 for its rows, so a count of 0 is still refused.
  return {
      {"abs", QvmFunc1, {-1, -0.0, 2}, {1, 0, 2}},
      {"negate", QvmFunc128, {-1, 0, 2}, {1, -0.0, -2}},
      {"reverse", QvmFunc149, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
      {"linear",
       [](auto x, auto n, auto out) { return QvmFunc115(x, n, 2, 1, out); },
       {1, -3},
       {3, -5}},
      {"linear matrix",
       [](auto x, auto n, auto out) { return QvmFunc116(x, n / 2, 2, 2, 1, out); },
       {1, -3, 0, 4},
       {3, -5, 1, 9}},
      {"polynomial",
       [](auto x, auto n, auto out) { return QvmFunc135(x, n, coefficients, 3, out); },
       {2, -1},
       {17, 2}},
      {"polynomial matrix",
       [](auto x, auto n, auto out) { return QvmFunc136(x, n, 1, coefficients, 2, out); },
       {2, -1},
       {5, -1}},
      {"clip",
       [](auto x, auto n, auto out) { return QvmFunc30(x, n, 2, -1, out); },
       {-5, 1, kNan, 9},
       {-1, 1, kNan, 2}},
      {"shift right", Shift(1), {1, 2, 3, 4}, {0, 1, 2, 3}},
      {"shift left", Shift(-1), {1, 2, 3, 4}, {2, 3, 4, 0}},
      {"shift out", Shift(-2), {1, 2}, {0, 0}},
      {"sort up", Sort(0), {3, kNan, 1, kNan, 2}, {kNan, kNan, 1, 2, 3}},
      {"sort down", Sort(7), {kNan, 1, 3, kNan, 2}, {kNan, kNan, 3, 2, 1}},
      {"standardise", standardise, {1, 5}, {-1, 1}},
      {"standardise constant", standardise, {1, 1}, {kNan, kNan}},
      {"by largest", byMaxAbs, {0, -4, kNan, 2}, {0, -1, kNan, 0.5}},
      {"by largest, by its reciprocal", byMaxAbs, {49}, {0.9999999999999999}},
      {"by largest, zero", byMaxAbs, {0, -0.0}, {0, -0.0}},
      {"by largest, subnormal", byMaxAbs, {1e-310, 0}, {1, 0}},
      {"unit range", toUnit, {2, 4, 6}, {-1, 0, 1}},
      {"unit range, constant", toUnit, {5, 5}, {0, 0}},
      {"unit range, widest", toUnit, {-0x1p1023, 0, 0x1p1023}, {-1, 0, 1}},
      {"by largest, beyond 2^1022",
       byMaxAbs,
       {1.7e308, 1e308, -1.5e308},
       {1, 1e308 / 1.7e308, -1.5e308 / 1.7e308}},
      {"unit range, beyond 2^1022", toUnit, {-1.7e308, 1e308, 1.7e308}, {-1, 1e308 / 1.7e308, 1}},
  };
}

TEST(RealArrays, SeparateNullAndAliasedOutputsGiveTheSameBits) {
  for (const auto& [name, apply, input, expected] : MappingCases()) {
    SCOPED_TRACE(name);
    const int32_t n = Count(input);
    // separate starts with markers to reveal writes by the refused call. The other two start as
    // copies of the input, because they are input and output at once.
    Reals x = input, separate(n, kUntouched), implied = input, aliased = input;

    EXPECT_EQ(apply(x.data(), 0, separate.data()), -20003);
    EXPECT_TRUE(Identical(separate, Reals(n, kUntouched)));

    EXPECT_EQ(apply(x.data(), n, separate.data()), 0);
    EXPECT_EQ(apply(implied.data(), n, nullptr), 0);
    // In place, the order of reading and writing matters: shifting {1, 2, 3, 4} right by one from
    // the front would give {0, 1, 1, 1}.
    EXPECT_EQ(apply(aliased.data(), n, aliased.data()), 0);
    EXPECT_TRUE(Identical(x, input));
    for (const Reals& result : {separate, implied, aliased})
      EXPECT_TRUE(Identical(result, expected));
  }
}

TEST(RealArrays, ArithmeticIsElementByElementAlsoInPlace) {
  // One 35-element result serves both exports, once as an array and once as a 5 by 7 matrix.
  const struct {
    decltype(&QvmFunc3) onArrays;
    decltype(&QvmFunc4) onMatrices;
    std::function<double(double, double)> operation;
  } cases[] = {{QvmFunc3, QvmFunc4, std::plus{}},
               {QvmFunc167, QvmFunc168, std::minus{}},
               {QvmFunc126, QvmFunc127, std::multiplies{}},
               {QvmFunc57, QvmFunc58, std::divides{}}};
  const Reals x = RandomReals(35, 1), y = RandomReals(35, 2);

  for (const auto& [onArrays, onMatrices, operation] : cases) {
    Reals expected(35), separate(35), overX = x, overY = y;
    std::transform(x.begin(), x.end(), y.begin(), expected.begin(), operation);
    EXPECT_EQ(onMatrices(x.data(), y.data(), 5, 7, separate.data()), 0);
    EXPECT_EQ(onArrays(overX.data(), y.data(), 35, overX.data()), 0);
    // Writing over the second operand matters most for subtraction and division, where the
    // operands cannot be swapped.
    EXPECT_EQ(onArrays(x.data(), overY.data(), 35, overY.data()), 0);
    for (const Reals& result : {separate, overX, overY}) EXPECT_TRUE(Identical(result, expected));

    // The product of two negative sizes is 35, so checking the product alone would let them
    // through.
    EXPECT_EQ(onMatrices(x.data(), y.data(), -5, -7, separate.data()), -20003);
    // 4 times 1073741825 is 2^32 + 4, which wraps to 4 in 32 bits and would pass for a small
    // matrix.
    EXPECT_EQ(onMatrices(x.data(), y.data(), 4, 1073741825, separate.data()), -20003);
  }
}

TEST(RealArrays, DivisionStopsAtTheFirstZero) {
  const double x[] = {6, 6, 6}, y[] = {2, -0.0, 3};
  Reals out(3, kUntouched);
  EXPECT_EQ(QvmFunc57(x, y, 3, out.data()), -20060);
  // The quotient before the zero stays written, and -0.0 counts as zero. On this error the output
  // is therefore partly filled, not untouched.
  EXPECT_TRUE(Identical(out, {3, kUntouched, kUntouched}));
}

TEST(RealArrays, FillsAndOverlappingCopies) {
  Reals x = {1, 2, 3, 4, 5};
  // Source and target overlap by three elements. A plain copy from the front would spread the
  // first value and give five ones.
  ASSERT_EQ(QvmFunc34(x.data(), 4, &x[1]), 0);
  EXPECT_TRUE(Identical(x, {1, 1, 2, 3, 4}));
  // Three elements from index 2 move down to index 1, the opposite direction of overlap.
  ASSERT_EQ(QvmFunc169(x.data(), 5, 2, 3, &x[1]), 0);
  EXPECT_TRUE(Identical(x, {1, 2, 3, 4, 4}));
  ASSERT_EQ(QvmFunc155(x.data(), 4, 9), 0);
  ASSERT_EQ(QvmFunc29(x.data(), 2), 0);
  EXPECT_TRUE(Identical(x, {0, 0, 9, 9, 4}));
}

TEST(RealArrays, RangesAreChecked) {
  double x[5] = {}, out[5];
  // The start is checked before the count: 5 is outside the array even with nothing to copy, while
  // a valid start with a count of 0 gets the status for sizes.
  EXPECT_EQ(QvmFunc169(x, 5, 5, 0, out), -20017);
  EXPECT_EQ(QvmFunc169(x, 5, -1, 1, out), -20017);
  EXPECT_EQ(QvmFunc169(x, 5, 0, 0, out), -20003);
  EXPECT_EQ(QvmFunc169(x, 5, 3, 3, out), -20018);
  EXPECT_EQ(QvmFunc156(x, 5, 6, out), -20102);
  // The magnitude of INT32_MIN does not fit in 32 bits, so a check that negates it first would go
  // wrong.
  EXPECT_EQ(QvmFunc156(x, 5, INT32_MIN, out), -20102);
  EXPECT_EQ(QvmFunc30(x, 5, 1, 2, out), -20019);
  EXPECT_EQ(QvmFunc135(x, 5, x, 0, out), -20003);
}

TEST(RealArrays, SumsAndProductsRunInIndexOrder) {
  // Near 1e17 doubles are 16 apart, so the 1 is lost when added first and the sum of the first
  // four is 2. From the back it would be 1, and exactly it is 3.
  const double x[] = {1, 1e17, -1e17, 2, 3, 4};
  double result;
  ASSERT_EQ(QvmFunc170(x, 4, &result), 0);
  EXPECT_EQ(result, 2);
  ASSERT_EQ(QvmFunc171(x, 2, 3, &result), 0);
  EXPECT_EQ(result, 9);
  ASSERT_EQ(QvmFunc140(x + 3, 3, &result), 0);
  EXPECT_EQ(result, 24);
}

TEST(RealArrays, ExtremesAreTheFirstOfTheirKindAndSkipNans) {
  // As a 2 by 3 matrix the first 5 is in row 0, column 2, and the first 1 in row 1, column 1.
  const double x[] = {kNan, 3, 5, 5, 1, 1};
  Reals extremes(2);
  std::vector<int32_t> at(4);

  ASSERT_EQ(QvmFunc120(x, 6, &extremes[0], &at[0], &extremes[1], &at[1]), 0);
  EXPECT_TRUE(Identical(extremes, {5, 1}));
  EXPECT_EQ(at, (std::vector{2, 4, 0, 0}));
  ASSERT_EQ(QvmFunc121(x, 2, 3, &extremes[0], &at[0], &at[1], &extremes[1], &at[2], &at[3]), 0);
  EXPECT_EQ(at, (std::vector{0, 2, 1, 1}));
  // With nothing but NaN there is no extreme: the values are NaN and the indices -1, yet the call
  // succeeds.
  ASSERT_EQ(QvmFunc121(x, 1, 1, &extremes[0], &at[0], &at[1], &extremes[1], &at[2], &at[3]), 0);
  EXPECT_TRUE(Identical(extremes, {kNan, kNan}));
  EXPECT_EQ(at, (std::vector{-1, -1, -1, -1}));
}

TEST(RealArrays, NormalisationsReportWhatTheyApplied) {
  double x[] = {-2, -2, 6, 6}, nan = kNan;
  Reals out(4), figures(2);

  ASSERT_EQ(QvmFunc133(x, 2, 2, out.data(), &figures[0], &figures[1]), 0);
  // The mean is 2 and the deviation 4. The midpoint and half range of the same values, checked
  // below, happen to be 2 and 4 as well.
  EXPECT_TRUE(Identical(figures, {2, 4}));
  ASSERT_EQ(QvmFunc144(x, 2, 2, out.data(), &figures[0]), 0);
  EXPECT_EQ(figures[0], 6);
  ASSERT_EQ(QvmFunc154(x, 2, 2, out.data(), &figures[0], &figures[1]), 0);
  EXPECT_TRUE(Identical(figures, {2, 4}));
  ASSERT_EQ(QvmFunc153(x, 2, out.data(), &figures[0], &figures[1]), 0);
  // The first two values are equal, so the half range would be 0. A scale of 1 is reported
  // instead, and the offset is the value itself.
  EXPECT_TRUE(Identical(figures, {-2, 1}));

  // An infinite value leaves nothing finite to scale by, but a finite value divided by it.
  for (Reals infinite : {Reals{0, kInfinity}, Reals{-kInfinity, 2}, Reals{kInfinity, kInfinity}}) {
    ASSERT_EQ(QvmFunc153(infinite.data(), 2, out.data(), &figures[0], &figures[1]), 0);
    EXPECT_TRUE(std::isnan(out[0]) && std::isnan(out[1])) << infinite[0];
  }
  Reals largest = {kInfinity, -1};
  ASSERT_EQ(QvmFunc143(largest.data(), 2, out.data(), &figures[0]), 0);
  // Infinity over infinity is NaN, and -1 over infinity is a zero that keeps its minus sign.
  EXPECT_TRUE(std::isnan(out[0]) && out[1] == 0 && std::signbit(out[1]));

  out[0] = kUntouched;
  ASSERT_EQ(QvmFunc153(&nan, 1, out.data(), &figures[0], &figures[1]), 0);
  EXPECT_TRUE(Identical(figures, {kNan, kNan}));
  // An array of NaNs yields NaN figures and leaves the output as it was, although the status is 0.
  EXPECT_EQ(out[0], kUntouched);
}

// Above 2^1022 the reciprocal of the largest magnitude is subnormal, and has too few bits.
TEST(RealArrays, DividingByALargestBeyond2To1022GivesNoMagnitudeAboveOne) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    const int32_t n = 1 + static_cast<int32_t>(seed % 12);
    Reals x = RandomReals(n, seed), out(n), outMatrix(n);
    // The factor runs from 1 to 4, so the result runs from 2^1022 to 2^1024, and the cap keeps it
    // finite. x[0] has to be read before the loop below rescales it.
    const double largest =
        seed == 1 ? kLargestDouble : std::min(kLargestDouble, std::ldexp(2.5 + 1.5 * x[0], 1022));
    for (double& value : x) value *= largest;
    // One element gets the full magnitude, with either sign, so the value the function must find
    // is known in advance.
    x[seed % n] = seed % 2 ? largest : -largest;

    double found, foundMatrix;
    ASSERT_EQ(QvmFunc143(x.data(), n, out.data(), &found), 0);
    ASSERT_EQ(QvmFunc144(x.data(), 1, n, outMatrix.data(), &foundMatrix), 0);
    EXPECT_EQ(found, largest);
    EXPECT_TRUE(Identical(outMatrix, out));
    for (int32_t i = 0; i < n; ++i) {
      EXPECT_LE(std::abs(out[i]), 1) << seed;
      // Exact equality demands a true division here, in contrast to the case of 49 above, where
      // the reciprocal is used.
      EXPECT_EQ(out[i], x[i] / largest) << seed;
    }
  }
}

// Wide spreads at every scale, up to the largest doubles: within [-1, 1], and what offset and scale
// say.
TEST(RealArrays, ScalingOntoTheUnitRangeStaysWithinIt) {
  std::vector<Reals> arrays = {{-0.9, -0.8}, {-1.7e308, 1e308, 1.7e308}, {kLargestDouble, 1e308}};
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const int32_t n = 2 + static_cast<int32_t>(seed % 11);
    Reals x = RandomReals(n, seed);
    // Largest magnitudes of 2^1022 to 2^1024 for the first hundred, then of 1e-300 to 1e300.
    const double largest = std::min(kLargestDouble, seed <= 100 ? std::ldexp(2.5 + 1.5 * x[0], 1022)
                                                                : std::pow(10.0, 300 * x[0]));
    // Every third seed keeps both signs. The others squeeze the values into the upper half of the
    // range, so they share one sign until the line below places an end of either sign.
    for (double& value : x) value = largest * (seed % 3 == 0 ? value : 0.75 + 0.25 * value);
    x[seed % n] = seed % 2 ? largest : -largest;
    arrays.push_back(x);
  }

  for (Reals& x : arrays) {
    const int32_t n = Count(x);
    Reals out(n), outMatrix(n), quotients;
    double offset, scale, matrixFigures[2];
    ASSERT_EQ(QvmFunc153(x.data(), n, out.data(), &offset, &scale), 0);
    ASSERT_EQ(QvmFunc154(x.data(), n, 1, outMatrix.data(), &matrixFigures[0], &matrixFigures[1]),
              0);
    EXPECT_TRUE(Identical(outMatrix, out));
    for (const double value : x) quotients.push_back((value - offset) / scale);
    EXPECT_TRUE(Near(out, quotients, 1e-14)) << x[0];
    // The comparison above would accept a value slightly over 1, so the bound is tested apart and
    // without tolerance.
    for (const double value : out) EXPECT_LE(std::abs(value), 1) << x[0];
  }
}

// Arrays whose spread is a few units of the last place, or subnormal, at every scale: an offset
// rounded to a double would carry its rounding error, as large as the spread, into every result.
TEST(RealArrays, ScalingOntoTheUnitRangeTakesTheEndsToMinusAndPlusOneAtAnySpread) {
  constexpr double kUnit = 0x1p-53;  // of the last place, just below 1
  // For {1, 1 + 3u}, with u = 2^-52, the midpoint 1 + 1.5u rounds to 1 + 2u. Subtracting that and
  // dividing by 1.5u would give -1.33 and 0.67 in place of -1 and 1.
  std::vector<Reals> arrays = {
      {0x1p-1022, 0x1.8p-1022},
      {-1e-309, 1e-309},
      {1, 1 + 0x3p-52},
      {1 + 0x1p-52, 1},
      {0x1p-1074, 0},
      {-3, -0x1p-1074, 2e-320, 5},
      {-0.9, -0.8},
      // The worst found for out, and ends whose midpoint an offset of min + scale misses.
      {3.5346835417110356e-215, 3.534683610872362e-215, 8.193403951693345e-215},
      {-2.755488628248154e-118, 1.2567664129831935e-118, 1.2567664176650148e-118},
      {-2.700983729712765e+215, 2.7009837297127647e+215},
      {-kLargestDouble, 1.7976931348622967e+308}};
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    const int32_t n = 2 + static_cast<int32_t>(seed % 9);
    const Reals u = RandomReals(n + 1, seed);
    Reals x(n);
    if (seed % 4 == 3) {  // a subnormal spread of up to 2^40 steps about a subnormal or a zero
      // Multiples of 2^-1074 are exact down here, so low and the steps added to it suffer no
      // rounding.
      const double low = std::ldexp(std::trunc(u[n] * 0x1p45), -1074);
      const double steps = std::exp2(std::trunc(40 * std::abs(u[0])) + 1);
      for (int32_t i = 0; i < n; ++i)
        x[i] = low + std::ldexp(std::trunc(steps * std::abs(u[i])), -1074);
    } else {  // a spread of 1 to 8 units about a value of any size and sign
      const double low = std::ldexp(1.5 + 0.5 * u[n], static_cast<int>(1020 * u[0]));
      const int32_t units = 1 + static_cast<int32_t>(seed % 8);
      for (int32_t i = 0; i < n; ++i) {
        x[i] = low;
        // The count is truncated to at most units steps, unless a draw is exactly 1 or -1, so the
        // values stay between the ends that are set next.
        for (int32_t k = std::abs(static_cast<int32_t>(u[i] * (units + 1))); k > 0; --k) {
          x[i] = std::nextafter(x[i], kInfinity);
        }
      }
      // Two neighbouring places, distinct because n is at least 2, get the ends of the spread.
      // Without them the random steps might leave the array constant.
      x[seed % n] = low;
      x[(seed + 1) % n] = low;
      for (int32_t k = 0; k < units; ++k)
        x[(seed + 1) % n] = std::nextafter(x[(seed + 1) % n], kInfinity);
      if (seed % 2) {
        for (double& value : x) value = -value;
      }
    }
    // Constant arrays are dropped, since the reference below divides by the spread.
    if (*std::max_element(x.begin(), x.end()) > *std::min_element(x.begin(), x.end()))
      arrays.push_back(x);
  }

  for (const Reals& x : arrays) {
    const int32_t n = Count(x);
    const double max = *std::max_element(x.begin(), x.end());
    const double min = *std::min_element(x.begin(), x.end());
    Reals out(n), outMatrix(n);
    double offset, scale, matrixFigures[2];
    // The cast is needed because the parameter is not const. With a separate output the input is
    // left alone.
    ASSERT_EQ(QvmFunc153(const_cast<double*>(x.data()), n, out.data(), &offset, &scale), 0);
    ASSERT_EQ(QvmFunc154(const_cast<double*>(x.data()), 1, n, outMatrix.data(), &matrixFigures[0],
                         &matrixFigures[1]),
              0);
    EXPECT_TRUE(Identical(outMatrix, out));
    EXPECT_TRUE(Identical({matrixFigures[0], matrixFigures[1]}, {offset, scale}));

    // The wider type is essential: the last fixed array spans about 3.6e308, which overflows a
    // double.
    const long double spread = static_cast<long double>(max) - min;
    // For {2^-1074, 0} half the spread rounds to 0, so the reported scale is 0 while the results
    // must still be -1 and 1. They cannot come from dividing by the reported scale.
    EXPECT_EQ(scale, static_cast<double>(spread / 2)) << x[0];
    // Exact in long double, as the ends' exponents differ little, and then rounded once.
    EXPECT_EQ(offset, static_cast<double>(0.5L * max + 0.5L * min)) << x[0];
    for (int32_t i = 0; i < n; ++i) {
      // Doubling x avoids forming the midpoint, whose rounding is the very error being looked for.
      const long double exact = (2.0L * x[i] - max - min) / spread;
      // The limit is about three times 2^-53.
      EXPECT_LE(std::abs(out[i] - exact), 3.4e-16) << x[0] << " at " << i;
      EXPECT_LE(std::abs(out[i]), 1) << x[0] << " at " << i;
      if (x[i] == min) {
        // Together with the bound of 1 this leaves two possible results for the smallest value: -1
        // and the next double towards 0.
        EXPECT_LE(out[i] + 1, kUnit) << x[0] << " at " << i;
      }
      if (x[i] == max) {
        EXPECT_LE(1 - out[i], kUnit) << x[0] << " at " << i;
      }
    }
  }
}

TEST(RealArrays, SortingKeepsOnlyTheLeadingNansPayload) {
  // A quiet NaN with the sign bit set and a payload of 0x123, to tell it from the default NaN.
  constexpr uint64_t kMarked = 0xFFF8'0000'0000'0123;
  double x[] = {std::bit_cast<double>(kMarked), 1, std::bit_cast<double>(kMarked)};
  ASSERT_EQ(QvmFunc160(x, 3, 0, nullptr), 0);
  // Bits are compared because a NaN equals nothing, not even itself. The second NaN comes back as
  // the default one, with its sign and payload gone.
  EXPECT_EQ(std::bit_cast<uint64_t>(x[0]), kMarked);
  EXPECT_EQ(std::bit_cast<uint64_t>(x[1]), 0x7FF8'0000'0000'0000u);
}

}  // namespace
}  // namespace quolsar
