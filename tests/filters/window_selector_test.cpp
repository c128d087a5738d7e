// Windows by type code: the symmetric form, the constants and the scaled windows.
#include <algorithm>
#include <cmath>

#include "filters/windows/cosine_windows.h"
#include "window_weights.h"

namespace quolsar {
namespace {

// These types are built from cosine coefficients; code 10 is not among them and is refused as
// invalid below.
constexpr int32_t kCosineTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
constexpr int32_t kComputedTypes[] = {30, 31, 32, 33, 34, 60, 61, 62};
// The codes just outside the runs of valid ones, and the gap at 10.
constexpr int32_t kInvalidTypes[] = {-1, 10, 12, 29, 35, 59, 63};

Reals Symmetric(int32_t n, int32_t type, double parameter = 0) {
  return WeightsOfTwins(QvmFunc281, QvmFunc429, n, type, parameter);
}

// From the export that the type has to itself, or else from its coefficients.
Reals Periodic(int32_t n, int32_t type, double parameter = 0) {
  // The position in each array is the type code less 30 or less 60, so the order of the exports
  // matters.
  const RealWindow plain[] = {QvmFunc180, QvmFunc343, QvmFunc344, QvmFunc345, QvmFunc346};
  const decltype(&QvmFunc113) shaped[] = {QvmFunc113, QvmFunc279, QvmFunc280};
  // The larger codes must be tested first, since they would also pass the test for 30. Only they
  // receive the parameter.
  if (type >= 60) return WeightsOf(shaped[type - 60], n, parameter);
  if (type >= 30) return WeightsOf(plain[type - 30], n);

  double coefficients[kMaxCosineTerms];
  int32_t count;
  GetCosineWindowCoefficients(WindowType{type}, coefficients, &count);
  return WeightsOf(QvmFunc85, n, coefficients, count);
}

// The order is fixed for all comparisons below: element 0 is the noise bandwidth and element 1 the
// gain.
Reals AsReals(QvmWindowConstants constants) { return {constants.enbw, constants.coherentGain}; }

Reals Measured(const Reals& w) {
  QvmWindowConstants constants;
  EXPECT_EQ(QvmFunc283(w.data(), Count(w), &constants), 0);
  return AsReals(constants);
}

Reals Tabled(int32_t type) {
  QvmWindowConstants constants;
  EXPECT_EQ(QvmFunc282(type, &constants), 0);
  return AsReals(constants);
}

// Of a symmetric window, at `frequency` radians per sample.
long double Response(const Reals& w, long double frequency) {
  long double sum = 0;
  // Counting k from the middle (n - 1) / 2 makes the sine parts of a symmetric window cancel in
  // pairs, so the cosine sum is the whole response.
  for (int k = 0; k < Count(w); ++k) sum += w[k] * std::cos(frequency * (k - (Count(w) - 1) / 2.0));
  return sum;
}

// The side lobes peak where the Chebyshev polynomial is 1 and -1 in turn.
void ExpectEqualSidelobes(const Reals& w, double ratio, int lobes, double tolerance) {
  const int degree = Count(w) - 1;
  // x0 is the point where the Chebyshev polynomial of this degree reaches `ratio`, because T(cosh
  // u) = cosh(degree * u). It maps to frequency 0, the main lobe.
  const long double x0 = std::cosh(std::acosh(1.0L * ratio) / degree), mainLobe = Response(w, 0);
  for (int j = 1; j <= lobes; ++j) {
    // Solves x0 cos(frequency / 2) = cos(pi j / degree), where the polynomial is 1 for even j and
    // -1 for odd j. At a ratio of 10 the lobes are therefore -0.1, 0.1, -0.1 and so on, relative
    // to the main lobe.
    const long double frequency = 2 * std::acos(std::cos(kExactPi * j / degree) / x0);
    EXPECT_NEAR(Response(w, frequency) / mainLobe, (j % 2 == 0 ? 1 : -1) / ratio, tolerance)
        << Count(w) << " points, lobe " << j;
  }
}

TEST(DolphChebyshevWindow, HasEqualSidelobesAndAPeakOfOne) {
  for (const int32_t n : {2, 3, 4, 5, 6, 30, 53, 64, 199, 200}) {
    for (const double level : {0.0, 20.0, 100.0}) {
      Reals w = Symmetric(n, QvmWindowDolphChebyshev, level);
      // The level is in decibels, so 20 is a ratio of 10 and 0 makes the side lobes as high as the
      // main lobe. With n = 2 there are no lobes to visit, and only the checks below apply.
      ExpectEqualSidelobes(w, std::pow(10, level / 20), (n - 1) / 2, 1e-11);
      EXPECT_EQ(w, Reals(w.rbegin(), w.rend()));
      EXPECT_NEAR(*std::max_element(w.begin(), w.end()), 1, kEpsilon);

      // Without its last weight the symmetric window of n points is the periodic one of n - 1
      // points.
      w.pop_back();
      EXPECT_TRUE(Near(WeightsOfTwins(QvmFunc279, QvmFunc442, n - 1, level), w, kEpsilon));
    }
  }
}

TEST(DolphChebyshevWindow, KeepsItsSidelobesWhenLong) {
  // 60 decibels are a ratio of 1000. Two lobes suffice here, as evaluating one sums over all 65537
  // weights.
  ExpectEqualSidelobes(WeightsOf(QvmFunc281, 65537, QvmWindowDolphChebyshev, 60), 1000, 2, 1e-8);
}

TEST(DolphChebyshevWindow, TendsToTheBinomialWindow) {
  // At 4000 decibels the ratio is 1e200, and the weights approach the binomial coefficients 1, 4,
  // 6, 4, 1 divided by the largest.
  EXPECT_TRUE(Near(Symmetric(5, QvmWindowDolphChebyshev, 4000),
                   {1 / 6.0, 4 / 6.0, 1, 4 / 6.0, 1 / 6.0}, 1e-12));
}

TEST(WindowSelector, ClosesThePeriodicWindowOfOnePointFewer) {
  for (int32_t type = 0; type <= QvmWindowKaiser; ++type) {
    // The loop runs over all codes up to the Kaiser window and leaves out those that name no
    // window.
    if (!IsCosineSum(WindowType{type}) && !IsComputed(WindowType{type})) continue;
    for (const int32_t n : {2, 3, 8, 9}) {
      Reals expected = Periodic(n - 1, type, 4);
      // A periodic window stops one sample short of repeating, so appending its first weight makes
      // it symmetric. Hanning of 4 points is 0, 0.5, 1, 0.5, and the closing 0 gives the 5 points
      // checked last.
      expected.push_back(expected[0]);
      EXPECT_EQ(Symmetric(n, type, 4), expected) << "type " << type;
    }
  }
  EXPECT_TRUE(Near(Symmetric(5, QvmWindowHanning), {0, 0.5, 1, 0.5, 0}, 1e-15));
}

TEST(WindowSelector, GaussianHasADeviationOfSigmaTimesItsLength) {
  for (const int32_t n : {2, 7, 8}) {
    const Reals expected = Tabulate(n, [n](long double k) {
      // The periodic Gaussian of m points has a deviation of sigma (m + 1). Here m = n - 1, which
      // leaves sigma times n.
      return std::exp(-std::pow((k - (n - 1) / 2.0) / (0.3 * n), 2) / 2);
    });
    EXPECT_TRUE(Near(Symmetric(n, QvmWindowGaussian, 0.3), expected, 1e-15));
  }
}

TEST(WindowSelector, NegativeParametersMeanTheDefaults) {
  EXPECT_EQ(Symmetric(9, QvmWindowGaussian, -0.5), Symmetric(9, QvmWindowGaussian, 0.2));
  EXPECT_TRUE(Near(Symmetric(9, QvmWindowDolphChebyshev, -1),
                   Symmetric(9, QvmWindowDolphChebyshev, 60), 1e-14));
  // Called directly, the periodic export treats a negative level as 0, whereas the selector above
  // replaces it by 60.
  EXPECT_EQ(WeightsOf(QvmFunc279, 9, -10), WeightsOf(QvmFunc279, 9, 0));
}

TEST(WindowSelector, ParameterThatIsNanOrInfiniteGivesNanAtEverySample) {
  const std::pair<int32_t, double> cases[] = {{QvmWindowKaiser, kNan},
                                              {QvmWindowKaiser, kInfinity},
                                              {QvmWindowKaiser, -kInfinity},
                                              {QvmWindowDolphChebyshev, kNan},
                                              {QvmWindowGaussian, kNan}};
  for (const auto& [type, parameter] : cases) {
    // With 7 points the middle weight is 1 for any finite parameter, so NaN has to be put there as
    // well. The call still reports success.
    for (const int32_t n : {2, 6, 7}) {
      Reals x(n, 1);
      Complexes z(n, {1, -1});
      EXPECT_EQ(QvmFunc281(x.data(), n, type, parameter), 0);
      EXPECT_EQ(QvmFunc429(z.data(), n, type, parameter), 0);
      EXPECT_TRUE(AllNan(x) && AllNan(z))
          << "type " << type << ", n " << n << ", parameter " << parameter;
    }
  }
}

TEST(WindowSelector, RefusesInvalidTypesFromTwoSamplesOn) {
  for (const int32_t type : kInvalidTypes) {
    Reals x(2, kUntouched);
    // The length comes first: none is an error whatever the type, and a single sample succeeds
    // without the type being looked at.
    EXPECT_EQ(QvmFunc281(x.data(), 0, type, 0), -20003);
    EXPECT_EQ(QvmFunc281(x.data(), 1, type, 0), 0);
    EXPECT_EQ(QvmFunc281(x.data(), 2, type, 0), -20061);
    EXPECT_EQ(x, Reals(2, kUntouched));
  }
}

TEST(WindowConstants, TableAgreesWithLongWindows) {
  // Type 30 is left out because the table has no entry for it; the lookup refuses it further down.
  for (const int32_t type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 31, 32, 33, 34}) {
    const Reals tabled = Tabled(type), measured = Measured(Periodic(4096, type));
    EXPECT_NEAR(tabled[0], measured[0], 3e-6) << "type " << type;
    EXPECT_NEAR(tabled[1], measured[1], 1e-7) << "type " << type;
  }
  // The bandwidth is n times the sum of squares over the squared sum: 2 * 10 / 16 = 1.25, with a
  // mean of 2. Weights that cancel have mean 0 and so an infinite bandwidth.
  EXPECT_EQ(Measured({1, 3}), (Reals{1.25, 2}));
  EXPECT_EQ(Measured({1, -1}), (Reals{kInfinity, 0}));
}

TEST(ScaledWindows, DivideThePeriodicWindowByItsMeanAndReportItsConstants) {
  // `isTabled` tells whether the reported constants must equal the table or those measured on
  // these 16 weights. The comparison is exact either way.
  const auto check = [](int32_t type, double parameter, bool isTabled) {
    SCOPED_TRACE(type);
    Reals w = Periodic(16, type, parameter);
    const Reals measured = Measured(w), expected = isTabled ? Tabled(type) : measured;
    // Always the measured mean of the 16 weights, even where the reported constants come from the
    // table.
    for (double& weight : w) weight /= measured[1];

    QvmWindowConstants applied, byType;
    EXPECT_TRUE(
        Near(WeightsOfTwins(QvmFunc337, QvmFunc428, 16, type, parameter, &applied), w, 1e-14));
    ASSERT_EQ(QvmFunc445(16, type, parameter, &byType), 0);
    EXPECT_EQ(AsReals(applied), expected);
    EXPECT_EQ(AsReals(byType), expected);
    // Both calls overwrite the constants, so this must follow the comparisons above. The export
    // without a parameter must act like a parameter of 0.
    EXPECT_EQ(WeightsOf(QvmFunc152, 16, type, &applied),
              WeightsOf(QvmFunc337, 16, type, 0, &byType));
  };
  for (const int32_t type : kCosineTypes) check(type, 0, true);
  for (const int32_t type : kComputedTypes)
    check(type, type == QvmWindowGaussian ? 0.3 : 30, false);
}

TEST(ScaledWindows, LeaveTheDataWhenTheGainVanishes) {
  QvmWindowConstants constants;
  // The only weight of this window is 0. Dividing by a mean of 0 is skipped, so the sample keeps
  // its 1, the gain is 0 and the bandwidth is 0 / 0.
  EXPECT_EQ(WeightsOf(QvmFunc152, 1, QvmWindowTriangle, &constants), Reals{1});
  EXPECT_TRUE(Identical(AsReals(constants), {kNan, 0}));
  // The single weight is 1 / I0(730), about 1e-315. It is still above 0, but its reciprocal
  // overflows a double, so the division has to be done without forming that reciprocal.
  EXPECT_EQ(WeightsOf(QvmFunc337, 1, QvmWindowKaiser, 730, &constants), Reals{1});
  EXPECT_GT(constants.coherentGain, 0);
}

TEST(WindowConstants, EachErrorLeavesThemUntouchedOrNan) {
  const Reals untouched(2, kUntouched), unknown(2, kNan);
  // Passes the arguments on with the constants as the last one, so exports of different signatures
  // share one check.
  const auto expect = [](QvmStatus code, const Reals& left, auto function, auto... arguments) {
    QvmWindowConstants constants{kUntouched, kUntouched};
    EXPECT_EQ(function(arguments..., &constants), code);
    EXPECT_TRUE(Identical(AsReals(constants), left)) << code;
  };
  for (const int32_t type : {10, 30, 60, 61, 62}) expect(-20061, untouched, QvmFunc282, type);
  expect(-20003, untouched, QvmFunc283, nullptr, 0);
  expect(-20003, unknown, QvmFunc445, 0, 1, 0.0);
  expect(-20004, untouched, QvmFunc152, nullptr, -1, 10);
  // With no samples the tabled constants are still returned, and the null data is not needed. Type
  // 30 has to be measured, so the same call fails below.
  expect(0, {1.5, 0.5}, QvmFunc152, nullptr, 0, 1);
  expect(-20003, unknown, QvmFunc152, nullptr, 0, 30);
  for (const int32_t type : kInvalidTypes) {
    expect(-20061, unknown, QvmFunc445, 4, type, 0.0);
    expect(-20061, unknown, QvmFunc152, nullptr, 0, type);
  }
}

}  // namespace
}  // namespace quolsar
